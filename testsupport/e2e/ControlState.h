#pragma once
// What a user sees of one control: found at all, its text (translated), shown and usable (the control and
// every parent), chosen, focused, and the value or position of the kinds that have one.
#include <ostream>
#include <string>

#include "ui/UIManager.h"

namespace e2e {

struct ControlState {
    bool exists = false;
    std::wstring className;
    std::wstring text;
    bool visible = false;   // the control and every parent shown
    bool enabled = false;   // the control and every parent enabled
    bool selected = false;  // an option or check box that is on
    bool focused = false;
    int value = -1;   // a slider's or progress bar's value
    int curSel = -1;  // a combo's or tab layout's selected index
};

ControlState ReadControl(DuiLib::CPaintManagerUI& pm, const wchar_t* name);
ControlState ReadControl(DuiLib::CControlUI* control);

std::ostream& operator<<(std::ostream& os, const ControlState& state);

}  // namespace e2e
