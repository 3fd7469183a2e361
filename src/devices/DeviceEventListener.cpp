#include "devices/DeviceEventListener.h"

#include <string>
#include <utility>

#include "base/DebugOutput.h"
#include "devices/DeviceEventCode.h"

CDeviceEventListener::CDeviceEventListener(const wchar_t* name) : m_thread(name) {}

CDeviceEventListener::~CDeviceEventListener() { Stop(); }

bool CDeviceEventListener::Start(CHidDevice& device, std::function<bool()> isOpen, OnEvent onEvent) {
    Stop();
    CHidDevice* object = &device;
    // The stop event is looked at between reads; a read in progress is ended by Stop's cancel.
    auto body = [this, object, isOpen = std::move(isOpen), onEvent = std::move(onEvent)](HANDLE stop) {
        while (::WaitForSingleObject(stop, 1) != WAIT_OBJECT_0) {
            if (!isOpen()) continue;
            uint16_t code = 0;
            if (ReadDeviceEventCode(*object, code)) onEvent(code);
        }
        DebugOutput(L"event listener: stop event set, leaving");
        --m_bodies;
    };
    // Counted from here, so the count is right as soon as Start returns.
    ++m_bodies;
    if (m_thread.Start(std::move(body), [object] { CancelDeviceRead(*object); })) return true;
    --m_bodies;
    return false;
}

bool CDeviceEventListener::Stop() { return m_thread.Stop(kStopBoundMs); }
