#pragma once
// The device key table as the keyboard and the mouse share it: 3 bytes per device key (type, parameter
// 1, parameter 2), at most 512 bytes. The page's keys reach it through a key index map (page key ->
// device key); each kind names its own "no key" value (the mouse 126, the keyboard 255, whose device key
// 126 is a real key).
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "base/KeyInfo.h"

constexpr size_t kKeyTableImageSize = 512;
constexpr int kKeyTableEntrySize = 3;  // type, parameter 1, parameter 2

inline bool IsMacroKey(const KeyInfo& key) {
    return key.Type == KeyTypeMacro || key.Type == KeyTypeMacroCycle;
}

// Device keys of a key count that fit the 512-byte image (0 for a negative count).
int KeysInTableImage(int keyCount);

// The device key of a page key; a page key the map does not hold has none (noKey).
int DeviceKeyOf(const std::map<int, int>& map, int position, int noKey);

// The macros that mapped keys play, in first-use order, each once; indexes at or beyond macroCount are
// left out.
std::vector<int> CollectButtonMacros(const std::vector<KeyAssignment>& keys, const std::map<int, int>& map,
                                     int macroCount, int noKey);

// The key table to write: the device's table for the first keyCount keys, then each mapped key's current
// function. Macro indexes are renumbered to the blocks CollectButtonMacros gives; a macro at or beyond
// macroCount falls back to the key's default function (in keys too).
void BuildDeviceKeyTable(std::vector<KeyAssignment>& keys, const std::map<int, int>& map, int macroCount,
                         const uint8_t (&image)[kKeyTableImageSize], int keyCount,
                         uint8_t (&table)[kKeyTableImageSize], int noKey);
