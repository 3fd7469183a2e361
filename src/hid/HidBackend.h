#pragma once
// Every operating-system call the HID access layer makes goes through a HidBackend, so tests can put a
// simulated HID class (testsupport/sim) behind the very same code. The program only ever uses the real one.
//
// The Win32-shaped calls keep Win32 conventions: a BOOL/BOOLEAN result, with GetLastError() telling why
// when FALSE (ERROR_IO_PENDING for an overlapped transfer that was started).
#include <string>

#include "hid/HidApi.h"

// One walk over the present HID interfaces (a SetupAPI device information set for the real backend).
using HidInterfaceList = void*;

enum class HidEnumResult { Ok, NoMoreItems, Error };

class HidBackend {
public:
    virtual ~HidBackend() = default;

    // Interface list: null when it cannot be obtained.
    virtual HidInterfaceList BeginInterfaceList() = 0;
    // Ok fills path; Error means this index failed for another reason than the end of the list.
    virtual HidEnumResult InterfacePathAt(HidInterfaceList list, DWORD index, std::wstring& path) = 0;
    virtual void EndInterfaceList(HidInterfaceList list) = 0;

    // Files and overlapped transfers. OpenPath returns INVALID_HANDLE_VALUE on failure.
    virtual HANDLE OpenPath(const wchar_t* path, DWORD access, DWORD share, DWORD flags) = 0;
    virtual BOOL CloseHandle(HANDLE handle) = 0;
    virtual BOOL ReadFile(HANDLE handle, void* buffer, DWORD length, OVERLAPPED* overlapped) = 0;
    virtual BOOL WriteFile(HANDLE handle, const void* buffer, DWORD length, OVERLAPPED* overlapped) = 0;
    virtual BOOL CancelIoEx(HANDLE handle, OVERLAPPED* overlapped) = 0;
    virtual BOOL GetOverlappedResult(HANDLE handle, OVERLAPPED* overlapped, DWORD* transferred,
                                     BOOL wait) = 0;

    // HID class driver (HidD_*).
    virtual BOOLEAN GetPreparsedData(HANDLE handle, PHIDP_PREPARSED_DATA* data) = 0;
    virtual BOOLEAN FreePreparsedData(PHIDP_PREPARSED_DATA data) = 0;
    virtual BOOLEAN GetAttributes(HANDLE handle, HIDD_ATTRIBUTES* attributes) = 0;
    virtual BOOLEAN SetOutputReport(HANDLE handle, void* report, ULONG length) = 0;

    // HID report parser (HidP_*).
    virtual NTSTATUS GetCaps(PHIDP_PREPARSED_DATA data, HIDP_CAPS* caps) = 0;
    virtual NTSTATUS GetSpecificButtonCaps(HIDP_REPORT_TYPE type, USAGE usagePage, USHORT linkCollection,
                                           USAGE usage, HIDP_BUTTON_CAPS* caps, USHORT* length,
                                           PHIDP_PREPARSED_DATA data) = 0;
    virtual NTSTATUS GetSpecificValueCaps(HIDP_REPORT_TYPE type, USAGE usagePage, USHORT linkCollection,
                                          USAGE usage, HIDP_VALUE_CAPS* caps, USHORT* length,
                                          PHIDP_PREPARSED_DATA data) = 0;
    virtual ULONG MaxUsageListLength(HIDP_REPORT_TYPE type, USAGE usagePage, PHIDP_PREPARSED_DATA data) = 0;
    virtual NTSTATUS GetUsages(HIDP_REPORT_TYPE type, USAGE usagePage, USHORT linkCollection, USAGE* usages,
                               ULONG* length, PHIDP_PREPARSED_DATA data, const BYTE* report,
                               ULONG reportLength) = 0;
    virtual NTSTATUS GetUsageValue(HIDP_REPORT_TYPE type, USAGE usagePage, USHORT linkCollection, USAGE usage,
                                   ULONG* value, PHIDP_PREPARSED_DATA data, const BYTE* report,
                                   ULONG reportLength) = 0;
    virtual NTSTATUS GetScaledUsageValue(HIDP_REPORT_TYPE type, USAGE usagePage, USHORT linkCollection,
                                         USAGE usage, LONG* value, PHIDP_PREPARSED_DATA data,
                                         const BYTE* report, ULONG reportLength) = 0;
};

// The backend in use: the real one unless a test installed another. SetHidBackend(nullptr) restores the
// real one. Install before any HID object does I/O and keep the installed backend alive while in use.
HidBackend& GetHidBackend();
void SetHidBackend(HidBackend* backend);
