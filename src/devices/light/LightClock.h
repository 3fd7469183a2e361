#pragma once
// Where light effects take their time from. Effects never read the system clock themselves, so tests can
// step a fake clock and count passes instead of waiting.
#include <cstdint>

class ILightClock {
public:
    virtual ~ILightClock() = default;
    // Milliseconds of a 32-bit tick count; only differences are used, so wrap-around is harmless.
    virtual uint32_t NowMs() = 0;
    virtual void SleepMs(uint32_t ms) = 0;
};

// The system tick count and Sleep.
ILightClock& SystemLightClock();
