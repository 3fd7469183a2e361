// Reading the capabilities of an opened interface and laying out its report controls.
#include <algorithm>

#include "hid/HidBackend.h"
#include "hid/HidDevice.h"
#include "hid/HidErrorLog.h"

// Holds references only, so a temporary made from one kind's five members lets the same code serve
// input, output and feature reports. Writing through a const ReportKind still changes the device
// object's own members.
struct CHidDevice::ReportKind {
    std::vector<BYTE>& report;
    std::vector<HidDataItem>& items;
    ULONG& itemCount;
    std::vector<HIDP_BUTTON_CAPS>& buttonCaps;
    std::vector<HIDP_VALUE_CAPS>& valueCaps;
};

namespace {

// Both ends of a range count: usages 0x30 to 0x32 give 3. An inverted range gives 0, because the
// unsigned subtraction would otherwise wrap to a huge count.
ULONG ValueItemCount(const HIDP_VALUE_CAPS& cap) {
    if (!cap.IsRange) return 1;
    return cap.Range.UsageMax >= cap.Range.UsageMin ? ULONG(cap.Range.UsageMax) - cap.Range.UsageMin + 1 : 0;
}

// A button range stays one item, unlike a value range, because a read yields the list of pressed
// usages. A single usage is stored as a range whose two ends are equal.
HidDataItem MakeButtonItem(const HIDP_BUTTON_CAPS& cap, HIDP_REPORT_TYPE type, PHIDP_PREPARSED_DATA data) {
    HidDataItem item;
    item.isButtonData = 1;
    item.status = HIDP_STATUS_SUCCESS;
    item.usagePage = cap.UsagePage;
    item.reportId = cap.ReportID;
    item.usageMin = cap.IsRange ? cap.Range.UsageMin : cap.NotRange.Usage;
    item.usageMax = cap.IsRange ? cap.Range.UsageMax : cap.NotRange.Usage;
    // The parser's upper bound for this report type and usage page sizes the list once, here.
    item.maxUsageLength = GetHidBackend().MaxUsageListLength(type, cap.UsagePage, data);
    item.usages.assign(item.maxUsageLength, 0);
    return item;
}

// Each usage of a value range gets an item of its own, since each carries its own value. An
// inverted range adds none.
void AppendValueItems(const HIDP_VALUE_CAPS& cap, std::vector<HidDataItem>& items) {
    const ULONG first = cap.IsRange ? cap.Range.UsageMin : cap.NotRange.Usage;
    const ULONG count = ValueItemCount(cap);
    for (ULONG i = 0; i < count; ++i) {
        HidDataItem item;
        item.status = HIDP_STATUS_SUCCESS;
        item.usagePage = cap.UsagePage;
        item.reportId = cap.ReportID;
        item.usage = static_cast<USAGE>(first + i);
        items.push_back(std::move(item));
    }
}

// The parser may report fewer capabilities than the counts promised; only what it filled is used.
template <typename Cap, typename Getter>
void FetchCaps(std::vector<Cap>& caps, USHORT count, Getter getter) {
    caps.assign(count, Cap{});
    USHORT filled = count;
    // A count of 0 never reaches the parser, and a failed call counts as nothing filled, so the
    // list ends up empty rather than holding zeroed entries.
    if (count == 0 || getter(caps.data(), &filled) != HIDP_STATUS_SUCCESS) filled = 0;
    caps.resize(std::min(filled, count));
}

}  // namespace

// A failure may leave the preparsed data allocated; OpenLocked then calls FreeCapabilities, which
// releases it, before closing the handle.
bool CHidDevice::LoadCapabilities() {
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
    HidBackend& backend = GetHidBackend();
    if (!backend.GetPreparsedData(handle, &preparsedData)) {
        LogHidError(L"HidD_GetPreparsedData", GetLastError());
        // Keeps FreeCapabilities from freeing a pointer that the failed call did not supply.
        preparsedData = nullptr;
        return false;
    }
    if (!backend.GetAttributes(handle, &attributes)) {
        LogHidError(L"HidD_GetAttributes", GetLastError());
        return false;
    }
    const NTSTATUS status = backend.GetCaps(preparsedData, &caps);
    if (status != HIDP_STATUS_SUCCESS) {
        // HidP calls return their status instead of setting the last error, so the status itself
        // is logged.
        LogHidError(L"HidP_GetCaps", static_cast<DWORD>(status));
        return false;
    }
    LoadReportKind(HidP_Input, caps.InputReportByteLength, caps.NumberInputButtonCaps,
                   caps.NumberInputValueCaps,
                   {inputReport, inputItems, inputItemCount, inputButtonCaps, inputValueCaps});
    LoadReportKind(HidP_Output, caps.OutputReportByteLength, caps.NumberOutputButtonCaps,
                   caps.NumberOutputValueCaps,
                   {outputReport, outputItems, outputItemCount, outputButtonCaps, outputValueCaps});
    LoadReportKind(HidP_Feature, caps.FeatureReportByteLength, caps.NumberFeatureButtonCaps,
                   caps.NumberFeatureValueCaps,
                   {featureReport, featureItems, featureItemCount, featureButtonCaps, featureValueCaps});
    interfaceNumber = ParseInterfaceFromPath(devicePath);
    collectionNumber = ParseCollectionFromPath(devicePath);
    return true;
}

void CHidDevice::LoadReportKind(HIDP_REPORT_TYPE type, USHORT reportLength, USHORT buttonCapCount,
                                USHORT valueCapCount, const ReportKind& kind) {
    HidBackend& backend = GetHidBackend();
    PHIDP_PREPARSED_DATA data = preparsedData;
    kind.report.assign(reportLength, 0);
    FetchCaps(kind.buttonCaps, buttonCapCount, [&](HIDP_BUTTON_CAPS* caps, USHORT* length) {
        // The three zeros (usage page, link collection, usage) filter nothing out, so the
        // capabilities of every collection are returned.
        return backend.GetSpecificButtonCaps(type, 0, 0, 0, caps, length, data);
    });
    FetchCaps(kind.valueCaps, valueCapCount, [&](HIDP_VALUE_CAPS* caps, USHORT* length) {
        return backend.GetSpecificValueCaps(type, 0, 0, 0, caps, length, data);
    });
    // One item per button capability plus one per value usage: 2 button capabilities, a value
    // range of 3 and a single value make 6.
    size_t total = kind.buttonCaps.size();
    for (const HIDP_VALUE_CAPS& cap : kind.valueCaps) total += ValueItemCount(cap);
    kind.items.clear();
    kind.items.reserve(total);
    // Button items come before the value items, each group in the parser's order.
    for (const HIDP_BUTTON_CAPS& cap : kind.buttonCaps) kind.items.push_back(MakeButtonItem(cap, type, data));
    for (const HIDP_VALUE_CAPS& cap : kind.valueCaps) AppendValueItems(cap, kind.items);
    kind.itemCount = static_cast<ULONG>(kind.items.size());
}

// Can be called repeatedly, also after a partial load: the lists just become empty again and the
// preparsed data is freed once. caps and attributes keep their last contents.
void CHidDevice::FreeCapabilities() {
    for (const ReportKind& kind :
         {ReportKind{inputReport, inputItems, inputItemCount, inputButtonCaps, inputValueCaps},
          ReportKind{outputReport, outputItems, outputItemCount, outputButtonCaps, outputValueCaps},
          ReportKind{featureReport, featureItems, featureItemCount, featureButtonCaps, featureValueCaps}}) {
        kind.report = {};
        kind.items = {};
        kind.itemCount = 0;
        kind.buttonCaps = {};
        kind.valueCaps = {};
    }
    if (preparsedData != nullptr) {
        GetHidBackend().FreePreparsedData(preparsedData);
        preparsedData = nullptr;
    }
}
