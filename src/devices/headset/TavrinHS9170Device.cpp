#include "devices/headset/TavrinHS9170Device.h"

#include <cwchar>

#include "devices/light/AreaEffects.h"
#include "devices/light/ZoneWave.h"

CTavrinHS9170Device::CTavrinHS9170Device()
    : CTavrinRecordLightDevice(KindUsbHeadset, L"headset events", kWideZoneWave),
      m_audio(m_profileData, [this] { SaveProfile(); }) {
    m_profileData.SetDefaultProfilePath(GetDefaultProfilePath());
}

// The threads go first: the light thread runs this class's area effects and the listener calls back into
// this class, which must both still exist.
CTavrinHS9170Device::~CTavrinHS9170Device() {
    StopLightThread();
    CloseEventListeners();
}

DuiLib::CControlUI* CreateTavrinHS9170Device() { return new CTavrinHS9170Device(); }

LPVOID CTavrinHS9170Device::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, kTavrinHS9170DeviceElement) == 0) return this;
    return CTavrinRecordLightDevice::GetInterface(pstrName);
}

CAreaEffects& CTavrinHS9170Device::RecordAreaEffects() { return AreaEffectsOf<CTavrinHS9170Device>(); }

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
    RefreshLightPanel();
    m_audio.ShowOnPanels();
}
