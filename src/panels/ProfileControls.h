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

// Operation tabs, numbered as the main window's handlers number them.
enum OpTab : int {
    OpTabLight = 1,
    OpTabKeys,
    OpTabMacros,
    OpTabSystem,
    OpTabCursor,
    OpTabHeadsetVoice,
    OpTabHeadsetVoiceEffects,
    OpTabVirtual71,
};
constexpr int OpTabCount = 8;

// The names of the profile bar's layout: the panel binds by them, the main window finds the panel and
// handles the clicks by them, and the tests check the layout against them.
namespace ProfilePanelNames {
inline constexpr wchar_t LayoutFile[] = L"XML\\CustomControlXML\\DeviceProfile.xml";
inline constexpr wchar_t Class[] = L"DeviceProfile";
inline constexpr wchar_t FactoryClass[] = L"CDeviceProfileUI";  // the control factory's name
inline constexpr wchar_t Instance[] = L"DeviceProfileItem";     // on every device page

inline constexpr wchar_t Combo[] = L"device_profile_combo";
inline constexpr wchar_t NameEdit[] = L"device_profile_name_edit";
inline constexpr wchar_t Menu[] = L"profile_menu_layout";

// Tab n is Tabs[n - 1].
inline constexpr const wchar_t* Tabs[] = {
    L"deng_Op_tab",   L"key_Op_tab",        L"macro_Op_tab", L"system_Op_tab",
    L"cursor_Op_tab", L"9170_voice_Op_tab", L"magic_Op_tab", L"Virtual7.1_Op_tab",
};
static_assert(sizeof(Tabs) / sizeof(Tabs[0]) == OpTabCount, "a name per operation tab");

// Only the main window handles these clicks.
inline constexpr wchar_t MenuToggle[] = L"profile_fun_spread_btn";
inline constexpr wchar_t RenameButton[] = L"device_profile_edit_save_btn";
inline constexpr wchar_t NewButton[] = L"device_add_btn";
inline constexpr wchar_t DeleteButton[] = L"device_sub_btn";
inline constexpr wchar_t CopyButton[] = L"device_copy_btn";
inline constexpr wchar_t ImportButton[] = L"device_import_btn";
inline constexpr wchar_t ExportButton[] = L"device_export_btn";
inline constexpr wchar_t ResetButton[] = L"device_reset_btn";

// Every control the layout must hold besides the tabs.
inline constexpr const wchar_t* Singles[] = {Combo,        NameEdit,     Menu,         MenuToggle,
                                             RenameButton, NewButton,    DeleteButton, CopyButton,
                                             ImportButton, ExportButton, ResetButton};
}  // namespace ProfilePanelNames
