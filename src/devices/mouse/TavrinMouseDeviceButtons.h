#pragma once
// The mouse's buttons and the device key table. The device numbers its keys its own way; the host finds
// the key behind each button of the page by the function the device gives that button by default, and
// keeps the result as the button map (button position -> device key index, 126 for none).
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "base/KeyInfo.h"

constexpr int kMouseButtonCount = 11;
constexpr int kNoDeviceKey = 126;
constexpr size_t kKeyTableImageSize = 512;
constexpr int kKeyTableEntrySize = 3;  // type, parameter 1, parameter 2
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
int DeviceKeyOf(const std::map<int, int>& buttonMap, int position);

inline bool IsMacroKey(const KeyInfo& key) {
    return key.Type == KeyTypeMacro || key.Type == KeyTypeMacroCycle;
}

// The macros that mapped buttons play, in first-use order, each once; indexes at or beyond macroCount are
// left out.
std::vector<int> CollectButtonMacros(const std::vector<KeyAssignment>& keys, const std::map<int, int>& map,
                                     int macroCount);

// The key table to write: the device's table for the first keyCount keys, then each mapped button's
// current function. Macro indexes are renumbered to the blocks CollectButtonMacros gives; a macro at or
// beyond macroCount falls back to the button's default function (in keys too).
void BuildDeviceKeyTable(std::vector<KeyAssignment>& keys, const std::map<int, int>& map, int macroCount,
                         const uint8_t (&image)[kKeyTableImageSize], int keyCount,
                         uint8_t (&table)[kKeyTableImageSize]);
