// The HID class driver and report parser calls of the real backend (HID.DLL).
#include "hid/RealHidBackend.h"

namespace {

// The parser reads the report only; its prototypes predate const.
PCHAR ReportBytes(const BYTE* report) { return reinterpret_cast<PCHAR>(const_cast<BYTE*>(report)); }

}  // namespace

// The data describes the device's reports and does not lean on the handle afterwards, which is why
// the parser methods below take the data alone.
BOOLEAN RealHidBackend::GetPreparsedData(HANDLE handle, PHIDP_PREPARSED_DATA* data) {
    return HidD_GetPreparsedData(handle, data);
}

// Must follow the last parser call that uses the data, since those calls read it directly.
BOOLEAN RealHidBackend::FreePreparsedData(PHIDP_PREPARSED_DATA data) { return HidD_FreePreparsedData(data); }

BOOLEAN RealHidBackend::GetAttributes(HANDLE handle, HIDD_ATTRIBUTES* attributes) {
    // HidD_GetAttributes needs the size filled in beforehand; doing it here spares each caller the
    // step.
    attributes->Size = sizeof(HIDD_ATTRIBUTES);
    return HidD_GetAttributes(handle, attributes);
}

// Blocks until the request is done, unlike the overlapped WriteFile. CHidDevice reads the last
// error right after a failure, so nothing that could change it may come between the call and the
// return.
BOOLEAN RealHidBackend::SetOutputReport(HANDLE handle, void* report, ULONG length) {
    return HidD_SetOutputReport(handle, report, length);
}

// Like the other HidP calls it reports through its status and not through the last error; compare
// with HIDP_STATUS_SUCCESS.
NTSTATUS RealHidBackend::GetCaps(PHIDP_PREPARSED_DATA data, HIDP_CAPS* caps) {
    return HidP_GetCaps(data, caps);
}

// length counts array entries, the room on entry and the number filled on return. A usage page,
// link collection or usage of 0 does not filter.
NTSTATUS RealHidBackend::GetSpecificButtonCaps(HIDP_REPORT_TYPE type, USAGE usagePage, USHORT linkCollection,
                                               USAGE usage, HIDP_BUTTON_CAPS* caps, USHORT* length,
                                               PHIDP_PREPARSED_DATA data) {
    return HidP_GetSpecificButtonCaps(type, usagePage, linkCollection, usage, caps, length, data);
}

NTSTATUS RealHidBackend::GetSpecificValueCaps(HIDP_REPORT_TYPE type, USAGE usagePage, USHORT linkCollection,
                                              USAGE usage, HIDP_VALUE_CAPS* caps, USHORT* length,
                                              PHIDP_PREPARSED_DATA data) {
    return HidP_GetSpecificValueCaps(type, usagePage, linkCollection, usage, caps, length, data);
}

// The most usages one report can return for the page, so a list of this size is large enough for
// GetUsages.
ULONG RealHidBackend::MaxUsageListLength(HIDP_REPORT_TYPE type, USAGE usagePage, PHIDP_PREPARSED_DATA data) {
    return HidP_MaxUsageListLength(type, usagePage, data);
}

// Lists only the buttons that are on; one that is off is simply absent. Link collection 0, as the
// unpacking code passes, searches the whole top-level collection.
NTSTATUS RealHidBackend::GetUsages(HIDP_REPORT_TYPE type, USAGE usagePage, USHORT linkCollection,
                                   USAGE* usages, ULONG* length, PHIDP_PREPARSED_DATA data,
                                   const BYTE* report, ULONG reportLength) {
    return HidP_GetUsages(type, usagePage, linkCollection, usages, length, data, ReportBytes(report),
                          reportLength);
}

// The raw bits come back without sign extension: an 8-bit field holding 0xFF gives 255, even when
// its logical range is signed.
NTSTATUS RealHidBackend::GetUsageValue(HIDP_REPORT_TYPE type, USAGE usagePage, USHORT linkCollection,
                                       USAGE usage, ULONG* value, PHIDP_PREPARSED_DATA data,
                                       const BYTE* report, ULONG reportLength) {
    return HidP_GetUsageValue(type, usagePage, linkCollection, usage, value, data, ReportBytes(report),
                              reportLength);
}

// Sign-extends the field and maps it from the logical to the physical range, so it can fail for an
// out-of-range value that GetUsageValue still delivers.
NTSTATUS RealHidBackend::GetScaledUsageValue(HIDP_REPORT_TYPE type, USAGE usagePage, USHORT linkCollection,
                                             USAGE usage, LONG* value, PHIDP_PREPARSED_DATA data,
                                             const BYTE* report, ULONG reportLength) {
    return HidP_GetScaledUsageValue(type, usagePage, linkCollection, usage, value, data, ReportBytes(report),
                                    reportLength);
}
