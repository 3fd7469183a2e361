/*
 * Converts single JSON values for the field tables and packs a key's type and two parameters into
 * one integer and back.
 */
#include "profile/JsonFields.h"

#include "base/TextConvert.h"

int32_t JsonFieldInteger(const Json::Value& value) { return JsonInt(value, 0); }

uint8_t JsonFieldFlag(const Json::Value& value) {
    if (value.isBool()) return value.asBool() ? 1 : 0;
    // Compared as a double, so 0.5 counts as set instead of truncating to 0.
    if (value.isNumeric()) return value.asDouble() != 0.0 ? 1 : 0;
    return 0;
}

DuiLib::CDuiString JsonFieldText(const Json::Value& value) { return JsonDuiString(value); }

Json::Value JsonFieldTextValue(const DuiLib::CDuiString& text) { return Json::Value(WideToUtf8(text)); }

int PackKeyValue(const KeyInfo& key) { return key.Type << 16 | key.Param1 << 8 | key.Param2; }

KeyInfo UnpackKeyValue(int packed, uint16_t id) {
    // Type 1 with parameters 2 and 3 packs to 66051 and unpacks the same; bits above the low 24
    // are dropped.
    const unsigned bits = static_cast<unsigned>(packed);
    KeyInfo key{};
    key.Id = id;
    key.Type = static_cast<uint8_t>(bits >> 16);
    key.Param1 = static_cast<uint8_t>(bits >> 8);
    key.Param2 = static_cast<uint8_t>(bits);
    return key;
}
