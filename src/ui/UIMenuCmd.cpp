// Tickets of menu picks: the owner window gets a random number, never an address.
#define _CRT_RAND_S
#include <stdlib.h>

#include <cwchar>
#include <map>
#include <memory>
#include <mutex>

#include "ui/UIMenu.h"

namespace DuiLib {

namespace {

struct Pending {
    HWND hWndOwner;
    MenuCmd cmd;
};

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

// Lets a pick go when the last closure holding it is run or dropped.
class PickRelease {
public:
    explicit PickRelease(UINT_PTR ticket) : m_ticket(ticket) {}
    ~PickRelease() {
        std::lock_guard<std::mutex> guard(PendingLock());
        PendingPicks().erase(m_ticket);
    }
    PickRelease(const PickRelease&) = delete;
    PickRelease& operator=(const PickRelease&) = delete;

private:
    UINT_PTR m_ticket;
};

}  // namespace

// Registers a pick for the owner window and posts its ticket; false when the post failed. A pick the owner
// does not take while handling its 0x479 must not pile up: it is let go from the owner's post queue, by a
// closure that posts a second one, so that the release runs behind the 0x479 even when a wake-up of that
// queue was already waiting in front of it. Dropped instead (owner window or manager gone), it lets go too.
bool PostMenuCmd(const CPaintManagerUI::TPostTarget& owner, const MenuCmd& cmd) {
    UINT_PTR ticket = 0;
    {
        std::lock_guard<std::mutex> guard(PendingLock());
        ticket = NewTicket();
        PendingPicks()[ticket] = Pending{owner.window, cmd};
    }
    auto release = std::make_shared<PickRelease>(ticket);
    if (!::PostMessageW(owner.window, WM_MENUCLICK, ticket, 0)) return false;
    CPaintManagerUI::Post(owner, [owner, release] { CPaintManagerUI::Post(owner, [release] {}); });
    return true;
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
