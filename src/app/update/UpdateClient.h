#pragma once
// Asks the update service whether a newer version exists for one entry of the version list.
#include <cstdint>

#include "app/discovery/DeviceTables.h"
#include "app/update/UpdateInfo.h"
#include "base/DuiString.h"

// The row's product key: "NULL" for a row without a version, else company, kind, product code, model name
// and API level joined by underscores.
DuiLib::CDuiString BuildAppKey(const ProductInfo& row);

// Posts the key and the version to the service and reads its JSON answer. Blocks until the service
// answered or failed; never throws.
UpdateInfo QueryUpdateInfo(const DuiLib::CDuiString& appKey, int32_t version, int32_t kind);

// The installed application's version number from its uninstall entry, dots dropped ("1.0.5" -> 105);
// 0 when the entry cannot be read as text.
int32_t GetInstalledAppVersion();
