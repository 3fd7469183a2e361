#include "devices/headset/TavrinHS9170Device.h"

#include <cwchar>

#include "devices/DeviceNameLists.h"
#include "devices/light/AreaEffects.h"
#include "devices/light/ZoneWave.h"
#include "panels/LightControlUI.h"

namespace {

constexpr wchar_t kListenerName[] = L"headset events";

}  // namespace

CTavrinHS9170Device::CTavrinHS9170Device()
    : CTavrinRecordLightDevice(KindUsbHeadset, kListenerName, kWideZoneWave),
      m_audio(m_profileData, [this] { SaveProfile(); }) {
    m_profileData.SetDefaultProfilePath(GetDefaultProfilePath());
}

// The threads go first: the listener calls back into this class, which must still exist.
CTavrinHS9170Device::~CTavrinHS9170Device() {
    StopLightThread();
    CloseEventListeners();
}

DuiLib::CControlUI* CreateTavrinHS9170Device() { return new CTavrinHS9170Device(); }

LPVOID CTavrinHS9170Device::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, HeadsetPageNames::Interface) == 0) return this;
    return CTavrinRecordLightDevice::GetInterface(pstrName);
}

CAreaEffects& CTavrinHS9170Device::RecordAreaEffects() {
    static CAreaEffects effects;
    return effects;
}

void CTavrinHS9170Device::InitPage() {
    BindPage();
    m_audio.InitAudio(m_ownerWindow);
}

// The record is read before the profile so that writes keep the bytes only the device sets.
void CTavrinHS9170Device::OnDeviceConnected() {
    ReadRecordAtConnect();
    LoadProfile();
    m_audio.ReadAudioState();
    RefreshPage();
    StartLightThread();
}

int CTavrinHS9170Device::LoadProfile() {
    CTavrinRecordLightDevice::LoadProfile();
    m_audio.LoadFromProfile();
    return 1;
}

void CTavrinHS9170Device::RefreshPage() {
    LoadNameLists();
    if (m_lightPanel) m_lightPanel->SetLightSettings(GetLightSettings());
    m_audio.ShowOnPanels();
}

void CTavrinHS9170Device::LoadNameLists() { LoadSharedNameLists(kPadMacroListFile); }
