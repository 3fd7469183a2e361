#pragma once
// One macro step as kept in ".mac" files, and its 4-byte device form.
#include <json/json.h>

#include <cstdint>

#include "profile/EventDelay.h"

enum MacroEventType : int {
    MACRO_EVENT_MOUSE_BUTTON = 1,
    MACRO_EVENT_MOVE_X = 4,
    MACRO_EVENT_MOVE_Y = 5,
    MACRO_EVENT_MODIFIER = 9,
    MACRO_EVENT_KEY = 10,
};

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

// Fills out[0..3] from "Delay", "Type", "Action" and "Button"; a field of the wrong type counts as 0.
bool MacroEventToPacket(Json::Value event, uint8_t out[4]);
