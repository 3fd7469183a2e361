/*
 * Reads and writes the headset's audio settings, EQ band tables and custom EQ names in the JSON
 * tree m_currentEntry, which the methods here share. Band tables go through WriteBands and
 * ReadBands: EqTableIndex picks the row of a preset, IsCustomEqSlot admits the row of a custom EQ.
 * The stored name list decides how many custom tables can be reached, so changing the names also
 * changes which indexes the custom band methods accept.
 */
#include "profile/Hs9170Profiledata.h"

#include <algorithm>

#include "base/TextConvert.h"
#include "profile/JsonAccess.h"
#include "profile/ProfileFields.h"
#include "profile/ProfileJson.h"
#include "profile/ProfileLimits.h"

namespace {

constexpr unsigned kCustomEqType = 13;

// Types 1-12 address their own table, 13 none; anything else, negative types included, means preset 1.
unsigned EqTableIndex(int eqType) {
    // A negative type wraps to a huge unsigned value, so -1 fails the range test below and ends at
    // row 1. Row 0 is the callers' sign for "no table".
    const unsigned type = static_cast<unsigned>(eqType);
    if (type == kCustomEqType) return 0;
    return (type >= 1 && type <= 12) ? type : 1;
}

// Overwrites only as many bands as it is given: three values leave the fourth band onwards as
// stored, and values past kEqBandCount are ignored.
void WriteBands(Json::Value& table, unsigned row, const std::vector<int>& bands) {
    Json::Value& values = ArrayElement(table, row);
    const size_t count = std::min<size_t>(bands.size(), kEqBandCount);
    for (size_t i = 0; i < count; ++i) {
        ObjectElement(values, static_cast<Json::ArrayIndex>(i))[ProfileKey::Value] = bands[i];
    }
}

// A missing table or row is written as ten zero bands.
std::vector<int> ReadBands(Json::Value& entry, const char* key, unsigned row) {
    const Json::Value& values = JsonElement(JsonMember(entry, key), row);
    // Reading can change the document here, which is why the band getters are not const.
    if (!values.isArray()) {
        WriteBands(ArrayMember(entry, key), row, std::vector<int>(kEqBandCount, 0));
        return std::vector<int>(kEqBandCount, 0);
    }
    // A row that is too short or holds a value of the wrong type reads as 0 in those places;
    // unlike a missing row, it is not filled in.
    std::vector<int> bands(kEqBandCount, 0);
    for (unsigned i = 0; i < kEqBandCount; ++i)
        bands[i] = JsonInt(JsonElement(values, i), ProfileKey::Value, 0);
    return bands;
}

}  // namespace

void CHs9170Profiledata::SetSystemSetStages(int magicEnable, int magicType, int eqType,
                                            int customEqSeletIndex, int micInSelect, int micInValue,
                                            int micMoniterSelect, int micMoniterValue) {
    m_systemSetStages = HeadsetSystemSetStages{magicEnable, magicType,  eqType,           customEqSeletIndex,
                                               micInSelect, micInValue, micMoniterSelect, micMoniterValue};
    WriteJsonRecord(ObjectMember(m_currentEntry, ProfileKey::SystemSetStages), kHeadsetSystemSetStagesFields,
                    m_systemSetStages);
}

// The selected custom EQ is read as stored; the band getters bound it where it becomes a table index.
HeadsetSystemSetStages CHs9170Profiledata::GetSystemSetStages() {
    // A missing section reads as all zeros and is not created; the cached copy is replaced either
    // way.
    m_systemSetStages = ReadJsonRecord(JsonMember(m_currentEntry, ProfileKey::SystemSetStages),
                                       kHeadsetSystemSetStagesFields);
    return m_systemSetStages;
}

void CHs9170Profiledata::SetEqBandValues(int eqType, const std::vector<int>& bands) {
    const unsigned row = EqTableIndex(eqType);
    // Type 13 writes nothing, but an unknown type such as 20 maps to row 1 and overwrites preset
    // 1.
    if (row == 0) return;
    WriteBands(ArrayMember(m_currentEntry, ProfileKey::EQHzValueInfo), row, bands);
}

std::vector<int> CHs9170Profiledata::GetEqBandValues(int eqType) {
    const unsigned row = EqTableIndex(eqType);
    if (row == 0) return std::vector<int>();
    return ReadBands(m_currentEntry, ProfileKey::EQHzValueInfo, row);
}

void CHs9170Profiledata::SetCustomEqNames(const std::vector<DuiLib::CDuiString>& names) {
    // The list is built anew, so anything but the name in the old elements is dropped.
    Json::Value list(Json::arrayValue);
    for (const DuiLib::CDuiString& name : names) {
        Json::Value element(Json::objectValue);
        element[ProfileKey::Name] = WideToUtf8(name);
        list.append(element);
    }
    // jsoncpp cannot look up a key in an array or a scalar, so an entry that is no object is
    // replaced by an empty one first.
    if (!m_currentEntry.isObject()) m_currentEntry = Json::Value(Json::objectValue);
    m_currentEntry[ProfileKey::CustomEQNameInfo] = list;
}

std::vector<DuiLib::CDuiString> CHs9170Profiledata::GetCustomEqNames() const {
    const Json::Value& list = JsonMember(m_currentEntry, ProfileKey::CustomEQNameInfo);
    std::vector<DuiLib::CDuiString> names(static_cast<size_t>(CustomEqCount()));
    // An element without a text name gives an empty string but keeps its position, so later names
    // still match their band tables.
    for (size_t i = 0; i < names.size(); ++i) {
        names[i] = JsonDuiString(JsonElement(list, static_cast<Json::ArrayIndex>(i)), ProfileKey::Name);
    }
    return names;
}

int CHs9170Profiledata::CustomEqCount() const {
    return static_cast<int>(
        std::min<unsigned>(JsonArraySize(m_currentEntry, ProfileKey::CustomEQNameInfo), kMaxCustomEqs));
}

// Band tables pair with names by index; the table of a custom EQ being added is written before its name.
bool CHs9170Profiledata::IsCustomEqSlot(int index) const {
    // With three names and a higher limit, 0 to 3 pass and 4 fails; at the limit no further slot
    // opens.
    return index >= 0 && index < kMaxCustomEqs && index <= CustomEqCount();
}

void CHs9170Profiledata::SetCustomEqBandValues(int index, const std::vector<int>& bands) {
    if (!IsCustomEqSlot(index)) return;
    WriteBands(ArrayMember(m_currentEntry, ProfileKey::CustomEQHzValueInfo), static_cast<unsigned>(index),
               bands);
}

std::vector<int> CHs9170Profiledata::GetCustomEqBandValues(int index) {
    if (!IsCustomEqSlot(index)) return std::vector<int>(kEqBandCount, 0);
    return ReadBands(m_currentEntry, ProfileKey::CustomEQHzValueInfo, static_cast<unsigned>(index));
}

void CHs9170Profiledata::RemoveCustomEqBandValues(int index) {
    // The member test comes before operator[], which would otherwise create the key.
    if (index < 0 || !m_currentEntry.isObject() || !m_currentEntry.isMember(ProfileKey::CustomEQHzValueInfo))
        return;
    Json::Value& tables = m_currentEntry[ProfileKey::CustomEQHzValueInfo];
    // Bounded by the tables themselves, not by the name count, so it works before or after the
    // name list is shortened. The name is not removed here.
    if (!tables.isArray() || static_cast<Json::ArrayIndex>(index) >= tables.size()) return;
    Json::Value removed;
    tables.removeIndex(static_cast<Json::ArrayIndex>(index), &removed);
}
