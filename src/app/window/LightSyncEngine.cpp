/*
 * Computes the light-sync colours and paces them. Both loops, batched and one by one, end in
 * RunStep, which picks a step by effect; the step reads the settings, advances m_state where its
 * effect moves, and broadcasts one colour. The count of ticks against StepTicks decides when a
 * step is due. Phases and wheel positions live in m_state, apart from the tick counters, so
 * resetting the ticks does not restart an effect.
 */
#include "app/window/LightSyncEngine.h"

#include "base/DebugOutput.h"
#include "devices/light/LightStep.h"
#include "devices/light/LightSyncWake.h"
#include "devices/light/LightTables.h"

namespace {

constexpr uint8_t kSyncWheelSize = 192;
constexpr uint8_t kBreathingColorStep = 16;
// Wheel positions run 0, 14, 28 up to 182; the next, 196, is past the wheel of 192 and restarts at
// 0.
constexpr uint8_t kFlashColorStep = 14;

// Their step shows the same colour until the settings change.
bool IsSteadyEffect(uint8_t effect) { return effect == SyncEffectStatic || effect == SyncEffectOff; }

ZoneColor Shown(RgbColor c, uint8_t level) { return ZoneColor{c.red, c.green, c.blue, level}; }

RgbColor FixedColor(const LightSyncSettings& s) { return RgbColor{s.red, s.green, s.blue}; }

}  // namespace

ZoneColor CLightSyncEngine::StaticColor(const LightSyncSettings& s) {
    return Shown(FixedColor(s), BrightnessLevel(s.brightness));
}

// The colour moves on twice a breath, at the phases either side of the darkest point.
ZoneColor CLightSyncEngine::NextBreathing(const LightSyncSettings& s) {
    // The phase moves before it is used, so the level below belongs to the new phase.
    m_state.breathingPhase = StepWrapped(s.direction != 0, kBreathingCurveSize, m_state.breathingPhase, 1);
    RgbColor color = FixedColor(s);
    if (s.multiColor) {
        if (m_state.breathingPhase <= 1)
            m_state.breathingColor =
                StepWrapped(true, kSyncWheelSize, m_state.breathingColor, kBreathingColorStep);
        color = ColorWheel(m_state.breathingColor);
    }
    // The product needs more than 8 bits, hence unsigned; the shift by 8 scales it back. A
    // brightness of 200 at a curve value of 128 gives 25600, shown as 100.
    const unsigned level = BrightnessLevel(s.brightness) * BreathingCurve(m_state.breathingPhase);
    return Shown(color, static_cast<uint8_t>(level >> 8));
}

ZoneColor CLightSyncEngine::NextFlash(const LightSyncSettings& s) {
    const uint32_t now = NowMs();
    // Unsigned subtraction stays right when the millisecond clock wraps: from 0xFFFFFFF0 to 0x10
    // is 32 ms.
    if (now - m_state.flashToggleMs >= FlashPeriodMs(s.speed)) {
        m_state.flashOn = !m_state.flashOn;
        m_state.flashToggleMs = now;
        // The colour moves at dark toggles too, so lit colours lie 28 apart. From a zeroed state
        // they are 14, 42, 70 and so on to 182; the wrap to 0 falls in a dark half, and 14
        // follows.
        const unsigned next = m_state.flashColor + kFlashColorStep;
        m_state.flashColor = static_cast<uint8_t>(next >= kSyncWheelSize ? 0 : next);
    }
    if (!m_state.flashOn) return ZoneColor{0, 0, 0, 0};
    const RgbColor color = s.multiColor ? ColorWheel(m_state.flashColor) : FixedColor(s);
    return Shown(color, BrightnessLevel(s.brightness));
}

// The cycle always runs forward: the direction is not the cycle's.
ZoneColor CLightSyncEngine::NextColorCycle(const LightSyncSettings& s) {
    m_state.cyclePosition = StepWrapped(true, kSyncWheelSize, m_state.cyclePosition, 1);
    return Shown(ColorWheel(m_state.cyclePosition), BrightnessLevel(s.brightness));
}

void CLightSyncEngine::StepBreathing(const LightSyncLists& lists) {
    BroadcastSyncColor(lists, NextBreathing(GetLightSyncSettings()));
}

void CLightSyncEngine::ShowStatic(const LightSyncLists& lists) {
    BroadcastSyncColor(lists, StaticColor(GetLightSyncSettings()));
}

void CLightSyncEngine::StepFlash(const LightSyncLists& lists) {
    BroadcastSyncColor(lists, NextFlash(GetLightSyncSettings()));
}

void CLightSyncEngine::StepColorCycle(const LightSyncLists& lists) {
    BroadcastSyncColor(lists, NextColorCycle(GetLightSyncSettings()));
}

void CLightSyncEngine::LightsOff(const LightSyncLists& lists) {
    BroadcastSyncColor(lists, ZoneColor{0, 0, 0, 0});
}

void CLightSyncEngine::RunStep(uint8_t effect, const LightSyncLists& lists) {
    switch (effect) {
        case SyncEffectBreathing:
            return StepBreathing(lists);
        case SyncEffectStatic:
            return ShowStatic(lists);
        case SyncEffectFlash:
            return StepFlash(lists);
        case SyncEffectColorCycle:
            return StepColorCycle(lists);
        case SyncEffectOff:
            return LightsOff(lists);
        default:
            return;
    }
}

// Every effect shares the one row of steps by speed index.
int CLightSyncEngine::StepTicks(uint8_t effect, uint8_t speed) {
    // The 0 means no step is ever due, and both passes test for it before comparing counts.
    return effect < kLightSyncEffectCount ? SpeedRowValue(speed) : 0;
}

// Taking the time now keeps the span before the run from counting as a tick.
void CLightSyncEngine::ResetTicks() {
    m_ticks = 0;
    m_lastTickMs = m_clock->NowMs();
}

// A tick counts once the clock moved on by more than 1 ms since the last one.
LightSyncPass CLightSyncEngine::RunPass(const LightSyncLists& lists) {
    // The search comes before the counting, so ticks stand still while no open device is synced.
    if (!FindSyncedDevice(lists)) return LightSyncPass::Idle;
    const uint32_t now = m_clock->NowMs();
    // A difference of 1 leaves m_lastTickMs alone, so the next pass measures 2 and counts. A long
    // gap still adds a single tick, so missed steps are not made up.
    if (now - m_lastTickMs > 1) {
        m_lastTickMs = now;
        ++m_ticks;
    }
    const LightSyncSettings s = GetLightSyncSettings();
    const int due = StepTicks(s.effect, s.speed);
    // Compared with less-than, not equality: if a faster speed lowers due from 20 to 10 at 15
    // ticks, the step comes on this pass.
    if (due == 0 || m_ticks < due) return LightSyncPass::Counted;
    m_ticks = 0;
    RunStep(s.effect, lists);
    return LightSyncPass::Stepped;
}

LightPass CLightSyncEngine::RunCountedPass(LightPassCounter& counter, const LightSyncLists& lists) {
    const LightSyncSettings s = GetLightSyncSettings();
    const int due = StepTicks(s.effect, s.speed);
    // An effect type outside the five runs one by one: its counter must stand where that run leaves it.
    counter.threshold = due;
    if (due == 0) return LightPass::Counted;
    // Set before the count test, so the loop learns of a steady effect even on a pass that steps
    // nothing.
    counter.steady = IsSteadyEffect(s.effect);
    if (counter.count < due) return LightPass::Counted;
    counter.count = 0;
    // While pinned, NowMs gives NextFlash this pass's time instead of the clock's; the pin must
    // come off after the step so that direct calls read the clock again.
    m_pinned = true;
    m_pinnedMs = counter.passMs;
    RunStep(s.effect, lists);
    m_pinned = false;
    return LightPass::Stepped;
}

LightPassHooks CLightSyncEngine::LoopHooks(const LightSyncLists& lists) {
    // The hooks capture lists by reference and this engine by pointer, so neither may go away
    // while the loop runs.
    return LightPassHooks{
        LightPassRule{false, 0},
        [&lists] { return FindSyncedDevice(lists) ? LightPass::Counted : LightPass::Idle; },
        [this, &lists](LightPassCounter& counter) { return RunCountedPass(counter, lists); }};
}

void CLightSyncEngine::Run(HANDLE stop, const LightSyncLists& lists) {
    if (m_batching) {
        RunLightPassLoop(*m_clock, stop, LightSyncWakeEvent(), true, LoopHooks(lists));
    } else {
        RunOneByOne(stop, lists);
    }
    DebugOutput(L"同步灯光线程设定退出");
}

void CLightSyncEngine::RunOneByOne(HANDLE stop, const LightSyncLists& lists) {
    ResetTicks();
    for (;;) {
        // A signalled stop ends the loop before another pass. After an idle pass the longer wait
        // below comes first, then this one again.
        if (m_clock->WaitMs(stop, nullptr, kLightSyncPassMs) == LightWake::Stopped) break;
        if (RunPass(lists) != LightSyncPass::Idle) continue;
        if (m_clock->WaitMs(stop, nullptr, kLightSyncIdleMs) == LightWake::Stopped) break;
    }
}
