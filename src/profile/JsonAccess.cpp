/*
 * Looks up and converts values of a parsed JSON tree without inserting anything into it. The
 * JsonGet functions check the type and set their output only on success; the fallback overloads
 * build on that, and the keyed ones first go through JsonMember. A failed lookup yields a shared
 * null value that the converters treat as missing, so lookups can be nested without checks between
 * them.
 */
#include "profile/JsonAccess.h"

#include <cstring>

#include "base/TextConvert.h"

namespace {
const Json::Value& NullValue() {
    // Static, so the references handed out stay valid after the call.
    static const Json::Value null;
    return null;
}
}  // namespace

const Json::Value& JsonMember(const Json::Value& parent, const char* key) {
    if (!key || !parent.isObject()) return NullValue();
    // find returns a null pointer for an absent key. The result refers into the parent and lasts
    // only while that member does.
    const Json::Value* found = parent.find(key, key + strlen(key));
    return found ? *found : NullValue();
}

const Json::Value& JsonElement(const Json::Value& array, Json::ArrayIndex index) {
    if (!array.isArray() || index >= array.size()) return NullValue();
    return array[index];
}

// As the library's own asInt and asUInt convert, without the exceptions they throw: an integer in range as
// it is, a fractional number in range truncated, a boolean as 1 or 0; anything else, null included, is
// missing.
static bool FractionInRange(const Json::Value& value, double low, double high, double& number) {
    // Integers stop here: 3000000000 is no int and no real value, so JsonGetInt reports it as
    // missing.
    if (value.type() != Json::realValue) return false;
    number = value.asDouble();
    return number >= low && number <= high;  // false for NaN
}

// Leaves out untouched on failure, which JsonInt relies on.
bool JsonGetInt(const Json::Value& value, int& out) {
    double number = 0;
    if (value.isBool()) {
        out = value.asBool() ? 1 : 0;
    } else if (value.isInt()) {
        // jsoncpp's isInt also accepts a real number without a fraction, so 2.0 is taken here and
        // 2.7 goes on to the range check.
        out = value.asInt();
    } else if (FractionInRange(value, -2147483648.0, 2147483647.0, number)) {
        // The range check must come first, as casting a double outside int's range is undefined.
        // The cast truncates toward zero: -2.7 gives -2.
        out = static_cast<int>(number);
    } else {
        return false;
    }
    return true;
}

bool JsonGetUInt(const Json::Value& value, unsigned& out) {
    double number = 0;
    if (value.isBool()) {
        out = value.asBool() ? 1u : 0u;
    } else if (value.isUInt()) {
        out = value.asUInt();
    } else if (FractionInRange(value, 0.0, 4294967295.0, number)) {
        out = static_cast<unsigned>(number);
    } else {
        return false;
    }
    return true;
}

bool JsonGetBool(const Json::Value& value, bool& out) {
    if (!value.isBool()) return false;
    out = value.asBool();
    return true;
}

bool JsonGetString(const Json::Value& value, std::string& out) {
    if (!value.isString()) return false;
    out = value.asString();
    return true;
}

int JsonInt(const Json::Value& value, int fallback) {
    // The parameter doubles as the output: it keeps the caller's fallback unless the conversion
    // succeeds.
    JsonGetInt(value, fallback);
    return fallback;
}

unsigned JsonUInt(const Json::Value& value, unsigned fallback) {
    JsonGetUInt(value, fallback);
    return fallback;
}

bool JsonBool(const Json::Value& value, bool fallback) {
    JsonGetBool(value, fallback);
    return fallback;
}

std::string JsonString(const Json::Value& value, const std::string& fallback) {
    std::string out = fallback;
    JsonGetString(value, out);
    return out;
}

DuiLib::CDuiString JsonDuiString(const Json::Value& value, const wchar_t* fallback) {
    std::string text;
    // The fallback is for values that are not text; a stored empty string is returned as empty.
    if (!JsonGetString(value, text)) return DuiLib::CDuiString(fallback);
    return Utf8ToDuiString(text);
}

int JsonInt(const Json::Value& parent, const char* key, int fallback) {
    return JsonInt(JsonMember(parent, key), fallback);
}

unsigned JsonUInt(const Json::Value& parent, const char* key, unsigned fallback) {
    return JsonUInt(JsonMember(parent, key), fallback);
}

bool JsonBool(const Json::Value& parent, const char* key, bool fallback) {
    return JsonBool(JsonMember(parent, key), fallback);
}

std::string JsonString(const Json::Value& parent, const char* key, const std::string& fallback) {
    return JsonString(JsonMember(parent, key), fallback);
}

DuiLib::CDuiString JsonDuiString(const Json::Value& parent, const char* key, const wchar_t* fallback) {
    return JsonDuiString(JsonMember(parent, key), fallback);
}

Json::ArrayIndex JsonArraySize(const Json::Value& parent, const char* key) {
    const Json::Value& member = JsonMember(parent, key);
    // size() also counts the members of an object, so the type is checked first.
    return member.isArray() ? member.size() : 0;
}

bool JsonIsArray(const Json::Value& parent, const char* key) { return JsonMember(parent, key).isArray(); }

bool JsonIsObject(const Json::Value& parent, const char* key) { return JsonMember(parent, key).isObject(); }
