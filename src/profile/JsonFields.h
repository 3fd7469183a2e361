#pragma once
// A record's JSON form as one table of fields (the key as spelt in the file, the record member and the
// conversion between them), walked the same way by reading and by writing. Reading is type-checked: a
// member of the wrong type reads as missing, which is 0 (or empty text).
#include <json/json.h>

#include <cstddef>
#include <cstdint>

#include "base/DuiString.h"
#include "base/KeyInfo.h"
#include "profile/JsonAccess.h"

// The conversions, on one JSON value.
int32_t JsonFieldInteger(const Json::Value& value);
uint8_t JsonFieldFlag(const Json::Value& value);
DuiLib::CDuiString JsonFieldText(const Json::Value& value);
Json::Value JsonFieldTextValue(const DuiLib::CDuiString& text);
// A key value packed as type << 16 | parameter 1 << 8 | parameter 2.
int PackKeyValue(const KeyInfo& key);
KeyInfo UnpackKeyValue(int packed, uint16_t id);

template <typename Record>
struct JsonField {
    const char* key;
    void (*read)(const Json::Value& value, Record& record);
    // Null for a field that is only read: writing leaves the key as the file has it.
    Json::Value (*write)(const Record& record);
};

template <typename MemberPointer>
struct MemberOf;
template <typename Record, typename Member>
struct MemberOf<Member Record::*> {
    using RecordType = Record;
};
template <auto Member>
using RecordOf = typename MemberOf<decltype(Member)>::RecordType;
// A field may name a member of a part the record embeds (its light values); the record is then given
// after the member: Low8Field<&LightParams::Mode, LightSettings>.

// Integer, low 8 bits.
template <auto Member, typename Record = RecordOf<Member>>
constexpr JsonField<Record> Low8Field(const char* key) {
    return {key,
            [](const Json::Value& value, Record& record) {
                record.*Member = static_cast<uint8_t>(JsonFieldInteger(value));
            },
            [](const Record& record) { return Json::Value(static_cast<int>(record.*Member)); }};
}

// A boolean, or a number where any non-zero value is true; stored and written as 1 or 0.
template <auto Member, typename Record = RecordOf<Member>>
constexpr JsonField<Record> FlagField(const char* key) {
    return {key, [](const Json::Value& value, Record& record) { record.*Member = JsonFieldFlag(value); },
            [](const Record& record) { return Json::Value(record.*Member ? 1 : 0); }};
}

// Integer, low 16 bits.
template <auto Member, typename Record = RecordOf<Member>>
constexpr JsonField<Record> Low16Field(const char* key) {
    return {key,
            [](const Json::Value& value, Record& record) {
                record.*Member = static_cast<uint16_t>(JsonFieldInteger(value));
            },
            [](const Record& record) { return Json::Value(static_cast<int>(record.*Member)); }};
}

template <auto Member, typename Record = RecordOf<Member>>
constexpr JsonField<Record> Int32Field(const char* key) {
    return {key, [](const Json::Value& value, Record& record) { record.*Member = JsonFieldInteger(value); },
            [](const Record& record) { return Json::Value(static_cast<int>(record.*Member)); }};
}

// UTF-8 text.
template <auto Member>
constexpr JsonField<RecordOf<Member>> TextField(const char* key) {
    using Record = RecordOf<Member>;
    return {key, [](const Json::Value& value, Record& record) { record.*Member = JsonFieldText(value); },
            [](const Record& record) { return JsonFieldTextValue(record.*Member); }};
}

// A packed key value; the record's key id stays as it is.
template <auto Member>
constexpr JsonField<RecordOf<Member>> KeyValueField(const char* key) {
    using Record = RecordOf<Member>;
    return {key,
            [](const Json::Value& value, Record& record) {
                record.*Member = UnpackKeyValue(JsonFieldInteger(value), (record.*Member).Id);
            },
            [](const Record& record) { return Json::Value(PackKeyValue(record.*Member)); }};
}

template <typename Record>
constexpr JsonField<Record> ReadOnly(JsonField<Record> field) {
    field.write = nullptr;
    return field;
}

// Every field of the table from the object into the record; a member that is missing, or an object that is
// none, leaves 0 (or empty text).
template <typename Record, size_t N>
void ReadJsonRecord(const Json::Value& object, const JsonField<Record> (&fields)[N], Record& record) {
    for (const JsonField<Record>& field : fields) field.read(JsonMember(object, field.key), record);
}

template <typename Record, size_t N>
Record ReadJsonRecord(const Json::Value& object, const JsonField<Record> (&fields)[N]) {
    Record record{};
    ReadJsonRecord(object, fields, record);
    return record;
}

// Every written field into the object, which must be one; its other members stay.
template <typename Record, size_t N>
void WriteJsonRecord(Json::Value& object, const JsonField<Record> (&fields)[N], const Record& record) {
    for (const JsonField<Record>& field : fields) {
        if (field.write) object[field.key] = field.write(record);
    }
}
