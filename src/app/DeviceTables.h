/*
 * Declares the record types and the constant arrays that describe devices, with the arrays defined
 * elsewhere. DeviceSlot also carries changing state, the claim and the partner link, beside the
 * identity that Equals compares.
 */
#pragma once
// The static tables of supported HID collections, device categories, device pages and products.
#include <cstdint>

#include "ui/UIString.h"

// The defaults make a new slot free: connected is 0 and the path is empty.
struct DeviceSlot {
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    uint16_t interfaceNumber = 0;
    uint16_t collectionNumber = 0;
    uint16_t deviceType = 0;
    uint16_t role = 0;  // 0 command collection, 0xFF report collection
    uint16_t connected = 0;
    uint16_t usagePage = 0;
    uint16_t usage = 0;
    uint16_t hasPartner = 0;
    uint16_t partnerSlot = 0;
    DuiLib::CDuiString devicePath;

    // Identity of the collection; claim state and partner links are not part of it.
    bool Equals(const DeviceSlot& other) const;
    // Both conditions must hold, so a slot that still has a path is not free even with connected
    // at 0.
    bool IsFree() const { return connected == 0 && devicePath.IsEmpty(); }
};

constexpr uint16_t kSlotRoleCommand = 0;
constexpr uint16_t kSlotRoleReport = 0xFF;

// The integers here have no defaults: a local declared without braces leaves them indeterminate,
// while empty braces set them to 0.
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

// The array sizes are not visible here, so sizeof cannot give a length; loops need the matching
// count, which must stay in step with its table.
extern const DeviceSlot DeviceSlotTable[];
extern const int DeviceSlotTableCount;
extern const DeviceCategoryInfo DeviceCategoryTable[];
extern const int DeviceCategoryTableCount;
extern const DevicePageInfo DevicePageTable[];
extern const int DevicePageTableCount;
extern const ProductInfo ProductTable[];
extern const int ProductTableCount;
