/*
 * Looks the buttons up by name in Bind and later compares a click's sender with the stored
 * pointers. Bind must run first, and again if the controls are rebuilt, since the pointers are
 * borrowed.
 */
#include "app/window/CaptionButtons.h"

#include "app/DialogNames.h"

using namespace DuiLib;

void CaptionButtons::Bind(CPaintManagerUI& pm) {
    close = pm.FindControl(DialogNames::CloseBtn);
    max = pm.FindControl(DialogNames::MaxBtn);
    restore = pm.FindControl(DialogNames::RestoreBtn);
    min = pm.FindControl(DialogNames::MinBtn);
    menu = pm.FindControl(DialogNames::MenuBtn);
}

bool CaptionButtons::HandleClick(CControlUI* sender, CWindowWnd& wnd, UINT closeCode) {
    // A button missing from the layout is held as null, which a null sender would otherwise match.
    if (!sender) return false;
    if (sender == close) {
        wnd.Close(closeCode);
    } else if (sender == min) {
        wnd.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    } else if (sender == max) {
        wnd.SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    } else if (sender == restore) {
        wnd.SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    } else if (sender != menu) {
        return false;
    }
    return true;
}

void CaptionButtons::ShowZoomed(bool zoomed) {
    if (max) max->SetVisible(!zoomed);
    if (restore) restore->SetVisible(zoomed);
}
