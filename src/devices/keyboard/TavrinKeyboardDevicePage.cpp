// Placeholder bodies; the key captions and system settings land with the keyboard page.
#include "devices/keyboard/TavrinKeyboardDevice.h"

void CTavrinKeyboardDevice::RefreshKeyCaptions() {}
void CTavrinKeyboardDevice::SelectKey(int position) { CTavrinUSBDevice::SelectKey(position); }
void CTavrinKeyboardDevice::SetKeyCaptions(int, const DuiLib::CDuiString&) {}
void CTavrinKeyboardDevice::SetPollingRateOption(int) {}
void CTavrinKeyboardDevice::SetWinFlagOption(int) {}
void CTavrinKeyboardDevice::SetWFlagOption(int) {}
void CTavrinKeyboardDevice::SetKey6FlagOption(int) {}
bool CTavrinKeyboardDevice::GetWinFlagOption() { return false; }
bool CTavrinKeyboardDevice::GetWFlagOption() { return false; }
bool CTavrinKeyboardDevice::GetKey6FlagOption() { return false; }
void CTavrinKeyboardDevice::SetRepeatRate(int) {}
int CTavrinKeyboardDevice::GetRepeatRate() { return 0; }
void CTavrinKeyboardDevice::SetRepeatDelayOption(int) {}
void CTavrinKeyboardDevice::UpdateRepeatDelayLabel(int) {}
void CTavrinKeyboardDevice::ClearRepeatTestBox() {}
void CTavrinKeyboardDevice::InitRepeatTestBoxTip() {}
