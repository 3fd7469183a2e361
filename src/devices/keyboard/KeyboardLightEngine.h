#pragma once
// The keyboard's light effects over its 126 keys, as the keyboard itself runs them: the page shows what the
// host computes here. It works on the device's zone engine (zone colours, light settings, phase and the
// per-key brightness and colour indexes) and keeps the keyboard's own working state: the stage counter,
// four wave-mask layers, the key states, held flags and key phases, and the light mode and speed the light
// thread reads. No step allocates: everything lives in fixed arrays.
//
// Threads: steps run on the light thread; mode changes and key effects on the UI thread. The working state
// is shared without a lock (a preview may mix two steps); the mode and speed travel as one atomic word.
#include <atomic>
#include <cstdint>

#include "devices/keyboard/KeyboardLightTables.h"
#include "devices/light/ZoneLightEngine.h"

constexpr int kWaveMaskLayers = 4;

struct KeyboardLightCopy {
    uint8_t mode;
    uint8_t speed;
};

// What the light thread's pass runs for the current mode: its step every threshold counted ticks (0: at
// every pass), steady when the colours stay until the settings change.
struct KeyboardStepPlan {
    uint8_t mode;
    int threshold;
    bool steady;
};

class CKeyboardLightEngine {
public:
    using RandomSource = int (*)();

    explicit CKeyboardLightEngine(CZoneLightEngine& zones);
    CKeyboardLightEngine(const CKeyboardLightEngine&) = delete;
    CKeyboardLightEngine& operator=(const CKeyboardLightEngine&) = delete;

    // The C runtime's generator unless a test gives its own.
    void SetRandomSource(RandomSource source) { m_random = source ? source : DefaultRandom; }

    KeyboardLightCopy GetLightCopy() const;
    void SetLightCopy(uint8_t mode, uint8_t speed);
    // A new mode starts from a clean working state, seeded for that mode, before the light thread sees it;
    // a change of speed alone keeps the effect running. Returns true when the mode changed. Mode 20's custom
    // colours are loaded by the caller between ResetEffectState and SeedMode.
    bool ChangeMode(uint8_t mode, uint8_t speed);
    void ResetEffectState();
    void SeedMode(uint8_t mode);
    // The sweep starts from its first frame with every key at colour index 0.
    void RestartKeySweep();

    KeyboardStepPlan PlanStep() const;
    static bool IsAreaMode(uint8_t mode);
    // Runs the step of a mode of the mode table; false for mode 20 and the area modes, which the device runs.
    bool RunStep(uint8_t mode);

    // Steps.
    void StepColumnWave();
    void StepRowWave();
    void StepSmoothColumnWave();
    void StepKeyOrderWave();
    void StepBreathing();
    void ShowStaticColor();
    void StepKeyColorCycle();
    void StepRandomSparkle();
    void StepKeyBreathing();
    void StepStaggeredBreathing();
    void StepRingWave();
    void StepRunningKey();
    void StepKeySweep();
    void ShowPresetColor();
    void StepEdgeWave();
    void StepCentreWave();
    void StepKeyWave();
    void StepKeyFlash();
    void StepReactiveFade();
    void StepDemoSequence();

    // Seeds of the mode-change initialisation.
    void SeedKeyColors();
    void SeedCentreWave();
    void SeedEdgeWave();
    void InitColumnPhases();
    void InitStaggeredPhases();

    // Wave masks.
    void LightMarkedKeys();
    void AdvanceWaveMasks();
    void ClearWaveMasks();
    static uint8_t MapRingKey(int key);

    // Key press effects (modes 7, 8, 9 and 25); action 1 down, 2 up.
    void DispatchKeyEffect(int key, int action);
    void StartKeyWave(int key, int action);
    void LightPressedKey(int key, int action);
    void StartRipple(int key, int action);
    bool IsNeighbourKeyHeld(int column, int row, int key) const;

    // Working state, for the device and for tests.
    uint8_t& StageCounter() { return m_stage; }
    uint8_t (&WaveMask(int layer))[kKeyMatrixColumns] { return m_waveMasks[layer & 3]; }
    uint8_t KeyState(int key) const { return InKeys(key) ? m_keyState[key] : 0; }
    uint8_t KeyHeld(int key) const { return InKeys(key) ? m_keyHeld[key] : 0; }
    uint8_t KeyPhase(int key) const { return InKeys(key) ? m_keyPhase[key] : 0; }
    CZoneLightEngine& Zones() { return m_zones; }

private:
    static int DefaultRandom();
    static bool InKeys(int key) { return key >= 0 && key < kKeyboardLightKeys; }
    uint8_t RandomColorIndex();
    uint8_t ModeCopy() const { return GetLightCopy().mode; }

    void SetKey(int key, RgbColor color, uint8_t level);
    RgbColor KeyColor(int key, const EffectSettings& s) const;
    void LightKeysWithDecay(int decay, bool alongKeyOrder);
    void MarkKey(int key, bool multiColor);
    void SetColumnKeys(int column, RgbColor color, uint8_t level);
    void SetRowKeys(int row, RgbColor color, uint8_t level);
    using LineSetter = void (CKeyboardLightEngine::*)(int, RgbColor, uint8_t);
    void StepLineWave(int lineCount, LineSetter setLine, int wheelStep, int waveStep);
    void StepPhaseBreathing(uint8_t* phases, uint8_t increment);
    void SetMaskBit(int column, int row);
    uint8_t MaskColumn(int column) const;
    void RippleDown(int column, int row);
    void RippleUp(int key, int column, int row);

    CZoneLightEngine& m_zones;
    RandomSource m_random = DefaultRandom;
    std::atomic<uint16_t> m_lightCopy{0};  // mode | speed << 8
    uint8_t m_stage = 0;
    uint8_t m_waveMasks[kWaveMaskLayers][kKeyMatrixColumns] = {};
    uint8_t m_keyState[kKeyboardLightKeys] = {};
    uint8_t m_keyHeld[kKeyboardLightKeys] = {};
    uint8_t m_keyPhase[kKeyboardLightKeys] = {};
};
