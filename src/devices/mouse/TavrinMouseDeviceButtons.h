#pragma once
// The mouse's buttons and the device key table. The device numbers its keys its own way; the host finds
// the key behind each button of the page by the function the device gives that button by default, and
// keeps the result as the button map (button position -> device key index, 126 for none).
#include <cstdint>
#include <map>
#include <vector>

#include "devices/DeviceKeyTable.h"

constexpr int kMouseButtonCount = 11;
constexpr int kNoDeviceKey = 126;
// Buttons from this position on are wheels and swings: they cannot play a macro.
constexpr int kFirstButtonWithoutMacro = 7;

struct DefaultButton {
    uint8_t type;
    uint8_t param1;
    uint8_t param2;
};

// The function the device gives each button position ("key_0" ... "key_10") by default.
extern const DefaultButton DefaultButtonTable[kMouseButtonCount];

// Positions 0-10 map to the first key below keyCount whose three table bytes equal the position's default
// function, or to 126.
std::map<int, int> BuildButtonMap(const uint8_t (&keyTable)[kKeyTableImageSize], int keyCount);
// The device key of a position; a position the map does not hold has none.
inline int DeviceKeyOf(const std::map<int, int>& buttonMap, int position) {
    return DeviceKeyOf(buttonMap, position, kNoDeviceKey);
}
