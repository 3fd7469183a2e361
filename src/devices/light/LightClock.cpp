#include "devices/light/LightClock.h"

#include <windows.h>

namespace {

class CSystemLightClock : public ILightClock {
public:
    uint32_t NowMs() override { return GetTickCount(); }
    void SleepMs(uint32_t ms) override { Sleep(ms); }
};

}  // namespace

ILightClock& SystemLightClock() {
    static CSystemLightClock clock;
    return clock;
}
