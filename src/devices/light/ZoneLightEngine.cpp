/*
 * Computes zone colours one effect step at a time and packs them into a byte frame for output. A
 * step copies the light settings, advances the phase or flash state kept in the working state, and
 * stores one packed word of colour and level in every zone; the level is applied to the channels
 * only when the frame is built. Brightness of single keys is kept apart from the zones: ring marks
 * raise it and decay calls lower it. Changes to settings, areas, custom steps or the zone count
 * also set the change event, if there is one.
 */
#include "devices/light/ZoneLightEngine.h"

#include <algorithm>
#include <cstring>

#include "devices/light/LightTables.h"
#include "base/NameHelpers.h"
#include "devices/light/LightStep.h"

namespace {

constexpr uint8_t kBreathingColorStep = 16;
constexpr uint8_t kBreathingColorLast = 192;
constexpr uint8_t kColorCycleLimit = 192;
constexpr uint8_t kFlashPhaseStep = 16;
constexpr uint8_t kPaletteFlashLimit = 4;
constexpr int kRingKeyCount = 9;

RgbColor FixedColor(const EffectSettings& s) { return RgbColor{s.Red, s.Green, s.Blue}; }

}  // namespace

CZoneLightEngine::CZoneLightEngine(ILightClock* clock) : m_clock(clock ? clock : &SystemLightClock()) {
    // The atomics have no initialiser in the class, so they are cleared here before anything can
    // read them.
    for (std::atomic<uint32_t>& zone : m_zones) zone.store(0, std::memory_order_relaxed);
}

void CZoneLightEngine::SetClock(ILightClock* clock) { m_clock = clock ? clock : &SystemLightClock(); }

uint32_t CZoneLightEngine::NowMs() const {
    const uint64_t pinned = m_passTime.load();
    // The flag in bit 32 keeps a pass pinned at millisecond 0 distinct from no pin at all; the
    // cast drops it again.
    return pinned != 0 ? static_cast<uint32_t>(pinned) : m_clock->NowMs();
}

void CZoneLightEngine::SetChangeSignal(HANDLE event) { m_changeSignal.store(event); }

// A light thread that waits for a change wakes up to take it.
void CZoneLightEngine::SignalChange() {
    if (HANDLE event = m_changeSignal.load()) ::SetEvent(event);
}

void CZoneLightEngine::SetZoneCount(int count) {
    count = std::max(0, std::min(count, kMaxZones));
    // The new count and the resized area list are set under one hold of the lock, so a reader
    // holding it sees them match. Area entries set earlier are lost, so the zone count has to be
    // set before the area list.
    CSingleLock lock(&m_areaLock, true);
    m_zoneCount.store(count, std::memory_order_release);
    for (std::atomic<uint32_t>& zone : m_zones) zone.store(0, std::memory_order_relaxed);
    m_areaList.assign(static_cast<size_t>(count), AreaEntry{});
    SignalChange();
}

void CZoneLightEngine::SetZoneColor(int index, uint32_t color) {
    if (index < 0 || index >= GetZoneCount()) return;
    // Relaxed order is enough because a zone is complete in one word. A reader may still see some
    // zones from the old step and some from the new one.
    m_zones[index].store(color, std::memory_order_relaxed);
}

ZoneColor CZoneLightEngine::GetZoneColor(int index) const {
    if (index < 0 || index >= GetZoneCount()) return ZoneColor{};
    return UnpackZoneColor(m_zones[index].load(std::memory_order_relaxed));
}

void CZoneLightEngine::SetAllZones(uint32_t color) {
    const int count = GetZoneCount();
    for (int i = 0; i < count; ++i) m_zones[i].store(color, std::memory_order_relaxed);
}

void CZoneLightEngine::FillZones(RgbColor color, uint8_t level) {
    SetAllZones(MakeZoneWord(color.red, color.green, color.blue, level));
}

void CZoneLightEngine::SetLightSettings(const LightSettingsImage& settings) {
    // The image is larger than one atomic word, so the lock keeps a reader from copying half old
    // and half new settings.
    std::lock_guard<std::mutex> guard(m_settingsLock);
    m_settings = settings;
    SignalChange();
}

LightSettingsImage CZoneLightEngine::GetLightSettingsImage() const {
    std::lock_guard<std::mutex> guard(m_settingsLock);
    return m_settings;
}

EffectSettings CZoneLightEngine::GetEffectSettings() const {
    return ToEffectSettings(GetLightSettingsImage());
}

void CZoneLightEngine::StepBreathing() {
    const EffectSettings s = GetEffectSettings();
    m_state.phase = StepPhase(s.Direction != 0, kBreathingCurveSize, m_state.phase, 1);
    // The colour changes only at phase 0, where the curve is 0 and the zones are dark, so the
    // switch is not seen.
    if (m_state.phase == 0) {
        m_state.colorIndex = static_cast<uint8_t>(m_state.colorIndex + kBreathingColorStep);
        if (m_state.colorIndex > kBreathingColorLast) m_state.colorIndex = 0;
    }
    const RgbColor color = s.MultiColor ? ColorWheel(m_state.colorIndex) : FixedColor(s);
    // The curve is scaled by the brightness level: at the peak with brightness index 2, (255 *
    // 135) >> 8 gives level 134.
    FillZones(color, ScaleByLevel(BreathingCurve(m_state.phase), BrightnessLevel(s.Brightness)));
}

void CZoneLightEngine::StepPaletteBreathing() {
    const EffectSettings s = GetEffectSettings();
    m_state.phase = StepPhase(s.Direction != 0, kBreathingCurveSize, m_state.phase, 1);
    // As in the other breathing step, the colour moves on while the level is 0; here it walks
    // through the palette entries one by one.
    if (m_state.phase == 0) {
        m_state.colorIndex = static_cast<uint8_t>(m_state.colorIndex + 1);
        if (m_state.colorIndex >= kPaletteSize) m_state.colorIndex = 0;
    }
    FillZones(PaletteColor(m_state.colorIndex),
              ScaleByLevel(BreathingCurve(m_state.phase), BrightnessLevel(s.Brightness)));
}

void CZoneLightEngine::ShowStaticColor() {
    const EffectSettings s = GetEffectSettings();
    FillZones(FixedColor(s), BrightnessLevel(s.Brightness));
}

void CZoneLightEngine::StepColorCycle() {
    const EffectSettings s = GetEffectSettings();
    // The limit is the wheel's 192 distinct entries, so the cycle closes without running through
    // the repeated part.
    m_state.phase = StepPhase(s.Direction != 0, kColorCycleLimit, m_state.phase, 1);
    FillZones(ColorWheel(m_state.phase), BrightnessLevel(s.Brightness));
}

void CZoneLightEngine::FlashToggle(const EffectSettings& s, uint8_t phaseStep, uint8_t phaseLimit) {
    const uint32_t now = NowMs();
    // The unsigned difference stays right when the millisecond counter wraps past its maximum.
    // Until the period is over nothing changes, and the caller repaints the current state; speed
    // index 2 holds each state for 18 * 200 = 3600 ms.
    if (now - m_state.toggleTime < FlashPeriodMs(s.Speed)) return;
    m_state.onFlag = !m_state.onFlag;
    m_state.toggleTime = now;
    // The phase moves on every toggle, to on and to off alike, so with a step of 16 two lit
    // periods in a row are 32 wheel entries apart.
    m_state.phase = static_cast<uint8_t>(m_state.phase + phaseStep);
    if (m_state.phase >= phaseLimit) m_state.phase = 0;
}

void CZoneLightEngine::StepFlash() {
    const EffectSettings s = GetEffectSettings();
    FlashToggle(s, kFlashPhaseStep, kColorCycleLimit);
    // The off half clears the whole word, level included, and leaves the phase alone for the next
    // lit half.
    if (!m_state.onFlag) return SetAllZones(0);
    FillZones(s.MultiColor ? ColorWheel(m_state.phase) : FixedColor(s), BrightnessLevel(s.Brightness));
}

void CZoneLightEngine::StepPaletteFlash() {
    const EffectSettings s = GetEffectSettings();
    FlashToggle(s, 1, kPaletteFlashLimit);
    if (!m_state.onFlag) return SetAllZones(0);
    FillZones(PaletteColor(m_state.phase), BrightnessLevel(s.Brightness));
}

void CZoneLightEngine::TurnLightsOff() { SetAllZones(0); }

uint8_t CZoneLightEngine::StepPhase(bool forward, uint8_t limit, uint8_t current, uint8_t step) {
    return StepWrapped(forward, limit, current, step);
}

void CZoneLightEngine::RotateRing(bool forward) { RotateRingSpan(kRingSize, forward); }

void CZoneLightEngine::RotateRingSpan(int n, bool forward) {
    n = std::min(n, kRingSize);
    // A span of 0 or 1 has nothing to move, and returning here keeps the pointers below within the
    // ring.
    if (n < 2) return;
    uint8_t* ring = m_state.ring;
    if (forward) {
        // Forward brings the last mark of the span to the front and moves the others up one: 1, 0,
        // 0 becomes 0, 1, 0. Positions past the span stay put.
        std::rotate(ring, ring + n - 1, ring + n);
    } else {
        std::rotate(ring, ring + 1, ring + n);
    }
}

void CZoneLightEngine::LightRingKeys() {
    for (int i = 0; i < kRingKeyCount; ++i) {
        // Marks only raise a key to full brightness. An unmarked key keeps its value, so it fades
        // through DecayKeyBrightness and leaves a trail.
        if (m_state.ring[i]) m_state.keyBrightness[i] = 255;
    }
}

void CZoneLightEngine::LightRingZones() {
    // The ring is shorter than the zone list; positions beyond it have no mark.
    const int count = std::min({GetZoneCount(), kKeyBufferSize, kRingSize});
    for (int i = 0; i < count; ++i) {
        if (m_state.ring[i]) m_state.keyBrightness[i] = 255;
    }
}

// Lowers one key's brightness by a step that shrinks as the key gets darker, so it drops fast at
// first and fades out slowly. With flag 0 a full key goes 255, 215, 175, 135, 95, 65, 35, 25, 17,
// 9, 5, 1, 0 in twelve calls; a set flag slows the part below 17 to one per call.
void CZoneLightEngine::DecayKeyBrightness(int position, int flag) {
    if (position < 0 || position >= kKeyBufferSize) return;
    uint8_t& value = m_state.keyBrightness[position];
    int step;
    if (value >= 128) {
        step = 40;
    } else if (value >= 64) {
        step = 30;
    } else if (value >= 32) {
        step = 10;
    } else if (value >= 17) {
        step = 8;
    } else {
        step = flag ? 1 : 4;
    }
    // The subtraction is done in int, so 1 - 4 is cut to 0 instead of wrapping to a bright value.
    value = static_cast<uint8_t>(std::max(0, value - step));
}

void CZoneLightEngine::ClearKeyBuffer() {
    memset(m_state.keyBrightness, 0, sizeof m_state.keyBrightness);
    memset(m_state.ring, 0, sizeof m_state.ring);
}

int CZoneLightEngine::BuildLightFrame(uint8_t (&frame)[kLightFrameSize]) const {
    memset(frame, 0, sizeof frame);
    // Only whole zones fit: 512 / 3 allows 170 of them, or 510 bytes, and zones beyond that are
    // left out of the frame.
    const int zones = std::min(GetZoneCount(), kLightFrameSize / 3);
    for (int i = 0; i < zones; ++i) {
        // Skipping keeps the zeros from the memset while the zones after it keep their offsets;
        // the returned length still counts this zone.
        if (i == kUnlitZone) continue;
        const ZoneColor c = GetZoneColor(i);
        // A channel of 200 at level 135 becomes (200 * 135) >> 8 = 105.
        frame[3 * i] = ScaleByLevel(c.red, c.level);
        frame[3 * i + 1] = ScaleByLevel(c.green, c.level);
        frame[3 * i + 2] = ScaleByLevel(c.blue, c.level);
    }
    return 3 * zones;
}

void CZoneLightEngine::SetAreaList(const std::vector<AreaEntry>& list) {
    CSingleLock lock(&m_areaLock, true);
    m_areaList = list;
    SignalChange();
}

void CZoneLightEngine::SetEffectSteps(const std::vector<CustomStep>& steps) {
    CSingleLock lock(&m_stepLock, true);
    m_steps = steps;
    m_stepCount = static_cast<int>(m_steps.size());
    m_stepIndex = 0;
    // A new generation makes the light thread's pending AdvanceStep for the old list a no-op, so
    // the new list is shown from step 0.
    ++m_stepGeneration;
    SignalChange();
}

int CZoneLightEngine::GetStepCount() {
    CSingleLock lock(&m_stepLock, true);
    return m_stepCount;
}

int CZoneLightEngine::GetCurrentStepIndex() {
    CSingleLock lock(&m_stepLock, true);
    return m_stepIndex;
}

bool CZoneLightEngine::CopyCurrentStep(CustomStep& step, uint32_t& generation) {
    CSingleLock lock(&m_stepLock, true);
    generation = m_stepGeneration;
    // The index is put right before the empty test, so it reads 0 for an empty list too. On false
    // the caller's step is untouched, but generation has been set.
    if (m_stepIndex < 0 || m_stepIndex >= m_stepCount) m_stepIndex = 0;
    if (m_stepCount == 0) return false;
    step = m_steps[static_cast<size_t>(m_stepIndex)];
    return true;
}

void CZoneLightEngine::AdvanceStep(uint32_t generation) {
    CSingleLock lock(&m_stepLock, true);
    // The caller passes the generation it got from CopyCurrentStep. If the list was replaced while
    // that step was running, advancing would skip the new list's first step.
    if (generation != m_stepGeneration) return;
    if (++m_stepIndex >= m_stepCount) m_stepIndex = 0;
}
