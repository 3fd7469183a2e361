// The main window's own timers; each is one-shot, so every handler kills its timer first.
#include "app/window/MainWnd.h"

void CMainWnd::OnTimer(UINT_PTR id) {
    switch (id) {
        case TIMER_MAIN_PLACEMENT:
            ::KillTimer(m_hWnd, id);
            PlaceOnMonitor();
            ::InvalidateRect(m_hWnd, nullptr, TRUE);
            break;
        case TIMER_MAIN_TRAY_MENU:
            ::KillTimer(m_hWnd, id);
            ShowTrayMenu();
            break;
        case TIMER_MAIN_PROFILE_APPLY:
            ::KillTimer(m_hWnd, id);
            ApplySelectedProfile();
            break;
        case TIMER_MAIN_GAME_RESTORE:
            ::KillTimer(m_hWnd, id);
            RestoreGameLight();
            break;
        default:
            break;
    }
}
