/*
 * Computes zone colours in two ways: area layers, where list entry i paints zone i, and custom
 * steps, which play one after another over all zones. StepAreaEffects copies the engine's current
 * step, renders it through PlayStep and moves on when its time is up. ComposeAreaLayers then has
 * to run after the mode's step, because it overwrites the zones it covers. ResetAreaLayers must
 * follow a new area list, since it loads the flash and cycle periods from it. Breathing, cycling
 * and waves advance per call, so their pace depends on the call rate; flashing and step length
 * follow the engine's clock.
 */
#include "devices/light/AreaEffects.h"

#include <algorithm>
#include <cstring>

#include "devices/light/LightTables.h"

namespace {

constexpr int kBreathingPhaseLimit = 128;
// The per-zone breathing colour climbs the wheel and then rocks between its last two entries.
constexpr uint8_t kAreaColorTop = 192;
constexpr uint8_t kAreaColorFallback = 191;
constexpr uint8_t kWheelLimit = 192;
constexpr uint8_t kFlashColorStep = 14;
constexpr int kStaticPhaseLimit = 9;
constexpr int kBreathCountLast = 2;
constexpr int kCounterReset = 255;
constexpr int kWaveZoneStep = 12;

// Layers touch only zones that exist and that the layer state covers.
size_t LayerCount(const CZoneLightEngine& engine, const std::vector<AreaEntry>& list) {
    // A negative zone count is raised to 0 first, as the cast would otherwise turn it into a huge
    // size. With 20 entries and 12 zones, at most 12 are handled.
    return std::min({list.size(), static_cast<size_t>(std::max(0, engine.GetZoneCount())),
                     static_cast<size_t>(kMaxAreaZones)});
}

uint32_t Word(RgbColor c, uint8_t level) { return MakeZoneWord(c.red, c.green, c.blue, level); }

RgbColor EntryColor(const AreaEntry& e) { return RgbColor{e.Red, e.Green, e.Blue}; }

RgbColor StepColor(const CustomStep& s) { return RgbColor{s.Red, s.Green, s.Blue}; }

}  // namespace

// The zeroed periods make flash zones toggle and cycle zones change colour on every call until
// ResetAreaLayers sets real ones.
CAreaEffects::CAreaEffects() : m_breathing{}, m_flash{}, m_cycle{}, m_currentStep{} {}

void CAreaEffects::ComposeAreaLayers(CZoneLightEngine& engine) {
    // The lock is held until return, because list is a reference to the engine's own vector and
    // the layers read it throughout. An entry has one Mode, so at most one layer paints its zone.
    CSingleLock lock(&engine.AreaLock(), true);
    const std::vector<AreaEntry>& list = engine.AreaList();
    AreaBreathingLayer(engine, list, false);
    AreaStaticLayer(engine, list);
    AreaColorCycleLayer(engine, list, false);
    AreaFlashLayer(engine, list, false);
    AreaOffLayer(engine, list);
}

// Static and off layers keep no state and are left out. The three called here also go on to run a
// normal pass after clearing their state, so a reset already paints zones.
void CAreaEffects::ResetAreaLayers(CZoneLightEngine& engine) {
    CSingleLock lock(&engine.AreaLock(), true);
    const std::vector<AreaEntry>& list = engine.AreaList();
    AreaBreathingLayer(engine, list, true);
    AreaFlashLayer(engine, list, true);
    AreaColorCycleLayer(engine, list, true);
}

void CAreaEffects::AreaBreathingLayer(CZoneLightEngine& engine, const std::vector<AreaEntry>& list,
                                      bool reset) {
    if (reset) memset(m_breathing, 0, sizeof m_breathing);
    const size_t count = LayerCount(engine, list);
    for (size_t i = 0; i < count; ++i) {
        const AreaEntry& e = list[i];
        // A zone skipped here keeps the colour that the mode's step gave it.
        if (!e.present || e.Mode != AreaModeBreathing) continue;
        BreathingZone& z = m_breathing[i];
        const RgbColor color = e.MultiColor ? ColorWheel(z.colorIndex) : EntryColor(e);
        // Speed is capped at the last speed index and 4 is added, so even speed 0 moves. At speed
        // 0 the phase climbs by 4 and returns to 0 on the 32nd call.
        int phase = z.phase + std::min<int>(e.Speed, kSpeedIndexCount - 1) + 4;
        if (phase >= kBreathingPhaseLimit) {
            // The colour index moves only at the end of a breath. This pass still uses the colour
            // picked above, so the new one appears on the next call.
            phase = 0;
            z.colorIndex = static_cast<uint8_t>(z.colorIndex + 1);
            // Index 192 would become 193 and drops to 191, then climbs to 192 again, so the zone
            // alternates between the two and never returns to 0.
            if (z.colorIndex > kAreaColorTop) z.colorIndex = kAreaColorFallback;
        }
        z.phase = static_cast<uint8_t>(phase);
        // The curve is scaled by the brightness setting, so the setting limits the whole breath
        // and not just its peak.
        const uint8_t level = ScaleByLevel(BreathingCurve(z.phase), BrightnessLevel(e.Brightness));
        engine.SetZoneColor(static_cast<int>(i), Word(color, level));
    }
}

void CAreaEffects::AreaStaticLayer(CZoneLightEngine& engine, const std::vector<AreaEntry>& list) {
    const size_t count = LayerCount(engine, list);
    for (size_t i = 0; i < count; ++i) {
        const AreaEntry& e = list[i];
        if (e.Mode != AreaModeStatic) continue;
        engine.SetZoneColor(static_cast<int>(i), Word(EntryColor(e), BrightnessLevel(e.Brightness)));
    }
}

void CAreaEffects::AreaColorCycleLayer(CZoneLightEngine& engine, const std::vector<AreaEntry>& list,
                                       bool reset) {
    const size_t count = LayerCount(engine, list);
    if (reset) {
        for (size_t i = 0; i < count; ++i) {
            // The period is read from the entry's speed only here, so a changed speed has no
            // effect until the next reset.
            if (list[i].present) m_cycle[i] = CycleZone{0, 0, SpeedRowValue(list[i].Speed)};
        }
    }
    for (size_t i = 0; i < count; ++i) {
        const AreaEntry& e = list[i];
        if (!e.present || e.Mode != AreaModeColorCycle) continue;
        CycleZone& z = m_cycle[i];
        z.tick = static_cast<uint8_t>(z.tick + 1);
        // With a period of 3 the colour moves on every third call.
        if (z.tick >= z.period) {
            z.tick = 0;
            z.colorIndex = static_cast<uint8_t>(z.colorIndex + 1);
            if (z.colorIndex >= kWheelLimit) z.colorIndex = 0;
        }
        engine.SetZoneColor(static_cast<int>(i),
                            Word(ColorWheel(z.colorIndex), BrightnessLevel(e.Brightness)));
    }
}

void CAreaEffects::AreaFlashLayer(CZoneLightEngine& engine, const std::vector<AreaEntry>& list, bool reset) {
    const size_t count = LayerCount(engine, list);
    if (reset) {
        // The toggle time starts at 0, so once the clock has passed the period, the first call
        // switches the zone on at once. Zones with equal speeds share the same clock reading and
        // flash together.
        for (size_t i = 0; i < count; ++i) m_flash[i] = FlashZone{0, 0, 0, FlashPeriodMs(list[i].Speed)};
    }
    const uint32_t now = engine.NowMs();
    for (size_t i = 0; i < count; ++i) {
        FlashZone& z = m_flash[i];
        // Unsigned subtraction stays correct when the millisecond clock wraps: from 0xFFFFFFF0 to
        // 0x10 is 32. The timer runs for every covered zone, whatever its mode.
        if (now - z.toggleTime >= z.period) {
            z.on = !z.on;
            z.toggleTime = now;
            // The index moves on both the on and the off toggle, so lit colours lie 28 apart: 14,
            // 42, 70. From 182 it would reach 196 and goes to 0.
            z.colorIndex = static_cast<uint8_t>(z.colorIndex + kFlashColorStep);
            if (z.colorIndex >= kWheelLimit) z.colorIndex = 0;
        }
        const AreaEntry& e = list[i];
        if (e.Mode != AreaModeFlash) continue;
        if (!z.on) {
            // A dark phase must be painted too, or the mode's colour would show through.
            engine.SetZoneColor(static_cast<int>(i), 0);
            continue;
        }
        const RgbColor color = e.MultiColor ? ColorWheel(z.colorIndex) : EntryColor(e);
        engine.SetZoneColor(static_cast<int>(i), Word(color, BrightnessLevel(e.Brightness)));
    }
}

void CAreaEffects::AreaOffLayer(CZoneLightEngine& engine, const std::vector<AreaEntry>& list) {
    const size_t count = LayerCount(engine, list);
    for (size_t i = 0; i < count; ++i) {
        if (list[i].Mode == AreaModeOff) engine.SetZoneColor(static_cast<int>(i), 0);
    }
}

void CAreaEffects::StepAreaEffects(CZoneLightEngine& engine) {
    const uint32_t now = engine.NowMs();
    uint32_t generation = 0;
    CustomStep step{};
    // The step is copied out with its generation, so a replaced list is noticed by the comparison
    // below.
    const bool haveStep = engine.CopyCurrentStep(step, generation);
    // The first call, and every new list of steps, starts the step clock.
    if (!m_started || generation != m_seenGeneration) {
        m_started = true;
        m_seenGeneration = generation;
        m_stepStart = now;
    }
    // With no step to play, all zones go dark rather than keep the last colours.
    if (!haveStep) return engine.TurnLightsOff();

    m_currentStep = step;
    m_stepDuration = step.duration;
    PlayStep(engine, m_currentStep);

    // The step is played before its time is tested, so the next one first shows on the following
    // call. The generation passed on is the one this step was read under.
    if (static_cast<int64_t>(now - m_stepStart) > static_cast<int64_t>(m_stepDuration)) {
        engine.AdvanceStep(generation);
        m_stepStart = now;
    }
}

void CAreaEffects::CountBreath(CustomStep& step) {
    // PlayStep calls this after moving the phase, so it counts once per full round, running 0, 1,
    // 2 and back to 0.
    if (m_stepPhase != 0) return;
    step.work[0] = static_cast<uint8_t>(step.work[0] + 1);
    if (step.work[0] > kBreathCountLast) step.work[0] = 0;
}

// Counts passes and moves the phase when the count reaches the speed's row value: a value of 3
// gives one phase step in three passes. Rendering happens on every pass regardless, which repaints
// zones that the area layers have overwritten.
void CAreaEffects::PlayStep(CZoneLightEngine& engine, CustomStep& step) {
    ++m_passCounter;
    const int due = SpeedRowValue(step.Speed);
    switch (step.Mode) {
        case CustomStepBreathing:
            if (m_passCounter >= due) {
                if (++m_stepPhase >= kBreathingPhaseLimit) m_stepPhase = 0;
                CountBreath(step);
                m_passCounter = 0;
            }
            RenderCustomBreathing(engine, step, static_cast<uint8_t>(m_stepPhase));
            break;
        case CustomStepStatic:
            if (m_passCounter >= due) {
                if (++m_stepPhase >= kStaticPhaseLimit) m_stepPhase = 0;
                CountBreath(step);
                m_passCounter = 0;
            }
            RenderCustomStatic(engine, step);
            break;
        case CustomStepFlash:
            // The flash phase moves on every pass, whatever the speed. It only picks the colour;
            // the clock in RenderCustomFlash sets the pace.
            if (++m_stepPhase >= kBreathingPhaseLimit) m_stepPhase = 0;
            CountBreath(step);
            if (m_passCounter >= due) m_passCounter = 0;
            RenderCustomFlash(engine, step, static_cast<uint8_t>(m_stepPhase));
            break;
        case CustomStepWave:
            if (m_passCounter >= due) {
                if (++m_stepPhase >= kWheelLimit) m_stepPhase = 0;
                m_passCounter = 0;
            }
            RenderCustomWave(engine, step, static_cast<uint8_t>(m_stepPhase));
            break;
        case CustomStepColorWheel:
            // This mode takes its pace from the keyboard's own speed row, unlike the other cases.
            if (m_passCounter >= KeyboardSpeedRowValue(step.Speed)) {
                if (++m_stepPhase >= kWheelLimit) m_stepPhase = 0;
                m_passCounter = 0;
            }
            RenderCustomColorWheel(engine, step, static_cast<uint8_t>(m_stepPhase));
            break;
        default:
            // An unknown mode leaves the zones as they are, but the step still lasts for its
            // duration.
            break;
    }
    // Keeps the counter bounded when no case has reset it.
    if (m_passCounter >= kCounterReset) m_passCounter = 0;
}

void CAreaEffects::RenderCustomBreathing(CZoneLightEngine& engine, const CustomStep& step, uint8_t phase) {
    const RgbColor color = step.MultiColor ? ColorWheel(m_breathingColorIndex) : StepColor(step);
    engine.SetAllZones(Word(color, ScaleByLevel(BreathingCurve(phase), BrightnessLevel(step.Brightness))));
}

void CAreaEffects::RenderCustomStatic(CZoneLightEngine& engine, const CustomStep& step) {
    engine.SetAllZones(Word(StepColor(step), BrightnessLevel(step.Brightness)));
}

void CAreaEffects::RenderCustomFlash(CZoneLightEngine& engine, const CustomStep& step, uint8_t phase) {
    const uint32_t now = engine.NowMs();
    // The flash pace follows the device's speed setting, not the step's.
    if (now - m_flashToggleTime >= FlashPeriodMs(engine.GetEffectSettings().Speed)) {
        m_flashOn = !m_flashOn;
        m_flashToggleTime = now;
        // The new colour comes from the phase at the moment of the toggle: phase 100 gives index
        // 114.
        const int index = phase + kFlashColorStep;
        m_flashColorIndex = static_cast<uint8_t>(index >= kWheelLimit ? 0 : index);
    }
    if (!m_flashOn) return engine.TurnLightsOff();
    const RgbColor color = step.MultiColor ? ColorWheel(m_flashColorIndex) : StepColor(step);
    engine.SetAllZones(Word(color, BrightnessLevel(step.Brightness)));
}

void CAreaEffects::RenderCustomWave(CZoneLightEngine& engine, const CustomStep& step, uint8_t phase) {
    int k;
    // Direction 0 starts the first zone at phase + 1, so the start index rises from pass to pass.
    // Otherwise it falls: phase 2 starts at 190, phase 3 at 189, and phase 0 is held at 191 to
    // stay within the wheel.
    if (step.Direction == 0) {
        k = phase + 1 >= kWheelLimit ? 0 : phase + 1;
    } else {
        k = kWheelLimit - phase >= kWheelLimit ? kWheelLimit - 1 : kWheelLimit - phase;
    }
    const uint8_t brightness = BrightnessLevel(step.Brightness);
    const int zones = engine.GetZoneCount();
    for (int i = 0; i < zones; ++i) {
        if (step.MultiColor) {
            engine.SetZoneColor(i, Word(ColorWheel(k), brightness));
            // Neighbouring zones lie 12 entries apart, so the colours repeat every 16 zones. Index
            // 185 becomes 197 and wraps to 5.
            k += kWaveZoneStep;
            if (k >= kWheelLimit) k -= kWheelLimit;
        } else {
            // A single colour varies in brightness instead, so the index wraps at the wave curve's
            // size, not the wheel's.
            k = (k + kWaveZoneStep) % kWaveCurveSize;
            engine.SetZoneColor(i, Word(StepColor(step), ScaleByLevel(WaveCurve(k), brightness)));
        }
    }
}

void CAreaEffects::RenderCustomColorWheel(CZoneLightEngine& engine, const CustomStep& step, uint8_t phase) {
    engine.SetAllZones(Word(ColorWheel(phase), BrightnessLevel(step.Brightness)));
}

// ApplyLightSettings stores the answer in m_areaLayered, which PlanLightStep reports to the light
// thread. An empty list gives false.
bool HasAreaLayer(const std::vector<AreaEntry>& list) {
    for (const AreaEntry& entry : list) {
        if (entry.present) return true;
    }
    return false;
}
