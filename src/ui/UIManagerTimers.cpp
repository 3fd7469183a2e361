// Control timers: each (control, id) pair owns one window timer id of this manager.
#include <algorithm>

#include "ui/UIControl.h"
#include "ui/UIManager.h"
#include "ui/UIWindowTimers.h"

namespace DuiLib {

// From another thread the work is posted, and true then means queued, not armed. The closure holds
// a raw control pointer, but RunPosted runs it only if the control still has its id when its turn
// comes. A control that never got an id is refused.
bool CPaintManagerUI::SetTimer(CControlUI* pControl, UINT nTimerID, UINT uElapse) {
    if (!pControl) return false;
    if (!IsUiThread()) {
        return PostForControl(
            pControl, [this, pControl, nTimerID, uElapse] { ApplyTimer(pControl, nTimerID, uElapse); });
    }
    return ApplyTimer(pControl, nTimerID, uElapse);
}

bool CPaintManagerUI::KillTimer(CControlUI* pControl, UINT nTimerID) {
    if (!pControl) return false;
    if (!IsUiThread()) {
        return PostForControl(pControl, [this, pControl, nTimerID] { RemoveTimer(pControl, nTimerID); });
    }
    return RemoveTimer(pControl, nTimerID);
}

// Drops all timers of one control. There is no hop to the UI thread here, unlike in the overloads
// by id, so it must be called on that thread.
void CPaintManagerUI::KillTimer(CControlUI* pControl) {
    for (auto it = m_aTimers.begin(); it != m_aTimers.end();) {
        if (it->pSender != pControl) {
            ++it;
            continue;
        }
        if (m_hWndPaint) WindowTimers().Kill(m_hWndPaint, it->uWinTimer);
        it = m_aTimers.erase(it);
    }
}

void CPaintManagerUI::RemoveAllTimers() {
    if (m_hWndPaint) {
        // The window timer ids are known only from this list, so they are stopped before it is
        // cleared.
        for (const auto& t : m_aTimers) WindowTimers().Kill(m_hWndPaint, t.uWinTimer);
    }
    m_aTimers.clear();
}

bool CPaintManagerUI::IsTimerArmed(CControlUI* pControl, UINT nTimerID) const {
    return std::any_of(m_aTimers.begin(), m_aTimers.end(),
                       [&](const TimerInfo& t) { return t.pSender == pControl && t.nLocalID == nTimerID; });
}

bool CPaintManagerUI::FireTimer(CControlUI* pControl, UINT nTimerID) {
    for (const auto& t : m_aTimers) {
        // Returns straight from the dispatch: the handler may change m_aTimers, and going on with
        // the loop would use a dead iterator.
        if (t.pSender == pControl && t.nLocalID == nTimerID) return DispatchTimer(t.uWinTimer);
    }
    return false;
}

UINT_PTR CPaintManagerUI::NextFreeTimerId() {
    // Window timer ids stay in the library's own range; after a wrap they start over, passing by the
    // ids of timers still armed (one window timer id serving two controls would starve one of them).
    for (UINT_PTR tries = 0; tries < kTimerIdCount; ++tries) {
        const UINT_PTR id = m_uNextTimerId++;
        // With a range of three ids starting at F the sequence is F, F+1, F+2, F. The loop tries
        // each id at most once, so a full table ends it.
        if (m_uNextTimerId >= kFirstTimerId + kTimerIdCount) m_uNextTimerId = kFirstTimerId;
        if (std::none_of(m_aTimers.begin(), m_aTimers.end(),
                         [id](const TimerInfo& t) { return t.uWinTimer == id; }))
            return id;
    }
    return 0;  // every id is armed
}

bool CPaintManagerUI::ApplyTimer(CControlUI* pControl, UINT nTimerID, UINT uElapse) {
    auto it = std::find_if(m_aTimers.begin(), m_aTimers.end(), [&](const TimerInfo& t) {
        return t.pSender == pControl && t.nLocalID == nTimerID;
    });
    // A pair already in the list keeps its window timer id, so setting it again changes the
    // period, say from 500 to 200 ms, and adds no second timer.
    if (it == m_aTimers.end()) {
        const UINT_PTR winTimer = NextFreeTimerId();
        if (winTimer == 0) return false;
        m_aTimers.push_back(TimerInfo{pControl, nTimerID, winTimer, uElapse});
        // push_back may move the storage, so the iterator is taken afresh.
        it = std::prev(m_aTimers.end());
    }
    it->uElapse = uElapse;
    // Without a window the entry is only recorded, and FireTimer can still deliver it.
    if (m_hWndPaint && !WindowTimers().Set(m_hWndPaint, it->uWinTimer, uElapse)) {
        m_aTimers.erase(it);
        return false;
    }
    return true;
}

bool CPaintManagerUI::RemoveTimer(CControlUI* pControl, UINT nTimerID) {
    auto it = std::find_if(m_aTimers.begin(), m_aTimers.end(), [&](const TimerInfo& t) {
        return t.pSender == pControl && t.nLocalID == nTimerID;
    });
    if (it == m_aTimers.end()) return false;
    // Stopped before the erase, which invalidates the iterator holding the id.
    if (m_hWndPaint) WindowTimers().Kill(m_hWndPaint, it->uWinTimer);
    m_aTimers.erase(it);
    return true;
}

bool CPaintManagerUI::DispatchTimer(UINT_PTR uWinTimer) {
    for (const auto& t : m_aTimers) {
        if (t.uWinTimer != uWinTimer) continue;
        // Control and id are copied out because the handler may kill or add timers and so move the
        // entry. Nothing reads the list after DoEvent.
        CControlUI* control = t.pSender;
        const UINT id = t.nLocalID;
        TEventUI event;
        event.Type = UIEVENT_TIMER;
        event.pSender = control;
        event.dwTimestamp = ::GetTickCount();
        event.ptMouse = m_ptLastMouse;
        // The control sees the id it chose itself, not the window timer id.
        event.wParam = id;
        control->DoEvent(event);
        return true;
    }
    return false;
}

}  // namespace DuiLib
