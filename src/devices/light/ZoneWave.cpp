/*
 * Paints one frame of a moving wave: it advances the shared phase once, then walks the zones with
 * an index that grows by a fixed spread and wraps at the pattern's length. Multicolour varies the
 * colour at constant level, while one colour varies only the level.
 */
#include "devices/light/ZoneWave.h"

namespace {

constexpr uint8_t kWheelLimit = 192;
constexpr uint8_t kCurveLimit = 96;

// Subtracts the limit once only, so the value must be below twice the limit for the result to fall
// inside it.
uint8_t WrapBelow(int value, uint8_t limit) {
    return static_cast<uint8_t>(value >= limit ? value - limit : value);
}

}  // namespace

void StepZoneWave(CZoneLightEngine& engine, const ZoneWaveSpacing& spacing) {
    const EffectSettings s = engine.GetEffectSettings();
    LightEffectState& state = engine.State();
    const uint8_t brightness = BrightnessLevel(s.Brightness);
    const bool wheel = s.MultiColor != 0;
    const uint8_t limit = wheel ? kWheelLimit : kCurveLimit;
    const uint8_t step = wheel ? 1 : spacing.curveStep;
    const uint8_t start = wheel ? 1 : spacing.curveStart;
    const uint8_t spread = wheel ? spacing.wheelSpacing : spacing.curveSpacing;
    // The phase is the engine's own, so the wave carries on from where the last call left it.
    state.phase = CZoneLightEngine::StepPhase(s.Direction != 0, limit, state.phase, step);
    // A phase left by another mode may lie past this mode's limit.
    uint8_t index = WrapBelow(WrapBelow(state.phase + start, limit), limit);
    const int zones = engine.GetZoneCount();
    for (int i = 0; i < zones; ++i) {
        const RgbColor color = wheel ? ColorWheel(index) : RgbColor{s.Red, s.Green, s.Blue};
        const uint8_t level = wheel ? brightness : ScaleByLevel(brightness, WaveCurve(index));
        engine.SetZoneColor(i, MakeZoneWord(color.red, color.green, color.blue, level));
        // With the wheel limit of 192 and a spread of 7, index 190 is followed by 197 - 192 = 5,
        // so the pattern runs on across the seam.
        index = WrapBelow(index + spread, limit);
    }
}
