#pragma once
// Writes into profile entries: a container of the wrong type is replaced before anything is written into it.
// Also the "LightList" reader the light code shares.
#include <json/json.h>

#include <vector>

#include "profile/JsonFields.h"
#include "profile/LightListEntry.h"

// The member as an object (or array), made one first when it is missing or of another type.
Json::Value& ObjectMember(Json::Value& parent, const char* key);
Json::Value& ArrayMember(Json::Value& parent, const char* key);
// Element index of an array as an object (or array), made one first; the array grows to hold it.
Json::Value& ObjectElement(Json::Value& array, Json::ArrayIndex index);
Json::Value& ArrayElement(Json::Value& array, Json::ArrayIndex index);

// Fills entries, already sized by the caller, from the "LightList" elements of the same index.
void ParseLightListEntries(const Json::Value& list, std::vector<LightListEntry>& entries);
