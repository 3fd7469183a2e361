#pragma once
// One macro step as kept in ".mac" files, and its 4-byte device form.
#include <json/json.h>

#include <cstdint>

enum MacroEventType : int {
    MACRO_EVENT_MOUSE_BUTTON = 1,
    MACRO_EVENT_MOVE_X = 4,
    MACRO_EVENT_MOVE_Y = 5,
    MACRO_EVENT_MODIFIER = 9,
    MACRO_EVENT_KEY = 10,
};

// Longest gap a device packet can carry.
constexpr uint32_t kMaxMacroDelay = 65535;

// Bytes 0-1 delay (little-endian), byte 2 type in bits 0-6 with bit 7 for "down", byte 3 button.
enum MacroEventPacketByte : int {
    kPacketDelay = 0,
    kPacketType = 2,
    kPacketButton = 3,
};
constexpr uint8_t kPacketTypeBits = 0x7F;
constexpr uint8_t kPacketDownBit = 0x80;

struct MacroEventPacket {
    uint8_t bytes[4];
};
static_assert(sizeof(MacroEventPacket) == 4, "a macro event packet is 4 bytes on the device");

// The "Delay" of an event: a decimal text (its leading digits) or a JSON number, capped at 65535 because a
// longer wait cut to its low 16 bits would play as a short one. Anything else reads as 0.
uint32_t MacroEventDelay(const Json::Value& delay);

// Fills out[0..3] from "Delay", "Type", "Action" and "Button"; a field of the wrong type counts as 0.
bool MacroEventToPacket(Json::Value event, uint8_t out[4]);
