// The keyboard's profile document, its paths and key lists.
#include "devices/keyboard/TavrinKeyboardDevice.h"

#include <cwchar>

#include "controls/DeviceKeyButtonUI.h"
#include "devices/DeviceNameLists.h"
#include "devices/SettingWords.h"
#include "devices/WirelessDeviceState.h"
#include "devices/keyboard/KeyboardPageNames.h"
#include "panels/LightControlUI.h"

CTavrinKeyboardDevice::CTavrinKeyboardDevice() {
    m_deviceKind = KindKeyboard;
    // One object listens for both kinds, so the same page serves the cable and the receiver.
    SetListenerKinds(KindKeyboard, L"keyboard events (cable)", KindKeyboardReceiver,
                     L"keyboard events (receiver)");
    m_profileData.SetDefaultProfilePath(GetDefaultProfilePath());
}

// The light thread and the listeners use this object's members, so both are ended here, before the
// members are destroyed.
CTavrinKeyboardDevice::~CTavrinKeyboardDevice() {
    StopLightThread();
    CloseEventListeners();
}

DuiLib::CControlUI* CreateTavrinKeyboardDevice() { return new CTavrinKeyboardDevice(); }

LPCTSTR CTavrinKeyboardDevice::GetClass() const { return kTavrinKeyboardDeviceElement; }

LPVOID CTavrinKeyboardDevice::GetInterface(LPCTSTR pstrName) {
    if (pstrName != nullptr && wcscmp(pstrName, kTavrinKeyboardDeviceElement) == 0) return this;
    return CTavrinUSBDevice::GetInterface(pstrName);
}

void CTavrinKeyboardDevice::InitPage() { BindPage(); }

void CTavrinKeyboardDevice::ReadPowerState() { ReadPowerReport(); }

int CTavrinKeyboardDevice::ReadPowerReport() { return static_cast<int>(ReadWirelessPowerReport(*this)); }

bool CTavrinKeyboardDevice::IsWirelessLinked() { return IsReceiverLinked(m_commandChannel); }

void CTavrinKeyboardDevice::BuildProfilePaths() { BuildProfilePathsOf(m_profileData); }

DuiLib::CDuiString CTavrinKeyboardDevice::GetProfileName() { return m_profileData.GetProfilePath(); }

void CTavrinKeyboardDevice::SaveProfile() { m_profileData.SaveProfile(); }

// Takes the key list and system stages from the loaded document into the device's own copies. The
// page is not redrawn here; OnDeviceConnected and ResetToDefaultProfile call RefreshPage
// afterwards.
void CTavrinKeyboardDevice::LoadProfileFrom(const DuiLib::CDuiString& path) {
    m_profileData.LoadProfile(path);
    m_keyList = m_profileData.GetKeyList();
    ApplyLightSettings();
    m_systemStages = m_profileData.GetSystemStages();
}

int CTavrinKeyboardDevice::LoadProfile() {
    BuildProfilePaths();
    LoadProfileFrom(m_profileData.GetProfilePath());
    return 1;
}

// The defaults must be loaded before the save, so that the saved document holds them, and the page
// is refreshed last to show them.
void CTavrinKeyboardDevice::ResetToDefaultProfile() {
    BuildProfilePaths();
    LoadProfileFrom(GetDefaultProfilePath());
    SaveProfile();
    RefreshPage();
}

void CTavrinKeyboardDevice::SetDeviceIndex(int row) {
    CTavrinUSBDevice::SetDeviceIndex(row);
    // The document stays at index 0 whatever row the base class is given.
    m_profileData.SetDeviceIndex(0);
}

// The settings live both in the base class and in the profile document; setting one alone would
// let them drift apart.
void CTavrinKeyboardDevice::SetLightSettings(LightSettings settings) {
    CTavrinUSBDevice::SetLightSettings(settings);
    m_profileData.SetLightInfo(settings);
}

void CTavrinKeyboardDevice::LoadNameLists() { LoadSharedNameLists(kMacroListFile); }

// Fills the page from the values held in memory and does not ask the keyboard for its profile;
// SyncFromDevice calls ReadCurrentProfile first for that. Any nonzero flag shows as on.
void CTavrinKeyboardDevice::RefreshPage() {
    LoadNameLists();
    RefreshKeyCaptions();
    if (m_lightPanel) m_lightPanel->SetLightSettings(GetLightSettings());
    const KeyboardSystemStages& s = m_systemStages;
    SetWinFlagOption(s.WinFlag != 0);
    SetWFlagOption(s.WFlag != 0);
    SetKey6FlagOption(s.Key6Flag != 0);
    SetRepeatRate(s.Repeat);
    SetRepeatDelayOption(s.RepeatDelay);
    ClearRepeatTestBox();
    InitRepeatTestBoxTip();
    SetPollingRateOption(s.PollingRate);
}

// The Fn key cannot be given another function: its button is off on the key page.
void CTavrinKeyboardDevice::ShowFunctionPage(int page) {
    CTavrinUSBDevice::ShowFunctionPage(page);
    CDeviceKeyButtonUI* fn = GetKeyButton(kKeyboardFnKey);
    if (!fn) return;
    // Pages other than these two leave the button as it was.
    if (page == FunctionPageLight) fn->SetEnabled(true);
    if (page == FunctionPageKeys) fn->SetEnabled(false);
}

// Each word carries two stages, the first in its low half: a word0 of 0x00020005 means Repeat 5
// and RepeatDelay 2. The whole set is replaced, so the caller must also pass the values that did
// not change.
void CTavrinKeyboardDevice::SetSystemStages(int word0, int word1, int word2) {
    KeyboardSystemStages stages;
    stages.Repeat = LowHalf(word0);
    stages.RepeatDelay = HighHalf(word0);
    stages.Key6Flag = LowHalf(word1);
    stages.PollingRate = HighHalf(word1);
    stages.WFlag = LowHalf(word2);
    stages.WinFlag = HighHalf(word2);
    m_systemStages = stages;
    m_profileData.SetSystemStages(stages);
}

void CTavrinKeyboardDevice::ValidateMacroKeys() {
    LoadNameLists();
    // The check edits a copy, and the device's list is replaced only when something was reset.
    std::vector<KeyAssignment> keys = m_keyList;
    if (!ResetMissingMacroKeys(keys)) return;
    SetKeyList(keys);
    LoadNameLists();
    RefreshKeyCaptions();
}

std::vector<int> CTavrinKeyboardDevice::CollectKeyMacros() {
    // kKeyboardNoKey is the mark BuildKeyMaps leaves for page keys that have no match in the
    // device's key table.
    return CollectButtonMacros(m_keyList, m_keyIndexMap, MacroCount(), kKeyboardNoKey);
}
