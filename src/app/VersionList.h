#pragma once
// The version list the settings window shows: one entry per product row, versions filled at run time.
#include <vector>

#include "app/discovery/DeviceTables.h"
#include "ui/UILib.h"

// Device rows come first in the product table, in the order of the device list entries; the last row is
// the application.
inline constexpr int kDeviceVersionRows = 3;

// Makes `list` one entry per product row with the row's fields; entry k < kDeviceVersionRows takes
// entryVersions[k] (0 when the list is shorter), the application entry takes `installedVersion`, and any
// other entry 0.
void BuildVersionList(std::vector<ProductInfo>& list, const std::vector<int>& entryVersions,
                      int installedVersion);

// The firmware version of each entry of the device list, in list order: the wired interface's HID
// VersionNumber of the entry's device while its command channel is open, else 0.
std::vector<int> ReadEntryVersions(DuiLib::CContainerUI* deviceList);

// The whole list: the product rows, the device list's versions and the installed version.
void BuildVersionList(std::vector<ProductInfo>& list, DuiLib::CContainerUI* deviceList, int installedVersion);

// The application's row: its version text is the one the About window shows.
inline const ProductInfo& ApplicationProduct() { return ProductTable[ProductTableCount - 1]; }

// The entries with a version, in table order: what the settings window is given.
std::vector<ProductInfo> KnownVersions(const std::vector<ProductInfo>& list);
