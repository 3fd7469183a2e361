// Turning one received report into the values of the parsed controls.
#include <algorithm>

#include "hid/HidBackend.h"
#include "hid/HidDevice.h"

namespace {

// Keeps the usages inside the item's range, in order, ended by 0 when there is room. A failed parse
// leaves an empty list rather than what the previous report left there.
void UnpackButtonItem(HidDataItem& item, const BYTE* report, ULONG reportLength, HIDP_REPORT_TYPE type,
                      PHIDP_PREPARSED_DATA data) {
    // The smaller of the two limits bounds every write below, whatever the item's own maximum
    // says.
    const ULONG capacity = std::min<ULONG>(item.maxUsageLength, static_cast<ULONG>(item.usages.size()));
    if (capacity > 0) item.usages[0] = 0;
    // Goes in as the room in the list and comes back as the number of usages found.
    ULONG length = capacity;
    item.status = GetHidBackend().GetUsages(type, item.usagePage, 0, item.usages.data(), &length, data,
                                            report, reportLength);
    if (item.status != HIDP_STATUS_SUCCESS) length = 0;
    length = std::min(length, capacity);
    ULONG kept = 0;
    for (ULONG i = 0; i < length; ++i) {
        const USAGE usage = item.usages[i];
        // Compacts in place: kept never passes i, so no unread entry is overwritten. With a range
        // of 1 to 5, {2, 9, 4} becomes {2, 4, 0}.
        if (usage >= item.usageMin && usage <= item.usageMax) item.usages[kept++] = usage;
    }
    if (kept < capacity) item.usages[kept] = 0;
}

bool UnpackValueItem(HidDataItem& item, const BYTE* report, ULONG reportLength, HIDP_REPORT_TYPE type,
                     PHIDP_PREPARSED_DATA data) {
    HidBackend& backend = GetHidBackend();
    item.status =
        backend.GetUsageValue(type, item.usagePage, 0, item.usage, &item.value, data, report, reportLength);
    if (item.status != HIDP_STATUS_SUCCESS) return false;
    // A failed scaling does not fail the item: the raw value is already stored, and status keeps
    // the scaling result for the caller to look at.
    item.status = backend.GetScaledUsageValue(type, item.usagePage, 0, item.usage, &item.scaledValue, data,
                                              report, reportLength);
    return true;
}

}  // namespace

// A button item that fails to parse records this in its status and the walk goes on, while a raw
// value that cannot be read ends the walk with false and leaves the later items as they were.
// Missing or empty input counts as success with nothing unpacked.
bool UnpackHidReport(HidDataItem* items, ULONG itemCount, const BYTE* report, ULONG reportLength,
                     HIDP_REPORT_TYPE reportType, PHIDP_PREPARSED_DATA preparsedData) {
    if (items == nullptr || report == nullptr || reportLength == 0) return true;
    const BYTE reportId = report[0];
    for (ULONG i = 0; i < itemCount; ++i) {
        HidDataItem& item = items[i];
        // A device without report IDs has 0 in the first byte, which matches items whose ID is 0.
        if (static_cast<BYTE>(item.reportId & 0xFF) != reportId) continue;
        if (item.isButtonData) {
            UnpackButtonItem(item, report, reportLength, reportType, preparsedData);
        } else if (!UnpackValueItem(item, report, reportLength, reportType, preparsedData)) {
            return false;
        }
        item.isDataSet = 1;
    }
    return true;
}
