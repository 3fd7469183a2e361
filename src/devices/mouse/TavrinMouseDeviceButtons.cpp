#include "devices/mouse/TavrinMouseDeviceButtons.h"

#include <algorithm>
#include <cstring>

const DefaultButton DefaultButtonTable[kMouseButtonCount] = {
    {KeyTypeMouseButton, 0x01, 0x00},  // left
    {KeyTypeMouseButton, 0x02, 0x00},  // right
    {KeyTypeMouseButton, 0x04, 0x00},  // middle
    {KeyTypeMouseButton, 0x10, 0x00},  // forward
    {KeyTypeMouseButton, 0x08, 0x00},  // back
    {KeyTypeDpi, 0x03, 0x00},          // DPI cycle
    {KeyTypeSpecial, 0x32, 0x00},      // special key 0x32
    {KeyTypeVWheel, 0x00, 0x01},       // wheel up
    {KeyTypeVWheel, 0x00, 0xFF},       // wheel down
    {KeyTypeHWheel, 0x00, 0x01},       // wheel tilted one way
    {KeyTypeHWheel, 0x00, 0xFF},       // and the other
};

namespace {

int KeysInImage(int keyCount) {
    return std::max(0, std::min(keyCount, static_cast<int>(kKeyTableImageSize) / kKeyTableEntrySize));
}

bool EntryEquals(const uint8_t* entry, const DefaultButton& button) {
    return entry[0] == button.type && entry[1] == button.param1 && entry[2] == button.param2;
}

bool IsMappedButton(const std::map<int, int>& map, int position) {
    return DeviceKeyOf(map, position) != kNoDeviceKey;
}

}  // namespace

std::map<int, int> BuildButtonMap(const uint8_t (&keyTable)[kKeyTableImageSize], int keyCount) {
    std::map<int, int> map;
    const int keys = KeysInImage(keyCount);
    for (int position = 0; position < kMouseButtonCount; ++position) {
        map[position] = kNoDeviceKey;
        for (int key = 0; key < keys; ++key) {
            if (EntryEquals(keyTable + key * kKeyTableEntrySize, DefaultButtonTable[position])) {
                map[position] = key;
                break;
            }
        }
    }
    return map;
}

int DeviceKeyOf(const std::map<int, int>& buttonMap, int position) {
    const auto found = buttonMap.find(position);
    return found == buttonMap.end() ? kNoDeviceKey : found->second;
}

std::vector<int> CollectButtonMacros(const std::vector<KeyAssignment>& keys, const std::map<int, int>& map,
                                     int macroCount) {
    std::vector<int> macros;
    for (size_t p = 0; p < keys.size(); ++p) {
        const KeyInfo& key = keys[p].Current;
        if (!IsMappedButton(map, static_cast<int>(p)) || !IsMacroKey(key) || key.Param1 >= macroCount)
            continue;
        if (std::find(macros.begin(), macros.end(), key.Param1) == macros.end()) macros.push_back(key.Param1);
    }
    return macros;
}

namespace {

// The block number of a macro: its place among the macros met so far, added at the end when new.
uint8_t BlockOf(std::vector<int>& blocks, int macro) {
    auto found = std::find(blocks.begin(), blocks.end(), macro);
    if (found == blocks.end()) found = blocks.insert(blocks.end(), macro);
    return static_cast<uint8_t>(found - blocks.begin());
}

}  // namespace

void BuildDeviceKeyTable(std::vector<KeyAssignment>& keys, const std::map<int, int>& map, int macroCount,
                         const uint8_t (&image)[kKeyTableImageSize], int keyCount,
                         uint8_t (&table)[kKeyTableImageSize]) {
    const int keysInTable = KeysInImage(keyCount);
    std::memset(table, 0, sizeof(table));
    std::memcpy(table, image, static_cast<size_t>(keysInTable * kKeyTableEntrySize));
    std::vector<int> blocks;
    for (size_t p = 0; p < keys.size(); ++p) {
        const int key = DeviceKeyOf(map, static_cast<int>(p));
        if (key == kNoDeviceKey) continue;
        KeyInfo& current = keys[p].Current;
        if (IsMacroKey(current)) {
            if (current.Param1 < macroCount) {
                current.Param1 = BlockOf(blocks, current.Param1);
            } else {
                current = keys[p].Default;
            }
        }
        if (key < 0 || key >= keysInTable) continue;
        uint8_t* entry = table + key * kKeyTableEntrySize;
        entry[0] = current.Type;
        entry[1] = current.Param1;
        entry[2] = current.Param2;
    }
}
