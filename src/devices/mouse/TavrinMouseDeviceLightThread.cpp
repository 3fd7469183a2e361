// The mouse's light thread: it counts passes on the light engine's clock and runs the light mode's step
// when the count reaches the speed's threshold. It only computes the zone colours for the page preview.
#include "base/DebugOutput.h"
#include "devices/mouse/MouseLightTables.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "devices/light/AreaEffects.h"

MouseLightPass CTavrinMouseDevice::RunLightPass(MouseLightCounter& counter) {
    if (!m_commandChannel.IsOpen()) return MouseLightPass::Idle;
    // Synchronised lighting owns the zones meanwhile.
    if (m_commandChannel.lightSync.load() != 0) return MouseLightPass::Held;
    const uint32_t now = m_engine.Clock().NowMs();
    if (now - counter.last > 1) {
        counter.last = now;
        ++counter.count;
    }
    const MouseDeviceLight light = GetDeviceLight();
    // The custom mode player keeps its own time.
    if (IsMouseCustomMode(light.mode)) {
        AreaEffectsOf<CTavrinMouseDevice>().StepAreaEffects(m_engine);
        return MouseLightPass::Stepped;
    }
    if (counter.count < MouseLightThreshold(light.speed)) return MouseLightPass::Counted;
    counter.count = 0;
    RunLightStep(light.mode);
    return MouseLightPass::Stepped;
}

// While the device is away the thread waits on its stop event, so a stop never waits out an idle pause.
void CTavrinMouseDevice::StartLightThread() {
    StopLightThread();
    m_lightThread.Start([this](HANDLE stop) {
        MouseLightCounter counter{m_engine.Clock().NowMs(), 0};
        for (;;) {
            if (::WaitForSingleObject(stop, 1) == WAIT_OBJECT_0) break;
            if (RunLightPass(counter) != MouseLightPass::Idle) continue;
            if (::WaitForSingleObject(stop, kMouseLightIdleMs) == WAIT_OBJECT_0) break;
        }
        DebugOutput(L"mouse light thread: stop event set, leaving");
    });
}

void CTavrinMouseDevice::StopLightThread() { m_lightThread.Stop(kMouseLightStopMs); }
