// The mouse's light as the page previews it. The mouse runs its effects on board; the host computes the
// same effects only to show them on the mouse picture, so nothing here is ever sent to the device.
#include "controls/DeviceKeyButtonUI.h"
#include "devices/PreviewButtons.h"
#include "devices/mouse/MouseLightTables.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "devices/light/AreaEffects.h"
#include "devices/light/LightRecordConvert.h"
#include "devices/light/ZoneWave.h"
#include "ui/UIManager.h"

namespace {

constexpr uint8_t kBreathingLimit = 128;
constexpr uint8_t kWheelLimit = 192;
// Each ring group lies this much further round the colour wheel than the one before it.
constexpr uint8_t kRingColorStep = 12;

// Mode goes in the low byte and speed in the high byte: mode 2 with speed 5 gives 0x0502.
// GetDeviceLight splits the word the same way, so the two must change together.
uint16_t PackDeviceLight(uint8_t mode, uint8_t speed) { return static_cast<uint16_t>(mode | (speed << 8)); }

uint32_t Word(RgbColor c, uint8_t level) { return MakeZoneWord(c.red, c.green, c.blue, level); }

RgbColor FixedColor(const EffectSettings& s) { return RgbColor{s.Red, s.Green, s.Blue}; }

// Subtracts the limit once, which is enough for values below twice the limit. A phase of 197 with
// the limit 192 becomes 5, and even the largest byte, 255, becomes 63.
uint8_t WrapBelow(int value, uint8_t limit) {
    return static_cast<uint8_t>(value >= limit ? value - limit : value);
}

}  // namespace

MouseDeviceLight CTavrinMouseDevice::GetDeviceLight() const {
    // One load for both bytes, so the mode and speed returned come from the same SetDeviceLight
    // call.
    const uint16_t word = m_deviceLight.load();
    return MouseDeviceLight{static_cast<uint8_t>(word & 0xFF), static_cast<uint8_t>(word >> 8)};
}

// The word is stored before the wake-up, so the light thread finds the new setting when it runs.
void CTavrinMouseDevice::SetDeviceLight(uint8_t mode, uint8_t speed) {
    m_deviceLight.store(PackDeviceLight(mode, speed));
    WakeLightThread();
}

// A new mode starts its ring and per-key brightness afresh; the area layers and the custom mode player
// start again from the profile's lists.
int CTavrinMouseDevice::ApplyLightSettings() {
    const LightSettings light = m_profileData.GetLightInfo();
    CTavrinUSBDevice::SetLightSettings(light);
    // Read before SetDeviceLight replaces it; afterwards the old mode is gone and a mode change
    // could not be told from a change of speed or colour.
    const uint8_t previousMode = GetDeviceLight().mode;
    SetDeviceLight(light.Mode, light.Speed);
    if (light.Mode != previousMode) {
        ClearKeyBuffer();
        // One mark at the start gives the ring chase something to rotate. When the mode stays the
        // same this is skipped, so a new speed or colour does not restart the running effect.
        m_engine.State().ring[0] = 1;
    }
    CAreaEffects& areas = AreaEffectsOf<CTavrinMouseDevice>();
    // The engine gets the new area list before the layers are reset against it.
    m_engine.SetAreaList(ToAreaList(m_profileData.GetLightList()));
    areas.ResetAreaLayers(m_engine);
    // The light configuration is loaded first because the effect steps handed to the engine are
    // then read from the same profile data.
    m_profileData.LoadLightConfig(m_profileData.GetLightConfigPath());
    m_engine.SetEffectSteps(ToCustomSteps(m_profileData.GetLedEffectSteps()));
    return 1;
}

// The mode comes from the caller and is not read again here, so the step matches the plan it was
// chosen for. A mode without its own case goes to the area effects.
void CTavrinMouseDevice::RunLightStep(uint8_t mode) {
    switch (mode) {
        case MsModeColorCycle:
            return StepColorCycle();
        case MsModeBreathing:
            return StepBreathing();
        case MsModeStatic:
            return ShowStaticColor();
        case MsModeFixedColorBreathing:
            return StepFixedColorBreathing();
        case MsModeOff:
            return TurnLightsOff();
        case MsModeFixedPattern:
            return ShowFixedPattern();
        case MsModePaletteFlash:
            return StepPaletteFlash();
        case MsModePaletteBreathing:
            return StepPaletteBreathing();
        case MsModeZoneWave:
            return StepZoneWave();
        case MsModeRingChase:
            return StepRingChase();
        case MsModeFlash:
            return StepFlash();
        default:
            return AreaEffectsOf<CTavrinMouseDevice>().StepAreaEffects(m_engine);
    }
}

// The palette index moves on once per breath in both breathing modes; only the colour shown differs.
void CTavrinMouseDevice::StepBreathingIn(bool fixedColor) {
    const EffectSettings s = m_engine.GetEffectSettings();
    LightEffectState& state = m_engine.State();
    // The phase moves by one per step within the limit of 128, in the direction the settings give.
    state.phase = CZoneLightEngine::StepPhase(s.Direction != 0, kBreathingLimit, state.phase, 1);
    // Another mode may have left a colour position past the palette.
    if (state.colorIndex >= kMousePaletteSize) state.colorIndex = 0;
    // The colour changes only when the phase reaches 0, so one breath keeps one colour. After the
    // last palette entry the remainder brings the index back to 0.
    if (state.phase == 0) state.colorIndex = static_cast<uint8_t>((state.colorIndex + 1) % kMousePaletteSize);
    const RgbColor color = fixedColor ? FixedColor(s) : MousePaletteColor(state.colorIndex);
    // The breathing curve gives the level for this phase and the brightness setting scales it, so
    // a dimmer setting lowers the whole breath and keeps its shape.
    m_engine.SetAllZones(
        Word(color, ScaleByLevel(BreathingCurve(state.phase), BrightnessLevel(s.Brightness))));
}

void CTavrinMouseDevice::StepBreathing() { StepBreathingIn(false); }

void CTavrinMouseDevice::StepFixedColorBreathing() { StepBreathingIn(true); }

void CTavrinMouseDevice::ShowFixedPattern() {
    const uint8_t level = BrightnessLevel(m_engine.GetEffectSettings().Brightness);
    const int zones = m_engine.GetZoneCount();
    // The pattern is written whole at each step, so a new brightness reaches all zones together.
    for (int i = 0; i < zones; ++i) m_engine.SetZoneColor(i, Word(MousePatternColor(i), level));
}

// The leading :: is needed: without it the name would find this member, which takes no arguments,
// instead of the free function.
void CTavrinMouseDevice::StepZoneWave() { ::StepZoneWave(m_engine, kNarrowZoneWave); }

void CTavrinMouseDevice::StepRingChase() {
    const EffectSettings s = m_engine.GetEffectSettings();
    LightEffectState& state = m_engine.State();
    const uint8_t brightness = BrightnessLevel(s.Brightness);
    state.phase = CZoneLightEngine::StepPhase(s.Direction != 0, kWheelLimit, state.phase, 1);
    // The ring is lit, rotated and decayed before a group's brightness is read below, so the
    // colours drawn belong to this step.
    LightRingKeys();
    RotateRing(s.Direction != 0);
    const int zones = m_engine.GetZoneCount();
    // Read once before the loop, so all groups decay by the same mode even if the setting changes
    // meanwhile.
    const uint8_t mode = GetDeviceLight().mode;
    uint8_t colorPhase = state.phase;
    for (int group = 0; group < kMouseRingGroupCount; ++group) {
        DecayKeyBrightness(group, mode);
        RgbColor color = FixedColor(s);
        if (s.MultiColor) {
            // The step is added before the colour is taken, so the first group is already one step
            // ahead of the phase: at phase 10 the first three groups use wheel positions 22, 34
            // and 46.
            colorPhase = static_cast<uint8_t>(colorPhase + kRingColorStep);
            color = ColorWheel(WrapBelow(colorPhase, kWheelLimit));
        }
        const uint8_t level = ScaleByLevel(brightness, state.keyBrightness[group]);
        for (uint8_t zone : kMouseRingGroups[group]) {
            // The group table may name zones this device does not have; those are passed over.
            if (zone < zones) m_engine.SetZoneColor(zone, Word(color, level));
        }
    }
}

// The logo picture's buttons show their zones; the logo button shows the table's logo zone, if any.
void CTavrinMouseDevice::OutputLightFrame() {
    LightFrameShown();
    const bool repaint = IsPageActive() != 0;
    const int zones = m_engine.GetZoneCount();
    // Lives until the method returns, so it spans both the zone buttons and the logo button.
    DuiLib::CInvalidateBatch batch(m_pManager);
    // A button's place in the list is its zone number. Places no button has claimed hold null, and
    // buttons beyond the engine's zones are left alone.
    for (size_t n = 0; n < m_logoLightButtons.size() && static_cast<int>(n) < zones; ++n) {
        CDeviceKeyButtonUI* button = m_logoLightButtons[n];
        if (button && button->IsVisible())
            ShowZoneOnButton(button, m_engine.GetZoneColor(static_cast<int>(n)), repaint);
    }
    if (m_logoButton && m_logoButton->IsVisible() && m_logoZone != -1)
        ShowZoneOnButton(m_logoButton, m_engine.GetZoneColor(m_logoZone), repaint);
}
