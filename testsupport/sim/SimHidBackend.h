#pragma once
// A simulated HID class behind HidBackend. Collections added here are enumerated, opened and parsed
// as real HID interfaces; report I/O runs on real overlapped pipe handles, so time-outs, CancelIoEx and
// late completions behave as with a device. See testsupport/sim/README.md.
//
//   sim::SimHidBackend hid;
//   sim::ScopedHidBackend use(hid);          // CHidDevice now talks to the simulator
//   auto vendor = hid.AddCollection(desc);   // a device collection
//   vendor->SetOutputHandler(...);           // firmware: answer output reports with SendInputReport
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "hid/HidBackend.h"
#include "sim/SimCollection.h"
#include "sim/SimPipeServer.h"

namespace sim {

enum class SimFault { Once, Always };

class SimHidBackend : public HidBackend {
public:
    SimHidBackend();
    ~SimHidBackend() override;  // stops the simulator thread and closes every device end
    SimHidBackend(const SimHidBackend&) = delete;
    SimHidBackend& operator=(const SimHidBackend&) = delete;

    // Collections are enumerated in the order they were added.
    std::shared_ptr<SimCollection> AddCollection(const SimCollectionDesc& desc);
    std::vector<std::shared_ptr<SimCollection>> Collections() const;

    // Enumeration faults: index fails with an error other than "no more items".
    void FailEnumerationAt(DWORD index, SimFault mode);
    void FailInterfaceList(bool fail) { m_failList = fail; }    // the list cannot be obtained
    void FailEndOfEnumeration(bool fail) { m_failEnd = fail; }  // errors instead of "no more items"
    void ClearEnumerationFaults();

    // HidBackend.
    HidInterfaceList BeginInterfaceList() override;
    HidEnumResult InterfacePathAt(HidInterfaceList list, DWORD index, std::wstring& path) override;
    void EndInterfaceList(HidInterfaceList list) override;

    HANDLE OpenPath(const wchar_t* path, DWORD access, DWORD share, DWORD flags) override;
    BOOL CloseHandle(HANDLE handle) override;
    BOOL ReadFile(HANDLE handle, void* buffer, DWORD length, OVERLAPPED* overlapped) override;
    BOOL WriteFile(HANDLE handle, const void* buffer, DWORD length, OVERLAPPED* overlapped) override;
    BOOL CancelIoEx(HANDLE handle, OVERLAPPED* overlapped) override;
    BOOL GetOverlappedResult(HANDLE handle, OVERLAPPED* overlapped, DWORD* transferred, BOOL wait) override;

    BOOLEAN GetPreparsedData(HANDLE handle, PHIDP_PREPARSED_DATA* data) override;
    BOOLEAN FreePreparsedData(PHIDP_PREPARSED_DATA data) override;
    BOOLEAN GetAttributes(HANDLE handle, HIDD_ATTRIBUTES* attributes) override;
    BOOLEAN SetOutputReport(HANDLE handle, void* report, ULONG length) override;

    NTSTATUS GetCaps(PHIDP_PREPARSED_DATA data, HIDP_CAPS* caps) override;
    NTSTATUS GetSpecificButtonCaps(HIDP_REPORT_TYPE type, USAGE usagePage, USHORT linkCollection, USAGE usage,
                                   HIDP_BUTTON_CAPS* caps, USHORT* length,
                                   PHIDP_PREPARSED_DATA data) override;
    NTSTATUS GetSpecificValueCaps(HIDP_REPORT_TYPE type, USAGE usagePage, USHORT linkCollection, USAGE usage,
                                  HIDP_VALUE_CAPS* caps, USHORT* length, PHIDP_PREPARSED_DATA data) override;
    ULONG MaxUsageListLength(HIDP_REPORT_TYPE type, USAGE usagePage, PHIDP_PREPARSED_DATA data) override;
    NTSTATUS GetUsages(HIDP_REPORT_TYPE type, USAGE usagePage, USHORT linkCollection, USAGE* usages,
                       ULONG* length, PHIDP_PREPARSED_DATA data, const BYTE* report,
                       ULONG reportLength) override;
    NTSTATUS GetUsageValue(HIDP_REPORT_TYPE type, USAGE usagePage, USHORT linkCollection, USAGE usage,
                           ULONG* value, PHIDP_PREPARSED_DATA data, const BYTE* report,
                           ULONG reportLength) override;
    NTSTATUS GetScaledUsageValue(HIDP_REPORT_TYPE type, USAGE usagePage, USHORT linkCollection, USAGE usage,
                                 LONG* value, PHIDP_PREPARSED_DATA data, const BYTE* report,
                                 ULONG reportLength) override;

private:
    struct OpenHandle {
        std::shared_ptr<SimCollection> collection;
        DWORD access = 0;
    };
    struct Walk {
        std::vector<std::wstring> paths;
    };
    struct Preparsed {
        std::shared_ptr<SimCollection> collection;
    };
    struct PendingRead {
        HANDLE handle;
        std::shared_ptr<SimCollection> collection;
    };

    std::shared_ptr<SimCollection> FindByPath(const wchar_t* path) const;
    bool LookUpHandle(HANDLE handle, OpenHandle& found) const;
    bool CheckTransfer(HANDLE handle, DWORD neededAccess, bool isWrite, DWORD length,
                       const void* report = nullptr);
    BOOL AsDeviceResult(HANDLE handle, BOOL result) const;
    void NotePendingRead(HANDLE handle, OVERLAPPED* overlapped);
    void EndPendingRead(OVERLAPPED* overlapped);
    void EndPendingReadsOf(HANDLE handle);
    std::shared_ptr<SimCollection> ParsedCollection(PHIDP_PREPARSED_DATA data) const;
    bool TakeEnumerationFault(DWORD index);

    const unsigned m_serial;
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<SimCollection>> m_collections;
    std::map<HANDLE, OpenHandle> m_handles;
    std::set<Walk*> m_walks;
    std::set<Preparsed*> m_preparsed;
    std::map<OVERLAPPED*, PendingRead> m_pendingReads;
    std::map<DWORD, SimFault> m_enumFaults;
    std::atomic<bool> m_failList{false};
    std::atomic<bool> m_failEnd{false};
    std::unique_ptr<SimPipeServer> m_server;
};

// Installs a backend for the life of this object and then restores the real one. Declare it after the
// backend and before the CHidDevice objects that use it.
class ScopedHidBackend {
public:
    explicit ScopedHidBackend(HidBackend& backend) { SetHidBackend(&backend); }
    ~ScopedHidBackend() { SetHidBackend(nullptr); }
    ScopedHidBackend(const ScopedHidBackend&) = delete;
    ScopedHidBackend& operator=(const ScopedHidBackend&) = delete;
};

}  // namespace sim
