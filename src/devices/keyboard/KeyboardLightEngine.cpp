// The keyboard light engine's mode handling: the mode and speed the light thread reads, the mode-change
// initialisation, what a pass runs, and the helpers every step lights its keys with.
#include "devices/keyboard/KeyboardLightEngine.h"

#include <cstdlib>
#include <cstring>

namespace {

// Random colour indexes stay in 0-191, the range the wave steps wrap their wheel position to.
constexpr int kWheelColors = 192;

}  // namespace

// The zone engine is held by reference, not copied, so it must outlive this object.
CKeyboardLightEngine::CKeyboardLightEngine(CZoneLightEngine& zones) : m_zones(zones) {}

int CKeyboardLightEngine::DefaultRandom() { return std::rand(); }

// The cast to unsigned comes before the remainder: a random source that returns a negative number
// would otherwise give a negative remainder.
uint8_t CKeyboardLightEngine::RandomColorIndex() {
    return static_cast<uint8_t>(static_cast<unsigned>(m_random()) % kWheelColors);
}

// One load fetches both bytes, so a mode is never paired with the speed of another store. The word
// 0x0305 reads as mode 5, speed 3.
KeyboardLightCopy CKeyboardLightEngine::GetLightCopy() const {
    const uint16_t word = m_lightCopy.load();
    return KeyboardLightCopy{static_cast<uint8_t>(word & 0xFF), static_cast<uint8_t>(word >> 8)};
}

void CKeyboardLightEngine::SetLightCopy(uint8_t mode, uint8_t speed) {
    m_lightCopy.store(static_cast<uint16_t>(mode | speed << 8));
}

// Seeding comes before SetLightCopy, because the light thread picks its step by the stored mode
// and would otherwise run the new effect on the old effect's arrays.
bool CKeyboardLightEngine::ChangeMode(uint8_t mode, uint8_t speed) {
    const bool changed = mode != ModeCopy();
    if (changed) {
        ResetEffectState();
        SeedMode(mode);
    }
    SetLightCopy(mode, speed);
    // This runs after SeedMode, whose default branch gives the keys spread colour indexes; the
    // sweep needs them at 0. It also runs when the mode stays the same, so a new speed restarts
    // the sweep.
    if (mode == KbModeKeySweep) RestartKeySweep();
    return changed;
}

// Key brightness is left alone, so keys lit by an earlier frame go on fading through the restart.
void CKeyboardLightEngine::RestartKeySweep() {
    memset(m_zones.State().keyColorIndex, 0, sizeof m_zones.State().keyColorIndex);
    m_zones.State().phase = 0;
}

// Held flags and key phases keep their values here; InitStaggeredPhases writes the phases of the
// column table's keys when its mode is seeded.
void CKeyboardLightEngine::ResetEffectState() {
    LightEffectState& state = m_zones.State();
    state.phase = 0;
    m_stage = 0;
    memset(state.keyColorIndex, 0, sizeof state.keyColorIndex);
    memset(state.keyBrightness, 0, sizeof state.keyBrightness);
    memset(m_keyState, 0, sizeof m_keyState);
    memset(m_waveMasks, 0, sizeof m_waveMasks);
}

// Call it after ResetEffectState: the column seeds write just the keys in their table and rely on
// the rest being cleared. Without a seed the key breathing would start with every key at phase 0
// and all keys would breathe together.
void CKeyboardLightEngine::SeedMode(uint8_t mode) {
    switch (mode) {
        case KbModeCentreWave:
            return SeedCentreWave();
        case KbModeKeyBreathing:
            return InitColumnPhases();
        case KbModeEdgeWave:
            return SeedEdgeWave();
        case KbModeStaggeredBreathing:
            return InitStaggeredPhases();
        default:
            return SeedKeyColors();
    }
}

// A mode number outside the mode table has no tick row either, so it counts as an area mode too.
bool CKeyboardLightEngine::IsAreaMode(uint8_t mode) { return TickRowOf(mode) == KeyboardTickRow::None; }

KeyboardStepPlan CKeyboardLightEngine::PlanStep() const {
    // Mode and speed are taken in one read, so the threshold belongs to the mode that is returned
    // with it.
    const KeyboardLightCopy copy = GetLightCopy();
    const KeyboardTickRow row = TickRowOf(copy.mode);
    // The area modes step at every pass; a tick row of 0 steps once per counted tick.
    if (row == KeyboardTickRow::None) return KeyboardStepPlan{copy.mode, 0, false};
    const int ticks = KeyboardTickRowValue(row, copy.speed);
    const bool steady = copy.mode == KbModeStatic || copy.mode == KbModePresetColor || copy.mode == KbModeOff;
    // A threshold of 0 means every pass, so a table value of 0 is raised to 1. With the reactive
    // row, speed 0 gives 0 and becomes 1, while speed 1 gives 28.
    return KeyboardStepPlan{copy.mode, ticks > 0 ? ticks : 1, steady};
}

bool CKeyboardLightEngine::RunStep(uint8_t mode) {
    switch (mode) {
        case KbModeColumnWave:
            StepColumnWave();
            break;
        case KbModeSmoothColumnWave:
            StepSmoothColumnWave();
            break;
        case KbModeKeyOrderWave:
            StepKeyOrderWave();
            break;
        case KbModeColorCycle:
            m_zones.StepColorCycle();
            break;
        case KbModeBreathing:
            StepBreathing();
            break;
        case KbModeStatic:
            ShowStaticColor();
            break;
        case KbModeReactiveFade:
            StepReactiveFade();
            break;
        case KbModeKeyWave:
            StepKeyWave();
            break;
        case KbModeKeyFlash:
            StepKeyFlash();
            break;
        case KbModeRandomSparkle:
            StepRandomSparkle();
            break;
        case KbModeKeyColorCycle:
            StepKeyColorCycle();
            break;
        case KbModeRowWave:
            StepRowWave();
            break;
        case KbModeCentreWave:
            StepCentreWave();
            break;
        case KbModeDemoSequence:
            StepDemoSequence();
            break;
        case KbModeKeyBreathing:
            StepKeyBreathing();
            break;
        case KbModeEdgeWave:
            StepEdgeWave();
            break;
        case KbModePresetColor:
            ShowPresetColor();
            break;
        case KbModeRingWave:
            StepRingWave();
            break;
        case KbModeRunningKey:
            StepRunningKey();
            break;
        case KbModeStaggeredBreathing:
            StepStaggeredBreathing();
            break;
        case KbModeFlash:
            m_zones.StepFlash();
            break;
        case KbModeKeySweep:
            StepKeySweep();
            break;
        case KbModeRipple:
            // The ripple has no step of its own: in both modes this step raises or lowers each key
            // by its entry in m_keyState.
            StepReactiveFade();
            break;
        case KbModePaletteBreathing:
            m_zones.StepPaletteBreathing();
            break;
        case KbModePaletteFlash:
            m_zones.StepPaletteFlash();
            break;
        case KbModeOff:
            m_zones.TurnLightsOff();
            break;
        default:
            return false;
    }
    return true;
}

// Callers pass table entries straight in; the range check drops places that hold no key, so they
// need no test of their own.
void CKeyboardLightEngine::SetKey(int key, RgbColor color, uint8_t level) {
    if (InKeys(key)) m_zones.SetZoneColor(key, MakeZoneWord(color.red, color.green, color.blue, level));
}

RgbColor CKeyboardLightEngine::KeyColor(int key, const EffectSettings& s) const {
    if (!s.MultiColor) return RgbColor{s.Red, s.Green, s.Blue};
    return ColorWheel(InKeys(key) ? m_zones.State().keyColorIndex[key] : 0);
}

// The finishing pass of the fading effects: each key's brightness decays, then shows at its share of the
// brightness level.
void CKeyboardLightEngine::LightKeysWithDecay(int decay, bool alongKeyOrder) {
    const EffectSettings s = m_zones.GetEffectSettings();
    const uint8_t level = BrightnessLevel(s.Brightness);
    for (int n = 0; n < kKeyboardLightKeys; ++n) {
        // Along the key order, keys missing from the order table neither fade nor get repainted;
        // otherwise all 126 keys do.
        const int key = alongKeyOrder ? KeyOrderKey(n) : n;
        if (!InKeys(key)) continue;
        // Decay comes before the key is shown, so a key marked earlier in the same step appears
        // with its first decay already taken.
        m_zones.DecayKeyBrightness(key, decay);
        SetKey(key, KeyColor(key, s), ScaleByLevel(level, m_zones.State().keyBrightness[key]));
    }
}

// With a fixed colour the key keeps its old colour index, since KeyColor does not read it then.
void CKeyboardLightEngine::MarkKey(int key, bool multiColor) {
    if (!InKeys(key)) return;
    m_zones.State().keyBrightness[key] = 255;
    if (multiColor) m_zones.State().keyColorIndex[key] = RandomColorIndex();
}

// It has the same signature as SetRowKeys, which lets StepLineWave take either one as a member
// pointer.
void CKeyboardLightEngine::SetColumnKeys(int column, RgbColor color, uint8_t level) {
    for (int row = 0; row < kKeyMatrixRows; ++row) SetKey(MatrixKey(row, column), color, level);
}

void CKeyboardLightEngine::SetRowKeys(int row, RgbColor color, uint8_t level) {
    for (int column = 0; column < kKeyMatrixColumns; ++column) SetKey(MatrixKey(row, column), color, level);
}
