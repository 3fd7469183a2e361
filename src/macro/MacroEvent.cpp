#include "macro/MacroEvent.h"

#include <algorithm>
#include <cmath>

#include "base/LittleEndian.h"
#include "profile/JsonAccess.h"

namespace {

uint32_t DelayFromText(const std::string& text) {
    uint32_t value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') break;
        value = value * 10 + static_cast<uint32_t>(ch - '0');
        if (value > kMaxMacroDelay) return kMaxMacroDelay;
    }
    return value;
}

uint32_t DelayFromNumber(const Json::Value& delay) {
    if (delay.isUInt()) return std::min<uint32_t>(delay.asUInt(), kMaxMacroDelay);
    if (delay.isUInt64()) return kMaxMacroDelay;
    if (delay.isIntegral()) return 0;  // negative
    const double d = delay.asDouble();
    if (!(d > 0)) return 0;  // negative or NaN
    if (d >= kMaxMacroDelay) return kMaxMacroDelay;
    return static_cast<uint32_t>(std::floor(d));
}

// The low bits of an integral member; any other type is 0.
uint32_t LowBitsOf(const Json::Value& value) {
    if (value.isUInt64()) return static_cast<uint32_t>(value.asUInt64());
    if (value.isInt64()) return static_cast<uint32_t>(value.asInt64());
    return 0;
}

}  // namespace

uint32_t MacroEventDelay(const Json::Value& delay) {
    if (delay.isString()) return DelayFromText(delay.asString());
    if (delay.isNumeric() && !delay.isBool()) return DelayFromNumber(delay);
    return 0;
}

bool MacroEventToPacket(Json::Value event, uint8_t out[4]) {
    const uint32_t delay = MacroEventDelay(JsonMember(event, "Delay"));
    const uint32_t type = LowBitsOf(JsonMember(event, "Type"));
    const uint32_t button = LowBitsOf(JsonMember(event, "Button"));
    const bool down = JsonString(event, "Action") == "down";
    PutLe16(out, sizeof(MacroEventPacket), kPacketDelay, static_cast<uint16_t>(delay));
    out[kPacketType] = static_cast<uint8_t>((type & kPacketTypeBits) | (down ? kPacketDownBit : 0x00));
    out[kPacketButton] = static_cast<uint8_t>(button);
    return true;
}
