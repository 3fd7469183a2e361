#pragma once
// Type-checked reads of JSON values from files, devices and services: a value of the wrong type reads as
// missing and yields the fallback, so no jsoncpp conversion can throw.
#include <json/json.h>

#include <string>

#include "base/DuiString.h"

// The member, or a null value when the parent is no object or has no such member.
const Json::Value& JsonMember(const Json::Value& parent, const char* key);
// The element, or a null value when the parent is no array or the index is out of range.
const Json::Value& JsonElement(const Json::Value& array, Json::ArrayIndex index);

// Integers convert as the library converts them (a number in range, a fraction truncated, a boolean as 1 or
// 0); a number out of range, text, an array, an object or null is missing.
bool JsonGetInt(const Json::Value& value, int& out);
bool JsonGetUInt(const Json::Value& value, unsigned& out);
bool JsonGetBool(const Json::Value& value, bool& out);
bool JsonGetString(const Json::Value& value, std::string& out);

int JsonInt(const Json::Value& value, int fallback);
unsigned JsonUInt(const Json::Value& value, unsigned fallback);
bool JsonBool(const Json::Value& value, bool fallback);
std::string JsonString(const Json::Value& value, const std::string& fallback = std::string());
DuiLib::CDuiString JsonDuiString(const Json::Value& value, const wchar_t* fallback = L"");

int JsonInt(const Json::Value& parent, const char* key, int fallback);
unsigned JsonUInt(const Json::Value& parent, const char* key, unsigned fallback);
bool JsonBool(const Json::Value& parent, const char* key, bool fallback);
std::string JsonString(const Json::Value& parent, const char* key,
                       const std::string& fallback = std::string());
DuiLib::CDuiString JsonDuiString(const Json::Value& parent, const char* key, const wchar_t* fallback = L"");

// Element count of an array member; 0 when it is missing or no array.
Json::ArrayIndex JsonArraySize(const Json::Value& parent, const char* key);
bool JsonIsArray(const Json::Value& parent, const char* key);
bool JsonIsObject(const Json::Value& parent, const char* key);
