// The kind table: one row per kind, found by its wired or its receiver kind, with the ways, listeners,
// builder element and light periods discovery acts on.
#include <gtest/gtest.h>

#include <cwchar>
#include <set>

#include "app/discovery/DeviceKindTable.h"
#include "app/discovery/DeviceTables.h"
#include "app/window/MainWndElements.h"
#include "base/DeviceKind.h"

namespace {

TEST(DeviceKinds, RowsCellByCell) {
    struct Case {
        int kind;
        int receiverKind;
        int listeners[2];
        const wchar_t* builder;
        UINT wiredMs;
        UINT receiverMs;
    } cases[] = {
        {KindMouse, KindMouseReceiver, {KindMouse, KindMouseReceiver}, L"TavrinMouseDevice", 5, 500},
        {KindKeyboard,
         KindKeyboardReceiver,
         {KindKeyboard, KindKeyboardReceiver},
         L"TavrinKeyboardDevice",
         5,
         500},
        {KindMousePad, 0, {KindMousePad, 0}, L"TavrinMousePadDevice", 5, 500},
        {KindUsbHeadset, 0, {KindUsbHeadset, 0}, L"TavrinHS9170Device", 5, 500},
    };
    ASSERT_EQ(DeviceKindTableCount, sizeof(cases) / sizeof(cases[0]));
    for (size_t i = 0; i < DeviceKindTableCount; ++i) {
        SCOPED_TRACE(i);
        const DeviceKindRow& row = DeviceKindTable[i];
        const Case& c = cases[i];
        EXPECT_EQ(row.kind, c.kind);
        EXPECT_EQ(row.receiverKind, c.receiverKind);
        EXPECT_EQ(row.listenerKinds[0], c.listeners[0]);
        EXPECT_EQ(row.listenerKinds[1], c.listeners[1]);
        EXPECT_STREQ(row.builderName, c.builder);
        EXPECT_EQ(row.lightPeriodWired, c.wiredMs);
        EXPECT_EQ(row.lightPeriodReceiver, c.receiverMs);
        EXPECT_EQ(IsTwoWay(row), c.receiverKind != 0);
        // The builder's element is one the window's builder knows.
        EXPECT_NE(FindMainWndElement(row.builderName), nullptr);
    }
}

TEST(DeviceKinds, EitherWayFindsTheRow) {
    struct Case {
        int kind;
        int row;
    } cases[] = {{KindMouse, 0},    {KindMouseReceiver, 0},
                 {KindKeyboard, 1}, {KindKeyboardReceiver, 1},
                 {KindMousePad, 2}, {KindUsbHeadset, 3},
                 {KindHeadset, -1}, {KindHub, -1},
                 {0, -1},           {-1, -1},
                 {1000, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(DeviceKindRowIndex(c.kind), c.row);
        EXPECT_EQ(FindDeviceKindRow(c.kind), c.row >= 0 ? &DeviceKindTable[c.row] : nullptr);
    }
    EXPECT_TRUE(ListensOn(DeviceKindTable[0], KindMouseReceiver));
    EXPECT_FALSE(ListensOn(DeviceKindTable[0], KindKeyboard));
    EXPECT_FALSE(ListensOn(DeviceKindTable[2], 0));
}

// Every kind a slot or a category names has its row: discovery acts on no kind it cannot look up.
TEST(DeviceKinds, EverySlotAndCategoryKindHasARow) {
    for (int i = 0; i < DeviceSlotTableCount; ++i)
        EXPECT_NE(FindDeviceKindRow(DeviceSlotTable[i].deviceType), nullptr) << "slot row " << i;
    for (int i = 0; i < DeviceCategoryTableCount; ++i)
        EXPECT_NE(FindDeviceKindRow(DeviceCategoryTable[i].deviceType), nullptr) << "category row " << i;
}

}  // namespace
