/*
 * Resolves a device kind, wired or receiver, to its row in one constant table; the index and
 * pointer lookups share a single scan, so they agree on the first matching row.
 */
#include "app/discovery/DeviceKindTable.h"

#include "app/discovery/DeviceOptionUI.h"
#include "base/DeviceKind.h"

const DeviceKindRow DeviceKindTable[] = {
    {KindMouse,
     KindMouseReceiver,
     {KindMouse, KindMouseReceiver},
     L"TavrinMouseDevice",
     kLightPeriodWired,
     kLightPeriodReceiver,
     L"添加一个鼠标设备",
     L"删除一个鼠标设备",
     L"鼠标设备丢失"},
    {KindKeyboard,
     KindKeyboardReceiver,
     {KindKeyboard, KindKeyboardReceiver},
     L"TavrinKeyboardDevice",
     kLightPeriodWired,
     kLightPeriodReceiver,
     L"添加一个键盘设备",
     L"删除一个键盘设备",
     L"键盘设备丢失"},
    {KindMousePad,
     0,
     {KindMousePad, 0},
     L"TavrinMousePadDevice",
     kLightPeriodWired,
     kLightPeriodReceiver,
     L"添加一个鼠标垫设备",
     L"删除一个鼠标垫设备",
     nullptr},
    {KindUsbHeadset,
     0,
     {KindUsbHeadset, 0},
     L"TavrinHS9170Device",
     kLightPeriodWired,
     kLightPeriodReceiver,
     nullptr,
     nullptr,
     nullptr,
     true},
};
// Computed here because the header declares the array without a size, so sizeof works only where
// the rows are defined.
const std::size_t DeviceKindTableCount = sizeof(DeviceKindTable) / sizeof(DeviceKindTable[0]);

int DeviceKindRowIndex(int kind) {
    // One-way rows hold 0 as receiverKind, so without this test kind 0 would match the mouse pad
    // row and return 2.
    if (kind == 0) return -1;
    for (std::size_t i = 0; i < DeviceKindTableCount; ++i) {
        const DeviceKindRow& row = DeviceKindTable[i];
        if (row.kind == kind || row.receiverKind == kind) return static_cast<int>(i);
    }
    return -1;
}

const DeviceKindRow* FindDeviceKindRow(int kind) {
    const int index = DeviceKindRowIndex(kind);
    // Points into the static table, so the caller must not free it.
    return index >= 0 ? &DeviceKindTable[index] : nullptr;
}

bool IsTwoWay(const DeviceKindRow& row) { return row.receiverKind != 0; }

bool ListensOn(const DeviceKindRow& row, int kind) {
    // Unused listener slots hold 0, which must not count as a match.
    return kind != 0 && (row.listenerKinds[0] == kind || row.listenerKinds[1] == kind);
}
