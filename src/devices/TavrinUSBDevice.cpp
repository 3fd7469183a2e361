#include "devices/TavrinUSBDevice.h"

#include "ui/UIControlFactory.h"

// The wake event is auto-reset: a change made while the light thread runs a pass is still there for the
// wait that follows it.
CTavrinUSBDevice::CTavrinUSBDevice() : m_lightWake(::CreateEventW(nullptr, FALSE, FALSE, nullptr)) {
    m_engine.SetChangeSignal(m_lightWake.Get());
}

// Device classes stop their light and listener threads in their own destructors, before this runs: the
// light thread calls their passes.
CTavrinUSBDevice::~CTavrinUSBDevice() {
    StopLightThread();
    m_engine.SetChangeSignal(nullptr);
}

LPCTSTR CTavrinUSBDevice::GetClass() const { return DevicePageNames::Class; }

LPVOID CTavrinUSBDevice::GetInterface(LPCTSTR pstrName) {
    return CHorizontalLayoutUI::GetInterface(pstrName);
}

void CTavrinUSBDevice::SetKeyIndexMap(const std::map<int, int>& map) { m_keyIndexMapCopy = map; }

void CTavrinUSBDevice::SetDeviceIndex(int row) { m_deviceClassRow = row; }

void CTavrinUSBDevice::SelectKey(int index) { m_selectedKey = index; }

DuiLib::CControlUI* CreateTavrinUSBDevice() { return new CTavrinUSBDevice(); }

void RegisterTavrinUSBDevice() {
    DuiLib::CControlFactory::GetInstance()->RegistControl(DevicePageNames::FactoryClass,
                                                          CreateTavrinUSBDevice);
}
