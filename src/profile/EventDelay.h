#pragma once
// The "Delay" of a stored event (a macro step or a shoot step): how every reader of those files takes it.
#include <json/json.h>

#include <cstdint>

// Longest gap a device packet can carry.
constexpr uint32_t kMaxMacroDelay = 65535;

// The "Delay" of an event: a decimal text (its leading digits) or a JSON number, capped at 65535 because a
// longer wait cut to its low 16 bits would play as a short one. Anything else reads as 0.
uint32_t MacroEventDelay(const Json::Value& delay);
