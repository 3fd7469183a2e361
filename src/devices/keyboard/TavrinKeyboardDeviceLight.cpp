// The keyboard's light as the page previews it: the profile's light settings go to the keyboard light
// engine, whose effects the light thread steps and the output timer shows on the page's key buttons.
#include "controls/DeviceKeyButtonUI.h"
#include "devices/keyboard/TavrinKeyboardDevice.h"
#include "devices/light/AreaEffects.h"
#include "devices/light/LightRecordConvert.h"

int CTavrinKeyboardDevice::ApplyLightSettings() {
    m_profileData.LoadLightConfig(m_profileData.GetLightConfigPath());
    const LightSettings light = m_profileData.GetLightInfo();
    CTavrinUSBDevice::SetLightSettings(light);
    ChangeLightMode(light.Mode, light.Speed);
    const std::vector<AreaEntry> areas = ToAreaList(m_profileData.GetLightList());
    m_areaLayered.store(HasAreaLayer(areas));
    m_engine.SetAreaList(areas);
    AreaEffectsOf<CTavrinKeyboardDevice>().ResetAreaLayers(m_engine);
    if (light.Mode == KbModeKeySweep) m_keyboardLight.RestartKeySweep();
    m_engine.SetEffectSteps(ToCustomSteps(m_profileData.GetLedEffectSteps()));
    return 1;
}

void CTavrinKeyboardDevice::ChangeLightMode(uint8_t mode, uint8_t speed) {
    if (mode != m_keyboardLight.GetLightCopy().mode) {
        m_keyboardLight.ResetEffectState();
        if (mode == KbModeCustomLight) LoadCustomLightGroup();
        m_keyboardLight.SeedMode(mode);
    }
    m_keyboardLight.SetLightCopy(mode, speed);
    WakeLightThread();
}

void CTavrinKeyboardDevice::StepBreathing() { m_keyboardLight.StepBreathing(); }

void CTavrinKeyboardDevice::ShowStaticColor() { m_keyboardLight.ShowStaticColor(); }

// The key index map gives each key index its device key position; the first index with the code wins.
void CTavrinKeyboardDevice::OnKeyEvent(int keyCode, int action) {
    for (int key = 0; key < kKeyboardKeyCount; ++key) {
        const auto it = m_keyIndexMap.find(key);
        if (it == m_keyIndexMap.end() || it->second != keyCode) continue;
        if (action == 1 || action == 2) DispatchKeyEffect(key, action);
        return;
    }
}

void CTavrinKeyboardDevice::DispatchKeyEffect(int key, int action) {
    m_keyboardLight.DispatchKeyEffect(key, action);
}
