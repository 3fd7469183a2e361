#pragma once
// Window timers a test can move forward. Installed in place of the system's (ui/UIWindowTimers.h), it
// arms the system's timers as they would be, so a program left to dispatch runs as it always does, and it
// keeps its own clock (the tick count plus every step taken) with each timer's due time. `Advance(ms)`
// makes `ms` pass at once: every timer that comes due on the way fires in due order, a WM_TIMER (id, 0)
// sent to its window on the test's thread, and the rest keep their remaining time. A 5 s wait costs a step.
//
//   testsupport::SteppedWindowTimers timers;
//   DuiLib::ScopedWindowTimers use(timers);
//   ... the program arms its 5 s restore ...
//   timers.Advance(5000);          // the restore runs now
#include <windows.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "ui/UIWindowTimers.h"

namespace testsupport {

class SteppedWindowTimers : public DuiLib::IWindowTimers {
public:
    bool Set(HWND hWnd, UINT_PTR id, UINT elapseMs) override;
    void Kill(HWND hWnd, UINT_PTR id) override;

    bool IsArmed(HWND hWnd, UINT_PTR id) const;
    size_t ArmedCount() const { return m_timers.size(); }
    // The clock the due times are on: the tick count plus every step taken.
    uint64_t NowMs() const { return ::GetTickCount64() + m_stepped; }
    // Milliseconds until the next timer comes due (0: due now); -1 when none is armed.
    int64_t NextDueInMs() const;

    // Makes `ms` pass now; what is posted to this thread is dispatched before each firing, so the
    // program's follow-ups keep their order with the timers. Returns the number of firings.
    int Advance(uint64_t ms);
    // Steps to the next timer's due time and fires what is due; false when nothing is armed.
    bool AdvanceToNext();

private:
    struct Timer {
        HWND hWnd;
        UINT_PTR id;
        UINT period;
        uint64_t due;
        uint64_t generation;  // a re-arm restarts the timer; a firing that left it alone keeps it
    };
    Timer* Find(HWND hWnd, UINT_PTR id);
    const Timer* Find(HWND hWnd, UINT_PTR id) const;
    const Timer* EarliestDue() const;
    bool FireEarliestDue();
    void RearmRemaining();
    void KillKilledInStep();
    static void DispatchPosted();

    std::vector<Timer> m_timers;
    bool m_stepping = false;
    std::vector<std::pair<HWND, UINT_PTR>> m_killedInStep;
    uint64_t m_stepped = 0;
    uint64_t m_generation = 0;
};

// Dispatches until `done()` holds, the timers stepping on to the next one due (at least `stepMs`, so a
// page's frame timer fires a few times per step) instead of being waited for. Between steps only what is
// posted or sent runs; a full drain (paint, input) comes every `fullDrainMs` of stepped time and whenever
// nothing is armed. Bounded by `steppedMs` of stepped time and `ms` of real time; returns `done()`.
struct StepLimits {
    uint64_t steppedMs = 30000;
    DWORD ms = 4000;
    uint64_t stepMs = 25;
    uint64_t fullDrainMs = 250;
};
bool StepUntil(SteppedWindowTimers& timers, const std::function<bool()>& done, const StepLimits& limits);

}  // namespace testsupport
