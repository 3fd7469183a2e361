// The light thread's pass of the mouse pad and the headset: the record's mode steps when the pass counter
// reaches its speed's row, the custom modes at every pass, and the area layers over every pass.
#include <algorithm>

#include "devices/TavrinRecordLightDevice.h"
#include "devices/light/AreaEffects.h"

namespace {

constexpr uint8_t kWheelLimit = 192;
constexpr uint8_t kChaseColorStep = 12;
// The chases move the ring every second step.
constexpr uint8_t kChaseTicksPerMove = 2;
constexpr int kMirrorSpan = 8;
constexpr int kMirrorPairCount = 7;
constexpr uint8_t kMirrorPairs[kMirrorPairCount][2] = {{1, 14}, {2, 13}, {3, 12}, {4, 11},
                                                       {5, 10}, {6, 9},  {7, 8}};

bool IsStepMode(uint8_t mode) { return mode <= RecordModeOff && mode != RecordModeCustom; }

bool IsSteadyMode(uint8_t mode) { return mode == RecordModeStatic || mode == RecordModeOff; }

}  // namespace

CTavrinUSBDevice::LightStepPlan CTavrinRecordLightDevice::PlanLightStep() {
    const RecordLight light = GetRecordLight();
    // The area layers are composed at every pass; a profile without areas has nothing for them to do.
    const bool layered = m_areaLayered.load();
    if (!IsStepMode(light.mode)) return LightStepPlan{light.mode, 0, false, layered};
    return LightStepPlan{light.mode, SpeedRowValue(light.speed), IsSteadyMode(light.mode), layered};
}

void CTavrinRecordLightDevice::RunLightModeStep(int mode) {
    switch (mode) {
        case RecordModeZoneWave:
            return StepZoneWave();
        case RecordModeColorCycle:
            return StepColorCycle();
        case RecordModeBreathing:
            return StepBreathing();
        case RecordModeStatic:
            return ShowStaticColor();
        case RecordModeFlash:
            return StepFlash();
        case RecordModeRingChase:
            return StepRingChase();
        case RecordModeMirroredChase:
            return StepMirroredChase();
        case RecordModeOff:
            return TurnLightsOff();
        default:
            return RecordAreaEffects().StepAreaEffects(m_engine);
    }
}

void CTavrinRecordLightDevice::ComposeLightLayers() { RecordAreaEffects().ComposeAreaLayers(m_engine); }

void CTavrinRecordLightDevice::StepZoneWave() { ::StepZoneWave(m_engine, m_wave); }

void CTavrinRecordLightDevice::StepRingChase() { StepChase(kRingSize, true, false); }

void CTavrinRecordLightDevice::StepMirroredChase() { StepChase(kMirrorSpan, false, true); }

// The ring turns in the light direction (spanForward) or against it; a zone keeps its colour while the
// ring's head is lit, so a multicolour chase carries one colour round.
void CTavrinRecordLightDevice::StepChase(int span, bool spanForward, bool mirrored) {
    const EffectSettings s = m_engine.GetEffectSettings();
    LightEffectState& state = m_engine.State();
    const bool forward = s.Direction != 0;
    const uint8_t brightness = BrightnessLevel(s.Brightness);
    state.phase = CZoneLightEngine::StepPhase(forward, kWheelLimit, state.phase, 1);
    if (m_chaseTick >= kChaseTicksPerMove) {
        m_chaseTick = 0;
        LightRingKeys();
        m_engine.RotateRingSpan(span, spanForward ? forward : !forward);
    }
    ++m_chaseTick;
    const int zones = m_engine.GetZoneCount();
    const uint8_t mode = GetRecordLight().mode;
    const int count = mirrored ? kMirrorPairCount : std::min(zones, kKeyBufferSize);
    const int head = forward ? 0 : zones - 1;
    for (int n = 0; n < count; ++n) {
        DecayKeyBrightness(n, mode);
        const int first = mirrored ? kMirrorPairs[n][0] : n;
        RgbColor color{s.Red, s.Green, s.Blue};
        if (s.MultiColor) {
            state.phase = static_cast<uint8_t>(state.phase + kChaseColorStep);
            const uint8_t w =
                static_cast<uint8_t>(state.phase >= kWheelLimit ? state.phase - kWheelLimit : state.phase);
            const bool headLit = head >= 0 && head < kKeyBufferSize && state.keyBrightness[head] != 0;
            const ZoneColor present = m_engine.GetZoneColor(first);
            color = headLit ? RgbColor{present.red, present.green, present.blue} : ColorWheel(w);
        }
        const uint32_t word = MakeZoneWord(color.red, color.green, color.blue,
                                           ScaleByLevel(brightness, state.keyBrightness[n]));
        if (first < zones) m_engine.SetZoneColor(first, word);
        if (mirrored && kMirrorPairs[n][1] < zones) m_engine.SetZoneColor(kMirrorPairs[n][1], word);
    }
}
