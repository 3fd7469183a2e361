#include "common/SteppedWindowTimers.h"

#include <algorithm>

namespace testsupport {

namespace {

// A follow-up that keeps posting follow-ups cannot hold a step for ever.
constexpr int kMostPostedPerStep = 1000;

}  // namespace

SteppedWindowTimers::Timer* SteppedWindowTimers::Find(HWND hWnd, UINT_PTR id) {
    auto it = std::find_if(m_timers.begin(), m_timers.end(),
                           [&](const Timer& t) { return t.hWnd == hWnd && t.id == id; });
    return it == m_timers.end() ? nullptr : &*it;
}

const SteppedWindowTimers::Timer* SteppedWindowTimers::Find(HWND hWnd, UINT_PTR id) const {
    return const_cast<SteppedWindowTimers*>(this)->Find(hWnd, id);
}

// While a step runs, the system's timers are left alone and brought in line once at its end: a page's frame
// timer re-armed a few hundred times in one step costs no system call each time.
bool SteppedWindowTimers::Set(HWND hWnd, UINT_PTR id, UINT elapseMs) {
    if (m_stepping ? !::IsWindow(hWnd) : ::SetTimer(hWnd, id, elapseMs, nullptr) == 0) return false;
    Timer* timer = Find(hWnd, id);
    if (!timer) {
        m_timers.push_back(Timer{hWnd, id, 0, 0, 0});
        timer = &m_timers.back();
    }
    timer->period = elapseMs;
    timer->due = NowMs() + elapseMs;
    timer->generation = ++m_generation;
    return true;
}

void SteppedWindowTimers::Kill(HWND hWnd, UINT_PTR id) {
    if (m_stepping) {
        m_killedInStep.push_back({hWnd, id});
    } else {
        ::KillTimer(hWnd, id);
    }
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(),
                                  [&](const Timer& t) { return t.hWnd == hWnd && t.id == id; }),
                   m_timers.end());
}

bool SteppedWindowTimers::IsArmed(HWND hWnd, UINT_PTR id) const { return Find(hWnd, id) != nullptr; }

const SteppedWindowTimers::Timer* SteppedWindowTimers::EarliestDue() const {
    auto it = std::min_element(m_timers.begin(), m_timers.end(),
                               [](const Timer& a, const Timer& b) { return a.due < b.due; });
    return it == m_timers.end() ? nullptr : &*it;
}

int64_t SteppedWindowTimers::NextDueInMs() const {
    const Timer* next = EarliestDue();
    if (!next) return -1;
    const uint64_t now = NowMs();
    return next->due > now ? static_cast<int64_t>(next->due - now) : 0;
}

void SteppedWindowTimers::DispatchPosted() {
    MSG msg;
    for (int i = 0; i < kMostPostedPerStep &&
                    ::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE | PM_QS_SENDMESSAGE);
         ++i) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

// The program's timers kill or re-arm themselves when they fire; one that does neither runs on with its
// period from now, as the system's would.
bool SteppedWindowTimers::FireEarliestDue() {
    const Timer* next = EarliestDue();
    if (!next || next->due > NowMs()) return false;
    const Timer fired = *next;
    DispatchPosted();
    const Timer* still = Find(fired.hWnd, fired.id);
    if (!still || still->generation != fired.generation) return true;  // what ran killed or re-armed it
    if (!::IsWindow(fired.hWnd)) {
        Kill(fired.hWnd, fired.id);
        return true;
    }
    ::SendMessageW(fired.hWnd, WM_TIMER, fired.id, 0);
    Timer* left = Find(fired.hWnd, fired.id);
    if (left && left->generation == fired.generation) Set(left->hWnd, left->id, left->period);
    return true;
}

// Timers killed during the step and not armed again are killed in the system too.
void SteppedWindowTimers::KillKilledInStep() {
    for (const auto& killed : m_killedInStep) {
        if (!Find(killed.first, killed.second)) ::KillTimer(killed.first, killed.second);
    }
    m_killedInStep.clear();
}

// The system's timers still count their whole period from when they were armed; each is armed again with
// what is left of it on the stepped clock. The program's timers are one-shot, so the shortened period ends
// with their firing.
void SteppedWindowTimers::RearmRemaining() {
    const uint64_t now = NowMs();
    for (const Timer& t : m_timers) {
        const UINT left = t.due > now ? static_cast<UINT>(t.due - now) : USER_TIMER_MINIMUM;
        ::SetTimer(t.hWnd, t.id, std::max<UINT>(left, USER_TIMER_MINIMUM), nullptr);
    }
}

int SteppedWindowTimers::Advance(uint64_t ms) {
    const uint64_t target = NowMs() + ms;
    int fired = 0;
    m_stepping = true;
    // Step by step to each due time on the way, so a timer armed by a firing can come due within the step.
    for (const Timer* next = EarliestDue(); next && next->due <= target; next = EarliestDue()) {
        const uint64_t now = NowMs();
        if (next->due > now) m_stepped += next->due - now;
        if (FireEarliestDue()) ++fired;
    }
    const uint64_t now = NowMs();
    if (target > now) m_stepped += target - now;
    DispatchPosted();
    m_stepping = false;
    KillKilledInStep();
    RearmRemaining();
    return fired;
}

bool SteppedWindowTimers::AdvanceToNext() {
    const int64_t next = NextDueInMs();
    if (next < 0) return false;
    Advance(static_cast<uint64_t>(next));
    return true;
}

namespace {

// What is queued now, for at most a few milliseconds: a live page never leaves the queue empty.
void DrainQueued() {
    constexpr DWORD kDrainMs = 5;
    const DWORD start = ::GetTickCount();
    MSG msg;
    while (::GetTickCount() - start < kDrainMs && ::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

}  // namespace

bool StepUntil(SteppedWindowTimers& timers, const std::function<bool()>& done, const StepLimits& limits) {
    const DWORD start = ::GetTickCount();
    const uint64_t stepStart = timers.NowMs();
    uint64_t lastFullDrain = stepStart;
    while (!done() && ::GetTickCount() - start < limits.ms) {
        const int64_t next = timers.NextDueInMs();
        if (next < 0 || timers.NowMs() + static_cast<uint64_t>(next) - stepStart > limits.steppedMs) {
            DrainQueued();
            ::Sleep(1);
            continue;
        }
        timers.Advance(std::max(static_cast<uint64_t>(next), limits.stepMs));
        if (timers.NowMs() - lastFullDrain >= limits.fullDrainMs) {
            DrainQueued();
            lastFullDrain = timers.NowMs();
        }
    }
    return done();
}

}  // namespace testsupport
