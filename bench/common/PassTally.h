#pragma once
// What a light thread did, counted from outside its code: the waits that returned (through its clock),
// the passes its counter counted, those credited after a long wait included, and the steps it ran.
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <functional>

#include "devices/light/LightClock.h"
#include "devices/light/LightPassLoop.h"

namespace bench {

// The system clock, counting every wait that ended before the stop event.
class TallyClock : public ILightClock {
public:
    uint32_t NowMs() override { return SystemLightClock().NowMs(); }
    void SleepMs(uint32_t ms) override { SystemLightClock().SleepMs(ms); }
    LightWake WaitMs(HANDLE stop, HANDLE wake, uint32_t ms) override {
        const LightWake woke = SystemLightClock().WaitMs(stop, wake, ms);
        if (woke != LightWake::Stopped) ++wakes;
        return woke;
    }
    std::atomic<long long> wakes{0};
};

struct PassTally {
    std::atomic<long long> counted{0};
    std::atomic<long long> steps{0};
};

// The loop's hooks wrapped so the tally sees every pass that runs: the counter's own total of counted
// passes (those credited after a long wait included) and the steps.
inline LightPassHooks TallyHooks(PassTally& tally, LightPassHooks hooks) {
    auto run = hooks.run;
    hooks.run = [&tally, run](LightPassCounter& counter) {
        const LightPass result = run(counter);
        tally.counted = counter.counted;
        if (result == LightPass::Stepped) ++tally.steps;
        return result;
    };
    return hooks;
}

}  // namespace bench
