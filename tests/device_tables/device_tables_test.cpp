#include <gtest/gtest.h>

#include "base/DeviceKind.h"
#include "app/DeviceSlots.h"

namespace {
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
    DeviceSlot a = DeviceSlotTable[4];
    DeviceSlot b = a;
    b.connected = 1;
    b.hasPartner = 0;
    b.partnerSlot = 9;
    b.devicePath = L"x";
    EXPECT_TRUE(a.Equals(b));
    b = a;
    b.role = 0xFF;
    EXPECT_FALSE(a.Equals(b));
    b = a;
    b.usage = 1;
    EXPECT_FALSE(a.Equals(b));
}

TEST(DeviceSlot, TableShape) {
    ASSERT_EQ(DeviceSlotTableCount, 11);
    ASSERT_EQ(DeviceCategoryTableCount, 4);
    ASSERT_EQ(DevicePageTableCount, 4);
    ASSERT_EQ(ProductTableCount, 4);
    for (int i = 0; i < DeviceSlotTableCount; ++i) {
        const DeviceSlot& row = DeviceSlotTable[i];
        EXPECT_TRUE(row.IsFree());
        if (row.hasPartner) {
            const DeviceSlot& partner = DeviceSlotTable[row.partnerSlot];
            EXPECT_EQ(partner.partnerSlot, i) << i;
            EXPECT_EQ(partner.role, row.role) << i;
        }
    }
    EXPECT_FALSE(DeviceSlotTable[8].hasPartner || DeviceSlotTable[9].hasPartner ||
                 DeviceSlotTable[10].hasPartner);
}

TEST(DeviceSlots, ClaimMatchesIdsCollectionAndUsage) {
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
        SlotVector slots = MakeSlotVector();
        DeviceSlot candidate = c.candidate;
        int index = -1;
        EXPECT_EQ(HasFreeSlotFor(slots, candidate), c.claims || candidate.usage == 0x93)
            << candidate.devicePath;
        EXPECT_EQ(ClaimSlot(slots, candidate, index), c.claims) << candidate.devicePath;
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
    const int expected[] = {0, 2, 8, -1};
    for (int want : expected) {
        DeviceSlot c = Candidate(0, 0, 1, 4, 0xFF1C, 0x92, L"zero");
        int index = -1;
        EXPECT_EQ(ClaimSlot(slots, c, index), want >= 0);
        if (want >= 0) {
            EXPECT_EQ(index, want);
        }
    }
    EXPECT_FALSE(HasFreeSlotFor(slots, Candidate(0, 0, 1, 4, 0xFF1C, 0x92, L"zero")));
    EXPECT_FALSE(AreAllSlotsTaken(slots));
}

TEST(DeviceSlots, PartnerConnectedNeedsBothLinks) {
    SlotVector slots = MakeSlotVector();
    EXPECT_FALSE(IsPartnerConnected(slots, 4));
    slots[6].connected = 1;
    slots[6].devicePath = L"receiver";
    EXPECT_TRUE(IsPartnerConnected(slots, 4));
    EXPECT_FALSE(IsPartnerConnected(slots, 10));
    EXPECT_FALSE(IsPartnerConnected(slots, 99));
    EXPECT_FALSE(IsPartnerConnected(slots, -1));
}

TEST(DeviceSlots, Lookups) {
    EXPECT_EQ(FindDeviceCategory(0x248A, 0x5B50, KindMouse, 0), 0);
    EXPECT_EQ(FindDeviceCategory(0, 0, KindKeyboard, 0), 1);
    EXPECT_EQ(FindDeviceCategory(0x0C76, 0x1630, KindUsbHeadset, 0), 3);
    EXPECT_EQ(FindDeviceCategory(0x248A, 0x5B50, KindMouse, 1), -1);
    EXPECT_EQ(FindDeviceSlotRow(0x320F, 0x221D, KindMouseReceiver, 0xFF), 7);
    EXPECT_EQ(FindDeviceSlotRow(0, 0, KindMousePad, 0), 8);
    EXPECT_EQ(FindDeviceSlotRow(1, 1, KindMouse, 0), -1);
}
