#pragma once
// The light state one device object owns: its zone colours, light settings, effect working state, area list
// and custom steps, with the base effect steps and the ring and per-key brightness operations that the
// device classes build their own effects from. Steps run on the device's light thread; the zone colours are
// read by the UI thread and written by the light-sync thread, so each zone is one atomic word and the light
// settings are copied under a small lock.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "base/AfxSync.h"
#include "devices/light/LightClock.h"
#include "devices/light/LightRecords.h"
#include "devices/light/LightTables.h"
#include "devices/light/ZoneColor.h"

constexpr int kMaxZones = 256;
constexpr int kKeyBufferSize = 126;
constexpr int kRingSize = 23;
constexpr int kLightFrameSize = 512;
// Zone 126 of a keyboard is no LED; its frame bytes stay dark.
constexpr int kUnlitZone = 126;

// Effect working state; all zero at construction. Only the light thread and the mode-change resets of the
// device classes touch it.
struct LightEffectState {
    uint8_t phase;
    uint8_t colorIndex;
    uint8_t onFlag;
    uint32_t toggleTime;
    uint8_t keyBrightness[kKeyBufferSize];
    uint8_t keyColorIndex[kKeyBufferSize];
    uint8_t ring[kRingSize];
};

class CZoneLightEngine {
public:
    explicit CZoneLightEngine(ILightClock* clock = nullptr);
    CZoneLightEngine(const CZoneLightEngine&) = delete;
    CZoneLightEngine& operator=(const CZoneLightEngine&) = delete;

    void SetClock(ILightClock* clock);
    // An event set whenever the zone count, the light settings, the area list or the custom steps change,
    // so a light thread that waits for a change hears of it. Null: none.
    void SetChangeSignal(HANDLE event);
    ILightClock& Clock() const { return *m_clock; }
    // The time the effects go by: inside a light pass the time that pass stands for, so a pass the
    // batched loop runs after a late wake-up runs at its own time; otherwise the clock's.
    uint32_t NowMs() const;
    // The light thread, around a pass.
    void PinPassTime(uint32_t ms) { m_passTime.store(kPinnedPass | ms); }
    void UnpinPassTime() { m_passTime.store(0); }

    // Zones. Setting the count (cut to 0..kMaxZones) always clears every zone colour and area entry.
    void SetZoneCount(int count);
    int GetZoneCount() const { return m_zoneCount.load(std::memory_order_acquire); }
    void SetZoneColor(int index, uint32_t color);
    ZoneColor GetZoneColor(int index) const;  // all zero out of range
    void SetAllZones(uint32_t color);

    void SetLightSettings(const LightSettingsImage& settings);
    LightSettingsImage GetLightSettingsImage() const;
    EffectSettings GetEffectSettings() const;

    void SetHostLightControl(int on) { m_hostLightControl.store(on); }
    int IsHostLightControl() const { return m_hostLightControl.load(); }

    // Base effect steps: each sets every zone.
    void StepBreathing();
    void StepPaletteBreathing();
    void ShowStaticColor();
    void StepColorCycle();
    void StepFlash();
    void StepPaletteFlash();
    void TurnLightsOff();

    // Phase, ring and per-key brightness operations.
    static uint8_t StepPhase(bool forward, uint8_t limit, uint8_t current, uint8_t step);
    void RotateRing(bool forward);
    void RotateRingSpan(int n, bool forward);
    void LightRingKeys();   // keyboard and mouse: the first 9 ring positions
    void LightRingZones();  // mouse pad and headset: every zone position
    void DecayKeyBrightness(int position, int flag);
    void ClearKeyBuffer();
    LightEffectState& State() { return m_state; }
    const LightEffectState& State() const { return m_state; }

    // The light frame: 3 bytes per zone, each channel scaled by the zone's level. Returns the bytes used,
    // never more than the buffer holds.
    int BuildLightFrame(uint8_t (&frame)[kLightFrameSize]) const;

    // Area list, one entry per zone; the layers read it under AreaLock().
    CCriticalSection& AreaLock() { return m_areaLock; }
    void SetAreaList(const std::vector<AreaEntry>& list);
    const std::vector<AreaEntry>& AreaList() const { return m_areaList; }

    // Custom light mode steps; a new list starts again at step 0 with a fresh start time.
    void SetEffectSteps(const std::vector<CustomStep>& steps);
    int GetStepCount();
    // Copies the current step (wrapping its index to 0); false when there are no steps.
    bool CopyCurrentStep(CustomStep& step, uint32_t& generation);
    // Moves to the next step unless the list was replaced since generation was read.
    void AdvanceStep(uint32_t generation);
    int GetCurrentStepIndex();

private:
    void FillZones(RgbColor color, uint8_t level);
    void SignalChange();
    void FlashToggle(const EffectSettings& settings, uint8_t phaseStep, uint8_t phaseLimit);

    // Set by the UI thread before the light thread starts.
    ILightClock* m_clock;
    // The light thread's pinned pass time (kPinnedPass | ms), 0 outside a pass; read by any thread.
    static constexpr uint64_t kPinnedPass = uint64_t(1) << 32;
    std::atomic<uint64_t> m_passTime{0};
    // Set by the owner; used by whichever thread changes what the steps read.
    std::atomic<HANDLE> m_changeSignal{nullptr};
    // The UI thread (page set-up); read by every thread.
    std::atomic<int> m_zoneCount{0};
    // The light thread (effect steps) and the light-sync thread (SetZoneColor); cleared by the UI thread's
    // SetZoneCount; read by the UI thread's light output.
    std::atomic<uint32_t> m_zones[kMaxZones];
    // The UI thread under m_settingsLock; the light thread copies it under the lock.
    mutable std::mutex m_settingsLock;
    LightSettingsImage m_settings{};
    // The UI thread; read by the light output.
    std::atomic<int> m_hostLightControl{1};
    // The light thread, and the UI thread's mode-change resets.
    LightEffectState m_state{};

    // The UI thread under m_areaLock; the light thread's area layers read it under the lock.
    CCriticalSection m_areaLock;
    std::vector<AreaEntry> m_areaList;

    // The UI thread replaces the list, the light thread moves through it; both under m_stepLock.
    CCriticalSection m_stepLock;
    std::vector<CustomStep> m_steps;
    int m_stepIndex = 0;
    int m_stepCount = 0;
    uint32_t m_stepGeneration = 1;
};
