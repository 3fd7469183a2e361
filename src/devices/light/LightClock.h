#pragma once
// Where light effects take their time from. Effects never read the system clock themselves, so tests can
// step a fake clock and count passes instead of waiting.
#include <windows.h>

#include <cstdint>

// A wait of the light thread without a bound: only its stop or wake event ends it.
constexpr uint32_t kLightWaitForever = 0xFFFFFFFF;

enum class LightWake { Elapsed, Woken, Stopped };

class ILightClock {
public:
    virtual ~ILightClock() = default;
    // Milliseconds of a 32-bit tick count; only differences are used, so wrap-around is harmless.
    virtual uint32_t NowMs() = 0;
    virtual void SleepMs(uint32_t ms) = 0;
    // Waits up to ms for the stop event or the wake event (either may be null). A failed wait counts as a
    // stop: a thread that cannot wait must not spin.
    virtual LightWake WaitMs(HANDLE stop, HANDLE wake, uint32_t ms);
};

// The system tick count, Sleep and the events themselves.
ILightClock& SystemLightClock();
