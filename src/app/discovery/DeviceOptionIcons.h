#pragma once
// Which icon set a device list entry shows for a device type and sub type.
#include "app/discovery/DeviceOptionNames.h"
#include "base/DuiString.h"

// Null for a mouse pad of a sub type other than hard (0) or soft (1): the entry keeps the icons it has.
const DeviceOptionNames::IconSet* DeviceIconSetOf(int type, int subType);

// The file of one icon of a set, relative to the skin folder.
DuiLib::CDuiString DeviceIconFile(const DeviceOptionNames::IconSet& set, DeviceOptionNames::IconState state);
