/*
 * Builds the key table for a device from the page's assignments and lists the macros that table
 * refers to. CollectButtonMacros and BuildDeviceKeyTable walk the keys in the same order with the
 * same tests, so the macro at place n of the list is block n in the table. BuildDeviceKeyTable
 * overwrites the macro indexes in keys with block numbers, so the macros have to be collected
 * before it runs.
 */
#include "devices/DeviceKeyTable.h"

#include <algorithm>
#include <cstring>

int KeysInTableImage(int keyCount) {
    // 512 / 3 gives 170 whole entries: a count of 200 becomes 170, and -1 becomes 0.
    return std::max(0, std::min(keyCount, static_cast<int>(kKeyTableImageSize) / kKeyTableEntrySize));
}

int DeviceKeyOf(const std::map<int, int>& map, int position, int noKey) {
    const auto found = map.find(position);
    return found == map.end() ? noKey : found->second;
}

std::vector<int> CollectButtonMacros(const std::vector<KeyAssignment>& keys, const std::map<int, int>& map,
                                     int macroCount, int noKey) {
    std::vector<int> macros;
    for (size_t p = 0; p < keys.size(); ++p) {
        const KeyInfo& key = keys[p].Current;
        if (DeviceKeyOf(map, static_cast<int>(p), noKey) == noKey) continue;
        if (!IsMacroKey(key) || key.Param1 >= macroCount) continue;
        if (std::find(macros.begin(), macros.end(), key.Param1) == macros.end()) macros.push_back(key.Param1);
    }
    return macros;
}

namespace {

// The block number of a macro: its place among the macros met so far, added at the end when new.
uint8_t BlockOf(std::vector<int>& blocks, int macro) {
    // Macros met in the order 7, 2, 7 get blocks 0, 1, 0.
    auto found = std::find(blocks.begin(), blocks.end(), macro);
    if (found == blocks.end()) found = blocks.insert(blocks.end(), macro);
    return static_cast<uint8_t>(found - blocks.begin());
}

}  // namespace

void BuildDeviceKeyTable(std::vector<KeyAssignment>& keys, const std::map<int, int>& map, int macroCount,
                         const uint8_t (&image)[kKeyTableImageSize], int keyCount,
                         uint8_t (&table)[kKeyTableImageSize], int noKey) {
    const int keysInTable = KeysInTableImage(keyCount);
    std::memset(table, 0, sizeof(table));
    // Bytes past the copied entries stay zero; even with 170 keys the last two of the 512 are
    // never filled.
    std::memcpy(table, image, static_cast<size_t>(keysInTable * kKeyTableEntrySize));
    std::vector<int> blocks;
    for (size_t p = 0; p < keys.size(); ++p) {
        const int key = DeviceKeyOf(map, static_cast<int>(p), noKey);
        if (key == noKey) continue;
        KeyInfo& current = keys[p].Current;
        if (IsMacroKey(current)) {
            if (current.Param1 < macroCount) {
                current.Param1 = BlockOf(blocks, current.Param1);
            } else {
                // The whole default is taken, type included, so the key may stop being a macro
                // key.
                current = keys[p].Default;
            }
        }
        // This test comes after the renumbering, so a mapped key outside the table still uses up a
        // block, just as CollectButtonMacros counts it.
        if (key < 0 || key >= keysInTable) continue;
        uint8_t* entry = table + key * kKeyTableEntrySize;
        entry[0] = current.Type;
        entry[1] = current.Param1;
        entry[2] = current.Param2;
    }
}
