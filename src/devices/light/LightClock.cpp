/*
 * Backs the light clock with the system tick count and Sleep; the event wait sits in the base
 * class, so a clock that replaces only those two still waits on real events.
 */
#include "devices/light/LightClock.h"

namespace {

class CSystemLightClock : public ILightClock {
public:
    uint32_t NowMs() override { return GetTickCount(); }
    void SleepMs(uint32_t ms) override { Sleep(ms); }
};

}  // namespace

LightWake ILightClock::WaitMs(HANDLE stop, HANDLE wake, uint32_t ms) {
    HANDLE handles[2];
    DWORD count = 0;
    // Stop goes in first: when both events are signalled, the wait reports the lowest index, so
    // stop wins.
    if (stop) handles[count++] = stop;
    if (wake) handles[count++] = wake;
    const DWORD bound = ms == kLightWaitForever ? INFINITE : ms;
    if (count == 0) {
        // With no event, an endless wait could never end.
        if (bound == INFINITE) return LightWake::Stopped;
        Sleep(bound);
        return LightWake::Elapsed;
    }
    const DWORD result = WaitForMultipleObjects(count, handles, FALSE, bound);
    if (result == WAIT_TIMEOUT) return LightWake::Elapsed;
    if (result >= WAIT_OBJECT_0 && result < WAIT_OBJECT_0 + count)
        return handles[result - WAIT_OBJECT_0] == stop ? LightWake::Stopped : LightWake::Woken;
    return LightWake::Stopped;
}

ILightClock& SystemLightClock() {
    static CSystemLightClock clock;
    return clock;
}
