// Placeholder bodies; the keyboard's connect, profile and writes land with the keyboard device.
#include "devices/keyboard/TavrinKeyboardDevice.h"

#include <cwchar>

CTavrinKeyboardDevice::CTavrinKeyboardDevice() = default;
CTavrinKeyboardDevice::~CTavrinKeyboardDevice() = default;
LPCTSTR CTavrinKeyboardDevice::GetClass() const { return kTavrinKeyboardDeviceElement; }
LPVOID CTavrinKeyboardDevice::GetInterface(LPCTSTR pstrName) {
    if (pstrName != nullptr && wcscmp(pstrName, kTavrinKeyboardDeviceElement) == 0) return this;
    return CTavrinUSBDevice::GetInterface(pstrName);
}
void CTavrinKeyboardDevice::InitPage() { BindPage(); }
void CTavrinKeyboardDevice::OnDeviceConnected() {}
void CTavrinKeyboardDevice::SyncFromDevice() {}
void CTavrinKeyboardDevice::ReadPowerState() {}
bool CTavrinKeyboardDevice::IsWirelessLinked() { return false; }
int CTavrinKeyboardDevice::LoadProfile() { return 0; }
void CTavrinKeyboardDevice::RefreshPage() {}
void CTavrinKeyboardDevice::ValidateMacroKeys() {}
void CTavrinKeyboardDevice::ResetToDefaultProfile() {}
std::vector<int> CTavrinKeyboardDevice::CollectKeyMacros() { return {}; }
int CTavrinKeyboardDevice::WriteKeyAssignments(const std::vector<KeyAssignment>&) { return 0; }
int CTavrinKeyboardDevice::WriteCurrentKeyAssignments() { return 0; }
int CTavrinKeyboardDevice::WriteMacros(const std::vector<int>&) { return 0; }
int CTavrinKeyboardDevice::WriteDeviceSettings(int, int, int, int, int) { return 0; }
void CTavrinKeyboardDevice::LoadNameLists() {}
void CTavrinKeyboardDevice::ShowFunctionPage(int page) { CTavrinUSBDevice::ShowFunctionPage(page); }
void CTavrinKeyboardDevice::BuildProfilePaths() {}
DuiLib::CDuiString CTavrinKeyboardDevice::GetProfileName() { return {}; }
void CTavrinKeyboardDevice::SaveProfile() {}
void CTavrinKeyboardDevice::SetDeviceIndex(int row) { CTavrinUSBDevice::SetDeviceIndex(row); }
void CTavrinKeyboardDevice::SetLightSettings(LightSettings settings) {
    CTavrinUSBDevice::SetLightSettings(settings);
}
void CTavrinKeyboardDevice::BindPage() {}
void CTavrinKeyboardDevice::InitDevice() {}
void CTavrinKeyboardDevice::BuildKeyMaps() {}
int CTavrinKeyboardDevice::ReadCurrentProfile(int* profile) {
    if (profile) *profile = 0;
    return 0;
}
int CTavrinKeyboardDevice::ReadPowerReport() { return 0; }
void CTavrinKeyboardDevice::SetSystemStages(int, int, int) {}
void CTavrinKeyboardDevice::SetKeyList(const std::vector<KeyAssignment>& keys) { m_keyList = keys; }
void CTavrinKeyboardDevice::SetAlternateKeyList(const std::vector<KeyAssignment>& keys) { m_otherKeyList = keys; }
void CTavrinKeyboardDevice::SetSelectedKeyAssignment(const KeyAssignment&) {}
