#pragma once
// The profile bar's combo and name edit as its list logic sees them. Item i of the combo names element i of
// "ProfileList.ini"; an item's text and user data both hold the profile name.
#include "base/DuiString.h"

class IProfileControls {
public:
    virtual ~IProfileControls() = default;

    virtual bool HasCombo() const = 0;
    virtual int GetItemCount() const = 0;
    virtual DuiLib::CDuiString GetItemText(int index) const = 0;
    virtual void AddItem(const DuiLib::CDuiString& name) = 0;
    virtual void RemoveItem(int index) = 0;
    virtual void SetItemText(int index, const DuiLib::CDuiString& name) = 0;
    virtual int GetSelection() const = 0;
    // Selects an item; with notify the combo reports the pick like a user's.
    virtual void SelectItem(int index, bool notify) = 0;
    virtual void SetNameText(const DuiLib::CDuiString& text) = 0;
};
