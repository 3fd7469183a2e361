#include "profile/KeyboardProfiledata.h"

#include <algorithm>

#include "profile/JsonAccess.h"
#include "profile/ProfileJson.h"
#include "profile/ProfileLimits.h"

namespace {

bool IsCustomLightGroup(int group) { return group >= 0 && group < kMaxCustomLightGroups; }

void WriteKeyColor(Json::Value& element, const KeyColor& color) {
    element["Red"] = color.Red;
    element["Green"] = color.Green;
    element["Blue"] = color.Blue;
    element["Alpha"] = color.Alpha;
}

KeyColor ReadKeyColor(const Json::Value& element) {
    KeyColor color{};
    color.Red = JsonLow8(element, "Red");
    color.Green = JsonLow8(element, "Green");
    color.Blue = JsonLow8(element, "Blue");
    color.Alpha = JsonLow8(element, "Alpha");
    return color;
}

const Json::Value& ColorGroup(const Json::Value& entry, int group) {
    const Json::Value& groups = JsonMember(JsonMember(entry, "CustomLightMode"), "LightColorInfo");
    return JsonElement(groups, static_cast<Json::ArrayIndex>(group));
}

Json::Value& WritableColorGroup(Json::Value& entry, int group) {
    Json::Value& groups = ArrayMember(ObjectMember(entry, "CustomLightMode"), "LightColorInfo");
    return ArrayElement(groups, static_cast<Json::ArrayIndex>(group));
}

}  // namespace

void CKeyboardProfiledata::SetSystemStages(KeyboardSystemStages stages) {
    m_systemStages = stages;
    Json::Value& object = ObjectMember(m_currentEntry, "SystemStages");
    object["Repeat"] = stages.Repeat;
    object["RepeatDelay"] = stages.RepeatDelay;
    object["Key6Flag"] = stages.Key6Flag;
    object["PollingRate"] = stages.PollingRate;
    object["WFlag"] = stages.WFlag;
    object["WinFlag"] = stages.WinFlag;
}

KeyboardSystemStages CKeyboardProfiledata::GetSystemStages() {
    const Json::Value& object = JsonMember(m_currentEntry, "SystemStages");
    KeyboardSystemStages stages{};
    if (object.isObject()) {
        stages.Repeat = JsonLow16(object, "Repeat");
        stages.RepeatDelay = JsonLow16(object, "RepeatDelay");
        stages.Key6Flag = JsonLow16(object, "Key6Flag");
        stages.PollingRate = JsonLow16(object, "PollingRate");
        stages.WFlag = JsonLow16(object, "WFlag");
        stages.WinFlag = JsonLow16(object, "WinFlag");
    }
    m_systemStages = stages;
    return stages;
}

void CKeyboardProfiledata::SetCustomLightColors(const std::vector<KeyColor>& colors, int group) {
    m_customColors = colors;
    if (!IsCustomLightGroup(group)) return;
    Json::Value& row = WritableColorGroup(m_currentEntry, group);
    for (size_t i = 0; i < colors.size(); ++i) {
        WriteKeyColor(ObjectElement(row, static_cast<Json::ArrayIndex>(i)), colors[i]);
    }
}

std::vector<KeyColor> CKeyboardProfiledata::GetCustomLightColors(int group, int count) {
    count = std::max(0, std::min(count, kMaxCustomLightKeys));
    std::vector<KeyColor> colors(static_cast<size_t>(count));
    if (IsCustomLightGroup(group)) {
        const bool haveGroup = ColorGroup(m_currentEntry, group).isArray();
        for (int i = 0; i < count; ++i) {
            const auto index = static_cast<Json::ArrayIndex>(i);
            const Json::Value& element = haveGroup ? JsonElement(ColorGroup(m_currentEntry, group), index)
                                                   : Json::Value::nullSingleton();
            if (element.isObject()) {
                colors[i] = ReadKeyColor(element);
            } else {
                WriteKeyColor(ObjectElement(WritableColorGroup(m_currentEntry, group), index), KeyColor{});
            }
        }
    }
    m_customColors = colors;
    return colors;
}

void CKeyboardProfiledata::SetCustomLightGroupIndex(int index) {
    m_customGroupIndex = index;
    ObjectMember(m_currentEntry, "CustomLightMode")["CustomLightModeGroupIndex"] = index;
}

int CKeyboardProfiledata::GetCustomLightGroupIndex() {
    const int index =
        JsonInt(JsonMember(JsonMember(m_currentEntry, "CustomLightMode"), "CustomLightModeGroupIndex"), 0);
    m_customGroupIndex = IsCustomLightGroup(index) ? index : 0;
    return m_customGroupIndex;
}
