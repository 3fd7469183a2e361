/*
 * Gives the row types and the table declarations that the matching code loops over. The rows are
 * filled by position with brace lists, so moving or inserting a field here means changing each row
 * in DeviceTables.cpp as well.
 */
#pragma once
// The static tables of supported HID collections, device categories, device pages and products.
#include <cstdint>

#include "base/DeviceSlot.h"
#include "base/DuiString.h"

struct DeviceCategoryInfo {
    DuiLib::CDuiString optionXml;
    DuiLib::CDuiString tabHeaderCtrl;
    DuiLib::CDuiString powerSwitchCtrl;
    DuiLib::CDuiString kindName;
    int32_t profileDeviceIndex;
    int32_t vendorId;
    int32_t productId;
    int32_t deviceType;
    int32_t subType;
};

struct DevicePageInfo {
    int32_t ledCount;
    int32_t keyCount;
    int32_t showPower;
    int32_t logoZone;
    DuiLib::CDuiString deviceXml;
    DuiLib::CDuiString lightConfigName;
};

struct ProductInfo {
    int32_t kind;
    int32_t apiLevel;
    int32_t version;
    DuiLib::CDuiString company;
    DuiLib::CDuiString productCode;
    DuiLib::CDuiString modelName;
    DuiLib::CDuiString displayName;
    DuiLib::CDuiString versionText;
};

// The arrays are declared without a bound, so sizeof and range-for do not work on them here; loop
// up to the count that goes with each.
extern const DeviceSlot DeviceSlotTable[];
extern const int DeviceSlotTableCount;
extern const DeviceCategoryInfo DeviceCategoryTable[];
extern const int DeviceCategoryTableCount;
extern const DevicePageInfo DevicePageTable[];
extern const int DevicePageTableCount;
extern const ProductInfo ProductTable[];
extern const int ProductTableCount;
