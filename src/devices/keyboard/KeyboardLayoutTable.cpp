#include "devices/keyboard/KeyboardLayoutTable.h"

#include "base/KeyInfo.h"

namespace {

constexpr KeyboardKeyValue Key(uint8_t usage) { return {KeyTypeKeyboard, 0, usage}; }
constexpr KeyboardKeyValue Modifier(uint8_t bit) { return {KeyTypeKeyboard, bit, 0}; }
constexpr KeyboardKeyValue Special(uint8_t code) { return {KeyTypeSpecial, code, 0}; }
constexpr KeyboardKeyValue MKey(uint8_t n) { return {KeyTypeMKey, 0xA2, n}; }
constexpr KeyboardKeyValue kEmpty = {KeyTypeKeyboard, 0, 0};

}  // namespace

// Rows as the keyboard lays them out, several keys a line.
// clang-format off
const KeyboardKeyValue KeyboardLayoutTable[kKeyboardLayoutKeys] = {
    // 0-15: Esc, F1-F12, Print Scr, Scroll Lock, Pause.
    Key(0x29), Key(0x3A), Key(0x3B), Key(0x3C), Key(0x3D), Key(0x3E), Key(0x3F), Key(0x40), Key(0x41),
    Key(0x42), Key(0x43), Key(0x44), Key(0x45), Key(0x46), Key(0x47), Key(0x48),
    // 16, 17: game mode and the firmware's special key 0x24.
    Special(0x1B), Special(0x24),
    // 18-20: no key.
    kEmpty, kEmpty, kEmpty,
    // 21-41: `, 1-9, 0, -, =, BackSpace, Insert, Home, Page Up, Num Lock, Num /, Num *, Num -.
    Key(0x35), Key(0x1E), Key(0x1F), Key(0x20), Key(0x21), Key(0x22), Key(0x23), Key(0x24), Key(0x25),
    Key(0x26), Key(0x27), Key(0x2D), Key(0x2E), Key(0x2A), Key(0x49), Key(0x4A), Key(0x4B), Key(0x53),
    Key(0x54), Key(0x55), Key(0x56),
    // 42-62: Tab, Q-P, [, ], backslash, Delete, End, Page Down, Num 7-9, K42.
    Key(0x2B), Key(0x14), Key(0x1A), Key(0x08), Key(0x15), Key(0x17), Key(0x1C), Key(0x18), Key(0x0C),
    Key(0x12), Key(0x13), Key(0x2F), Key(0x30), Key(0x31), Key(0x4C), Key(0x4D), Key(0x4E), Key(0x5F),
    Key(0x60), Key(0x61), Key(0x32),
    // 63-83: Caps Lock, A-L, ;, ', Enter, Num 4-6, K132, K131, K151, K150, K133.
    Key(0x39), Key(0x04), Key(0x16), Key(0x07), Key(0x09), Key(0x0A), Key(0x0B), Key(0x0D), Key(0x0E),
    Key(0x0F), Key(0x33), Key(0x34), Key(0x28), Key(0x5C), Key(0x5D), Key(0x5E), Key(0x8A), Key(0x8B),
    Key(0x90), Key(0x91), Key(0x88),
    // 84-103: left Shift, Z-M, comma, ., /, right Shift, Up, Num 1-3, K56, K14, K45, K107.
    Modifier(0x02), Key(0x1D), Key(0x1B), Key(0x06), Key(0x19), Key(0x05), Key(0x11), Key(0x10), Key(0x36),
    Key(0x37), Key(0x38), Modifier(0x20), Key(0x52), Key(0x59), Key(0x5A), Key(0x5B), Key(0x87), Key(0x89),
    Key(0x64), Key(0x85),
    // 104: no key.
    kEmpty,
    // 105-119: left Ctrl, left Win, left Alt, Space, right Alt, Fn, App, right Ctrl, Left, Down, Right,
    // Num 0, Decimal, Num Enter, Num +.
    Modifier(0x01), Modifier(0x08), Modifier(0x04), Key(0x2C), Modifier(0x40), Special(0x01), Key(0x65),
    Modifier(0x10), Key(0x50), Key(0x51), Key(0x4F), Key(0x62), Key(0x63), Key(0x58), Key(0x57),
    // 120-124: M1-M5.
    MKey(1), MKey(2), MKey(3), MKey(4), MKey(5),
    // 125: right Win.
    Modifier(0x80),
};
// clang-format on

KeyInfo KeyboardLayoutKey(int key) {
    const KeyboardKeyValue value = key >= 0 && key < kKeyboardLayoutKeys ? KeyboardLayoutTable[key] : kEmpty;
    return KeyInfo{0, value.type, value.param1, value.param2, 0};
}
