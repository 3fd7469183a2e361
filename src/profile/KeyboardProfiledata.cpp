/*
 * Keeps the keyboard's settings and per-key colours in step between the profile entry
 * m_currentEntry and the cached members. Setters fill the cache and then write into the entry,
 * while getters read the entry again and refresh the cache, so the entry decides what a getter
 * returns. Colours sit three levels deep, as CustomLightMode, LightColorInfo, group and key.
 * ColorGroup looks a group up for reading, and WritableColorGroup creates whatever is absent on
 * that path.
 */
#include "profile/KeyboardProfiledata.h"

#include <algorithm>

#include "profile/JsonAccess.h"
#include "profile/ProfileFields.h"
#include "profile/ProfileJson.h"
#include "profile/ProfileLimits.h"

namespace {

// Valid groups run from 0 to kMaxCustomLightGroups - 1. The check has to come before the casts to
// Json::ArrayIndex below, because that type is unsigned and a group of -1 would turn into a huge
// index.
bool IsCustomLightGroup(int group) { return group >= 0 && group < kMaxCustomLightGroups; }

const Json::Value& ColorGroup(const Json::Value& entry, int group) {
    const Json::Value& groups =
        JsonMember(JsonMember(entry, ProfileKey::CustomLightMode), ProfileKey::LightColorInfo);
    return JsonElement(groups, static_cast<Json::ArrayIndex>(group));
}

// Each level of the path that is absent or of another JSON type is replaced by an empty container,
// so the returned row can be written at once. Such a replacement destroys the old values below it,
// and references taken from them earlier must not be used afterwards.
Json::Value& WritableColorGroup(Json::Value& entry, int group) {
    Json::Value& groups =
        ArrayMember(ObjectMember(entry, ProfileKey::CustomLightMode), ProfileKey::LightColorInfo);
    return ArrayElement(groups, static_cast<Json::ArrayIndex>(group));
}

}  // namespace

void CKeyboardProfiledata::SetSystemStages(KeyboardSystemStages stages) {
    m_systemStages = stages;
    WriteJsonRecord(ObjectMember(m_currentEntry, ProfileKey::SystemStages), kKeyboardSystemStagesFields,
                    stages);
}

// Reads the entry on each call, so a change made to m_currentEntry elsewhere shows up here; the
// cached copy is only a by-product.
KeyboardSystemStages CKeyboardProfiledata::GetSystemStages() {
    m_systemStages =
        ReadJsonRecord(JsonMember(m_currentEntry, ProfileKey::SystemStages), kKeyboardSystemStagesFields);
    return m_systemStages;
}

void CKeyboardProfiledata::SetCustomLightColors(const std::vector<KeyColor>& colors, int group) {
    // The cache takes the colours even when the group is out of range; in that case the entry
    // stays as it was.
    m_customColors = colors;
    if (!IsCustomLightGroup(group)) return;
    Json::Value& row = WritableColorGroup(m_currentEntry, group);
    // Colours are written by position. With 10 colours for a row of 100, elements 0-9 change and
    // 10-99 keep their values.
    for (size_t i = 0; i < colors.size(); ++i) {
        WriteJsonRecord(ObjectElement(row, static_cast<Json::ArrayIndex>(i)), kKeyColorFields, colors[i]);
    }
}

std::vector<KeyColor> CKeyboardProfiledata::GetCustomLightColors(int group, int count) {
    // The clamp comes before the conversion to size_t: a count of -1 becomes 0 and gives an empty
    // list, and a large one stops at kMaxCustomLightKeys.
    count = std::max(0, std::min(count, kMaxCustomLightKeys));
    std::vector<KeyColor> colors(static_cast<size_t>(count));
    // For a group out of range the caller still gets count colours, all zero, and nothing is
    // written to the entry.
    if (IsCustomLightGroup(group)) {
        for (int i = 0; i < count; ++i) {
            const auto index = static_cast<Json::ArrayIndex>(i);
            // The group is looked up again for each key, because the write below may create or
            // replace the containers on the path, and a reference held from an earlier round could
            // then point at a destroyed value.
            const Json::Value& element = JsonElement(ColorGroup(m_currentEntry, group), index);
            if (element.isObject()) {
                colors[i] = ReadJsonRecord(element, kKeyColorFields);
            } else {
                // This getter changes the entry: a gap is filled with a zero colour, so a later
                // save stores a full row. Red, Green, Blue and Alpha are all 0 there, the same as
                // the default left in colors[i].
                WriteJsonRecord(ObjectElement(WritableColorGroup(m_currentEntry, group), index),
                                kKeyColorFields, KeyColor{});
            }
        }
    }
    m_customColors = colors;
    return colors;
}

// Stores the index unchecked; the range is applied on reading, in GetCustomLightGroupIndex.
void CKeyboardProfiledata::SetCustomLightGroupIndex(int index) {
    m_customGroupIndex = index;
    ObjectMember(m_currentEntry, ProfileKey::CustomLightMode)[ProfileKey::CustomLightModeGroupIndex] = index;
}

int CKeyboardProfiledata::GetCustomLightGroupIndex() {
    const int index = JsonInt(JsonMember(m_currentEntry, ProfileKey::CustomLightMode),
                              ProfileKey::CustomLightModeGroupIndex, 0);
    // An index outside the groups falls back to group 0: a stored -1 is returned and cached as 0,
    // while the entry keeps the -1.
    m_customGroupIndex = IsCustomLightGroup(index) ? index : 0;
    return m_customGroupIndex;
}
