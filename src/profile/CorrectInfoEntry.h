#pragma once
// One sensor correction choice of the mouse profile's "CorrectInfo" list.
#include <cstdint>

#include "base/DuiString.h"

struct CorrectInfoEntry {
    uint8_t PixThresh = 0;  // "CorrectPixThresh"
    uint8_t MinSq = 0;      // "CorrectMinSq"
    uint8_t Select = 0;     // "CorrectSelect"
    DuiLib::CDuiString Name;
};
