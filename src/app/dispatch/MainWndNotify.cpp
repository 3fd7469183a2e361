// The main window's notification entry: every user action arrives here, is routed by its type and then by
// the sender's name, and then reaches the notify maps.
#include <cwchar>

#include "app/DialogNames.h"
#include "app/window/MainWnd.h"
#include "app/dispatch/MainWndNotifyNames.h"
#include "app/dispatch/MainWndNotifyRows.h"
#include "base/DebugOutput.h"

using namespace DuiLib;
using namespace NotifyNames;

namespace {

// Types are compared with case, control names without.
bool IsType(const TNotifyUI& msg, const wchar_t* type) { return msg.sType.Compare(type) == 0; }

bool IsNamed(const CControlUI* control, const wchar_t* name) {
    return control && control->GetName().CompareNoCase(name) == 0;
}

}  // namespace

void CMainWnd::Notify(TNotifyUI& msg) {
    const CDuiString name = msg.pSender ? msg.pSender->GetName() : CDuiString();
    // Timer messages are kept out of the trace because they recur and would bury the user's
    // actions.
    if (msg.sType.CompareNoCase(TypeTimer) != 0) {
        DebugOutput(msg.sType.GetData());
        DebugOutput(name.GetData());
    }
    CControlUI* sender = msg.pSender;
    if (IsType(msg, TypeWindowInit)) {
        OnWindowInit();
    } else if (IsType(msg, TypeWindowSize)) {
        OnNotifyWindowSize(sender);
    } else if (IsType(msg, TypeColorChanged)) {
        OnNotifyColorChanged(sender);
    } else if (IsType(msg, TypeClick)) {
        OnNotifyClick(msg);
    } else if (IsType(msg, TypeMouseLeave)) {
        OnNotifyMouseLeave(sender);
    } else if (IsType(msg, TypeMouseEnter)) {
        OnNotifyMouseEnter(sender);
    } else if (IsType(msg, TypeSelectChanged)) {
        OnNotifySelectChanged(sender);
    } else if (IsType(msg, TypeValueChanged)) {
        OnNotifyValueChanged(sender);
    } else if (IsType(msg, TypeMoveValueChanged)) {
        OnNotifyMoveValueChanged(sender);
    } else if (IsType(msg, TypeItemSelect)) {
        OnNotifyItemSelect(sender);
    } else if (IsType(msg, TypeItemClick) || IsType(msg, TypeTextChanged)) {
        OnNotifyItemClick(sender);
    } else if (IsType(msg, TypeWpRemove) || IsType(msg, TypeWpEdit)) {
        // The one branch that returns early: these two types do not reach the base class. Every
        // other type does, whether or not a handler ran above.
        return;
    } else if (IsType(msg, TypeKillFocus)) {
        OnNotifyKillFocus(sender);
    } else if (IsType(msg, TypeReturn)) {
        OnNotifyReturn(sender);
    } else if (IsType(msg, TypeSelectEnd)) {
        OnNotifySelectEnd(msg);
    }
    WindowImplBase::Notify(msg);
}

void CMainWnd::TraceRoute(const wchar_t* handler) { OnRouted(handler); }

// Adds the argument to the traced name: ShowSettingsWindow with 0 is reported as
// ShowSettingsWindow(0).
void CMainWnd::TraceRoute(const wchar_t* handler, int argument) {
    wchar_t text[96];
    swprintf(text, sizeof(text) / sizeof(text[0]), L"%ls(%d)", handler, argument);
    OnRouted(text);
}

// Runs a row's actions in order and stops at the first unset one, so a row must have no gaps: an
// action after a gap would not run. Each action is traced before its call.
void CMainWnd::RunNotifyRow(const NotifyRow& row, int number, CControlUI* sender) {
    for (const NotifyAction& action : row.actions) {
        if (!action.IsSet()) break;
        // A fixed argument wins over the number in the name: for number 3, an action marked
        // kFromName gets 3, while one fixed at 1 gets 1.
        const int argument = action.fixed == NotifyAction::kFromName ? number : action.fixed;
        if (action.plain) {
            TraceRoute(action.handler);
            (this->*action.plain)();
        } else if (action.indexed) {
            TraceRoute(action.handler, argument);
            (this->*action.indexed)(argument);
        } else if (action.withSender) {
            TraceRoute(action.handler, argument);
            (this->*action.withSender)(sender, argument);
        }
    }
}

// False when there is no sender, the name does not split into prefix and number, or the prefix has
// no row. The handlers below ignore the result and go on to the whole-name table, so a control
// listed in both runs both rows, the indexed one first.
bool CMainWnd::RouteIndexed(const NotifyTable& table, CControlUI* sender) {
    CDuiString prefix;
    int number = 0;
    if (!sender || !SplitRoutedName(sender->GetName(), prefix, number)) return false;
    const NotifyRow* row = FindNameRow(table, prefix);
    if (!row) return false;
    RunNotifyRow(*row, number, sender);
    return true;
}

bool CMainWnd::RouteName(const NotifyTable& table, CControlUI* sender) {
    if (!sender) return false;
    const NotifyRow* row = FindNameRow(table, sender->GetName());
    if (!row) return false;
    // There is no number to pass on, so an action marked kFromName gets 0 here.
    RunNotifyRow(*row, 0, sender);
    return true;
}

void CMainWnd::OnNotifyClick(TNotifyUI& msg) {
    // The title bar goes first, and a false from it means the click is used up. That ends only the
    // table lookup; Notify still passes the message to the base class.
    if (!msg.pSender || !OnTitleBarClick(msg.pSender)) return;
    RouteIndexed(NotifyTables::ClickIndexed, msg.pSender);
    RouteName(NotifyTables::ClickNames, msg.pSender);
}

// The window buttons are the very controls of the title bar; a page's control of the same name is not one.
bool CMainWnd::OnTitleBarClick(CControlUI* sender) {
    // Closing only hides the main window. Child windows are closed first so that none stays on
    // screen without it.
    if (IsNamed(sender, DialogNames::CloseBtn)) {
        TraceRoute(L"CloseChildWindows");
        CloseChildWindows();
        ::ShowWindow(m_hWnd, SW_HIDE);
        return false;
    }
    if (IsNamed(sender, NoDeviceOkBtn)) {
        ::ShowWindow(m_hWnd, SW_HIDE);
        return true;
    }
    if (IsNamed(sender, LightControlStatus)) {
        TraceRoute(L"OnLightControlStatusClick");
        OnLightControlStatusClick();
        return true;
    }
    const struct {
        const wchar_t* name;
        WPARAM command;
    } zoom[] = {{DialogNames::MinBtn, SC_MINIMIZE},
                {DialogNames::MaxBtn, SC_MAXIMIZE},
                {DialogNames::RestoreBtn, SC_RESTORE}};
    // Compared by pointer. The sender is not null here, as OnNotifyClick has tested it, so a
    // button that was not kept cannot match by both being null.
    for (const auto& button : zoom) {
        if (sender == KeptCaptionButton(button.name)) {
            ::SendMessageW(m_hWnd, WM_SYSCOMMAND, button.command, 0);
            return false;
        }
    }
    // Unlike the three buttons above, these two let the click go on to the tables after their own
    // action.
    if (sender == KeptCaptionButton(SkinBtn)) {
        TraceRoute(L"ShowSkinChooser");
        ShowSkinChooser();
    } else if (sender == KeptCaptionButton(SetBtn)) {
        TraceRoute(L"ShowSettingsWindow", 0);
        ShowSettingsWindow(false);
    }
    return true;
}

// Both tables are tried, and a null sender is turned away inside each lookup. The same holds for
// the value changes below.
void CMainWnd::OnNotifySelectChanged(CControlUI* sender) {
    RouteIndexed(NotifyTables::SelectIndexed, sender);
    RouteName(NotifyTables::SelectNames, sender);
}

void CMainWnd::OnNotifyValueChanged(CControlUI* sender) {
    RouteIndexed(NotifyTables::ValueIndexed, sender);
    RouteName(NotifyTables::ValueNames, sender);
}

// Only numbered names are followed while a value is still moving; a control known by its whole
// name is handled at TypeValueChanged.
void CMainWnd::OnNotifyMoveValueChanged(CControlUI* sender) {
    RouteIndexed(NotifyTables::MoveIndexed, sender);
}

// Two passes: a combo of both tables runs its own handler and then the key assignment.
void CMainWnd::OnNotifyItemSelect(CControlUI* sender) {
    RouteName(NotifyTables::ItemSelectNames, sender);
    RouteName(NotifyTables::ItemSelectKeyAssignment, sender);
}

// As with a combo selection, the control's own handlers run before the key assignment, so the
// assignment sees what they have changed.
void CMainWnd::OnNotifyKillFocus(CControlUI* sender) {
    RouteIndexed(NotifyTables::KillFocusIndexed, sender);
    RouteName(NotifyTables::KillFocusNames, sender);
    RouteName(NotifyTables::KillFocusKeyAssignment, sender);
}

// Return in a box applies what was typed as leaving it does; the key-capture box keeps the keyboard, so its
// hook stays on.
void CMainWnd::OnNotifyReturn(CControlUI* sender) {
    if (IsNamed(sender, KeyCaptureEdit)) return;
    OnNotifyKillFocus(sender);
}

// The key hook is on exactly while the key-capture edit has the focus.
void CMainWnd::OnNotifySetFocus(TNotifyUI& msg) {
    if (!IsNamed(msg.pSender, KeyCaptureEdit)) return;
    TraceRoute(L"OnKeyCaptureFocus", 1);
    OnKeyCaptureFocus(1);
}

void CMainWnd::OnNotifyItemActivate(TNotifyUI& msg) {
    // Other lists send this type too; only the macro action row opens the menu.
    if (!IsNamed(msg.pSender, MacroActionRow)) return;
    TraceRoute(L"ShowMacroActionMenu");
    ShowMacroActionMenu();
}

void CMainWnd::OnNotifyColorChanged(CControlUI* sender) {
    if (!IsNamed(sender, LightPalette)) return;
    TraceRoute(L"OnLightPaletteColor");
    OnLightPaletteColor();
}

void CMainWnd::OnNotifyWindowSize(CControlUI* sender) {
    // Only the root's size matters here; a size message from another control must not move the
    // window.
    if (!IsNamed(sender, Root)) return;
    TraceRoute(L"PlaceAfterDisplayChange");
    PlaceAfterDisplayChange();
}

// Empty handlers: the message just goes on to the base class. Text changes land in
// OnNotifyItemClick too, so typing has no effect through this route until Return or the loss of
// focus applies it.
void CMainWnd::OnNotifyItemClick(CControlUI*) {}
void CMainWnd::OnNotifyMouseEnter(CControlUI*) {}
void CMainWnd::OnNotifyMouseLeave(CControlUI*) {}

// The sender is handed on because the handlers work on the panel where the selection ended; other
// senders are ignored.
void CMainWnd::OnNotifySelectEnd(TNotifyUI& msg) {
    if (IsNamed(msg.pSender, KeyboardKeyLightPanel)) {
        TraceRoute(L"OnKeyboardKeyLightSelectEnd");
        OnKeyboardKeyLightSelectEnd(msg.pSender);
    } else if (IsNamed(msg.pSender, MouseKeyLightPanel)) {
        TraceRoute(L"OnMouseKeyLightSelectEnd");
        OnMouseKeyLightSelectEnd(msg.pSender);
    }
}
