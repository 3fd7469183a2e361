#include "devices/headset/TavrinHS9170Device.h"

#include <cwchar>

#include "devices/light/AreaEffects.h"

CTavrinHS9170Device::CTavrinHS9170Device()
    : CTavrinRecordLightDevice(KindUsbHeadset, L"headset events", kWideZoneWave) {
    m_profileData.SetDefaultProfilePath(GetDefaultProfilePath());
}

CTavrinHS9170Device::~CTavrinHS9170Device() {
    StopLightThread();
    CloseEventListeners();
}

LPVOID CTavrinHS9170Device::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, kTavrinHS9170DeviceElement) == 0) return this;
    return CTavrinRecordLightDevice::GetInterface(pstrName);
}

CAreaEffects& CTavrinHS9170Device::RecordAreaEffects() { return AreaEffectsOf<CTavrinHS9170Device>(); }

DuiLib::CControlUI* CreateTavrinHS9170Device() { return new CTavrinHS9170Device(); }
