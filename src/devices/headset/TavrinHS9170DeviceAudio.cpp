// The headset's audio operations as the main window reaches them: the audio settings own the work, the
// headset only owns them, so the window never needs to know how the audio is kept.
#include "devices/headset/TavrinHS9170Device.h"

void CTavrinHS9170Device::SelectEqPreset(int preset) { m_audio.SelectEqPreset(preset); }
void CTavrinHS9170Device::SetEqBand(int band) { m_audio.SetEqBand(band); }
void CTavrinHS9170Device::ApplyCustomEq() { m_audio.ApplyCustomEq(); }
int CTavrinHS9170Device::SaveCustomEq() { return m_audio.SaveCustomEq(); }
void CTavrinHS9170Device::DeleteCustomEq() { m_audio.DeleteCustomEq(); }
void CTavrinHS9170Device::ToggleMicIn() { m_audio.ToggleMicIn(); }
void CTavrinHS9170Device::ApplyMicInVolume() { m_audio.ApplyMicInVolume(); }
void CTavrinHS9170Device::ToggleMicMoniter() { m_audio.ToggleMicMoniter(); }
void CTavrinHS9170Device::ApplyMicMoniterVolume() { m_audio.ApplyMicMoniterVolume(); }
void CTavrinHS9170Device::ToggleMagicVoice() { m_audio.ToggleMagicVoice(); }
void CTavrinHS9170Device::SetMagicVoiceType(int type) { m_audio.SetMagicVoiceType(type); }
