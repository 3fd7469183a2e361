/*
 * Brings a stored delay, text or number, to a whole number from 0 to 65535, choosing the path by
 * its JSON type.
 */
#include "profile/EventDelay.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

uint32_t DelayFromText(const std::string& text) {
    uint32_t value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') break;
        value = value * 10 + static_cast<uint32_t>(ch - '0');
        // Testing after each digit keeps value at most 65535 before the next step, so the
        // multiplication cannot overflow.
        if (value > kMaxMacroDelay) return kMaxMacroDelay;
    }
    return value;
}

uint32_t DelayFromNumber(const Json::Value& delay) {
    if (delay.isUInt()) return std::min<uint32_t>(delay.asUInt(), kMaxMacroDelay);
    // It failed isUInt, so it is above the 32-bit range and far over the cap.
    if (delay.isUInt64()) return kMaxMacroDelay;
    if (delay.isIntegral()) return 0;  // negative
    const double d = delay.asDouble();
    if (!(d > 0)) return 0;  // negative or NaN
    if (d >= kMaxMacroDelay) return kMaxMacroDelay;
    return static_cast<uint32_t>(std::floor(d));
}

}  // namespace

uint32_t MacroEventDelay(const Json::Value& delay) {
    if (delay.isString()) return DelayFromText(delay.asString());
    if (delay.isNumeric() && !delay.isBool()) return DelayFromNumber(delay);
    return 0;
}
