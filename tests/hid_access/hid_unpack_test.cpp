/*
 * Checks how UnpackHidReport fills an array of HidDataItem from one raw report. A scripted parser
 * is installed as the backend, so the usages, values and status codes are chosen by the test and
 * the report contributes only its id in byte 0. Items hold leftovers from a supposed earlier
 * report, which shows exactly which entries the unpacking touches. A failed button parse still
 * counts as success with an empty list, whereas a failing value ends the work with false.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "hid/HidDevice.h"
#include "hid/RealHidBackend.h"
#include "sim/SimHidBackend.h"

namespace {

// Answers only the report parser calls, from a script.
class ScriptedParser : public RealHidBackend {
public:
    // Any status other than success is returned before the list or its length is touched, as a
    // failing parser would do.
    NTSTATUS usagesStatus = HIDP_STATUS_SUCCESS;
    std::vector<USAGE> usages;
    std::map<USAGE, NTSTATUS> valueStatus;  // missing: success with value = usage * 10

    NTSTATUS GetUsages(HIDP_REPORT_TYPE, USAGE, USHORT, USAGE* list, ULONG* length, PHIDP_PREPARSED_DATA,
                       const BYTE*, ULONG) override {
        if (usagesStatus != HIDP_STATUS_SUCCESS) return usagesStatus;
        // On entry the length is the capacity of the list, on success the number of usages
        // written. A list that is too small is refused without writing anything.
        if (*length < usages.size()) return HIDP_STATUS_BUFFER_TOO_SMALL;
        std::copy(usages.begin(), usages.end(), list);
        *length = static_cast<ULONG>(usages.size());
        return HIDP_STATUS_SUCCESS;
    }
    NTSTATUS GetUsageValue(HIDP_REPORT_TYPE, USAGE, USHORT, USAGE usage, ULONG* value, PHIDP_PREPARSED_DATA,
                           const BYTE*, ULONG) override {
        // A scripted status wins and leaves the value alone; otherwise usage 0x30 (48) yields 480.
        auto it = valueStatus.find(usage);
        if (it != valueStatus.end()) return it->second;
        *value = usage * 10u;
        return HIDP_STATUS_SUCCESS;
    }
    // Negative, so a mix-up of the raw and the scaled value would show: usage 0x30 gives 480 raw
    // but -48 scaled.
    NTSTATUS GetScaledUsageValue(HIDP_REPORT_TYPE, USAGE, USHORT, USAGE usage, LONG* value,
                                 PHIDP_PREPARSED_DATA, const BYTE*, ULONG) override {
        *value = -static_cast<LONG>(usage);
        return HIDP_STATUS_SUCCESS;
    }
};

// The usage array is sized to its full capacity up front, and the range from usageMin to usageMax
// decides which returned usages are kept.
HidDataItem ButtonItem(ULONG reportId, ULONG usageMin, ULONG usageMax, ULONG maxLength) {
    HidDataItem item;
    item.isButtonData = 1;
    item.reportId = reportId;
    item.usagePage = 0x0C;
    item.usageMin = usageMin;
    item.usageMax = usageMax;
    item.maxUsageLength = maxLength;
    item.usages.assign(maxLength, 0xEEEE);  // what an earlier report left
    return item;
}

HidDataItem ValueItem(ULONG reportId, USAGE usage) {
    HidDataItem item;
    item.reportId = reportId;
    item.usagePage = 0x01;
    item.usage = usage;
    return item;
}

struct ButtonCase {
    const char* name;
    NTSTATUS status;
    std::vector<USAGE> returned;
    std::vector<USAGE> expected;  // the whole usage array after unpacking (capacity 4)
};

TEST(UnpackHidReport, ButtonUsagesKeepOnlyTheRange) {
    // In the first case the range is 1 to 10: 5 and 7 are moved to the front, a 0 goes into slot
    // 2, and slot 3 still holds the 200 the parser wrote. Only entries up to the first 0 count,
    // and a full list has no 0 at all.
    const ButtonCase cases[] = {
        {"outside usages dropped, 0 after the kept ones",
         HIDP_STATUS_SUCCESS,
         {5, 50, 7, 200},
         {5, 7, 0, 200}},
        {"full list in range, no terminator", HIDP_STATUS_SUCCESS, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"bounds are inclusive", HIDP_STATUS_SUCCESS, {10, 1, 11}, {10, 1, 0, 0xEEEE}},
        {"nothing returned", HIDP_STATUS_SUCCESS, {}, {0, 0xEEEE, 0xEEEE, 0xEEEE}},
        {"failed parse leaves an empty list", HIDP_STATUS_BUFFER_TOO_SMALL, {}, {0, 0xEEEE, 0xEEEE, 0xEEEE}},
    };
    ScriptedParser parser;
    sim::ScopedHidBackend use(parser);
    // Byte 0 is the report id 3, matching the item's id; the other bytes are zero and unused by
    // the scripted parser.
    const BYTE report[8] = {3};
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        parser.usagesStatus = c.status;
        parser.usages = c.returned;
        HidDataItem items[1] = {ButtonItem(3, 1, 10, 4)};
        // True even for the failed parse: the item is marked as set and its status keeps the
        // parser's code.
        EXPECT_TRUE(UnpackHidReport(items, 1, report, sizeof(report), HidP_Input, nullptr));
        EXPECT_EQ(items[0].usages, c.expected);
        EXPECT_EQ(items[0].status, static_cast<ULONG>(c.status));
        EXPECT_EQ(items[0].isDataSet, 1);
    }
}

TEST(UnpackHidReport, OnlyItemsOfTheReportIdAreFilled) {
    ScriptedParser parser;
    sim::ScopedHidBackend use(parser);
    parser.usages = {2};
    std::vector<HidDataItem> items;
    // Ids are compared by their low byte, so 0x105 matches report 5 while 4 does not.
    items.push_back(ButtonItem(0x105, 1, 10, 2));  // low byte 5 matches
    items.push_back(ButtonItem(4, 1, 10, 2));
    const BYTE report[4] = {5};
    EXPECT_TRUE(UnpackHidReport(items.data(), 2, report, sizeof(report), HidP_Input, nullptr));
    EXPECT_EQ(items[0].isDataSet, 1);
    EXPECT_EQ(items[0].usages, (std::vector<USAGE>{2, 0}));
    EXPECT_EQ(items[1].isDataSet, 0);
    // The item of the other report keeps its old usages; unpacking one report must not clear data
    // from another.
    EXPECT_EQ(items[1].usages, (std::vector<USAGE>{0xEEEE, 0xEEEE}));
}

TEST(UnpackHidReport, FailingValueStopsWithEarlierItemsFilled) {
    ScriptedParser parser;
    sim::ScopedHidBackend use(parser);
    parser.usages = {7};
    // Only usage 0x31 fails, so the value item before it succeeds and the failure falls in the
    // middle of the list.
    parser.valueStatus[0x31] = HIDP_STATUS_USAGE_NOT_FOUND;
    std::vector<HidDataItem> items;
    items.push_back(ButtonItem(1, 1, 10, 2));
    items.push_back(ValueItem(1, 0x30));
    items.push_back(ValueItem(1, 0x31));
    items.push_back(ButtonItem(1, 1, 10, 2));
    const BYTE report[4] = {1};
    EXPECT_FALSE(UnpackHidReport(items.data(), 4, report, sizeof(report), HidP_Input, nullptr));
    EXPECT_EQ(items[0].isDataSet, 1);
    EXPECT_EQ(items[0].usages[0], 7);
    EXPECT_EQ(items[1].isDataSet, 1);
    EXPECT_EQ(items[1].value, 0x30u * 10);
    EXPECT_EQ(items[1].scaledValue, -0x30);
    // The failing item records its status but is not marked as set. The button after it is never
    // reached, although its parse would have succeeded.
    EXPECT_EQ(items[2].isDataSet, 0);
    EXPECT_EQ(items[2].status, static_cast<ULONG>(HIDP_STATUS_USAGE_NOT_FOUND));
    EXPECT_EQ(items[3].isDataSet, 0);
}

}  // namespace
