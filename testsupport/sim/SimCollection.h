#pragma once
// One simulated HID collection: the device side of every handle the program opens on its path.
// Created by SimHidBackend::AddCollection and alive as long as the backend (or longer through the
// shared_ptr; once the backend is gone every operation does nothing).
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "sim/SimCollectionDesc.h"

namespace sim {

class SimHidBackend;
class SimPipeServer;

class SimCollection {
public:
    // Called for every output report the program sends (WriteFile or HidD_SetOutputReport), one call at
    // a time: from the simulator thread for writes, from the caller's thread for HidD_SetOutputReport.
    // It may call SendInputReport (a reply); it must not call SetOutputHandler.
    using OutputHandler = std::function<void(SimCollection& collection, const uint8_t* bytes, size_t length)>;

    static constexpr int kAlways = -1;
    static constexpr size_t kInputQueueLimit = 32;  // per handle; the oldest report is dropped

    const SimCollectionDesc& Desc() const { return m_desc; }
    const std::wstring& Path() const { return m_path; }

    void SetOutputHandler(OutputHandler handler);

    // Delivers one input report to every handle open on this collection, as HID does; padded with zeros
    // or cut to the input report length. Returns the number of handles it was queued for.
    size_t SendInputReport(const std::vector<uint8_t>& report);
    size_t SendInputReport(const uint8_t* bytes, size_t length);

    // Every output report received so far, in order.
    std::vector<SimOutputReport> OutputReports() const;
    size_t OutputReportCount() const;
    bool WaitForOutputReports(size_t count, DWORD timeoutMs) const;
    void ClearOutputReports();

    // Handles of the program open on this collection (a closed one is noticed shortly after).
    size_t OpenHandleCount() const;
    bool WaitForOpenHandleCount(size_t count, DWORD timeoutMs) const;

    // Reads the program has issued on this collection's handles and not yet seen end (a read waiting for
    // an input report). A report delivered or a cancel ends one once the program collects its result.
    size_t PendingReadCount() const { return m_pendingReads.load(); }
    bool WaitForPendingReadCount(size_t count, DWORD timeoutMs) const;

    // Faults.
    void FailOpens(bool fail) { m_failOpens = fail; }
    void FailWrites(int count) { m_failWrites = count; }  // the next count writes, or kAlways; 0 clears
    // Unplug: gone from enumeration, opens fail, pending reads on its handles end with an error and
    // every later transfer on them fails. Replug makes it present again for new opens.
    void Unplug();
    void Replug() { m_present = true; }
    bool IsPresent() const { return m_present; }

    // Made by SimHidBackend::AddCollection.
    SimCollection(const SimCollectionDesc& desc, std::wstring path, std::wstring pipeName,
                  SimPipeServer* server);

private:
    friend class SimHidBackend;

    const std::wstring& PipeName() const { return m_pipeName; }
    bool OpensFail() const { return m_failOpens; }
    bool ConsumeWriteFault();
    void DeliverOutputReport(const uint8_t* bytes, size_t length, bool viaSetOutputReport);
    void Detach();

    const SimCollectionDesc m_desc;
    const std::wstring m_path;
    const std::wstring m_pipeName;

    mutable std::mutex m_linkMutex;  // guards m_server
    SimPipeServer* m_server;

    std::mutex m_handlerMutex;
    OutputHandler m_handler;

    mutable std::mutex m_recordMutex;
    mutable std::condition_variable m_recordAdded;
    std::vector<SimOutputReport> m_records;

    std::atomic<bool> m_present{true};
    std::atomic<bool> m_failOpens{false};
    std::atomic<int> m_failWrites{0};
    std::atomic<size_t> m_pendingReads{0};

    friend class SimPipeServer;
};

}  // namespace sim
