/*
 * Copies what a control shows into a plain snapshot and prints it for test messages. The lookup by
 * name hands its result, null included, to the pointer overload, which fills the common fields
 * first and then those of the kinds it recognises. The snapshot holds its own texts and numbers,
 * so it does not follow later changes of the control.
 */
#include "e2e/ControlState.h"

#include "base/TextConvert.h"
#include "ui/UILib.h"

namespace e2e {

using namespace DuiLib;

namespace {

bool ShownAllTheWay(CControlUI* control) {
    for (CControlUI* c = control; c; c = c->GetParent()) {
        if (!c->IsVisible()) return false;
    }
    return true;
}

bool EnabledAllTheWay(CControlUI* control) {
    for (CControlUI* c = control; c; c = c->GetParent()) {
        if (!c->IsEnabled()) return false;
    }
    return true;
}

}  // namespace

ControlState ReadControl(CPaintManagerUI& pm, const wchar_t* name) {
    return ReadControl(pm.FindControl(name));
}

ControlState ReadControl(CControlUI* control) {
    ControlState state;
    if (!control) return state;
    state.exists = true;
    state.className = control->GetClass();
    state.text = control->GetText().str();
    state.visible = ShownAllTheWay(control);
    state.enabled = EnabledAllTheWay(control);
    state.focused = control->IsFocused();
    // GetInterface gives null for a control of another kind, so the field keeps its default. The
    // name and the cast type must match, as the cast itself checks nothing.
    if (auto* option = static_cast<COptionUI*>(control->GetInterface(L"Option")))
        state.selected = option->IsSelected();
    if (auto* progress = static_cast<CProgressUI*>(control->GetInterface(L"Progress")))
        state.value = progress->GetValue();
    if (auto* combo = static_cast<CComboUI*>(control->GetInterface(L"Combo")))
        state.curSel = combo->GetCurSel();
    if (auto* tabs = static_cast<CTabLayoutUI*>(control->GetInterface(L"TabLayout")))
        state.curSel = tabs->GetCurSel();
    return state;
}

std::ostream& operator<<(std::ostream& os, const ControlState& state) {
    if (!state.exists) return os << "{no such control}";
    os << "{" << WideToUtf8(state.className.c_str()) << " \"" << WideToUtf8(state.text.c_str()) << "\""
       << (state.visible ? " shown" : " hidden") << (state.enabled ? "" : " disabled")
       << (state.selected ? " selected" : "") << (state.focused ? " focused" : "");
    // A negative number means there is none to show: a slider at 0 still prints " value 0".
    if (state.value >= 0) os << " value " << state.value;
    if (state.curSel >= 0) os << " item " << state.curSel;
    return os << "}";
}

}  // namespace e2e
