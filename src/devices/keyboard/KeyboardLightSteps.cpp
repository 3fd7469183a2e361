// The keyboard's pattern effects: waves over columns, rows, the key order and the rings, breathing, the
// static and preset colours, the running key and the sweep. Each sets the keys it covers; keys outside the
// key geometry stay as they are.
#include <algorithm>

#include "devices/keyboard/KeyboardLightEngine.h"

namespace {

// The phase runs over 192 wheel positions when the colours move, and over 96 curve positions when
// a fixed colour changes its level.
constexpr uint8_t kWheelLimit = 192;
constexpr uint8_t kWaveLimit = 96;
// A breath takes 128 steps, phases 0 to 127.
constexpr uint8_t kBreathingLast = 127;
constexpr uint8_t kRunningKeyLevel = 254;
constexpr int kColumnWheelStep = 7;

// The remainder keeps the sign of the value, so callers pass values of 0 or more. Both limits are
// below 256, so the result fits a byte.
uint8_t Wrap(int value, int limit) { return static_cast<uint8_t>(value % limit); }

RgbColor Fixed(const EffectSettings& s) { return RgbColor{s.Red, s.Green, s.Blue}; }

}  // namespace

// Columns and rows share one wave: with multicolour the wheel runs across the lines, otherwise the fixed
// colour's level follows the wave curve.
void CKeyboardLightEngine::StepLineWave(int lineCount, LineSetter setLine, int wheelStep, int waveStep) {
    // The settings are copied once, so all lines of a step use the same colour, level and
    // direction even if the settings change meanwhile.
    const EffectSettings s = m_zones.GetEffectSettings();
    LightEffectState& state = m_zones.State();
    const uint8_t level = BrightnessLevel(s.Brightness);
    const bool forward = s.Direction != 0;
    if (s.MultiColor) {
        state.phase = CZoneLightEngine::StepPhase(forward, kWheelLimit, state.phase, 1);
        // The first line is drawn one position ahead of the phase. At phase 191 it takes wheel
        // position 0, and with a wheel step of 7 the next lines take 7, 14 and 21.
        int c = Wrap(state.phase + 1, kWheelLimit);
        for (int line = 0; line < lineCount; ++line, c = Wrap(c + wheelStep, kWheelLimit))
            (this->*setLine)(line, ColorWheel(c), level);
        return;
    }
    state.phase = CZoneLightEngine::StepPhase(forward, kWaveLimit, state.phase, 1);
    // Both branches share one phase but wrap at different limits; wrapping here keeps the curve
    // index below 96.
    int w = Wrap(state.phase + 1, kWaveLimit);
    for (int line = 0; line < lineCount; ++line, w = Wrap(w + waveStep, kWaveLimit))
        (this->*setLine)(line, Fixed(s), ScaleByLevel(level, WaveCurve(w)));
}

void CKeyboardLightEngine::StepColumnWave() {
    StepLineWave(kKeyMatrixColumns, &CKeyboardLightEngine::SetColumnKeys, kColumnWheelStep, 7);
}

void CKeyboardLightEngine::StepRowWave() {
    // Neighbouring rows lie 24 wheel positions apart, an eighth of the wheel, or 11 positions
    // apart on the wave curve.
    StepLineWave(kKeyMatrixRows, &CKeyboardLightEngine::SetRowKeys, 24, 11);
}

// Unlike StepColumnWave it starts at the phase itself, moves 2 wheel positions or 1 curve position
// per column, and takes its levels from the key curve. Column 10 is thus 20 wheel positions ahead
// of column 0, not 70.
void CKeyboardLightEngine::StepSmoothColumnWave() {
    const EffectSettings s = m_zones.GetEffectSettings();
    LightEffectState& state = m_zones.State();
    const uint8_t level = BrightnessLevel(s.Brightness);
    const bool forward = s.Direction != 0;
    if (s.MultiColor) {
        state.phase = CZoneLightEngine::StepPhase(forward, kWheelLimit, state.phase, 1);
        int c = state.phase;
        for (int column = 0; column < kKeyMatrixColumns; ++column, c = Wrap(c + 2, kWheelLimit))
            SetColumnKeys(column, ColorWheel(c), level);
        return;
    }
    state.phase = CZoneLightEngine::StepPhase(forward, kWaveLimit, state.phase, 1);
    int w = state.phase;
    for (int column = 0; column < kKeyMatrixColumns; ++column, w = Wrap(w + 1, kWaveLimit))
        SetColumnKeys(column, Fixed(s), ScaleByLevel(level, KeyCurveValue(w)));
}

void CKeyboardLightEngine::StepKeyOrderWave() {
    const EffectSettings s = m_zones.GetEffectSettings();
    LightEffectState& state = m_zones.State();
    const uint8_t level = BrightnessLevel(s.Brightness);
    const uint8_t limit = s.MultiColor ? kWheelLimit : kWaveLimit;
    state.phase = CZoneLightEngine::StepPhase(s.Direction != 0, limit, state.phase, 1);
    int at = state.phase;
    // Neighbours in the key order are 5 positions apart. With multicolour and phase 190, the first
    // key takes 190 and the second 195 - 192 = 3.
    for (int n = 0; n < kKeyOrderSize; ++n, at = Wrap(at + 5, limit)) {
        const int key = KeyOrderKey(n);
        if (s.MultiColor)
            SetKey(key, ColorWheel(at), level);
        else
            SetKey(key, Fixed(s), ScaleByLevel(level, WaveCurve(at)));
    }
}

void CKeyboardLightEngine::StepBreathing() {
    const EffectSettings s = m_zones.GetEffectSettings();
    LightEffectState& state = m_zones.State();
    // The test is "at or past 127", so a phase left higher by something else also returns to 0.
    state.phase = static_cast<uint8_t>(state.phase >= kBreathingLast ? 0 : state.phase + 1);
    // One level serves the whole keyboard; the column colours stand still and the direction
    // setting has no part in it.
    const uint8_t level = ScaleByLevel(BreathingCurve(state.phase), BrightnessLevel(s.Brightness));
    for (int column = 0; column < kKeyMatrixColumns; ++column)
        SetColumnKeys(column, s.MultiColor ? ColorWheel(kColumnWheelStep * column) : Fixed(s), level);
}

void CKeyboardLightEngine::ShowStaticColor() {
    const EffectSettings s = m_zones.GetEffectSettings();
    const uint8_t level = BrightnessLevel(s.Brightness);
    if (!s.MultiColor) {
        m_zones.SetAllZones(MakeZoneWord(s.Red, s.Green, s.Blue, level));
        return;
    }
    // The phase is read but not advanced, so the rainbow stands still. After a mode change the
    // phase is 0 and column 2 takes position 1 + 14 = 15.
    const int c = Wrap(m_zones.State().phase + 1, kWheelLimit);
    for (int column = 0; column < kKeyMatrixColumns; ++column)
        SetColumnKeys(column, ColorWheel(Wrap(c + kColumnWheelStep * column, kWheelLimit)), level);
}

// The preset colours of the light settings' byte 11 as wheel positions.
void CKeyboardLightEngine::ShowPresetColor() {
    // Brightness and preset come from one copy of the settings image, so they belong together.
    const LightSettingsImage image = m_zones.GetLightSettingsImage();
    const uint8_t level = BrightnessLevel(image[kLightBrightness]);
    static constexpr uint8_t kPresetWheel[4] = {174, 25, 70, 95};
    constexpr int kPresetByte = 11;
    const uint8_t preset = image[kPresetByte];
    LightEffectState& state = m_zones.State();
    // A preset byte above 3 falls back to the first entry; byte 2 gives position 70. The position
    // is also left in the phase.
    state.phase = kPresetWheel[preset <= 3 ? preset : 0];
    const RgbColor c = ColorWheel(state.phase);
    m_zones.SetAllZones(MakeZoneWord(c.red, c.green, c.blue, level));
}

void CKeyboardLightEngine::StepRingWave() {
    const EffectSettings s = m_zones.GetEffectSettings();
    LightEffectState& state = m_zones.State();
    const uint8_t level = BrightnessLevel(s.Brightness);
    // The rings take their colours from the wheel whatever the multicolour setting is.
    state.phase = CZoneLightEngine::StepPhase(s.Direction != 0, kWheelLimit, state.phase, 1);
    int c = state.phase;
    for (int ring = 0; ring < kRingCount; ++ring) {
        // The colour moves before the ring is drawn, so ring 0 is 7 positions ahead of the phase
        // and ring 1 is 14.
        c = Wrap(c + kColumnWheelStep, kWheelLimit);
        for (int entry = 0; entry < kRingKeys; ++entry)
            SetKey(MapRingKey(RingKey(ring, entry)), ColorWheel(c), level);
    }
}

// A ring entry that is not in the key order becomes kNoLightKey, which SetKey then skips.
uint8_t CKeyboardLightEngine::MapRingKey(int key) {
    return IsInKeyOrder(key) ? static_cast<uint8_t>(key) : kNoLightKey;
}

// Forward the run starts again at the path's start once past its last place; backward it waits one step
// at the place past the end, which lights nothing.
void CKeyboardLightEngine::StepRunningKey() {
    const EffectSettings s = m_zones.GetEffectSettings();
    LightEffectState& state = m_zones.State();
    const int lastPlace = kKeyboardLightKeys - 1;
    if (s.Direction != 0) {
        // From place 126 the phase goes back to 0 and no key is marked in that step; the keys
        // still fade.
        if (state.phase > lastPlace) {
            state.phase = 0;
        } else {
            const int key = RunPathKey(state.phase);
            // Brightness is written straight into the array, so the key needs its own range check
            // here.
            if (InKeys(key)) state.keyBrightness[key] = kRunningKeyLevel;
            state.phase = static_cast<uint8_t>(state.phase + 1);
        }
    } else if (state.phase == 0) {
        // The phase moves from 0 to 126 without marking a key; the next step reads the path at
        // 126.
        state.phase = kKeyboardLightKeys;
    } else {
        const int key = RunPathKey(state.phase);
        if (InKeys(key)) state.keyBrightness[key] = kRunningKeyLevel;
        state.phase = static_cast<uint8_t>(state.phase - 1);
    }
    // The mode's number doubles as the decay amount.
    LightKeysWithDecay(KbModeRunningKey, true);
}

void CKeyboardLightEngine::StepKeySweep() {
    const EffectSettings s = m_zones.GetEffectSettings();
    LightEffectState& state = m_zones.State();
    const uint8_t level = BrightnessLevel(s.Brightness);
    state.phase = CZoneLightEngine::StepPhase(s.Direction != 0, kSweepFrames, state.phase, 1);
    for (int entry = 0; entry < kSweepKeys; ++entry) {
        const int key = SweepKey(state.phase, entry);
        if (!InKeys(key)) continue;
        state.keyBrightness[key] = 255;
        state.keyColorIndex[key] = 0;
    }
    for (int key = 0; key < kKeyboardLightKeys; ++key) {
        uint8_t& brightness = state.keyBrightness[key];
        uint8_t& color = state.keyColorIndex[key];
        // All keys age in the same step, including those just lit, so a fresh key shows at
        // brightness 250 and colour index 3. It is dark after 51 steps.
        brightness = static_cast<uint8_t>(std::max(0, brightness - 5));
        // From 0 the index reaches 255 in 85 steps of 3 and stays there. This needs a start at a
        // multiple of 3, which RestartKeySweep and the lines above provide; another value would
        // step over 255 and wrap.
        if (color != 255) color = static_cast<uint8_t>(color + 3);
        // With multicolour only the colour ages and the level stays; with a fixed colour the
        // brightness does the fading.
        if (s.MultiColor)
            SetKey(key, ColorWheel(color), level);
        else
            SetKey(key, Fixed(s), ScaleByLevel(level, brightness));
    }
}
