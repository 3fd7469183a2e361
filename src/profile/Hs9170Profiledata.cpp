#include "profile/Hs9170Profiledata.h"

#include <algorithm>

#include "profile/JsonAccess.h"
#include "profile/ProfileJson.h"
#include "profile/ProfileLimits.h"
#include "base/TextConvert.h"

namespace {

constexpr unsigned kCustomEqType = 13;

// Types 1-12 address their own table, 13 none; anything else, negative types included, means preset 1.
unsigned EqTableIndex(int eqType) {
    const unsigned type = static_cast<unsigned>(eqType);
    if (type == kCustomEqType) return 0;
    return (type >= 1 && type <= 12) ? type : 1;
}

void WriteBands(Json::Value& table, unsigned row, const std::vector<int>& bands) {
    Json::Value& values = ArrayElement(table, row);
    const size_t count = std::min<size_t>(bands.size(), kEqBandCount);
    for (size_t i = 0; i < count; ++i) {
        ObjectElement(values, static_cast<Json::ArrayIndex>(i))["value"] = bands[i];
    }
}

// A missing table or row is written as ten zero bands.
std::vector<int> ReadBands(Json::Value& entry, const char* key, unsigned row) {
    const Json::Value& values = JsonElement(JsonMember(entry, key), row);
    if (!values.isArray()) {
        WriteBands(ArrayMember(entry, key), row, std::vector<int>(kEqBandCount, 0));
        return std::vector<int>(kEqBandCount, 0);
    }
    std::vector<int> bands(kEqBandCount, 0);
    for (unsigned i = 0; i < kEqBandCount; ++i) bands[i] = JsonInt(JsonElement(values, i), "value", 0);
    return bands;
}

}  // namespace

void CHs9170Profiledata::SetSystemSetStages(int magicEnable, int magicType, int eqType,
                                            int customEqSeletIndex, int micInSelect, int micInValue,
                                            int micMoniterSelect, int micMoniterValue) {
    Json::Value& object = ObjectMember(m_currentEntry, "SystemSetStages");
    object["MagicEnable"] = magicEnable;
    object["MagicType"] = magicType;
    object["EqType"] = eqType;
    object["CustomEqSeletIndex"] = customEqSeletIndex;
    object["MicInSelect"] = micInSelect;
    object["MicInValue"] = micInValue;
    object["MicMoniterSelect"] = micMoniterSelect;
    object["MicMoniterValue"] = micMoniterValue;
    m_systemSetStages = HeadsetSystemSetStages{magicEnable, magicType,  eqType,           customEqSeletIndex,
                                               micInSelect, micInValue, micMoniterSelect, micMoniterValue};
}

HeadsetSystemSetStages CHs9170Profiledata::GetSystemSetStages() {
    const Json::Value& object = JsonMember(m_currentEntry, "SystemSetStages");
    HeadsetSystemSetStages stages{};
    if (object.isObject()) {
        stages.MagicEnable = JsonInt(object, "MagicEnable", 0);
        stages.MagicType = JsonInt(object, "MagicType", 0);
        stages.EqType = JsonInt(object, "EqType", 0);
        stages.CustomEqSeletIndex = JsonInt(object, "CustomEqSeletIndex", 0);
        stages.MicInSelect = JsonInt(object, "MicInSelect", 0);
        stages.MicInValue = JsonInt(object, "MicInValue", 0);
        stages.MicMoniterSelect = JsonInt(object, "MicMoniterSelect", 0);
        stages.MicMoniterValue = JsonInt(object, "MicMoniterValue", 0);
        // A selection without a named custom EQ behind it means none is selected.
        if (stages.CustomEqSeletIndex < 0 || stages.CustomEqSeletIndex >= CustomEqCount()) {
            stages.CustomEqSeletIndex = -1;
        }
    }
    m_systemSetStages = stages;
    return stages;
}

void CHs9170Profiledata::SetEqBandValues(int eqType, const std::vector<int>& bands) {
    const unsigned row = EqTableIndex(eqType);
    if (row == 0) return;
    WriteBands(ArrayMember(m_currentEntry, "EQHzValueInfo"), row, bands);
}

std::vector<int> CHs9170Profiledata::GetEqBandValues(int eqType) {
    const unsigned row = EqTableIndex(eqType);
    if (row == 0) return std::vector<int>();
    return ReadBands(m_currentEntry, "EQHzValueInfo", row);
}

void CHs9170Profiledata::SetCustomEqNames(const std::vector<DuiLib::CDuiString>& names) {
    Json::Value list(Json::arrayValue);
    for (const DuiLib::CDuiString& name : names) {
        Json::Value element(Json::objectValue);
        element["Name"] = WideToUtf8(name);
        list.append(element);
    }
    if (!m_currentEntry.isObject()) m_currentEntry = Json::Value(Json::objectValue);
    m_currentEntry["CustomEQNameInfo"] = list;
}

std::vector<DuiLib::CDuiString> CHs9170Profiledata::GetCustomEqNames() const {
    const Json::Value& list = JsonMember(m_currentEntry, "CustomEQNameInfo");
    std::vector<DuiLib::CDuiString> names(static_cast<size_t>(CustomEqCount()));
    for (size_t i = 0; i < names.size(); ++i) {
        names[i] = JsonDuiString(JsonElement(list, static_cast<Json::ArrayIndex>(i)), "Name");
    }
    return names;
}

int CHs9170Profiledata::CustomEqCount() const {
    return static_cast<int>(
        std::min<unsigned>(JsonArraySize(m_currentEntry, "CustomEQNameInfo"), kMaxCustomEqs));
}

// Band tables pair with names by index; the table of a custom EQ being added is written before its name.
bool CHs9170Profiledata::IsCustomEqSlot(int index) const {
    return index >= 0 && index < kMaxCustomEqs && index <= CustomEqCount();
}

void CHs9170Profiledata::SetCustomEqBandValues(int index, const std::vector<int>& bands) {
    if (!IsCustomEqSlot(index)) return;
    WriteBands(ArrayMember(m_currentEntry, "CustomEQHzValueInfo"), static_cast<unsigned>(index), bands);
}

std::vector<int> CHs9170Profiledata::GetCustomEqBandValues(int index) {
    if (!IsCustomEqSlot(index)) return std::vector<int>(kEqBandCount, 0);
    return ReadBands(m_currentEntry, "CustomEQHzValueInfo", static_cast<unsigned>(index));
}
