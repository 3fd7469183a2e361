/*
 * Keeps the mouse's working copies of keys, light, DPI stages and system values in step with its
 * profile document. Loading fills the document first and then copies from it into the members; the
 * setters for light, DPI stages and system values write to both sides, and SaveProfile is a
 * separate call. Page refreshes read the members, so they come after a load or a change.
 */
#include "devices/mouse/TavrinMouseDevice.h"

#include "devices/DeviceNameLists.h"
#include "devices/SettingWords.h"
#include "devices/WirelessDeviceState.h"
#include "panels/LightControlUI.h"

CTavrinMouseDevice::CTavrinMouseDevice() {
    m_deviceKind = KindMouse;
    SetListenerKinds(kMouseListenerWired, L"mouse events (cable)", kMouseListenerReceiver,
                     L"mouse events (receiver)");
    m_profileData.SetDefaultProfilePath(GetDefaultProfilePath());
    ClearKeyBuffer();
    m_engine.State().ring[0] = 1;
}

CTavrinMouseDevice::~CTavrinMouseDevice() {
    // The light thread runs this class's overrides and uses its members, so it must end before
    // they are destroyed.
    StopLightThread();
    CloseEventListeners();
}

DuiLib::CControlUI* CreateTavrinMouseDevice() { return new CTavrinMouseDevice(); }

void CTavrinMouseDevice::InitPage() {
    BindPage();
    m_inputInjector.Load();
}

void CTavrinMouseDevice::ReadPowerState() { ReadWirelessPowerReport(*this); }

bool CTavrinMouseDevice::IsWirelessLinked() { return IsReceiverLinked(m_commandChannel); }

void CTavrinMouseDevice::BuildProfilePaths() { BuildProfilePathsOf(m_profileData); }

DuiLib::CDuiString CTavrinMouseDevice::GetProfileName() { return m_profileData.GetProfilePath(); }

void CTavrinMouseDevice::SaveProfile() { m_profileData.SaveProfile(); }

void CTavrinMouseDevice::LoadProfileFrom(const DuiLib::CDuiString& path) {
    m_profileData.LoadProfile(path);
    m_keyList = m_profileData.GetKeyList();
    ApplyLightSettings();
    m_dpiStages = m_profileData.GetDpiStages();
    m_systemStages = m_profileData.GetSystemStages();
}

int CTavrinMouseDevice::LoadProfile() {
    BuildProfilePaths();
    LoadProfileFrom(m_profileData.GetProfilePath());
    return 1;
}

void CTavrinMouseDevice::ResetToDefaultProfile() {
    BuildProfilePaths();
    LoadProfileFrom(GetDefaultProfilePath());
    // Saved only after the load, when the document holds the defaults; the page is redrawn last
    // from the members just filled.
    SaveProfile();
    RefreshPage();
}

void CTavrinMouseDevice::SetDeviceIndex(int row) {
    CTavrinUSBDevice::SetDeviceIndex(row);
    // The base keeps the real row, while the profile document gets index 0 whatever the row.
    m_profileData.SetDeviceIndex(0);
}

void CTavrinMouseDevice::SetLightSettings(LightSettings settings) {
    CTavrinUSBDevice::SetLightSettings(settings);
    m_profileData.SetLightInfo(settings);
}

void CTavrinMouseDevice::LoadNameLists() { LoadSharedNameLists(kMacroListFile); }

void CTavrinMouseDevice::RefreshPage() {
    // The captions read macro and light mode names from these lists, so the lists come first.
    LoadNameLists();
    RefreshKeyCaptions();
    if (m_lightPanel) m_lightPanel->SetLightSettings(GetLightSettings());
    ShowDpiAndSystemValues();
}

void CTavrinMouseDevice::SetActiveDpiStage(int stage) {
    // A stage outside 0-4 is dropped and the stored one stays.
    if (stage < 0 || stage >= kMouseDpiStageCount) return;
    m_profileData.SetStageActive(stage);
}

void CTavrinMouseDevice::SetDpiStages(const std::vector<DpiStage>& stages) {
    m_dpiStages = stages;
    m_profileData.SetDpiStages(stages);
}

void CTavrinMouseDevice::SetSystemStages(int word0, int word1, int word2, int word3) {
    MouseSystemStages stages;
    // With word0 = 0x000A01F4 the double click time is 0x01F4 (500) and the mouse speed 0x000A
    // (10). The high half of word3 is not used.
    stages.DoubleClickTime = LowHalf(word0);
    stages.MouseSpeed = HighHalf(word0);
    stages.PointerPrecision = LowHalf(word1);
    stages.ScrollPage = HighHalf(word1);
    stages.WheelLines = LowHalf(word2);
    stages.PollingRate = HighHalf(word2);
    stages.FwSetting = LowHalf(word3);
    m_systemStages = stages;
    m_profileData.SetSystemStages(stages);
}

std::vector<int> CTavrinMouseDevice::CollectKeyMacros() {
    return CollectButtonMacros(m_keyList, m_keyIndexMap, MacroCount(), kNoDeviceKey);
}

void CTavrinMouseDevice::ValidateMacroKeys() {
    LoadNameLists();
    // Works on a copy, so m_keyList and the captions change only when some key was reset.
    std::vector<KeyAssignment> keys = m_keyList;
    if (!ResetMissingMacroKeys(keys)) return;
    SetKeyList(keys);
    RefreshKeyCaptions();
}
