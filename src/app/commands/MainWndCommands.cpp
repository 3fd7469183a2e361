// The command handlers the dispatch names whose work comes with the profile, key, macro, light, shoot and
// headset commands, the skin chooser and the window's placement. Until then each does nothing.
#include "app/window/MainWnd.h"

void CMainWnd::OnLightPresetColor(int) {}
void CMainWnd::OnLightSyncAll() {}
void CMainWnd::OnLightDirectionCheck(int) {}
void CMainWnd::OnLightMultiColorCheck() {}
void CMainWnd::OnLightBrightnessChanged() {}
void CMainWnd::OnLightSpeedChanged() {}
void CMainWnd::OnLightModeSelect() {}
void CMainWnd::OnZZCCModeSelect() {}
void CMainWnd::OnLightRedEdited() {}
void CMainWnd::OnLightGreenEdited() {}
void CMainWnd::OnLightBlueEdited() {}
void CMainWnd::OnLightPaletteColor() {}
void CMainWnd::OnShootSave() {}
void CMainWnd::OnShootReset() {}
void CMainWnd::OnShootImport() {}
void CMainWnd::OnShootExport() {}
void CMainWnd::OnShootBulletStep(int) {}
void CMainWnd::OnShootGunOption(int) {}
void CMainWnd::OnShootBulletOption(int) {}
void CMainWnd::OnShootXDirectionCheck() {}
void CMainWnd::OnShootYDirectionCheck() {}
void CMainWnd::OnShootBulletEdited() {}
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
void CMainWnd::ShowSkinChooser() {}
