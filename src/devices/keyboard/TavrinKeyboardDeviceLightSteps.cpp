// The keyboard light engine's operations under the device's names, for the code that holds the device.
#include "devices/keyboard/TavrinKeyboardDevice.h"

// ChangeLightMode runs this reset on the engine first, then loads the custom colours if needed and
// seeds the new mode. Code that changes modes by hand should keep that order, or the reset comes
// after the seed.
void CTavrinKeyboardDevice::ResetEffectState() { m_keyboardLight.ResetEffectState(); }
void CTavrinKeyboardDevice::LightMarkedKeys() { m_keyboardLight.LightMarkedKeys(); }
void CTavrinKeyboardDevice::AdvanceWaveMasks() { m_keyboardLight.AdvanceWaveMasks(); }
void CTavrinKeyboardDevice::ClearWaveMasks() { m_keyboardLight.ClearWaveMasks(); }
// The step calls act on the same engine object that RunLightModeStep drives from the light thread,
// and no lock is taken here.
void CTavrinKeyboardDevice::StepColumnWave() { m_keyboardLight.StepColumnWave(); }
void CTavrinKeyboardDevice::StepRowWave() { m_keyboardLight.StepRowWave(); }
void CTavrinKeyboardDevice::StepKeyOrderWave() { m_keyboardLight.StepKeyOrderWave(); }
void CTavrinKeyboardDevice::StepRunningKey() { m_keyboardLight.StepRunningKey(); }
void CTavrinKeyboardDevice::InitStaggeredPhases() { m_keyboardLight.InitStaggeredPhases(); }
void CTavrinKeyboardDevice::StepStaggeredBreathing() { m_keyboardLight.StepStaggeredBreathing(); }
void CTavrinKeyboardDevice::StepRandomSparkle() { m_keyboardLight.StepRandomSparkle(); }
void CTavrinKeyboardDevice::InitColumnPhases() { m_keyboardLight.InitColumnPhases(); }
void CTavrinKeyboardDevice::StepKeyBreathing() { m_keyboardLight.StepKeyBreathing(); }
void CTavrinKeyboardDevice::StepRingWave() { m_keyboardLight.StepRingWave(); }
void CTavrinKeyboardDevice::StepSmoothColumnWave() { m_keyboardLight.StepSmoothColumnWave(); }
void CTavrinKeyboardDevice::SeedEdgeWave() { m_keyboardLight.SeedEdgeWave(); }
void CTavrinKeyboardDevice::StepEdgeWave() { m_keyboardLight.StepEdgeWave(); }
void CTavrinKeyboardDevice::ShowPresetColor() { m_keyboardLight.ShowPresetColor(); }
void CTavrinKeyboardDevice::StepKeyWave() { m_keyboardLight.StepKeyWave(); }
// ApplyLightSettings restarts the sweep whenever it applies this mode, because ChangeLightMode
// resets effects only when the mode differs.
void CTavrinKeyboardDevice::StepKeySweep() { m_keyboardLight.StepKeySweep(); }
void CTavrinKeyboardDevice::StepReactiveFade() { m_keyboardLight.StepReactiveFade(); }
void CTavrinKeyboardDevice::SeedKeyColors() { m_keyboardLight.SeedKeyColors(); }
void CTavrinKeyboardDevice::StepKeyColorCycle() { m_keyboardLight.StepKeyColorCycle(); }
void CTavrinKeyboardDevice::SeedCentreWave() { m_keyboardLight.SeedCentreWave(); }
void CTavrinKeyboardDevice::StepCentreWave() { m_keyboardLight.StepCentreWave(); }
void CTavrinKeyboardDevice::StepDemoSequence() { m_keyboardLight.StepDemoSequence(); }
void CTavrinKeyboardDevice::StepKeyFlash() { m_keyboardLight.StepKeyFlash(); }

// This is a static call, so it needs no engine object and does not go through m_keyboardLight.
uint8_t CTavrinKeyboardDevice::MapRingKey(int key) { return CKeyboardLightEngine::MapRingKey(key); }

// The key is a key index, not a key code. OnKeyEvent does that translation and lets through only
// actions 1 and 2; a direct call gets neither.
void CTavrinKeyboardDevice::StartKeyWave(int key, int action) { m_keyboardLight.StartKeyWave(key, action); }

void CTavrinKeyboardDevice::LightPressedKey(int key, int action) {
    m_keyboardLight.LightPressedKey(key, action);
}

void CTavrinKeyboardDevice::StartRipple(int key, int action) { m_keyboardLight.StartRipple(key, action); }

// All three arguments are plain ints, so swapping column and row would still compile; keep the
// engine's order.
bool CTavrinKeyboardDevice::IsNeighbourKeyHeld(int column, int row, int key) {
    return m_keyboardLight.IsNeighbourKeyHeld(column, row, key);
}
