#pragma once
// A device's event hand-off as the UI thread would receive it, recorded from the listener thread.
#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "devices/DeviceEventCode.h"

namespace testsupport {

class HandOffRecorder {
public:
    DeviceEventHandOff HandOff() {
        return [this](DeviceEventRequest request) {
            std::lock_guard<std::mutex> guard(m_lock);
            m_requests.push_back(request);
            m_added.notify_all();
        };
    }
    bool WaitFor(size_t count, DWORD ms) {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_added.wait_for(lock, std::chrono::milliseconds(ms),
                                [&] { return m_requests.size() >= count; });
    }
    // What came so far, kept.
    std::vector<DeviceEventRequest> Taken() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_requests;
    }
    // What came so far, emptied.
    std::vector<DeviceEventRequest> Take() {
        std::lock_guard<std::mutex> guard(m_lock);
        std::vector<DeviceEventRequest> taken;
        taken.swap(m_requests);
        return taken;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_added;
    std::vector<DeviceEventRequest> m_requests;
};

}  // namespace testsupport
