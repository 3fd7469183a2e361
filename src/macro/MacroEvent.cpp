/*
 * Packs one JSON macro step into its four device bytes, cutting each number down to the width of
 * its field.
 */
#include "macro/MacroEvent.h"

#include "base/LittleEndian.h"
#include "profile/JsonAccess.h"

namespace {

// The low bits of an integral member; any other type is 0.
uint32_t LowBitsOf(const Json::Value& value) {
    // Non-negative numbers are taken here; a negative one goes through the signed branch, so -1
    // becomes 0xFFFFFFFF.
    if (value.isUInt64()) return static_cast<uint32_t>(value.asUInt64());
    if (value.isInt64()) return static_cast<uint32_t>(value.asInt64());
    return 0;
}

}  // namespace

bool MacroEventToPacket(Json::Value event, uint8_t out[4]) {
    const uint32_t delay = MacroEventDelay(JsonMember(event, "Delay"));
    const uint32_t type = LowBitsOf(JsonMember(event, "Type"));
    const uint32_t button = LowBitsOf(JsonMember(event, "Button"));
    const bool down = JsonString(event, "Action") == "down";
    PutLe16(out, sizeof(MacroEventPacket), kPacketDelay, static_cast<uint16_t>(delay));
    // The mask keeps a large type out of the down bit: type 10 gives 0x8A for down and 0x0A
    // otherwise.
    out[kPacketType] = static_cast<uint8_t>((type & kPacketTypeBits) | (down ? kPacketDownBit : 0x00));
    out[kPacketButton] = static_cast<uint8_t>(button);
    return true;
}
