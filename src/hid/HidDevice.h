#pragma once
// The program's one door to the HID class driver. One object is both an enumerator of the present HID
// interfaces (a path list walked with a cursor) and one opened interface with its capabilities, report
// buffers, parsed controls and the events of its overlapped report I/O.
//
// Threads: one ReadReport and one WriteReport may run at once from different threads. Close, Reopen and
// the destructor may be called from another thread while a transfer waits (even with INFINITE time-out):
// they cancel it and wait until it has completed before buffers are freed or the handle is closed. The
// wait is bounded: a transfer whose thread was terminated is not waited for, and one that outlasts
// kHidShutDownBoundMs is given up (said in the log).
// Everything else is serialised by the caller. The path list belongs to the thread that enumerates.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "hid/HidApi.h"
#include "hid/HidPath.h"

// One HID control of a report kind: a button capability or one usage of a value capability.
struct HidDataItem {
    BYTE isButtonData = 0;
    BYTE reserved = 0;
    USHORT usagePage = 0;
    ULONG status = 0;
    ULONG reportId = 0;  // only the low byte is compared with a report's ID
    BYTE isDataSet = 0;
    // Button item: the capability's usage range and the usages last read, ended by 0 when shorter.
    ULONG usageMin = 0;
    ULONG usageMax = 0;
    ULONG maxUsageLength = 0;
    std::vector<USAGE> usages;
    // Value item.
    USAGE usage = 0;
    USHORT reserved2 = 0;
    ULONG value = 0;
    LONG scaledValue = 0;
};

constexpr size_t kHidDevicePathChars = 260;  // including the terminator
constexpr DWORD kHidShutDownBoundMs = 2000;

class CHidDevice {
public:
    CHidDevice();
    ~CHidDevice();
    CHidDevice(const CHidDevice&) = delete;
    CHidDevice& operator=(const CHidDevice&) = delete;

    // Enumeration of the present HID interfaces.
    bool BeginEnumeration();
    const wchar_t* NextDevicePath();  // null at the end or when no list is held
    void EndEnumeration();

    // Opening: flags are 0 or 1 and are kept for Reopen. A path of 260 characters or more is refused.
    bool Open(const wchar_t* path, int read, int write, int overlapped, int exclusive);
    bool Reopen();
    void Close();

    // Overlapped report transfers; bytes (optional) gets the count moved, 0 on failure. A time-out or a
    // cancel by Close/Reopen cancels the transfer and waits for it, so nothing lands in buffer later.
    bool ReadReport(void* buffer, DWORD length, DWORD* bytesRead, DWORD timeoutMs);
    bool WriteReport(const void* buffer, DWORD length, DWORD* bytesWritten, DWORD timeoutMs);
    // One output report through the class driver's own request (HidD_SetOutputReport), for reports whose
    // length is their own rather than the collection's output report length. Synchronous; it may run
    // beside a ReadReport or WriteReport, and a Close waits for it. False when closed or refused.
    bool SetOutputReport(const void* report, ULONG length);

    // Why the last read and the last write failed, kept apart: the Win32 error code (ERROR_TIMEOUT for a
    // time-out, ERROR_OPERATION_ABORTED for a cancel by Close or Reopen, ERROR_INVALID_HANDLE when closed);
    // 0 after a transfer that worked.
    // Every failing Win32 call of this object also logs "operation: (0xCODE) system text".
    DWORD LastReadError() const { return lastReadError.load(); }
    DWORD LastWriteError() const { return lastWriteError.load(); }

    // Collected device paths. Written by the enumerating thread (the device scan thread), read only there.
    std::unique_ptr<std::wstring[]> paths;
    ULONG pathCount = 0;
    ULONG pathCursor = 0;

    // Written by the thread that opens or closes (Open, Reopen, Close, the destructor; the UI thread at
    // device arrival), under transferLock and only while no transfer waits; a transferring thread only reads
    // them.
    ULONG openRead = 0;
    ULONG openWrite = 0;
    ULONG openOverlapped = 0;
    ULONG openExclusive = 0;

    HANDLE handle = nullptr;
    wchar_t devicePath[kHidDevicePathChars] = {};
    PHIDP_PREPARSED_DATA preparsedData = nullptr;
    HIDP_CAPS caps = {};
    HIDD_ATTRIBUTES attributes = {};

    // The report buffers and parsed items: sized by the opening thread as above; afterwards the contents of
    // input ones are written by the thread that reads and unpacks (an event listener), of output and feature
    // ones by the thread that fills them.
    std::vector<BYTE> inputReport;
    std::vector<HidDataItem> inputItems;
    ULONG inputItemCount = 0;
    std::vector<HIDP_BUTTON_CAPS> inputButtonCaps;
    std::vector<HIDP_VALUE_CAPS> inputValueCaps;

    std::vector<BYTE> outputReport;
    std::vector<HidDataItem> outputItems;
    ULONG outputItemCount = 0;
    std::vector<HIDP_BUTTON_CAPS> outputButtonCaps;
    std::vector<HIDP_VALUE_CAPS> outputValueCaps;

    std::vector<BYTE> featureReport;
    std::vector<HidDataItem> featureItems;
    ULONG featureItemCount = 0;
    std::vector<HIDP_BUTTON_CAPS> featureButtonCaps;
    std::vector<HIDP_VALUE_CAPS> featureValueCaps;

    ULONG interfaceNumber = 0;
    ULONG collectionNumber = 0;

    // Made by the constructor, closed by the destructor. readEvent and writeEvent are reset by the reading
    // and the writing thread and set by the completion; cancelEvent is set by the closing thread, reset by
    // the opening one.
    HANDLE readEvent = nullptr;
    HANDLE writeEvent = nullptr;
    HANDLE cancelEvent = nullptr;

    // 1 while ReadReport / WriteReport runs; written by the reading and the writing thread under
    // transferLock, waited for by the closing thread.
    ULONG readPending = 0;
    ULONG writePending = 0;

private:
    struct ReportKind;

    bool CollectDevicePaths();
    void GrowPathList(ULONG& capacity);

    bool LoadCapabilities();
    void LoadReportKind(HIDP_REPORT_TYPE type, USHORT reportLength, USHORT buttonCapCount,
                        USHORT valueCapCount, const ReportKind& kind);
    void FreeCapabilities();
    void ShutDownLocked(std::unique_lock<std::mutex>& lock);
    void ForgetTransfersOfEndedThreads();
    bool OpenLocked();

    bool Transfer(bool isWrite, void* buffer, DWORD length, DWORD* bytes, DWORD timeoutMs);
    DWORD IssueAndWait(bool isWrite, HANDLE file, void* buffer, DWORD length, DWORD* bytes, DWORD timeoutMs);

    std::mutex transferLock;
    std::condition_variable transfersIdle;
    // The thread in ReadReport / WriteReport while the pending flag is set, under transferLock: a thread
    // terminated in the middle of a transfer never clears its flag, and a close must not wait for it.
    DWORD readThreadId = 0;
    DWORD writeThreadId = 0;
    std::atomic<DWORD> lastReadError{0};   // written by the thread in ReadReport
    std::atomic<DWORD> lastWriteError{0};  // written by the thread in WriteReport
};

// Fills the items whose report ID matches report byte 0 from one received report. False only when a
// value item's raw value cannot be read; the items before it are filled.
bool UnpackHidReport(HidDataItem* items, ULONG itemCount, const BYTE* report, ULONG reportLength,
                     HIDP_REPORT_TYPE reportType, PHIDP_PREPARSED_DATA preparsedData);
