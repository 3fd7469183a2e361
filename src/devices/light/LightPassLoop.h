#pragma once
// The light thread of every device kind: a pass after each wait, a pass counter, and the kind's effect step
// when the counter reaches the kind's threshold. One by one, a pass follows every 1 ms wait on the stop
// event, as long as such a wait takes on the system (15.6 ms at Windows' default timer resolution, 1-2 ms
// under Wine). Batched, the loop first times sixteen such passes, then counts passes on that pass length:
// passes that cannot change a zone colour are not run one by one but waited out in one wait and credited
// to the counter afterwards, so every step comes at the pass it would have come at, in the same order, and
// an effect keeps the speed a pass-by-pass thread has on that system. Every wait of the thread is here.
#include <cstdint>
#include <functional>
#include <vector>

#include "devices/light/LightClock.h"

// What one pass did. Idle: the device is away. Held: synchronised lighting owns the zones. Unwatched: the
// kind's only light output is a preview nobody sees. Counted: the counter went on. Stepped: a step ran.
enum class LightPass { Idle, Held, Unwatched, Counted, Stepped };

struct LightPassCounter {
    uint32_t last;  // clock time of the last counted pass
    int count;
    // Left by each pass that ran for the loop: the passes per step (0: something changes at every pass,
    // nothing to wait out), and whether the step shows the same colours until something wakes the thread.
    int threshold;
    bool steady;
    // The clock time the pass stands for: the effects read it, so a pass run after a late wake-up still
    // runs at its own time.
    uint32_t passMs;
    // Every pass counted since the thread started, for anyone measuring the thread from outside.
    long long counted;
};

// How a kind's passes count. The mouse pad and the headset count every pass that runs, and one by one such
// a pass sleeps a further millisecond before it counts; the mouse, the keyboard and the light sync count a
// pass once the clock moved on by more than 1 ms since the last counted one.
struct LightPassRule {
    bool everyPass;
    uint32_t sleepMs;
};

// What the loop asks of a kind. hold: Idle, Held or Unwatched stop the pass before it counts; Counted lets
// it run. run: after the loop counted the pass, plans the kind's step on the counter, runs it when due and
// what follows every pass, and says Counted or Stepped.
struct LightPassHooks {
    LightPassRule rule;
    std::function<LightPass()> hold;
    std::function<LightPass(LightPassCounter&)> run;
};

constexpr uint32_t kLightPassMs = 1;   // the wait before each pass run one by one
constexpr uint32_t kLightCountMs = 2;  // a pass counts once the clock moved on by more than 1 ms
// One by one, a thread whose device is away looks again this often.
constexpr uint32_t kLightIdleMs = 100;
constexpr DWORD kLightStopMs = 1000;
// The passes timed at the start of a batched thread, and the bound on the waits tried for them (a wake
// spoils a sample).
constexpr int kLightMeasuredPasses = 16;
constexpr int kLightMeasureTries = 64;
// Pass lengths are kept in sixteenths of a millisecond: the median of an even number of whole-millisecond
// waits may fall between two of them.
constexpr uint32_t kLightPassUnits = 16;
// A late wake-up runs at most this many of the passes it missed, the last ones, each with its counting and
// its steps; earlier ones are dropped as a pass-by-pass thread drops whatever a stall of the process (a
// suspend, a debugger) kept it from. Four seconds of passes under Wine, a minute at Windows' timer
// resolution: far beyond any wait the loop asks for, which is one step's passes at most.
constexpr uint64_t kLightCatchUpPasses = 4096;
constexpr uint64_t kLightNoPass = UINT64_MAX;
// A pass a wake ran before its own time is at most one pass early; anything longer before now is a wrap.
constexpr uint32_t kLightEarlyPassMs = 65536;

// A pass counts under the kind's rule.
void CountLightPass(LightPassCounter& counter, uint32_t now);
void CountLightPass(LightPassCounter& counter, uint32_t now, const LightPassRule& rule);

// The median of the timed passes, in sixteenths of a millisecond; never under one millisecond, since a
// pass waits at least that long. One millisecond when nothing was timed.
uint32_t MedianPassLength(std::vector<uint32_t> samplesMs);

// The passes of a batched thread on the measured pass length: pass 0 at the anchor, pass n n lengths later,
// each at the whole millisecond the clock shows then.
class CLightPassLattice {
public:
    CLightPassLattice(uint32_t anchorMs, uint32_t lengthUnits);
    uint32_t LengthUnits() const { return m_length; }
    uint32_t TickOf(uint64_t pass) const;
    // The last pass whose time is not after now, and the first whose time is not before it; nearPass is a
    // pass whose time is less than 24 days from now.
    uint64_t LastPassBy(uint32_t now, uint64_t nearPass = 0) const;
    uint64_t FirstPassFrom(uint32_t now, uint64_t nearPass = 0) const;
    // The whole passes from pass to now (0 when pass ran early, before its own time).
    uint64_t PassesSince(uint64_t pass, uint32_t now) const;
    // The same length with its pass `passes` at now.
    CLightPassLattice StartingBefore(uint32_t now, uint64_t passes) const;

private:
    uint64_t Units(uint32_t now, uint64_t nearPass) const;

    uint32_t m_anchor;
    uint32_t m_length;
};

// The first pass after pass at which a zone colour can change, given what pass did (last) and the counter
// it left: the next pass while something changes at every pass or a step is due; the pass whose count
// reaches the threshold; kLightNoPass while nothing can change until a wake (away, held, unwatched, or a
// steady step shown).
uint64_t NextChangingPass(LightPass last, const LightPassCounter& counter, const CLightPassLattice& lattice,
                          uint64_t pass, const LightPassRule& rule);

// The passes a wait stood for, from first up to the pass about to run (not run here), each counted at its
// own time as the pass-by-pass loop counts it and, when its step is due or something changes at every
// pass, run in order. Only after a pass that ran: away, held or unwatched passes count nothing. At most
// kLightCatchUpPasses of them, the last ones. Returns what the last pass run did (last when none ran).
LightPass CreditWaitedPasses(LightPass last, LightPassCounter& counter, const CLightPassLattice& lattice,
                             uint64_t first, uint64_t end, const LightPassHooks& hooks);

// Runs passes until the clock reports the stop event. One by one, the loop waits on the stop event alone;
// batched, wake ends a wait early (settings, sync or preview changes) and the pass it stands for runs at
// once.
void RunLightPassLoop(ILightClock& clock, HANDLE stop, HANDLE wake, bool batching,
                      const LightPassHooks& hooks);
