// The main window's own timers; each is one-shot, so every handler kills its timer first. Any process can
// post this window a WM_TIMER with one of these ids, so a timer acts only while this window has it armed.
#include "app/window/MainWnd.h"
#include "ui/UIWindowTimers.h"

namespace {

// The bit of a main timer in the armed set; 0 for any other id.
unsigned MainTimerBit(UINT_PTR id) {
    switch (id) {
        case CMainWnd::TIMER_MAIN_PLACEMENT:
            return 1u << 0;
        case CMainWnd::TIMER_MAIN_TRAY_MENU:
            return 1u << 1;
        case CMainWnd::TIMER_MAIN_PROFILE_APPLY:
            return 1u << 2;
        case CMainWnd::TIMER_MAIN_GAME_RESTORE:
            return 1u << 3;
        default:
            return 0;
    }
}

}  // namespace

void CMainWnd::ArmMainTimer(UINT_PTR id, UINT elapseMs) {
    const unsigned bit = MainTimerBit(id);
    if (!m_hWnd || bit == 0) return;
    if (DuiLib::WindowTimers().Set(m_hWnd, id, elapseMs)) m_armedMainTimers |= bit;
}

void CMainWnd::KillMainTimer(UINT_PTR id) {
    if (m_hWnd) DuiLib::WindowTimers().Kill(m_hWnd, id);
    m_armedMainTimers &= ~MainTimerBit(id);
}

bool CMainWnd::IsMainTimerArmed(UINT_PTR id) const {
    const unsigned bit = MainTimerBit(id);
    return bit != 0 && (m_armedMainTimers & bit) != 0;
}

void CMainWnd::OnTimer(UINT_PTR id) {
    if (!IsMainTimerArmed(id)) return;
    KillMainTimer(id);
    switch (id) {
        case TIMER_MAIN_PLACEMENT:
            PlaceOnMonitor();
            ::InvalidateRect(m_hWnd, nullptr, TRUE);
            break;
        case TIMER_MAIN_TRAY_MENU:
            ShowTrayMenu();
            break;
        case TIMER_MAIN_PROFILE_APPLY:
            ApplySelectedProfile();
            break;
        case TIMER_MAIN_GAME_RESTORE:
            RestoreGameLight();
            break;
        default:
            break;
    }
}
