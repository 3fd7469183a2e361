#pragma once
// The keyboard page's 126 keys ("key_0" ... "key_125") and the key value the device reports for each in
// its key table (type, parameter 1, parameter 2, as the key tables name them). The device numbers its keys
// its own way; a page key reaches its device key by this value.
#include <cstdint>

#include "base/KeyInfo.h"

constexpr int kKeyboardLayoutKeys = 126;

struct KeyboardKeyValue {
    uint8_t type;
    uint8_t param1;
    uint8_t param2;
};

extern const KeyboardKeyValue KeyboardLayoutTable[kKeyboardLayoutKeys];
// The value of a page key as a key table entry; {0x20, 0, 0} (no key) for an index outside 0-125.
KeyInfo KeyboardLayoutKey(int key);
