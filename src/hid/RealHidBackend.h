/*
 * Gives the HID code its Windows calls behind a virtual interface, with native results mostly
 * passed straight back, so the reason for a failure is found in the last error or the parser's
 * status. The class declares no fields: a walk's state lives in the list handle and a transfer's
 * in the caller's OVERLAPPED. A walk begins a list, asks for indexes from 0 and ends the list; an
 * opened handle yields the preparsed data that the parser methods need.
 */
#pragma once
// The HID backend of the program: SetupAPI, HID.DLL and kernel32. Methods stay virtual so a test can
// replace a single call (for example a report parser answer) and keep the rest real.
#include "hid/HidBackend.h"

class RealHidBackend : public HidBackend {
public:
    // A list that is not null must be given back through EndInterfaceList.
    HidInterfaceList BeginInterfaceList() override;
    // path is written only when the result is Ok; after Error the caller may go on with the next
    // index.
    HidEnumResult InterfacePathAt(HidInterfaceList list, DWORD index, std::wstring& path) override;
    void EndInterfaceList(HidInterfaceList list) override;

    HANDLE OpenPath(const wchar_t* path, DWORD access, DWORD share, DWORD flags) override;
    BOOL CloseHandle(HANDLE handle) override;
    // buffer and overlapped must stay alive until the transfer has ended, even after a cancel.
    BOOL ReadFile(HANDLE handle, void* buffer, DWORD length, OVERLAPPED* overlapped) override;
    BOOL WriteFile(HANDLE handle, const void* buffer, DWORD length, OVERLAPPED* overlapped) override;
    // Only requests the cancel; GetOverlappedResult tells when the transfer has really ended.
    BOOL CancelIoEx(HANDLE handle, OVERLAPPED* overlapped) override;
    BOOL GetOverlappedResult(HANDLE handle, OVERLAPPED* overlapped, DWORD* transferred, BOOL wait) override;

    // On success the data belongs to the caller until FreePreparsedData.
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
};
