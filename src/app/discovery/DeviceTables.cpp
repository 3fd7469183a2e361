/*
 * Defines the constant tables that discovery matches collections and devices against. The order of
 * the slot rows matters: partnerSlot is an index into the same table, and the live slots copy the
 * rows position by position, so a row inserted in the middle shifts the partners after it. The
 * header has to be included here, since its extern declarations give these const objects external
 * linkage.
 */
#include "app/discovery/DeviceTables.h"

namespace {
// All parameters are uint16_t, so swapped arguments compile without complaint; note that the
// interface comes before the collection. connected and devicePath are not set here and keep the
// defaults of DeviceSlot.
DeviceSlot Row(uint16_t vid, uint16_t pid, uint16_t iface, uint16_t col, uint16_t type, uint16_t role,
               uint16_t usagePage, uint16_t usage, uint16_t hasPartner, uint16_t partner) {
    DeviceSlot slot;
    slot.vendorId = vid;
    slot.productId = pid;
    slot.interfaceNumber = iface;
    slot.collectionNumber = col;
    slot.deviceType = type;
    slot.role = role;
    slot.usagePage = usagePage;
    slot.usage = usage;
    slot.hasPartner = hasPartner;
    slot.partnerSlot = partner;
    return slot;
}
}  // namespace

// Keyboard and mouse-pad rows carry ids 0, which no real device reports, so their slots stay free.
const DeviceSlot DeviceSlotTable[] = {
    Row(0, 0, 1, 4, 1, 0, 0xFF1C, 0x92, 1, 2),
    Row(0, 0, 1, 3, 1, 0xFF, 0x000C, 0x01, 1, 3),
    Row(0, 0, 1, 4, 9, 0, 0xFF1C, 0x92, 1, 0),
    Row(0, 0, 1, 3, 9, 0xFF, 0x000C, 0x01, 1, 1),
    Row(0x248A, 0x5B50, 1, 4, 2, 0, 0xFF1C, 0x92, 1, 6),
    Row(0x248A, 0x5B50, 1, 3, 2, 0xFF, 0x000C, 0x01, 1, 7),
    Row(0x320F, 0x221D, 1, 4, 6, 0, 0xFF1C, 0x92, 1, 4),
    Row(0x320F, 0x221D, 1, 3, 6, 0xFF, 0x000C, 0x01, 1, 5),
    Row(0, 0, 1, 4, 3, 0, 0xFF1C, 0x92, 0, 0),
    Row(0, 0, 1, 3, 3, 0xFF, 0x000C, 0x01, 0, 0),
    Row(0x0C76, 0x1630, 3, 0, 7, 0, 0x000C, 0x01, 0, 0),
};
// Follows the initialiser, 11 rows at present, so a new row needs no change here.
const int DeviceSlotTableCount = sizeof(DeviceSlotTable) / sizeof(DeviceSlotTable[0]);

// profileDeviceIndex is not the row's position: the mouse is row 0 with index 1, the keyboard row
// 1 with index 0.
const DeviceCategoryInfo DeviceCategoryTable[] = {
    {L"XML\\CustomControlXML\\DeviceOption.xml", L"tab_header_device", L"device_power_switch", L"mouse", 1,
     0x248A, 0x5B50, 2, 0},
    {L"XML\\CustomControlXML\\DeviceOption.xml", L"tab_header_device", L"device_power_switch", L"keyboard", 0,
     0, 0, 1, 0},
    {L"XML\\CustomControlXML\\DeviceOption.xml", L"tab_header_device", L"device_power_switch", L"MousePad", 2,
     0, 0, 3, 0},
    {L"XML\\CustomControlXML\\DeviceOption.xml", L"tab_header_device", L"device_power_switch", L"HD", 3,
     0x0C76, 0x1630, 7, 0},
};
const int DeviceCategoryTableCount = sizeof(DeviceCategoryTable) / sizeof(DeviceCategoryTable[0]);

// These rows carry no ids or kind, so only their position and XML path tell them apart; they stand
// in the same order as the category rows.
const DevicePageInfo DevicePageTable[] = {
    {6, 11, 1, -1, L"XML\\DeviceXml\\mousedevice.xml", L"nimra_light"},
    {126, 126, 0, -1, L"XML\\DeviceXml\\keyboarddevice.xml", L"nimra_light"},
    {15, 0, 0, -1, L"XML\\DeviceXml\\mousepaddevice.xml", L"nimra_light"},
    {13, 0, 0, -1, L"XML\\DeviceXml\\hs9170device.xml", L"nimra_light"},
};
const int DevicePageTableCount = sizeof(DevicePageTable) / sizeof(DevicePageTable[0]);

// kind is no unique key, as the first two rows both have 1; productCode differs in each row.
const ProductInfo ProductTable[] = {
    {1, 1, 0, L"NIMRA", L"QD27R05C", L"RX7KA Driver", L"RX7KA Driver", L""},
    {1, 1, 0, L"NIMRA", L"QD27R04C", L"JP3", L"JP3", L""},
    {2, 1, 0, L"NIMRA", L"QD27R88C_1", L"W71", L"W71", L""},
    {0, 1, 0, L"NIMRA", L"ALL", L"W71_JP4_JP3", L"AP", L"V0100"},
};
const int ProductTableCount = sizeof(ProductTable) / sizeof(ProductTable[0]);
