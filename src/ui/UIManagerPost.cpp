// Closures posted to the UI thread. A target names its manager, window and control by value; the UI thread
// finds them again when the closure's turn comes, so no pointer ever crosses a thread or a message.
#include <map>
#include <mutex>
#include <utility>

#include "ui/UIControl.h"
#include "ui/UIManager.h"

namespace DuiLib {

namespace {

struct PostSlot {
    CPaintManagerUI* manager;
    HWND window;
};

// One lock for every manager's queue, id maps and this table: a poster finds the manager and queues in
// one step, and a manager leaves the table under it, so no poster ever reaches a destroyed one.
std::mutex& PostLock() {
    static std::mutex lock;
    return lock;
}

std::map<UINT64, PostSlot>& PostSlots() {
    static std::map<UINT64, PostSlot> slots;
    return slots;
}

// Managers and controls draw from one counter under the lock, so an id is never handed out twice.
UINT64 NextSerialLocked() {
    static UINT64 serial = 0;
    return ++serial;
}

bool IsLiveManager(UINT64 serial) {
    std::lock_guard<std::mutex> lock(PostLock());
    return PostSlots().count(serial) != 0;
}

CControlUI* CALLBACK AssignIdProc(CControlUI* pControl, LPVOID pManager) {
    static_cast<CPaintManagerUI*>(pManager)->GetPostTarget(pControl);
    return nullptr;  // on through the whole subtree
}

}  // namespace

void CPaintManagerUI::RegisterForPosts() {
    std::lock_guard<std::mutex> lock(PostLock());
    m_uPostSerial = NextSerialLocked();
    PostSlots()[m_uPostSerial] = PostSlot{this, m_hWndPaint};
}

void CPaintManagerUI::UpdatePostWindow() {
    std::lock_guard<std::mutex> lock(PostLock());
    PostSlots()[m_uPostSerial].window = m_hWndPaint;
}

void CPaintManagerUI::DropPosts() {
    std::vector<TPostedTask> dropped;
    {
        std::lock_guard<std::mutex> lock(PostLock());
        PostSlots().erase(m_uPostSerial);
        dropped.swap(m_aPosted);
        m_mControlIds.clear();
        m_mControlsById.clear();
    }
    // Destroyed outside the lock: what a closure holds may post again as it goes.
}

void CPaintManagerUI::AssignControlIds(CControlUI* pControl) {
    if (pControl) pControl->FindControl(AssignIdProc, this, UIFIND_ALL);
}

void CPaintManagerUI::ForgetControlId(CControlUI* pControl) {
    std::lock_guard<std::mutex> lock(PostLock());
    auto it = m_mControlIds.find(pControl);
    if (it == m_mControlIds.end()) return;
    m_mControlsById.erase(it->second);
    m_mControlIds.erase(it);
}

CPaintManagerUI::TPostTarget CPaintManagerUI::GetPostTarget() const {
    return TPostTarget{m_uPostSerial, 0, m_hWndPaint};
}

CPaintManagerUI::TPostTarget CPaintManagerUI::GetPostTarget(CControlUI* pControl) {
    if (!pControl || pControl->GetManager() != this) return TPostTarget{};
    std::lock_guard<std::mutex> lock(PostLock());
    UINT64& id = m_mControlIds[pControl];
    if (id == 0) {
        id = NextSerialLocked();
        m_mControlsById[id] = pControl;
    }
    return TPostTarget{m_uPostSerial, id, m_hWndPaint};
}

bool CPaintManagerUI::Post(const TPostTarget& target, std::function<void()> task) {
    if (!task) return false;
    HWND wake = nullptr;
    {
        std::lock_guard<std::mutex> lock(PostLock());
        auto slot = PostSlots().find(target.manager);
        if (slot == PostSlots().end() || slot->second.window != target.window) return false;
        if (target.window && !::IsWindow(target.window)) return false;
        CPaintManagerUI* manager = slot->second.manager;
        if (target.control && manager->m_mControlsById.count(target.control) == 0) return false;
        manager->m_aPosted.push_back(TPostedTask{target, std::move(task)});
        wake = target.window;
    }
    // A failed wake-up leaves the closure queued: the window is going, and its next run or the
    // manager's end drops it.
    if (wake) ::PostMessageW(wake, PostWakeMessage(), 0, 0);
    return true;
}

bool CPaintManagerUI::PostForControl(CControlUI* pControl, std::function<void()> task) {
    TPostTarget target;
    {
        std::lock_guard<std::mutex> lock(PostLock());
        auto it = m_mControlIds.find(pControl);
        if (it == m_mControlIds.end()) return false;
        auto slot = PostSlots().find(m_uPostSerial);
        if (slot == PostSlots().end()) return false;
        target = TPostTarget{m_uPostSerial, it->second, slot->second.window};
    }
    return Post(target, std::move(task));
}

bool CPaintManagerUI::IsPostTargetLive(const TPostTarget& target) const {
    if (target.manager != m_uPostSerial || target.window != m_hWndPaint) return false;
    if (m_hWndPaint && !::IsWindow(m_hWndPaint)) return false;
    return target.control == 0 || m_mControlsById.count(target.control) != 0;
}

void CPaintManagerUI::RunPosted() {
    const UINT64 serial = m_uPostSerial;
    std::vector<TPostedTask> tasks;
    {
        std::lock_guard<std::mutex> lock(PostLock());
        tasks.swap(m_aPosted);
    }
    for (auto& posted : tasks) {
        // A closure may end this manager (a window closed, a page deleted); the rest are dropped then.
        if (!IsLiveManager(serial)) break;
        if (IsPostTargetLive(posted.target)) posted.task();
    }
}

}  // namespace DuiLib
