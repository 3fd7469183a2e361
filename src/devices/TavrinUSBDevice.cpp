#include "devices/TavrinUSBDevice.h"

#include "ui/UIControlFactory.h"

CTavrinUSBDevice::CTavrinUSBDevice() = default;

// Device classes stop their light and listener threads in their own destructors, before this runs.
CTavrinUSBDevice::~CTavrinUSBDevice() = default;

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
