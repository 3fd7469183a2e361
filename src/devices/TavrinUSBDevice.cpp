#include "devices/TavrinUSBDevice.h"

#include <cwchar>
#include <utility>

#include "ui/UIControlFactory.h"

// The wake event is auto-reset: a change made while the light thread runs a pass is still there for the
// wait that follows it.
CTavrinUSBDevice::CTavrinUSBDevice() : m_lightWake(::CreateEventW(nullptr, FALSE, FALSE, nullptr)) {
    m_engine.SetChangeSignal(m_lightWake.Get());
    // A light thread whose channel was closed waits for it to open again.
    m_commandChannel.SetOpenSignal(m_lightWake.Get());
}

// Device classes stop their light and listener threads in their own destructors, before this runs: the
// light thread calls their passes.
CTavrinUSBDevice::~CTavrinUSBDevice() {
    StopLightThread();
    m_engine.SetChangeSignal(nullptr);
}

LPCTSTR CTavrinUSBDevice::GetClass() const { return DevicePageNames::Class; }

// Every device class answers the base's name: the page builder finds the device at a page's root by it.
LPVOID CTavrinUSBDevice::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, DevicePageNames::Class) == 0) return this;
    return CHorizontalLayoutUI::GetInterface(pstrName);
}

void CTavrinUSBDevice::SetKeyIndexMap(const std::map<int, int>& map) { m_keyIndexMapCopy = map; }

void CTavrinUSBDevice::SetDeviceIndex(int row) { m_deviceClassRow = row; }

void CTavrinUSBDevice::SelectKey(int index) { m_selectedKey = index; }

bool CTavrinUSBDevice::ReopenEventListener(const wchar_t* path, int kind) {
    CloseEventListener(kind);
    return OpenEventListener(path, kind);
}

void CTavrinUSBDevice::SetEventHandOff(DeviceEventHandOff handOff) {
    std::lock_guard<std::mutex> guard(m_handOffLock);
    m_handOff = std::move(handOff);
}

// Called outside the lock: the hand-off posts to the UI thread, which may be setting a new one.
void CTavrinUSBDevice::HandOff(DeviceEventRequest request) {
    DeviceEventHandOff handOff;
    {
        std::lock_guard<std::mutex> guard(m_handOffLock);
        handOff = m_handOff;
    }
    if (handOff) handOff(request);
}

DuiLib::CControlUI* CreateTavrinUSBDevice() { return new CTavrinUSBDevice(); }

void RegisterTavrinUSBDevice() {
    DuiLib::CControlFactory::GetInstance()->RegistControl(DevicePageNames::FactoryClass,
                                                          CreateTavrinUSBDevice);
}
