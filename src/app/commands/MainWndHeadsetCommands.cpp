// The headset's EQ, microphone and voice-effect commands, handed to the headset shown.
#include "app/window/MainWnd.h"

void CMainWnd::OnCustomEqSave() {}
void CMainWnd::OnCustomEqDelete() {}
void CMainWnd::OnCustomEqSelect() {}
void CMainWnd::OnEqPresetOption(int) {}
void CMainWnd::OnEqBandChanged(int) {}
void CMainWnd::OnMagicVoiceOption(int) {}
void CMainWnd::OnMagicVoiceEnable() {}
void CMainWnd::OnMicInOption() {}
void CMainWnd::OnMicMonitorOption() {}
void CMainWnd::OnMicInVolume() {}
void CMainWnd::OnMicMonitorVolume() {}
