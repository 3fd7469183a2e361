/*
 * Passes input reports to the pipe server for queueing, and hands output reports to the handler
 * before recording them and waking the waiters. The server link, the handler and the records each
 * have a mutex of their own, so a handler can send a reply while the handler lock is held. Once
 * Detach has cleared the link, calls that need the server return 0 or do nothing.
 */
#include "sim/SimCollection.h"

#include <chrono>

#include "sim/SimPipeServer.h"

namespace sim {

SimCollection::SimCollection(const SimCollectionDesc& desc, std::wstring path, std::wstring pipeName,
                             SimPipeServer* server)
    : m_desc(desc), m_path(std::move(path)), m_pipeName(std::move(pipeName)), m_server(server) {}

void SimCollection::SetOutputHandler(OutputHandler handler) {
    std::lock_guard<std::mutex> guard(m_handlerMutex);
    m_handler = std::move(handler);
}

size_t SimCollection::SendInputReport(const std::vector<uint8_t>& report) {
    return SendInputReport(report.data(), report.size());
}

size_t SimCollection::SendInputReport(const uint8_t* bytes, size_t length) {
    // HID hands every reader a whole report of the collection's input length.
    std::vector<uint8_t> report(bytes, bytes + length);
    // With an input length of 64, a 5-byte report gains 59 zeros and a 70-byte one loses its last
    // 6; a length of 0 keeps the size given.
    if (m_desc.inputReportLength != 0) report.resize(m_desc.inputReportLength, 0);
    std::lock_guard<std::mutex> guard(m_linkMutex);
    if (m_server == nullptr || !m_present) return 0;
    return m_server->QueueInputReport(*this, report, kInputQueueLimit);
}

std::vector<SimOutputReport> SimCollection::OutputReports() const {
    std::lock_guard<std::mutex> guard(m_recordMutex);
    return m_records;
}

size_t SimCollection::OutputReportCount() const {
    std::lock_guard<std::mutex> guard(m_recordMutex);
    return m_records.size();
}

bool SimCollection::WaitForOutputReports(size_t count, DWORD timeoutMs) const {
    std::unique_lock<std::mutex> lock(m_recordMutex);
    // Reports recorded before the call count too, back to the last ClearOutputReports.
    return m_recordAdded.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                  [&] { return m_records.size() >= count; });
}

void SimCollection::ClearOutputReports() {
    std::lock_guard<std::mutex> guard(m_recordMutex);
    m_records.clear();
}

size_t SimCollection::OpenHandleCount() const {
    std::lock_guard<std::mutex> guard(m_linkMutex);
    return m_server != nullptr ? m_server->LiveInstanceCount(*this) : 0;
}

bool SimCollection::WaitForOpenHandleCount(size_t count, DWORD timeoutMs) const {
    const DWORD start = GetTickCount();
    for (;;) {
        if (OpenHandleCount() == count) return true;
        // The count is looked at before the clock, so a timeout of 0 still gets one look. The
        // unsigned difference stays right when the tick count wraps.
        if (GetTickCount() - start >= timeoutMs) return false;
        Sleep(1);
    }
}

bool SimCollection::WaitForPendingReadCount(size_t count, DWORD timeoutMs) const {
    const DWORD start = GetTickCount();
    for (;;) {
        if (PendingReadCount() == count) return true;
        if (GetTickCount() - start >= timeoutMs) return false;
        Sleep(1);
    }
}

void SimCollection::Unplug() {
    // Cleared before the lock is taken: a SendInputReport already holding the lock queues before
    // the drop, and a later one sees the flag and returns 0.
    m_present = false;
    std::lock_guard<std::mutex> guard(m_linkMutex);
    if (m_server != nullptr) m_server->DropInstances(*this);
}

bool SimCollection::ConsumeWriteFault() {
    int remaining = m_failWrites.load();
    while (remaining != 0) {
        if (remaining == kAlways) return true;
        // A failed exchange reloads `remaining`, so a count changed meanwhile by another thread is
        // judged afresh. After FailWrites(2), two calls return true and the third false.
        if (m_failWrites.compare_exchange_weak(remaining, remaining - 1)) return true;
    }
    return false;
}

void SimCollection::DeliverOutputReport(const uint8_t* bytes, size_t length, bool viaSetOutputReport) {
    {
        std::lock_guard<std::mutex> guard(m_handlerMutex);
        // Runs before the report is recorded, so whoever WaitForOutputReports wakes finds the
        // handler's work for that report done.
        if (m_handler) m_handler(*this, bytes, length);
    }
    {
        std::lock_guard<std::mutex> guard(m_recordMutex);
        m_records.push_back(SimOutputReport{std::vector<uint8_t>(bytes, bytes + length), viaSetOutputReport});
    }
    m_recordAdded.notify_all();
}

void SimCollection::Detach() {
    std::lock_guard<std::mutex> guard(m_linkMutex);
    m_server = nullptr;
}

}  // namespace sim
