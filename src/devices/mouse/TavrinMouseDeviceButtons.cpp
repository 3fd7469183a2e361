/*
 * Finds which device key lies behind each page button by comparing key table entries with the
 * default functions. The table's row number is the button position, so its order must match the
 * page's.
 */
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

bool EntryEquals(const uint8_t* entry, const DefaultButton& button) {
    return entry[0] == button.type && entry[1] == button.param1 && entry[2] == button.param2;
}

}  // namespace

std::map<int, int> BuildButtonMap(const uint8_t (&keyTable)[kKeyTableImageSize], int keyCount) {
    std::map<int, int> map;
    const int keys = KeysInTableImage(keyCount);
    for (int position = 0; position < kMouseButtonCount; ++position) {
        // Set before the search, so every position has an entry even when keyCount gives no keys.
        map[position] = kNoDeviceKey;
        for (int key = 0; key < keys; ++key) {
            // If key 4 holds the middle button's bytes, position 2 maps to 4; a later key with the
            // same bytes is ignored.
            if (EntryEquals(keyTable + key * kKeyTableEntrySize, DefaultButtonTable[position])) {
                map[position] = key;
                break;
            }
        }
    }
    return map;
}

