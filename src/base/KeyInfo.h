#pragma once
// One key value as the device firmware executes it, and the pair of current and default values a key keeps.
#include <cstdint>

#pragma pack(push, 1)
struct KeyInfo {
    uint16_t Id;
    uint8_t Type;
    uint8_t Param1;
    uint8_t Param2;
    uint8_t Reserved;
};

struct KeyAssignment {
    KeyInfo Current;
    KeyInfo Default;
};
#pragma pack(pop)

static_assert(sizeof(KeyInfo) == 6, "KeyInfo is six bytes on the device and in tables");
static_assert(sizeof(KeyAssignment) == 12, "KeyAssignment is two key values");

// The editor compares only what the device executes.
inline bool SameKeyValue(const KeyInfo& a, const KeyInfo& b) {
    return a.Type == b.Type && a.Param1 == b.Param1 && a.Param2 == b.Param2;
}

enum KeyType : uint8_t {
    KeyTypeNone = 0x00,
    KeyTypeMouseButton = 0x10,
    KeyTypeHWheel = 0x11,
    KeyTypeVWheel = 0x12,
    KeyTypeDpi = 0x13,
    KeyTypeFire = 0x14,
    KeyTypeDpiShift = 0x16,
    KeyTypeKeyboard = 0x20,
    KeyTypeEditShortcut = 0x22,
    KeyTypeShowWindow = 0x23,
    KeyTypeMedia = 0x30,
    KeyTypeSystem = 0x40,
    KeyTypeMacro = 0x70,
    KeyTypeMacroCycle = 0x71,
    KeyTypeGunKey = 0x72,
    KeyTypeSpecial = 0xA0,
    KeyTypeComboKey = 0xB0,
    KeyTypeMKey = 0xD0,
};

// A consumer-page usage travels low byte in parameter 1, high byte in parameter 2.
constexpr KeyInfo MediaKeyInfo(uint16_t id, uint16_t usage) {
    return KeyInfo{id, KeyTypeMedia, static_cast<uint8_t>(usage & 0xFF), static_cast<uint8_t>(usage >> 8), 0};
}

// The key editor's function id: the user data of each "keyset_function_combo" item.
enum KeyFunction : int {
    FuncDefault = 0,
    FuncMouseButton = 1,
    FuncSwing = 2,
    FuncWheel = 3,
    FuncDpi = 4,
    FuncFire = 5,
    FuncKeyboard = 6,
    FuncMedia = 7,
    FuncSystem = 8,
    FuncMacro = 9,
    FuncGunKey = 10,
    FuncComboKey = 11,
};
