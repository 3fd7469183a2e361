// The keyboard's per-key effects: each key keeps its own brightness, colour index, phase or state, and a
// finishing pass shows every key at its own level.
#include <algorithm>
#include <cstdlib>

#include "devices/keyboard/KeyboardLightEngine.h"

namespace {

constexpr int kWheelColors = 192;
// A breath takes 96 steps at an increment of 2 and 192 steps at 1.
constexpr int kKeyBreathLength = 192;
constexpr int kSparklesPerStep = 6;
constexpr int kSparkleDecay = 10;
constexpr int kDemoStageRows = 20;
// Phases 0 to 30 each mark one pair, which makes 31 steps.
constexpr int kDemoLastPair = 30;
constexpr int kDemoWaveKey = 52;
constexpr int kDemoPairEndKey = 72;
constexpr int kDemoWaveEndKey = 124;

}  // namespace

void CKeyboardLightEngine::SeedKeyColors() {
    uint8_t s = 0;
    for (int key = 0; key < kKeyboardLightKeys; ++key) {
        // In a byte, adding 97 equals adding 33 and taking off 192. Keys 0 to 4 get 33, 66, 99,
        // 132 and 165; key 5 gets 165 + 97 = 262, which wraps to 6.
        s = static_cast<uint8_t>(s >= 160 && s <= 222 ? s + 97 : s + 33);
        m_zones.State().keyColorIndex[key] = s;
    }
}

void CKeyboardLightEngine::StepKeyColorCycle() {
    const EffectSettings s = m_zones.GetEffectSettings();
    const uint8_t level = BrightnessLevel(s.Brightness);
    uint8_t* colors = m_zones.State().keyColorIndex;
    for (int key = 0; key < kKeyboardLightKeys; ++key) {
        // All keys move on by one, so the offsets given by SeedKeyColors stay between them; 191
        // goes to 0.
        colors[key] = static_cast<uint8_t>(colors[key] + 1 >= kWheelColors ? 0 : colors[key] + 1);
        SetKey(key, ColorWheel(colors[key]), level);
    }
}

void CKeyboardLightEngine::StepRandomSparkle() {
    LightEffectState& state = m_zones.State();
    for (int n = 0; n < kSparklesPerStep; ++n) {
        // The random number picks a place in the key order, not a key. The same place can come up
        // twice, so a step lights up to six keys.
        const int place = kSparkleTable[static_cast<unsigned>(m_random()) % kSparkleSize];
        const int key = KeyOrderKey(place);
        if (!InKeys(key)) continue;
        state.keyColorIndex[key] = RandomColorIndex();
        state.keyBrightness[key] = 255;
    }
    LightKeysWithDecay(kSparkleDecay, false);
}

// Each key breathes along the key curve from its own phase; a new breath takes a new colour.
void CKeyboardLightEngine::StepPhaseBreathing(uint8_t* phases, uint8_t increment) {
    const EffectSettings s = m_zones.GetEffectSettings();
    const uint8_t level = BrightnessLevel(s.Brightness);
    for (int n = 0; n < kKeyOrderSize; ++n) {
        const int key = KeyOrderKey(n);
        if (!InKeys(key)) continue;
        // The sum is an int, so it cannot wrap before the test. With an increment of 2, phase 188
        // goes to 190, and 190 goes to 0 with a new colour.
        const int next = phases[key] + increment;
        if (next >= kKeyBreathLength) {
            phases[key] = 0;
            m_zones.State().keyColorIndex[key] = RandomColorIndex();
        } else {
            phases[key] = static_cast<uint8_t>(next);
        }
        SetKey(key, KeyColor(key, s), ScaleByLevel(level, KeyCurveValue(phases[key])));
    }
}

// Here keyBrightness holds each key's phase on the key curve, not a brightness, so no decay pass
// may run over it in this mode.
void CKeyboardLightEngine::StepKeyBreathing() { StepPhaseBreathing(m_zones.State().keyBrightness, 2); }

void CKeyboardLightEngine::StepStaggeredBreathing() { StepPhaseBreathing(m_keyPhase, 1); }

void CKeyboardLightEngine::InitColumnPhases() {
    LightEffectState& state = m_zones.State();
    for (int column = 0; column < kKeyMatrixColumns; ++column) {
        for (int entry = 0; entry < kColumnKeyEntries; ++entry) {
            const int key = ColumnKey(column, entry);
            if (!InKeys(key)) continue;
            // The level table supplies the starting phase that StepKeyBreathing reads from this
            // array.
            state.keyBrightness[key] = ColumnLevel(column, entry);
            state.keyColorIndex[key] = static_cast<uint8_t>(7 * column);
        }
    }
}

void CKeyboardLightEngine::InitStaggeredPhases() {
    for (int column = 0; column < kKeyMatrixColumns; ++column) {
        // Each column starts 8 phases behind the one before it.
        uint8_t a = static_cast<uint8_t>(192 - 8 * column);
        for (int entry = 0; entry < kColumnKeyEntries; ++entry) {
            uint8_t b = static_cast<uint8_t>(a - 35);
            // Going below 0 wraps the byte to a high value, which is brought back into the breath.
            // Column 0 runs 157, 122, 87, 52, 17; then 17 - 35 wraps to 238, so 17 - 98 is used
            // and gives 175.
            if (b >= 192) b = static_cast<uint8_t>(a - 98);
            const int key = ColumnKey(column, entry);
            if (InKeys(key)) {
                m_keyPhase[key] = b;
                m_zones.State().keyColorIndex[key] = static_cast<uint8_t>(7 * column);
            }
            // The phase moves on for entries without a key too, so a key's phase depends on its
            // place in the column.
            a = b;
        }
    }
}

// Held keys rise, released keys fall; both show at their own level.
void CKeyboardLightEngine::StepReactiveFade() {
    const EffectSettings s = m_zones.GetEffectSettings();
    const uint8_t level = BrightnessLevel(s.Brightness);
    uint8_t* brightness = m_zones.State().keyBrightness;
    for (int key = 0; key < kKeyboardLightKeys; ++key) {
        // A held key goes from dark to full in 17 steps and a released one from full to dark in
        // 51. A key in neither state keeps its brightness.
        if (m_keyState[key] == 1) brightness[key] = static_cast<uint8_t>(std::min(255, brightness[key] + 15));
        if (m_keyState[key] == 2) brightness[key] = static_cast<uint8_t>(std::max(0, brightness[key] - 5));
        SetKey(key, KeyColor(key, s), ScaleByLevel(level, brightness[key]));
    }
}

void CKeyboardLightEngine::StepKeyWave() {
    LightMarkedKeys();
    AdvanceWaveMasks();
    // The current mode's number is the decay amount, so renumbering a mode would change how fast
    // its keys fade.
    LightKeysWithDecay(ModeCopy(), false);
}

void CKeyboardLightEngine::StepKeyFlash() {
    LightMarkedKeys();
    // Clearing the masks instead of advancing them keeps a mark from spreading or being lit again
    // at the next step.
    ClearWaveMasks();
    LightKeysWithDecay(ModeCopy(), false);
}

// The wave bounces at the edges: a wave that reached row 0 of column 1 or row 6 of column 22 starts again
// there.
void CKeyboardLightEngine::StepEdgeWave() {
    // The comparison is with the whole column mask: bit 0 is row 0 and 0x40 is row 6. The wave
    // restarts when that bit stands alone, and the mark must be set before the masks are lit and
    // advanced.
    if (MaskColumn(1) == 0x01) SetMaskBit(1, 0);
    if (MaskColumn(22) == 0x40) SetMaskBit(22, 6);
    LightMarkedKeys();
    AdvanceWaveMasks();
    LightKeysWithDecay(ModeCopy(), true);
}

// The centre wave moves on every third step; the keys fade at every step.
void CKeyboardLightEngine::StepCentreWave() {
    const uint8_t centre = MaskColumn(9);
    if (centre == 0x01) SetMaskBit(9, 0);
    if (centre == 0x40) SetMaskBit(9, 6);
    if (m_stage > 1) {
        m_stage = 0;
        LightMarkedKeys();
        AdvanceWaveMasks();
    }
    // The count also rises right after its reset, so it is 1 after a move. Starting from 0, the
    // masks move at step 3, then at steps 5 and 7.
    ++m_stage;
    LightKeysWithDecay(ModeCopy(), false);
}

// Rows of keys light up, then pairs one per step, then a wave from the middle; each stage waits for the
// light of the last to fade before the next.
void CKeyboardLightEngine::StepDemoSequence() {
    const EffectSettings s = m_zones.GetEffectSettings();
    LightEffectState& state = m_zones.State();
    switch (m_stage) {
        case 0:
            for (int entry = 0; entry < kDemoKeys; ++entry)
                MarkKey(DemoKey(state.phase, entry), s.MultiColor != 0);
            // The pairs follow right after the 20th row, without waiting for the rows to fade.
            if (++state.phase >= kDemoStageRows) {
                state.phase = 0;
                m_stage = 1;
            }
            break;
        case 1:
            if (state.phase <= kDemoLastPair) {
                const uint8_t* pair = kDemoPairTable[state.phase % kDemoPairs];
                MarkKey(pair[0], s.MultiColor != 0);
                MarkKey(pair[1], s.MultiColor != 0);
                ++state.phase;
            } else if (state.keyBrightness[kDemoPairEndKey] == 0) {
                m_stage = 2;
                state.phase = 0;
            }
            break;
        case 2:
            // Action 1 is a key press, so the wave starts as if key 52 had been pressed.
            StartKeyWave(kDemoWaveKey, 1);
            m_stage = 3;
            break;
        case 3:
            LightMarkedKeys();
            AdvanceWaveMasks();
            // Key 124 must light up before stage 4 waits for it to go dark; without this stage a
            // key still dark would end the wave at once.
            if (state.keyBrightness[kDemoWaveEndKey] != 0) m_stage = 4;
            break;
        case 4:
            if (state.keyBrightness[kDemoWaveEndKey] == 0) {
                m_stage = 0;
                state.phase = 0;
            }
            break;
        default:
            m_stage = 0;
            break;
    }
    // The decay runs in all stages; the waits for keys 72 and 124 to go dark would not end without
    // it.
    LightKeysWithDecay(ModeCopy(), false);
}
