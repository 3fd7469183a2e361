#pragma once
// Reads and writes of profile keys: numbers keep the low bits of their record field, a value of the wrong
// type reads as missing, and a container of the wrong type is replaced before anything is written into it.
#include <json/json.h>

#include <cstdint>
#include <vector>

#include "base/KeyInfo.h"
#include "profile/LightListEntry.h"

uint8_t JsonLow8(const Json::Value& parent, const char* key);
uint16_t JsonLow16(const Json::Value& parent, const char* key);
// A boolean, or a number where any non-zero value counts as true; 1 or 0.
uint8_t JsonFlag(const Json::Value& parent, const char* key);

// The member as an object (or array), made one first when it is missing or of another type.
Json::Value& ObjectMember(Json::Value& parent, const char* key);
Json::Value& ArrayMember(Json::Value& parent, const char* key);
// Element index of an array as an object (or array), made one first; the array grows to hold it.
Json::Value& ObjectElement(Json::Value& array, Json::ArrayIndex index);
Json::Value& ArrayElement(Json::Value& array, Json::ArrayIndex index);

// "KeyList" packs a key value as type << 16 | parameter 1 << 8 | parameter 2.
int PackKeyValue(const KeyInfo& key);
KeyInfo UnpackKeyValue(int packed, uint16_t id);

// Fills entries, already sized by the caller, from the "LightList" elements of the same index.
void ParseLightListEntries(const Json::Value& list, std::vector<LightListEntry>& entries);
