#pragma once
// What one simulated HID top-level collection looks like to the program.
#include <cstdint>
#include <string>
#include <vector>

#include "hid/HidApi.h"

namespace sim {

// A value capability of the input report: one value item per usage from usageMin to usageMax.
struct SimValueRange {
    USAGE usagePage = 0;
    USAGE usageMin = 0;
    USAGE usageMax = 0;
};

// An output report that has a length of its own rather than the collection's output report length.
struct SimOwnLengthReport {
    UCHAR reportId = 0;
    USHORT length = 0;  // bytes including the report ID byte
};

struct SimCollectionDesc {
    uint16_t vid = 0;
    uint16_t pid = 0;
    int interfaceNumber = -1;  // -1: a single-interface device, no "&mi_" in the path
    int collectionNumber = 0;  // 0: no "&col" in the path
    USAGE usagePage = 0xFF00;  // top-level usage page and usage
    USAGE usage = 0x0001;
    USHORT inputReportLength = 64;  // bytes including the report ID byte
    USHORT outputReportLength = 64;
    USHORT featureReportLength = 0;
    USHORT versionNumber = 0x0100;
    // One button capability for the input report (consumer collections) when buttonUsageMax != 0.
    UCHAR inputReportId = 0;
    USAGE buttonUsagePage = 0;  // 0: usagePage
    USAGE buttonUsageMin = 0;
    USAGE buttonUsageMax = 0;
    std::vector<SimValueRange> inputValues;  // none unless a test asks
    // Output reports whose first byte is one of these IDs must have exactly that report's length.
    std::vector<SimOwnLengthReport> ownLengthOutputReports;
    std::wstring path;  // empty: built from the numbers above

    bool HasButtonCaps() const { return buttonUsageMax != 0 && buttonUsageMax >= buttonUsageMin; }
    USAGE ButtonUsagePage() const { return buttonUsagePage != 0 ? buttonUsagePage : usagePage; }
    // The length an output report starting with this byte must have: its own, or at least the
    // collection's output report length (0 in `exact`).
    USHORT OutputLengthOf(UCHAR reportId, bool& exact) const {
        for (const SimOwnLengthReport& own : ownLengthOutputReports) {
            if (own.reportId == reportId) {
                exact = true;
                return own.length;
            }
        }
        exact = false;
        return outputReportLength;
    }
};

// One output report the program sent, by WriteFile or by HidD_SetOutputReport.
struct SimOutputReport {
    std::vector<uint8_t> bytes;
    bool viaSetOutputReport = false;
};

}  // namespace sim
