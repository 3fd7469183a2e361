#include "profile/ProfileJson.h"

#include "profile/JsonAccess.h"

uint8_t JsonLow8(const Json::Value& parent, const char* key) {
    return static_cast<uint8_t>(JsonInt(parent, key, 0) & 0xFF);
}

uint16_t JsonLow16(const Json::Value& parent, const char* key) {
    return static_cast<uint16_t>(JsonInt(parent, key, 0) & 0xFFFF);
}

uint8_t JsonFlag(const Json::Value& parent, const char* key) {
    const Json::Value& value = JsonMember(parent, key);
    if (value.isBool()) return value.asBool() ? 1 : 0;
    if (value.isNumeric()) return value.asDouble() != 0.0 ? 1 : 0;
    return 0;
}

namespace {

Json::Value& MakeObject(Json::Value& parent) {
    if (!parent.isObject()) parent = Json::Value(Json::objectValue);
    return parent;
}

Json::Value& TypedMember(Json::Value& parent, const char* key, Json::ValueType type) {
    Json::Value& member = MakeObject(parent)[key];
    if (member.type() != type) member = Json::Value(type);
    return member;
}

Json::Value& TypedElement(Json::Value& array, Json::ArrayIndex index, Json::ValueType type) {
    if (!array.isArray()) array = Json::Value(Json::arrayValue);
    Json::Value& element = array[index];
    if (element.type() != type) element = Json::Value(type);
    return element;
}

}  // namespace

Json::Value& ObjectMember(Json::Value& parent, const char* key) {
    return TypedMember(parent, key, Json::objectValue);
}

Json::Value& ArrayMember(Json::Value& parent, const char* key) {
    return TypedMember(parent, key, Json::arrayValue);
}

Json::Value& ObjectElement(Json::Value& array, Json::ArrayIndex index) {
    return TypedElement(array, index, Json::objectValue);
}

Json::Value& ArrayElement(Json::Value& array, Json::ArrayIndex index) {
    return TypedElement(array, index, Json::arrayValue);
}

int PackKeyValue(const KeyInfo& key) { return key.Type << 16 | key.Param1 << 8 | key.Param2; }

KeyInfo UnpackKeyValue(int packed, uint16_t id) {
    const unsigned bits = static_cast<unsigned>(packed);
    KeyInfo key{};
    key.Id = id;
    key.Type = static_cast<uint8_t>(bits >> 16);
    key.Param1 = static_cast<uint8_t>(bits >> 8);
    key.Param2 = static_cast<uint8_t>(bits);
    return key;
}

void ParseLightListEntries(const Json::Value& list, std::vector<LightListEntry>& entries) {
    for (size_t i = 0; i < entries.size(); ++i) {
        LightListEntry entry{};
        const Json::Value& element = JsonElement(list, static_cast<Json::ArrayIndex>(i));
        if (element.isObject()) {
            entry.Mode = JsonLow8(element, "LEDREGMode");
            entry.Brightness = JsonLow8(element, "LEDBrightness");
            entry.Speed = JsonLow8(element, "LEDSpeed");
            entry.Direction = JsonFlag(element, "LEDDirection");
            entry.MultiColor = JsonFlag(element, "LEDMultiColor");
            entry.Red = JsonLow8(element, "red");
            entry.Green = JsonLow8(element, "green");
            entry.Blue = JsonLow8(element, "blue");
            entry.Present = 1;
        }
        entries[i] = entry;
    }
}
