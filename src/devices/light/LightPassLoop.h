#pragma once
// The light thread of every device kind: a pass after each wait, a pass counter that moves on once the
// clock moved on by more than 1 ms, and the kind's effect step when the counter reaches the kind's
// threshold. Passes that cannot change a zone colour are not run one by one: the loop waits them out in
// one wait on its clock and credits them to the counter afterwards, so every step comes at the pass it
// would have come at, in the same order. Every wait of the thread is here.
#include <cstdint>
#include <functional>

#include "devices/light/LightClock.h"

// What one pass did. Idle: the device is away. Held: synchronised lighting owns the zones. Unwatched: the
// kind's only light output is a preview nobody sees. Counted: the counter went on. Stepped: a step ran.
enum class LightPass { Idle, Held, Unwatched, Counted, Stepped };

struct LightPassCounter {
    uint32_t last;  // clock time of the last counted pass
    int count;
    // Left by each pass that ran for the loop: the passes per step (0: a step at every pass, nothing to
    // wait out), and whether the step shows the same colours until something wakes the thread.
    int threshold;
    bool steady;
};

constexpr uint32_t kLightPassMs = 1;   // the wait before each pass run one by one
constexpr uint32_t kLightCountMs = 2;  // a pass counts once the clock moved on by more than 1 ms
// One by one, a thread whose device is away looks again this often.
constexpr uint32_t kLightIdleMs = 100;
constexpr DWORD kLightStopMs = 1000;

void CountLightPass(LightPassCounter& counter, uint32_t now);
// How long to wait after a pass that ended at now. One by one (batching off), a pass follows every 1 ms.
uint32_t LightWaitAfter(LightPass pass, const LightPassCounter& counter, uint32_t now, bool batching);
// The passes a wait stood for, one each millisecond after the pass before it up to now (the pass about
// to run is not among them), counted as they would have counted. Only passes that ran count; after a
// steady step the steps they would have run repeat its colours, so only the count's place is kept.
void CreditWaitedPasses(LightPass before, LightPassCounter& counter, uint32_t now);

// Runs passes until the clock reports the stop event. wake ends a wait early (settings, sync or preview
// changes); the pass after it runs at once.
void RunLightPassLoop(ILightClock& clock, HANDLE stop, HANDLE wake, bool batching,
                      const std::function<LightPass(LightPassCounter&)>& pass);
