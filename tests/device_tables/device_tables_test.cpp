/*
 * Holds the constant device tables to separately written copies, then exercises the functions that
 * match a discovered HID collection to a slot row. The table tests only read the shared tables,
 * while the slot tests work on vectors from MakeSlotVector, so a claim made in one test cannot
 * affect another. Row order is part of what is checked: partner links, claim results and lookups
 * are all row indexes, so moving a row means updating the links and the expected numbers below.
 */
#include <gtest/gtest.h>

#include "base/DeviceKind.h"
#include "app/discovery/DeviceSlots.h"

namespace {
// Leaves deviceType and role unset, because a scan does not know them yet; a successful ClaimSlot
// fills them in on the candidate from the matching row.
DeviceSlot Candidate(uint16_t vid, uint16_t pid, uint16_t iface, uint16_t col, uint16_t page, uint16_t usage,
                     const wchar_t* path) {
    DeviceSlot s;
    s.vendorId = vid;
    s.productId = pid;
    s.interfaceNumber = iface;
    s.collectionNumber = col;
    s.usagePage = page;
    s.usage = usage;
    s.devicePath = path;
    return s;
}
}  // namespace

TEST(DeviceSlot, EqualsIgnoresClaimStateAndPartner) {
    // Row 4 has partner 6, so clearing hasPartner and setting partnerSlot to 9 are real
    // differences that Equals has to ignore.
    DeviceSlot a = DeviceSlotTable[4];
    DeviceSlot b = a;
    b.connected = 1;
    b.hasPartner = 0;
    b.partnerSlot = 9;
    b.devicePath = L"x";
    EXPECT_TRUE(a.Equals(b));
    // Each check restarts from a fresh copy so that one field alone differs; otherwise the changed
    // role would hide whether usage is compared.
    b = a;
    b.role = 0xFF;
    EXPECT_FALSE(a.Equals(b));
    b = a;
    b.usage = 1;
    EXPECT_FALSE(a.Equals(b));
}

namespace {

// The tables as the device identification fixes them, cell by cell.
struct SlotRow {
    // The rows below are filled by position and these columns share one type, so two swapped
    // values would still compile.
    uint16_t vendorId, productId, interfaceNumber, collectionNumber, deviceType, role, usagePage, usage,
        hasPartner, partnerSlot;
};
// Partner links run both ways: row 4 names 6 and row 6 names 4. In rows 8 to 10 hasPartner is 0,
// so their partnerSlot of 0 is a filler and not a link to row 0.
const SlotRow kSlotRows[] = {
    {0, 0, 1, 4, 1, 0, 0xFF1C, 0x92, 1, 2},           {0, 0, 1, 3, 1, 0xFF, 0x000C, 0x01, 1, 3},
    {0, 0, 1, 4, 9, 0, 0xFF1C, 0x92, 1, 0},           {0, 0, 1, 3, 9, 0xFF, 0x000C, 0x01, 1, 1},
    {0x248A, 0x5B50, 1, 4, 2, 0, 0xFF1C, 0x92, 1, 6}, {0x248A, 0x5B50, 1, 3, 2, 0xFF, 0x000C, 0x01, 1, 7},
    {0x320F, 0x221D, 1, 4, 6, 0, 0xFF1C, 0x92, 1, 4}, {0x320F, 0x221D, 1, 3, 6, 0xFF, 0x000C, 0x01, 1, 5},
    {0, 0, 1, 4, 3, 0, 0xFF1C, 0x92, 0, 0},           {0, 0, 1, 3, 3, 0xFF, 0x000C, 0x01, 0, 0},
    {0x0C76, 0x1630, 3, 0, 7, 0, 0x000C, 0x01, 0, 0},
};

struct CategoryRow {
    const wchar_t* optionXml;
    const wchar_t* tabHeaderCtrl;
    const wchar_t* powerSwitchCtrl;
    const wchar_t* kindName;
    int32_t profileDeviceIndex, vendorId, productId, deviceType, subType;
};
const wchar_t kOptionXml[] = L"XML\\CustomControlXML\\DeviceOption.xml";
// The row position is what FindDeviceCategory returns, and it differs from profileDeviceIndex: the
// mouse is row 0 with profile index 1, the keyboard row 1 with profile index 0.
const CategoryRow kCategoryRows[] = {
    {kOptionXml, L"tab_header_device", L"device_power_switch", L"mouse", 1, 0x248A, 0x5B50, 2, 0},
    {kOptionXml, L"tab_header_device", L"device_power_switch", L"keyboard", 0, 0, 0, 1, 0},
    {kOptionXml, L"tab_header_device", L"device_power_switch", L"MousePad", 2, 0, 0, 3, 0},
    {kOptionXml, L"tab_header_device", L"device_power_switch", L"HD", 3, 0x0C76, 0x1630, 7, 0},
};

struct PageRow {
    int32_t ledCount, keyCount, showPower, logoZone;
    const wchar_t* deviceXml;
    const wchar_t* lightConfigName;
};
// Rows follow the order of the category rows, because a device's table index picks its row in both
// tables: index 1 is the keyboard, with 126 LEDs and 126 keys.
const PageRow kPageRows[] = {
    {6, 11, 1, -1, L"XML\\DeviceXml\\mousedevice.xml", L"nimra_light"},
    {126, 126, 0, -1, L"XML\\DeviceXml\\keyboarddevice.xml", L"nimra_light"},
    {15, 0, 0, -1, L"XML\\DeviceXml\\mousepaddevice.xml", L"nimra_light"},
    {13, 0, 0, -1, L"XML\\DeviceXml\\hs9170device.xml", L"nimra_light"},
};

struct ProductRow {
    int32_t kind, apiLevel, version;
    const wchar_t* company;
    const wchar_t* productCode;
    const wchar_t* modelName;
    const wchar_t* displayName;
    const wchar_t* versionText;
};
// The kind does not identify a row: rows 0 and 1 both have kind 1 and differ in product code and
// names.
const ProductRow kProductRows[] = {
    {1, 1, 0, L"NIMRA", L"QD27R05C", L"RX7KA Driver", L"RX7KA Driver", L""},
    {1, 1, 0, L"NIMRA", L"QD27R04C", L"JP3", L"JP3", L""},
    {2, 1, 0, L"NIMRA", L"QD27R88C_1", L"W71", L"W71", L""},
    {0, 1, 0, L"NIMRA", L"ALL", L"W71_JP4_JP3", L"AP", L"V0100"},
};

// Taking the array by reference lets the compiler deduce N, 11 for kSlotRows; a plain pointer
// would not compile here. The result is int to match the loop indexes.
template <typename T, size_t N>
int RowCount(const T (&)[N]) {
    return static_cast<int>(N);
}

}  // namespace

TEST(DeviceTables, SlotTableCellByCell) {
    // Stops the test on a length mismatch, before the loop could read past the end of the shorter
    // table.
    ASSERT_EQ(DeviceSlotTableCount, RowCount(kSlotRows));
    for (int i = 0; i < DeviceSlotTableCount; ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i);
        const DeviceSlot& row = DeviceSlotTable[i];
        const SlotRow& e = kSlotRows[i];
        EXPECT_EQ(row.vendorId, e.vendorId);
        EXPECT_EQ(row.productId, e.productId);
        EXPECT_EQ(row.interfaceNumber, e.interfaceNumber);
        EXPECT_EQ(row.collectionNumber, e.collectionNumber);
        EXPECT_EQ(row.deviceType, e.deviceType);
        EXPECT_EQ(row.role, e.role);
        EXPECT_EQ(row.usagePage, e.usagePage);
        EXPECT_EQ(row.usage, e.usage);
        EXPECT_EQ(row.hasPartner, e.hasPartner);
        EXPECT_EQ(row.partnerSlot, e.partnerSlot);
        // Not a column of SlotRow: the shared table must read as unclaimed in every row.
        EXPECT_TRUE(row.IsFree());
    }
}

TEST(DeviceTables, CategoryTableCellByCell) {
    ASSERT_EQ(DeviceCategoryTableCount, RowCount(kCategoryRows));
    for (int i = 0; i < DeviceCategoryTableCount; ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i);
        const DeviceCategoryInfo& row = DeviceCategoryTable[i];
        const CategoryRow& e = kCategoryRows[i];
        // Compares the characters; EXPECT_EQ on two wide string pointers would compare addresses.
        EXPECT_STREQ(row.optionXml.GetData(), e.optionXml);
        EXPECT_STREQ(row.tabHeaderCtrl.GetData(), e.tabHeaderCtrl);
        EXPECT_STREQ(row.powerSwitchCtrl.GetData(), e.powerSwitchCtrl);
        EXPECT_STREQ(row.kindName.GetData(), e.kindName);
        EXPECT_EQ(row.profileDeviceIndex, e.profileDeviceIndex);
        EXPECT_EQ(row.vendorId, e.vendorId);
        EXPECT_EQ(row.productId, e.productId);
        EXPECT_EQ(row.deviceType, e.deviceType);
        EXPECT_EQ(row.subType, e.subType);
    }
}

TEST(DeviceTables, PageTableCellByCell) {
    ASSERT_EQ(DevicePageTableCount, RowCount(kPageRows));
    for (int i = 0; i < DevicePageTableCount; ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i);
        const DevicePageInfo& row = DevicePageTable[i];
        const PageRow& e = kPageRows[i];
        EXPECT_EQ(row.ledCount, e.ledCount);
        EXPECT_EQ(row.keyCount, e.keyCount);
        EXPECT_EQ(row.showPower, e.showPower);
        EXPECT_EQ(row.logoZone, e.logoZone);
        EXPECT_STREQ(row.deviceXml.GetData(), e.deviceXml);
        EXPECT_STREQ(row.lightConfigName.GetData(), e.lightConfigName);
    }
}

TEST(DeviceTables, ProductTableCellByCell) {
    ASSERT_EQ(ProductTableCount, RowCount(kProductRows));
    for (int i = 0; i < ProductTableCount; ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i);
        const ProductInfo& row = ProductTable[i];
        const ProductRow& e = kProductRows[i];
        EXPECT_EQ(row.kind, e.kind);
        EXPECT_EQ(row.apiLevel, e.apiLevel);
        EXPECT_EQ(row.version, e.version);
        EXPECT_STREQ(row.company.GetData(), e.company);
        EXPECT_STREQ(row.productCode.GetData(), e.productCode);
        EXPECT_STREQ(row.modelName.GetData(), e.modelName);
        EXPECT_STREQ(row.displayName.GetData(), e.displayName);
        EXPECT_STREQ(row.versionText.GetData(), e.versionText);
    }
}

TEST(DeviceTables, PartnerRowsPointAtEachOtherWithTheSameRole) {
    for (int i = 0; i < DeviceSlotTableCount; ++i) {
        const DeviceSlot& row = DeviceSlotTable[i];
        // Without this skip, row 8 would be followed to row 0, whose partner is 2, and the test
        // would fail on a filler value.
        if (!row.hasPartner) continue;
        // Must be an ASSERT, since the next line uses the value as an index.
        ASSERT_LT(row.partnerSlot, DeviceSlotTableCount) << i;
        const DeviceSlot& partner = DeviceSlotTable[row.partnerSlot];
        EXPECT_EQ(partner.partnerSlot, i) << i;
        // Partners serve the same role over different connections: rows 4 and 6 have role 0, rows
        // 5 and 7 have 0xFF.
        EXPECT_EQ(partner.role, row.role) << i;
    }
}

TEST(DeviceSlots, ClaimMatchesIdsCollectionAndUsage) {
    // For refused cases slot, kind and role are placeholders that are not compared.
    struct Case {
        DeviceSlot candidate;
        bool claims;
        int slot;
        uint16_t kind;
        uint16_t role;
    } cases[] = {
        {Candidate(0x248A, 0x5B50, 1, 4, 0xFF1C, 0x92, L"m4"), true, 4, KindMouse, 0},
        {Candidate(0x248A, 0x5B50, 1, 3, 0x0C, 0x01, L"m3"), true, 5, KindMouse, 0xFF},
        {Candidate(0x320F, 0x221D, 1, 4, 0xFF1C, 0x92, L"r4"), true, 6, KindMouseReceiver, 0},
        {Candidate(0x0C76, 0x1630, 3, 0, 0x0C, 0x01, L"hs"), true, 10, KindUsbHeadset, 0},
        {Candidate(0x248A, 0x5B50, 1, 4, 0xFF1C, 0x93, L"bad usage"), false, -1, 0, 0},
        {Candidate(0x248A, 0x5B50, 2, 4, 0xFF1C, 0x92, L"bad iface"), false, -1, 0, 0},
        {Candidate(0x1234, 0x5B50, 1, 4, 0xFF1C, 0x92, L"bad vid"), false, -1, 0, 0},
        // Id 0 rows: the keyboard rows come first, so an id-0 collection claims the keyboard slot.
        {Candidate(0, 0, 1, 4, 0xFF1C, 0x92, L"k4"), true, 0, KindKeyboard, 0},
    };
    for (const Case& c : cases) {
        // A fresh vector for each case keeps every row free, so the result does not depend on the
        // order of the cases.
        SlotVector slots = MakeSlotVector();
        DeviceSlot candidate = c.candidate;
        int index = -1;
        // HasFreeSlotFor says yes to usage 0x93 although ClaimSlot refuses it, so a yes does not
        // promise a claim. It has to be asked first: after a claim the path holds a slot and the
        // answer turns to no.
        EXPECT_EQ(HasFreeSlotFor(slots, candidate), c.claims || candidate.usage == 0x93)
            << candidate.devicePath;
        EXPECT_EQ(ClaimSlot(slots, candidate, index), c.claims) << candidate.devicePath;
        // A refused claim leaves index at -1, which must not reach slots[index] below.
        if (!c.claims) continue;
        EXPECT_EQ(index, c.slot);
        EXPECT_EQ(candidate.deviceType, c.kind);
        EXPECT_EQ(candidate.role, c.role);
        EXPECT_TRUE(slots[index].connected);
        EXPECT_EQ(slots[index].devicePath, candidate.devicePath);
    }
}

TEST(DeviceSlots, ZeroIdRowsFillInRowOrderThenRunOut) {
    SlotVector slots = MakeSlotVector();
    // Rows 0, 2 and 8 share ids 0, interface 1, collection 4 and the same usage. They differ in
    // deviceType, which the candidate cannot supply, so row order decides and the fourth claim
    // finds nothing.
    const int expected[] = {0, 2, 8, -1};
    // The paths must differ, because a path that already holds a slot is refused another.
    const wchar_t* paths[] = {L"zero-a", L"zero-b", L"zero-c", L"zero-d"};
    for (int i = 0; i < 4; ++i) {
        const int want = expected[i];
        DeviceSlot c = Candidate(0, 0, 1, 4, 0xFF1C, 0x92, paths[i]);
        int index = -1;
        EXPECT_EQ(ClaimSlot(slots, c, index), want >= 0);
        if (want >= 0) {
            EXPECT_EQ(index, want);
        }
    }
    // A path not used before is refused too, so the cause is the lack of rows and not the path.
    EXPECT_FALSE(HasFreeSlotFor(slots, Candidate(0, 0, 1, 4, 0xFF1C, 0x92, L"zero")));
    // Three of eleven rows are taken: running out for one identity does not mean the whole table
    // is full.
    EXPECT_FALSE(AreAllSlotsTaken(slots));
}

// The scan offers every present collection on every pass: one that already holds a slot (whatever the
// case of its path) is neither offered a free row of the same identity nor given one.
TEST(DeviceSlots, APathThatHoldsASlotClaimsNoOther) {
    SlotVector slots = MakeSlotVector();
    DeviceSlot first = Candidate(0, 0, 1, 4, 0xFF1C, 0x92, L"usb#hid#zero");
    int index = -1;
    ASSERT_TRUE(ClaimSlot(slots, first, index));
    EXPECT_EQ(index, 0);
    for (const wchar_t* again : {L"usb#hid#zero", L"USB#HID#ZERO"}) {
        SCOPED_TRACE(::testing::Message() << again);
        DeviceSlot c = Candidate(0, 0, 1, 4, 0xFF1C, 0x92, again);
        // Rows 2 and 8 are still free and match, so only the path already held by row 0 can
        // explain the refusal.
        EXPECT_FALSE(HasFreeSlotFor(slots, c));
        int other = -1;
        EXPECT_FALSE(ClaimSlot(slots, c, other));
        EXPECT_EQ(other, -1);
    }
    // The refused attempts must not have marked the other matching rows either.
    EXPECT_FALSE(slots[2].connected);
    EXPECT_FALSE(slots[8].connected);
    // Once its slot is freed (the collection went), the path may claim again.
    slots[0].connected = 0;
    slots[0].devicePath.Empty();
    DeviceSlot back = Candidate(0, 0, 1, 4, 0xFF1C, 0x92, L"usb#hid#zero");
    EXPECT_TRUE(ClaimSlot(slots, back, index));
    EXPECT_EQ(index, 0);
}

TEST(DeviceSlots, PartnerConnectedNeedsBothLinks) {
    SlotVector slots = MakeSlotVector();
    EXPECT_FALSE(IsPartnerConnected(slots, 4));
    // Row 6 is the partner of row 4. Row 4 itself stays unclaimed, so the answer depends on the
    // partner's state alone.
    slots[6].connected = 1;
    slots[6].devicePath = L"receiver";
    EXPECT_TRUE(IsPartnerConnected(slots, 4));
    // Row 10 has no partner, and indexes outside 0 to 10 must give false instead of being used to
    // read the vector.
    EXPECT_FALSE(IsPartnerConnected(slots, 10));
    EXPECT_FALSE(IsPartnerConnected(slots, 99));
    EXPECT_FALSE(IsPartnerConnected(slots, -1));
}

TEST(DeviceSlots, Lookups) {
    EXPECT_EQ(FindDeviceCategory(0x248A, 0x5B50, KindMouse, 0), 0);
    EXPECT_EQ(FindDeviceCategory(0, 0, KindKeyboard, 0), 1);
    EXPECT_EQ(FindDeviceCategory(0x0C76, 0x1630, KindUsbHeadset, 0), 3);
    // The category rows all have subType 0, so the mouse's ids with subtype 1 match none and give
    // -1.
    EXPECT_EQ(FindDeviceCategory(0x248A, 0x5B50, KindMouse, 1), -1);
    // The last argument here is the role, which separates row 7 from row 6 of the same receiver.
    EXPECT_EQ(FindDeviceSlotRow(0x320F, 0x221D, KindMouseReceiver, 0xFF), 7);
    // With the device type given, ids of 0 lead straight to row 8, whereas ClaimSlot, lacking the
    // type, would start at row 0.
    EXPECT_EQ(FindDeviceSlotRow(0, 0, KindMousePad, 0), 8);
    EXPECT_EQ(FindDeviceSlotRow(1, 1, KindMouse, 0), -1);
}
