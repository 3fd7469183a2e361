/*
 * Passes output reports from the attached collections to the firmware and sends its answers back
 * as input reports. Immediate and paced replies leave on the thread that brought the report, while
 * delayed replies and unplugs go through a queue ordered by due time, which a delivery thread
 * empties. m_lock guards the queue and its flags but is released while an item is delivered.
 * m_changed signals both new work and finished deliveries.
 */
#include "sim/SimVendorDevice.h"

#include <algorithm>
#include <utility>

namespace sim {

namespace {

// The delivery thread sleeps until this close to a reply's time, then spins, so paced replies keep to
// their 1 ms intervals.
constexpr std::chrono::microseconds kSpinWindow{2000};

}  // namespace

// The thread uses the lock, the condition and the queue at once, so m_thread must stay the last
// member declared.
SimVendorDevice::SimVendorDevice() : m_thread([this] { DeliveryLoop(); }) {}

SimVendorDevice::~SimVendorDevice() {
    // Handlers go first so that no further report can queue work. Items still queued when the loop
    // sees m_stop are dropped.
    if (m_wired) m_wired->SetOutputHandler(nullptr);
    if (m_receiver) m_receiver->SetOutputHandler(nullptr);
    {
        // Setting the flag under the lock keeps the loop from missing the wake-up between its
        // check of m_stop and its wait.
        std::lock_guard<std::mutex> hold(m_lock);
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void SimVendorDevice::Attach(const std::shared_ptr<SimCollection>& collection, SimPort port) {
    (port == SimPort::Receiver ? m_receiver : m_wired) = collection;
    collection->SetOutputHandler([this, port](SimCollection& from, const uint8_t* bytes, size_t length) {
        OnOutputReport(from, port, bytes, length);
    });
    // Picks up write faults that were already due before this collection was attached.
    ArmDueWriteFaults();
}

SimCollection* SimVendorDevice::CollectionOf(SimPort port) const {
    return (port == SimPort::Receiver ? m_receiver : m_wired).get();
}

void SimVendorDevice::ArmFault(const SimFirmwareFault& fault) {
    firmware.ArmFault(fault);
    ArmDueWriteFaults();
}

void SimVendorDevice::ArmDueWriteFaults() {
    for (const SimWriteFaultDue& due : firmware.TakeDueWriteFaults()) {
        // A fault for a port without a collection is skipped.
        if (SimCollection* target = CollectionOf(due.port)) target->FailWrites(due.count);
    }
}

void SimVendorDevice::SetPaced(bool paced) {
    std::lock_guard<std::mutex> hold(m_lock);
    m_paced = paced;
}

void SimVendorDevice::SetSideReportHandler(SideReportHandler handler) { m_sideReports = std::move(handler); }

void SimVendorDevice::OnOutputReport(SimCollection& collection, SimPort port, const uint8_t* bytes,
                                     size_t length) {
    if (m_sideReports && m_sideReports(bytes, length)) return;
    // Taken before the firmware runs, so its processing time does not add to the delay or the
    // pacing.
    const Clock::time_point arrival = Clock::now();
    const SimFirmwareAction action = firmware.Receive(port, bytes, length);
    // Before the reply goes out: the host writes its next frame only after reading it.
    ArmDueWriteFaults();
    bool paced;
    {
        // The flag is copied so that the lock is not held during the paced wait below.
        std::lock_guard<std::mutex> hold(m_lock);
        paced = m_paced;
    }
    if (action.unplug) {
        // Due at once, but carried out by the delivery thread, so the collection is not unplugged
        // from inside its own output handler.
        Schedule({arrival, &collection, true, {}});
        return;
    }
    if (!action.reply) return;
    if (action.delayMs > 0) {
        // A delayed reply is timed by its delay alone and takes no interval on the wire clock,
        // even when pacing is on.
        Schedule({arrival + std::chrono::milliseconds(action.delayMs), &collection, false, action.frame});
        return;
    }
    // A paced reply waits here, on the simulator's thread, rather than on the delivery thread: handing
    // it over costs a thread switch, which under Wine is a good part of the 1 ms interval.
    if (paced) WaitUntil(m_wire.ReplyTime(arrival));
    collection.SendInputReport(action.frame.bytes, HID_FRAME_SIZE);
}

void SimVendorDevice::WaitUntil(Clock::time_point due) {
    while (Clock::now() < due) std::this_thread::yield();
}

void SimVendorDevice::Schedule(const Pending& item) {
    {
        std::lock_guard<std::mutex> hold(m_lock);
        // upper_bound places an item behind those with the same due time, so equal times keep
        // their order of arrival.
        auto at = std::upper_bound(m_pending.begin(), m_pending.end(), item.due,
                                   [](Clock::time_point due, const Pending& p) { return due < p.due; });
        m_pending.insert(at, item);
    }
    // The new item may be due before the one the delivery thread is sleeping for, so it must look
    // at the front again.
    m_changed.notify_all();
}

// Must be called without m_lock, since the collection may call back into code that takes it.
void SimVendorDevice::Deliver(const Pending& item) {
    if (item.unplug) {
        item.target->Unplug();
    } else {
        item.target->SendInputReport(item.frame.bytes, HID_FRAME_SIZE);
    }
}

void SimVendorDevice::DeliveryLoop() {
    std::unique_lock<std::mutex> lock(m_lock);
    while (!m_stop) {
        if (m_pending.empty()) {
            m_changed.wait(lock);
            continue;
        }
        const Clock::time_point due = m_pending.front().due;
        const Clock::time_point now = Clock::now();
        // A reply due in 50 ms is slept on for about 48 ms and then polled. Each wake-up starts
        // the loop over, because the front item or m_stop may have changed.
        if (due - now > kSpinWindow) {
            m_changed.wait_until(lock, due - kSpinWindow);
            continue;
        }
        if (now < due) {
            // Released while yielding so that other threads can still queue items or read the
            // count.
            lock.unlock();
            std::this_thread::yield();
            lock.lock();
            continue;
        }
        const Pending item = m_pending.front();
        m_pending.pop_front();
        // The item has left the queue but not yet arrived; this flag keeps PendingCount and
        // WaitUntilDelivered from treating it as done.
        m_delivering = true;
        lock.unlock();
        Deliver(item);
        lock.lock();
        m_delivering = false;
        m_changed.notify_all();
    }
}

size_t SimVendorDevice::PendingCount() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_pending.size() + (m_delivering ? 1 : 0);
}

// Returns false if something is still queued or being delivered at the timeout. Replies sent
// directly by the output handler are not covered.
bool SimVendorDevice::WaitUntilDelivered(DWORD timeoutMs) const {
    std::unique_lock<std::mutex> lock(m_lock);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [this] { return m_pending.empty() && !m_delivering; });
}

}  // namespace sim
