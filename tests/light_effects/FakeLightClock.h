#pragma once
#include <cstdint>
#include <vector>

#include "devices/light/LightClock.h"

// A clock the test moves by hand; sleeps are recorded, never taken.
class FakeLightClock : public ILightClock {
public:
    uint32_t NowMs() override { return now; }
    void SleepMs(uint32_t ms) override { sleeps.push_back(ms); }
    void Advance(uint32_t ms) { now += ms; }

    uint32_t now = 100000;
    std::vector<uint32_t> sleeps;
};
