#pragma once
// One event-listener thread: it reads a device's consumer collection through one HID object, with no
// time-out, and hands every decoded event code to its owner, on the listener thread. It touches nothing
// else: what a code means is the owner's (DeviceEventCode.h).
//
// Stopping sets the stop event, cancels the read that waits, and joins the thread within its bound; only a
// thread that has not ended by then is terminated. Start and Stop belong to the owner's thread (the UI
// thread), which also opens and closes the HID object, and only while no listener thread runs.
#include <atomic>
#include <functional>

#include "base/WorkerThread.h"
#include "hid/HidDevice.h"

class CDeviceEventListener {
public:
    using OnEvent = std::function<void(uint16_t code)>;
    static constexpr DWORD kStopBoundMs = 500;

    explicit CDeviceEventListener(const wchar_t* name);
    ~CDeviceEventListener();
    CDeviceEventListener(const CDeviceEventListener&) = delete;
    CDeviceEventListener& operator=(const CDeviceEventListener&) = delete;

    // Starts reading device, stopping a running listener first; reads only while isOpen() says the object
    // is open. device must outlive the thread.
    bool Start(CHidDevice& device, std::function<bool()> isOpen, OnEvent onEvent);
    // True when the thread ended by itself or none ran; false when it had to be terminated.
    bool Stop();

    bool IsRunning() const { return m_thread.IsRunning(); }
    // Listener threads started and not yet returned: 1 while one runs, never more. A terminated thread
    // stays counted.
    int RunningBodies() const { return m_bodies.load(); }
    CWorkerThread::Ending LastEnding() const { return m_thread.LastEnding(); }

private:
    CWorkerThread m_thread;
    std::atomic<int> m_bodies{0};
};
