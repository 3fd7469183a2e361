// What the mouse's pass of the light thread runs: its mode's step when the pass counter reaches the
// speed's threshold, the custom mode player at every pass, and no area layers. It only computes the zone
// colours for the page preview, so it runs only while the preview is on screen.
#include "devices/mouse/MouseLightTables.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "ui/UIManager.h"

namespace {

// Their step shows the same colours until the settings change.
bool IsSteadyMode(uint8_t mode) {
    return mode == MsModeStatic || mode == MsModeOff || mode == MsModeFixedPattern;
}

}  // namespace

// Mode and speed are read as one word, so a pass never takes the mode of one setting and the speed of
// another.
CTavrinUSBDevice::LightStepPlan CTavrinMouseDevice::PlanLightStep() {
    const MouseDeviceLight light = GetDeviceLight();
    // The custom mode player keeps its own time.
    if (IsMouseCustomMode(light.mode)) return LightStepPlan{light.mode, 0, false, false};
    return LightStepPlan{light.mode, MouseLightThreshold(light.speed), IsSteadyMode(light.mode), false};
}

bool CTavrinMouseDevice::IsPreviewOnScreen() {
    if (!m_logoPanel || !m_logoPanel->IsVisible() || !IsVisible() || !IsPageActive()) return false;
    HWND window = m_pManager ? m_pManager->GetPaintWindow() : nullptr;
    return window && ::IsWindowVisible(window) && !::IsIconic(window);
}
