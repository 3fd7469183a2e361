#pragma once
// A simulated device that speaks the vendor protocol: SimFirmware behind one or two simulated HID
// collections (its own wired interface and the receiver's), with replies sent at once, late (a fault)
// or paced like a USB full-speed device (benchmarks).
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "sim/SimCollection.h"
#include "sim/SimFirmware.h"
#include "sim/SimWireClock.h"

namespace sim {

class SimVendorDevice {
public:
    SimVendorDevice();
    ~SimVendorDevice();  // detaches from its collections, then ends the delivery thread
    SimVendorDevice(const SimVendorDevice&) = delete;
    SimVendorDevice& operator=(const SimVendorDevice&) = delete;

    // Installs the collection's output handler (removed again by the destructor).
    void Attach(const std::shared_ptr<SimCollection>& collection, SimPort port);

    // Output reports that are not vendor frames (a kind's own reports on the same collection): the
    // handler sees every report first, on the thread that delivers it, and returns true for those it
    // takes; the firmware never sees them. Set before the program opens the collection.
    using SideReportHandler = std::function<bool(const uint8_t* bytes, size_t length)>;
    void SetSideReportHandler(SideReportHandler handler);

    // Arms a fault on the firmware; write faults reach the collection as soon as they are due.
    void ArmFault(const SimFirmwareFault& fault);
    // One report per 1 ms interval in each direction. Off by default, so tests do not wait on a wire.
    void SetPaced(bool paced);

    // Replies (and unplugs) still waiting for their time.
    size_t PendingCount() const;
    bool WaitUntilDelivered(DWORD timeoutMs) const;

    SimFirmware firmware;

private:
    using Clock = std::chrono::steady_clock;
    struct Pending {
        Clock::time_point due;
        SimCollection* target;
        bool unplug;
        HidReportFrame frame;
    };

    void OnOutputReport(SimCollection& collection, SimPort port, const uint8_t* bytes, size_t length);
    void ArmDueWriteFaults();
    void Schedule(const Pending& item);
    static void WaitUntil(Clock::time_point due);
    void DeliveryLoop();
    void Deliver(const Pending& item);
    SimCollection* CollectionOf(SimPort port) const;

    // The test's thread, at Attach, before any report arrives.
    std::shared_ptr<SimCollection> m_wired;
    std::shared_ptr<SimCollection> m_receiver;
    // Set by the test's thread before any report arrives, then only called.
    SideReportHandler m_sideReports;
    // The thread running the collection's output handler.
    SimWireClock m_wire;
    // The test's thread under m_lock.
    bool m_paced = false;

    mutable std::mutex m_lock;
    mutable std::condition_variable m_changed;
    // Filled by the output handler's thread, emptied by the delivery thread; both under m_lock.
    std::deque<Pending> m_pending;  // ordered by due time
    bool m_delivering = false;      // the delivery thread under m_lock
    bool m_stop = false;            // the destructor under m_lock
    std::thread m_thread;
};

}  // namespace sim
