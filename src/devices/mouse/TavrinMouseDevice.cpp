#include "devices/mouse/TavrinMouseDevice.h"

#include "base/NameHelpers.h"
#include "devices/DeviceNameLists.h"
#include "devices/WirelessDeviceState.h"
#include "macro/MacroFiles.h"
#include "panels/LightControlUI.h"
#include "profile/ProfileFileName.h"

namespace {

constexpr wchar_t kLightConfigExtension[] = L".config";

// A file in the user data folder named by a title from a user file: plain titles only.
DuiLib::CDuiString UserFilePath(const DuiLib::CDuiString& folder, const DuiLib::CDuiString& title,
                                const wchar_t* extension) {
    if (folder.IsEmpty() || !IsPlainId(title.str())) return DuiLib::CDuiString();
    return folder + title + extension;
}

uint16_t LowHalf(int word) { return static_cast<uint16_t>(static_cast<uint32_t>(word) & 0xFFFF); }
uint16_t HighHalf(int word) { return static_cast<uint16_t>(static_cast<uint32_t>(word) >> 16); }

}  // namespace

CTavrinMouseDevice::CTavrinMouseDevice() {
    m_deviceKind = KindMouse;
    m_profileData.SetDefaultProfilePath(GetDefaultProfilePath());
    ClearKeyBuffer();
    m_engine.State().ring[0] = 1;
}

CTavrinMouseDevice::~CTavrinMouseDevice() {
    StopLightThread();
    CloseEventListener(kMouseListenerWired);
    CloseEventListener(kMouseListenerReceiver);
}

DuiLib::CControlUI* CreateTavrinMouseDevice() { return new CTavrinMouseDevice(); }

void CTavrinMouseDevice::InitPage() {
    BindPage();
    m_inputInjector.Load();
}

void CTavrinMouseDevice::ReadPowerState() { ReadWirelessPowerReport(*this); }

bool CTavrinMouseDevice::IsWirelessLinked() { return IsReceiverLinked(m_commandChannel); }

void CTavrinMouseDevice::BuildProfilePaths() {
    const DuiLib::CDuiString folder = GetUserDataFolder();
    // The model name arrives after construction; the default profile follows it.
    m_profileData.SetDefaultProfilePath(GetDefaultProfilePath());
    // The profile list's own rule for ids; an id it cannot use leaves no earlier profile's file in use.
    const DuiLib::CDuiString profile =
        folder.IsEmpty() ? DuiLib::CDuiString() : ProfileFilePath(folder, m_profileName);
    if (profile.IsEmpty()) {
        m_profileData.ClearProfilePath();
    } else {
        m_profileData.SetProfilePath(profile);
    }
    m_profileData.SetLightConfigPath(UserFilePath(folder, m_lightConfigName, kLightConfigExtension));
}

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
    SaveProfile();
    RefreshPage();
}

void CTavrinMouseDevice::SetDeviceIndex(int row) {
    CTavrinUSBDevice::SetDeviceIndex(row);
    m_profileData.SetDeviceIndex(0);
}

void CTavrinMouseDevice::SetLightSettings(LightSettings settings) {
    CTavrinUSBDevice::SetLightSettings(settings);
    m_profileData.SetLightInfo(settings);
}

void CTavrinMouseDevice::LoadNameLists() { LoadSharedNameLists(kMacroListFile); }

void CTavrinMouseDevice::RefreshPage() {
    LoadNameLists();
    RefreshKeyCaptions();
    if (m_lightPanel) m_lightPanel->SetLightSettings(GetLightSettings());
    ShowDpiAndSystemValues();
}

void CTavrinMouseDevice::SetKeyList(const std::vector<KeyAssignment>& keys) {
    m_keyList = keys;
    m_profileData.SetKeyList(keys);
}

void CTavrinMouseDevice::SetSelectedKeyAssignment(const KeyAssignment& assignment) {
    if (m_selectedKey < 0 || m_selectedKey >= static_cast<int>(m_keyList.size())) return;
    m_keyList[static_cast<size_t>(m_selectedKey)] = assignment;
    m_profileData.SetKeyList(m_keyList);
}

void CTavrinMouseDevice::SetAlternateKeyList(const std::vector<KeyAssignment>& keys) {
    m_otherKeyList = keys;
    m_profileData.SetOtherKeyList(keys);
}

void CTavrinMouseDevice::SetActiveDpiStage(int stage) {
    if (stage < 0 || stage >= kMouseDpiStageCount) return;
    m_profileData.SetStageActive(stage);
}

void CTavrinMouseDevice::SetDpiStages(const std::vector<DpiStage>& stages) {
    m_dpiStages = stages;
    m_profileData.SetDpiStages(stages);
}

void CTavrinMouseDevice::SetSystemStages(int word0, int word1, int word2, int word3) {
    MouseSystemStages stages;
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

int CTavrinMouseDevice::MacroCount() const {
    std::vector<MacroListEntry> list;
    CMacroFolder(GetUserDataFolder().str()).LoadList(list);
    return static_cast<int>(list.size());
}

std::vector<int> CTavrinMouseDevice::CollectKeyMacros() {
    return CollectButtonMacros(m_keyList, m_keyIndexMap, MacroCount());
}

void CTavrinMouseDevice::ValidateMacroKeys() {
    LoadNameLists();
    // An unreadable list tells nothing about which macros exist: the keys keep theirs until it reads again.
    std::vector<MacroListEntry> list;
    if (CMacroFolder(GetUserDataFolder().str()).LoadList(list) == MacroListStatus::Unreadable) return;
    const size_t macroCount = list.size();
    std::vector<KeyAssignment> keys = m_keyList;
    bool changed = false;
    for (KeyAssignment& key : keys) {
        if (!IsMacroKey(key.Current) || key.Current.Param1 < macroCount) continue;
        key.Current = key.Default;
        changed = true;
    }
    if (!changed) return;
    SetKeyList(keys);
    RefreshKeyCaptions();
}
