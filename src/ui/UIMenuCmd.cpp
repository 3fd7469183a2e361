// Tickets of menu picks: the owner window gets a random number, never an address.
#define _CRT_RAND_S
#include <stdlib.h>

#include <cwchar>
#include <map>
#include <mutex>

#include "ui/UIMenu.h"

namespace DuiLib {

namespace {

struct Pending {
    HWND hWndOwner;
    MenuCmd cmd;
    unsigned long long serial;
};

// Picks nobody collects (the owner closed first) must not pile up.
const size_t kMaxPending = 32;

std::mutex& PendingLock() {
    static std::mutex lock;
    return lock;
}

std::map<UINT_PTR, Pending>& PendingPicks() {
    static std::map<UINT_PTR, Pending> picks;
    return picks;
}

UINT_PTR NewTicket() {
    for (;;) {
        unsigned int a = 0, b = 0;
        rand_s(&a);
        rand_s(&b);
        const UINT_PTR ticket = static_cast<UINT_PTR>((static_cast<unsigned long long>(a) << 32) | b);
        if (ticket != 0 && PendingPicks().count(ticket) == 0) return ticket;
    }
}

}  // namespace

// Registers a pick for hWndOwner and posts its ticket; false when the post failed.
bool PostMenuCmd(HWND hWndOwner, const MenuCmd& cmd) {
    static unsigned long long serial = 0;
    UINT_PTR ticket = 0;
    {
        std::lock_guard<std::mutex> guard(PendingLock());
        auto& picks = PendingPicks();
        if (picks.size() >= kMaxPending) {
            auto oldest = picks.begin();
            for (auto it = picks.begin(); it != picks.end(); ++it) {
                if (it->second.serial < oldest->second.serial) oldest = it;
            }
            picks.erase(oldest);
        }
        ticket = NewTicket();
        picks[ticket] = Pending{hWndOwner, cmd, ++serial};
    }
    if (::PostMessageW(hWndOwner, WM_MENUCLICK, ticket, 0)) return true;
    std::lock_guard<std::mutex> guard(PendingLock());
    PendingPicks().erase(ticket);
    return false;
}

bool CMenuWnd::TakeMenuCmd(HWND hWnd, WPARAM wParam, MenuCmd& cmd) {
    std::lock_guard<std::mutex> guard(PendingLock());
    auto& picks = PendingPicks();
    auto it = picks.find(static_cast<UINT_PTR>(wParam));
    if (it == picks.end() || it->second.hWndOwner != hWnd) return false;
    cmd = it->second.cmd;
    picks.erase(it);
    return true;
}

}  // namespace DuiLib
