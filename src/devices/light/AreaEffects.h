#pragma once
// Per-zone area layers and the custom light mode player. Every device class keeps one CAreaEffects of its
// own (AreaEffectsOf<DeviceClass>()), shared by all objects of that class; the device's light thread calls
// it with the device's engine.
#include <cstdint>
#include <vector>

#include "devices/light/LightRecords.h"
#include "devices/light/ZoneLightEngine.h"

constexpr int kMaxAreaZones = 128;

// True when some zone of the list has an area entry, so the layers must follow every pass.
bool HasAreaLayer(const std::vector<AreaEntry>& list);

class CAreaEffects {
public:
    CAreaEffects();

    // After every light-thread pass: all five layers over the engine's area list, under its area lock.
    void ComposeAreaLayers(CZoneLightEngine& engine);
    // Called by ApplyLightSettings after a new area list: the three stateful layers with reset set.
    void ResetAreaLayers(CZoneLightEngine& engine);

    void AreaBreathingLayer(CZoneLightEngine& engine, const std::vector<AreaEntry>& list, bool reset);
    void AreaFlashLayer(CZoneLightEngine& engine, const std::vector<AreaEntry>& list, bool reset);
    void AreaColorCycleLayer(CZoneLightEngine& engine, const std::vector<AreaEntry>& list, bool reset);
    static void AreaStaticLayer(CZoneLightEngine& engine, const std::vector<AreaEntry>& list);
    static void AreaOffLayer(CZoneLightEngine& engine, const std::vector<AreaEntry>& list);

    // Every pass while the light mode is a custom one.
    void StepAreaEffects(CZoneLightEngine& engine);

    void RenderCustomBreathing(CZoneLightEngine& engine, const CustomStep& step, uint8_t phase);
    void RenderCustomFlash(CZoneLightEngine& engine, const CustomStep& step, uint8_t phase);
    static void RenderCustomStatic(CZoneLightEngine& engine, const CustomStep& step);
    static void RenderCustomWave(CZoneLightEngine& engine, const CustomStep& step, uint8_t phase);
    static void RenderCustomColorWheel(CZoneLightEngine& engine, const CustomStep& step, uint8_t phase);

    // Player position, for tests and diagnostics.
    int StepPhaseValue() const { return m_stepPhase; }
    int PassCounter() const { return m_passCounter; }

private:
    struct BreathingZone {
        uint8_t phase;
        uint8_t colorIndex;
    };
    struct FlashZone {
        uint32_t toggleTime;
        uint8_t colorIndex;
        uint8_t on;
        uint32_t period;
    };
    struct CycleZone {
        uint8_t colorIndex;
        uint8_t tick;
        uint8_t period;
    };

    void PlayStep(CZoneLightEngine& engine, CustomStep& step);
    void CountBreath(CustomStep& step);

    BreathingZone m_breathing[kMaxAreaZones];
    FlashZone m_flash[kMaxAreaZones];
    CycleZone m_cycle[kMaxAreaZones];

    CustomStep m_currentStep;
    int m_stepPhase = 0;
    int m_passCounter = 0;
    int32_t m_stepDuration = 0;
    uint32_t m_stepStart = 0;
    bool m_started = false;
    uint32_t m_seenGeneration = 0;
    uint32_t m_flashToggleTime = 0;
    uint8_t m_flashOn = 0;
    uint8_t m_flashColorIndex = 0;
    const uint8_t m_breathingColorIndex = 0;
};

// The working state of one device class.
template <class DeviceClass>
CAreaEffects& AreaEffectsOf() {
    static CAreaEffects effects;
    return effects;
}
