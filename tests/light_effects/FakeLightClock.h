#pragma once
#include <cstdint>
#include <vector>

#include "devices/light/LightClock.h"

// A clock the test moves by hand; sleeps are recorded, never taken. A wait moves the clock on by its
// bound at once unless the stop event is already set (a wait without a bound counts as a stop).
class FakeLightClock : public ILightClock {
public:
    uint32_t NowMs() override { return now; }
    void SleepMs(uint32_t ms) override { sleeps.push_back(ms); }
    LightWake WaitMs(HANDLE stop, HANDLE wake, uint32_t ms) override {
        waits.push_back(ms);
        if (stop && WaitForSingleObject(stop, 0) == WAIT_OBJECT_0) return LightWake::Stopped;
        if (wake && WaitForSingleObject(wake, 0) == WAIT_OBJECT_0) return LightWake::Woken;
        if (ms == kLightWaitForever) return LightWake::Stopped;
        now += ms;
        return LightWake::Elapsed;
    }
    void Advance(uint32_t ms) { now += ms; }

    uint32_t now = 100000;
    std::vector<uint32_t> sleeps;
    std::vector<uint32_t> waits;
};
