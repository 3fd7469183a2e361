// What the keyboard's pass of the light thread runs: its mode's step when the pass counter reaches the
// mode's tick row, the custom per-key light for mode 20, the custom steps and area effects for the other
// modes, and the profile's area layers over it. It computes colours only for the page preview, so it runs
// only while the preview is on screen.
#include "controls/DeviceKeyButtonUI.h"
#include "devices/PreviewButtons.h"
#include "devices/keyboard/TavrinKeyboardDevice.h"
#include "devices/light/AreaEffects.h"
#include "ui/UIManager.h"

CTavrinUSBDevice::LightStepPlan CTavrinKeyboardDevice::PlanLightStep() {
    const KeyboardStepPlan plan = m_keyboardLight.PlanStep();
    return LightStepPlan{plan.mode, plan.threshold, plan.steady, m_areaLayered.load()};
}

void CTavrinKeyboardDevice::RunLightModeStep(int mode) {
    const uint8_t lightMode = static_cast<uint8_t>(mode);
    if (lightMode == KbModeCustomLight) return StepCustomLight();
    if (!m_keyboardLight.RunStep(lightMode)) AreaEffectsOf<CTavrinKeyboardDevice>().StepAreaEffects(m_engine);
}

void CTavrinKeyboardDevice::ComposeLightLayers() {
    AreaEffectsOf<CTavrinKeyboardDevice>().ComposeAreaLayers(m_engine);
}

bool CTavrinKeyboardDevice::IsPreviewOnScreen() {
    if (!IsVisible() || !IsPageActive()) return false;
    HWND window = m_pManager ? m_pManager->GetPaintWindow() : nullptr;
    return window && ::IsWindowVisible(window) && !::IsIconic(window);
}

// Only a button whose tint changed is repainted, and only on an active page.
void CTavrinKeyboardDevice::OutputLightFrame() {
    LightFrameShown();
    if (!IsHostLightControl()) return;
    const bool repaint = IsPageActive() != 0;
    const int zones = std::min(m_engine.GetZoneCount(), static_cast<int>(m_lightButtons.size()));
    DuiLib::CInvalidateBatch batch(m_pManager);
    for (int i = 0; i < zones; ++i) {
        CDeviceKeyButtonUI* button = m_lightButtons[static_cast<size_t>(i)];
        if (button && button->IsVisible()) ShowZoneOnButton(button, m_engine.GetZoneColor(i), repaint);
    }
}
