#include "profile/BasicProfiledata.h"

#include <algorithm>

#include "profile/JsonAccess.h"
#include "base/NameHelpers.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileJson.h"
#include "profile/ProfileLimits.h"
#include "base/ProgramFolder.h"
#include "base/TextConvert.h"

namespace {

std::vector<KeyAssignment> ReadKeyList(const Json::Value& entry) {
    const Json::Value& list = JsonMember(entry, "KeyList");
    const unsigned count = std::min<unsigned>(JsonArraySize(entry, "KeyList"), kMaxProfileKeys);
    std::vector<KeyAssignment> keys(count);
    for (unsigned i = 0; i < count; ++i) {
        const Json::Value& element = JsonElement(list, i);
        const uint16_t id = static_cast<uint16_t>(i);
        keys[i].Current = UnpackKeyValue(JsonInt(element, "Assignment", 0), id);
        keys[i].Default = UnpackKeyValue(JsonInt(element, "DefaultAssignment", 0), id);
    }
    return keys;
}

// Only "Assignment" is written: the default value belongs to the default profile.
void WriteKeyList(Json::Value& entry, const std::vector<KeyAssignment>& keys) {
    Json::Value& list = ArrayMember(entry, "KeyList");
    for (size_t i = 0; i < keys.size(); ++i) {
        ObjectElement(list, static_cast<Json::ArrayIndex>(i))["Assignment"] = PackKeyValue(keys[i].Current);
    }
}

LedEffectStep ReadEffectStep(const Json::Value& element) {
    LedEffectStep step{};
    step.Mode = JsonLow8(element, "LEDREGMode");
    step.Brightness = JsonLow8(element, "LEDBrightness");
    step.Speed = JsonLow8(element, "LEDSpeed");
    step.Direction = JsonLow8(element, "LEDDirection");
    step.MultiColor = JsonLow8(element, "LEDMultiColor");
    step.Red = JsonLow8(element, "red");
    step.Green = JsonLow8(element, "green");
    step.Blue = JsonLow8(element, "blue");
    step.Time = JsonInt(element, "Time", 0);
    step.CycleCount = JsonInt(element, "Cyle", 0);
    return step;
}

}  // namespace

CBasicProfiledata::CBasicProfiledata() = default;

void CBasicProfiledata::SaveProfile() { WriteDeviceEntry(m_currentEntry, m_profilePath); }

void CBasicProfiledata::WriteDeviceEntry(const Json::Value& entry, const DuiLib::CDuiString& path) {
    if (path.IsEmpty()) return;
    Json::Value document;
    // A file we cannot read is only written over once its copy is safely aside.
    if (LoadProfileDocument(m_jsonFile, path, document) == ProfileFileState::Unusable &&
        !KeepProfileBackup(path))
        return;
    if (!document.isObject()) document = Json::Value(Json::objectValue);
    ArrayMember(document, "Device")[static_cast<Json::ArrayIndex>(m_deviceIndex)] = entry;
    m_jsonFile.SaveJsonFile(path, document);
}

void CBasicProfiledata::SaveOtherProfile(const DuiLib::CDuiString& path) {
    WriteDeviceEntry(m_otherEntry, path);
}

void CBasicProfiledata::WriteProfileFile(const Json::Value& document, const DuiLib::CDuiString& path) {
    m_jsonFile.SaveJsonFile(path, document);
}

void CBasicProfiledata::SetProfilePath(const DuiLib::CDuiString& path) {
    if (!path.IsEmpty()) m_profilePath = path;
}

void CBasicProfiledata::SetDefaultProfilePath(const DuiLib::CDuiString& path) {
    if (!path.IsEmpty()) m_defaultProfilePath = path;
}

void CBasicProfiledata::SetDeviceIndex(int index) {
    if (index >= 0 && index < kMaxDeviceIndex) m_deviceIndex = index;
}

Json::Value CBasicProfiledata::EntryOf(const Json::Value& document) const {
    const Json::Value& entry =
        JsonElement(JsonMember(document, "Device"), static_cast<Json::ArrayIndex>(m_deviceIndex));
    return entry.isObject() ? entry : Json::Value();
}

Json::Value CBasicProfiledata::LoadDefaultEntry() const {
    Json::Value document;
    LoadProfileDocument(m_jsonFile, m_defaultProfilePath, document);
    return EntryOf(document);
}

// A readable file without this device's entry gets the default entry written into it; an unreadable one is
// only copied aside, so the user's data stays on disk while the default serves in memory.
Json::Value CBasicProfiledata::LoadEntry(const DuiLib::CDuiString& path) {
    Json::Value document;
    const ProfileFileState state = LoadProfileDocument(m_jsonFile, path, document);
    if (state == ProfileFileState::Unusable) KeepProfileBackup(path);
    Json::Value entry = EntryOf(document);
    if (!entry.isNull()) return entry;
    entry = LoadDefaultEntry();
    const bool isDefaultFile = path.CompareNoCase(m_defaultProfilePath) == 0;
    if (state != ProfileFileState::Unusable && !isDefaultFile && !path.IsEmpty()) {
        if (!document.isObject()) document = Json::Value(Json::objectValue);
        ArrayMember(document, "Device")[static_cast<Json::ArrayIndex>(m_deviceIndex)] = entry;
        m_jsonFile.SaveJsonFile(path, document);
    }
    return entry;
}

Json::Value CBasicProfiledata::LoadProfile(const DuiLib::CDuiString& path) {
    m_currentEntry = LoadEntry(path);
    return m_currentEntry;
}

Json::Value CBasicProfiledata::LoadOtherProfile(const DuiLib::CDuiString& path) {
    m_otherEntry = LoadEntry(path);
    return m_otherEntry;
}

Json::Value CBasicProfiledata::LoadLightConfig(const DuiLib::CDuiString& path) {
    m_lightConfig = m_jsonFile.LoadJsonFile(path);
    return m_lightConfig;
}

LightSettings CBasicProfiledata::GetLightInfo() {
    const Json::Value& info = JsonMember(m_currentEntry, "LightInfo");
    if (!info.isObject()) {
        m_lightSettings = m_lightFallback;
        return m_lightSettings;
    }
    LightSettings settings{};
    settings.Mode = JsonLow8(info, "SelectItem");
    settings.Brightness = JsonLow8(info, "Light");
    settings.Speed = JsonLow8(info, "Speed");
    settings.Direction = JsonLow8(info, "Fx");
    settings.MultiColor = JsonFlag(info, "MultiColor");
    settings.Red = JsonLow8(info, "Red");
    settings.Green = JsonLow8(info, "Green");
    settings.Blue = JsonLow8(info, "Blue");
    settings.PresetColor = JsonLow8(info, "ZZCCLedMode");
    settings.CustomGroup = JsonLow8(info, "CustomGroup");
    settings.OldMode = JsonLow8(info, "OldLedmode");
    m_lightSettings = settings;
    return settings;
}

void CBasicProfiledata::SetLightInfo(LightSettings settings) {
    m_lightSettings = settings;
    Json::Value info(Json::objectValue);
    info["SelectItem"] = settings.Mode;
    info["Light"] = settings.Brightness;
    info["Speed"] = settings.Speed;
    info["Fx"] = settings.Direction;
    info["MultiColor"] = settings.MultiColor ? 1 : 0;
    info["Red"] = settings.Red;
    info["Green"] = settings.Green;
    info["Blue"] = settings.Blue;
    info["ZZCCLedMode"] = settings.PresetColor;
    info["CustomGroup"] = settings.CustomGroup;
    info["OldLedmode"] = settings.OldMode;
    if (!m_currentEntry.isObject()) m_currentEntry = Json::Value(Json::objectValue);
    m_currentEntry["LightInfo"] = info;
}

std::vector<LightListEntry> CBasicProfiledata::GetLightList() {
    const Json::Value& list = JsonMember(m_currentEntry, "LightList");
    m_lightList.assign(std::min<unsigned>(JsonArraySize(m_currentEntry, "LightList"), kMaxLightZones),
                       LightListEntry{});
    ParseLightListEntries(list, m_lightList);
    return m_lightList;
}

DuiLib::CDuiString CBasicProfiledata::EffectFilePath(const std::string& guid) const {
    DuiLib::CDuiString folder = m_effectFolder.IsEmpty() ? GetProgramFolder() : m_effectFolder;
    return folder + Utf8ToDuiString(guid) + L".light";
}

std::vector<LedEffectStep> CBasicProfiledata::GetLedEffectSteps() {
    m_effectSteps.clear();
    const int mode = m_lightSettings.Mode;
    if (!m_lightConfig.isNull() && mode >= m_customModeBase) {
        const Json::Value& modes =
            JsonElement(JsonMember(m_lightConfig, "LightInfo"), static_cast<Json::ArrayIndex>(m_deviceIndex));
        const std::string guid =
            JsonString(JsonElement(modes, static_cast<Json::ArrayIndex>(mode - m_customModeBase)), "Guid");
        // The name comes from a user file: it may only ever name a file in the effect folder.
        if (IsPlainId(guid)) {
            const Json::Value effect = m_jsonFile.LoadJsonFile(EffectFilePath(guid));
            const Json::Value& list = JsonMember(effect, "LEDEffectList");
            const unsigned count =
                std::min<unsigned>(JsonArraySize(effect, "LEDEffectList"), kMaxEffectSteps);
            for (unsigned i = 0; i < count; ++i)
                m_effectSteps.push_back(ReadEffectStep(JsonElement(list, i)));
        }
    }
    return m_effectSteps;
}

std::vector<KeyAssignment> CBasicProfiledata::GetKeyList() {
    m_keyList = ReadKeyList(m_currentEntry);
    return m_keyList;
}

std::vector<KeyAssignment> CBasicProfiledata::GetOtherKeyList() {
    m_otherKeyList = ReadKeyList(m_otherEntry);
    return m_otherKeyList;
}

void CBasicProfiledata::SetKeyList(const std::vector<KeyAssignment>& keys) {
    m_keyList = keys;
    WriteKeyList(m_currentEntry, keys);
}

void CBasicProfiledata::SetOtherKeyList(const std::vector<KeyAssignment>& keys) {
    m_otherKeyList = keys;
    WriteKeyList(m_otherEntry, keys);
}
