#include "devices/pad/TavrinMousePadDevice.h"

#include <cwchar>

#include "devices/light/AreaEffects.h"

CTavrinMousePadDevice::CTavrinMousePadDevice()
    : CTavrinRecordLightDevice(KindMousePad, L"pad events", kNarrowZoneWave) {
    m_profileData.SetDefaultProfilePath(GetDefaultProfilePath());
}

// The light thread runs this class's area effects: it stops before they go.
CTavrinMousePadDevice::~CTavrinMousePadDevice() {
    StopLightThread();
    CloseEventListeners();
}

LPVOID CTavrinMousePadDevice::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, kTavrinMousePadDeviceElement) == 0) return this;
    return CTavrinRecordLightDevice::GetInterface(pstrName);
}

CAreaEffects& CTavrinMousePadDevice::RecordAreaEffects() { return AreaEffectsOf<CTavrinMousePadDevice>(); }

// The record is read before the profile loads, so the first write keeps what the pad holds.
void CTavrinMousePadDevice::OnDeviceConnected() {
    InitDevice();
    ReadRecordAtConnect();
    LoadProfile();
    RefreshPage();
    StartLightThread();
}

DuiLib::CControlUI* CreateTavrinMousePadDevice() { return new CTavrinMousePadDevice(); }
