/*
 * Holds one device's profile entry in memory, with a second one beside it for another profile, and
 * turns them into typed records and back. Loading fills m_currentEntry or m_otherEntry, the
 * getters parse it, the setters change only memory, and a save merges the entry into the file's
 * "Device" array at m_deviceIndex. The index and the default path must therefore be set before a
 * load. GetLedEffectSteps depends on earlier calls too: it uses the m_lightSettings left by
 * GetLightInfo or SetLightInfo and the m_lightConfig left by LoadLightConfig.
 */
#include "profile/BasicProfiledata.h"

#include <algorithm>

#include "base/NameHelpers.h"
#include "base/ProgramFolder.h"
#include "base/TextConvert.h"
#include "profile/JsonAccess.h"
#include "profile/ProfileFields.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileJson.h"
#include "profile/ProfileLimits.h"

namespace {

std::vector<KeyAssignment> ReadKeyList(const Json::Value& entry) {
    const Json::Value& list = JsonMember(entry, ProfileKey::KeyList);
    const unsigned count = std::min<unsigned>(JsonArraySize(entry, ProfileKey::KeyList), kMaxProfileKeys);
    std::vector<KeyAssignment> keys(count);
    for (unsigned i = 0; i < count; ++i) {
        // Both ids start as the position in the list; the stored fields are then read over the
        // record.
        keys[i].Current.Id = keys[i].Default.Id = static_cast<uint16_t>(i);
        ReadJsonRecord(JsonElement(list, i), kKeyListFields, keys[i]);
    }
    return keys;
}

// Writes element by element, so a shorter vector does not shorten the stored list: with 100 stored
// and 80 given, elements 80 to 99 stay.
void WriteKeyList(Json::Value& entry, const std::vector<KeyAssignment>& keys) {
    Json::Value& list = ArrayMember(entry, ProfileKey::KeyList);
    for (size_t i = 0; i < keys.size(); ++i) {
        WriteJsonRecord(ObjectElement(list, static_cast<Json::ArrayIndex>(i)), kKeyListFields, keys[i]);
    }
}

}  // namespace

CBasicProfiledata::CBasicProfiledata() = default;

void CBasicProfiledata::SaveProfile() { WriteDeviceEntry(m_currentEntry, m_profilePath); }

// Reads the file again before writing, so just this device's element is replaced and what other
// devices have stored there is kept.
void CBasicProfiledata::WriteDeviceEntry(const Json::Value& entry, const DuiLib::CDuiString& path) {
    if (path.IsEmpty()) return;
    Json::Value document;
    // A file we cannot use is only written over once its copy is safely aside; an object whose "Device" has
    // the wrong shape still keeps its other members.
    if (LoadProfileDocument(m_jsonFile, path, document) == UserFileState::Unusable &&
        !KeepUserFileBackup(path))
        return;
    PutEntry(document, entry);
    m_jsonFile.SaveJsonFile(path, document);
}

void CBasicProfiledata::PutEntry(Json::Value& document, const Json::Value& entry) const {
    if (!document.isObject()) document = Json::Value(Json::objectValue);
    // With index 2 in an empty array, elements 0 and 1 become null, which EntryOf treats as
    // missing entries.
    ArrayMember(document, ProfileKey::Device)[static_cast<Json::ArrayIndex>(m_deviceIndex)] = entry;
}

void CBasicProfiledata::SaveOtherProfile(const DuiLib::CDuiString& path) {
    WriteDeviceEntry(m_otherEntry, path);
}

// Replaces the file with the document as given, without the merge and backup of WriteDeviceEntry.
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
    // The limit also bounds how many null elements PutEntry can add in front of the entry.
    if (index >= 0 && index < kMaxDeviceIndex) m_deviceIndex = index;
}

Json::Value CBasicProfiledata::EntryOf(const Json::Value& document) const {
    const Json::Value& entry =
        JsonElement(JsonMember(document, ProfileKey::Device), static_cast<Json::ArrayIndex>(m_deviceIndex));
    return entry.isObject() ? entry : Json::Value();
}

Json::Value CBasicProfiledata::LoadDefaultEntry() const {
    Json::Value document;
    LoadProfileDocument(m_jsonFile, m_defaultProfilePath, document);
    return EntryOf(document);
}

// A readable file without this device's entry gets the default entry written into it, its bytes copied aside
// first unless the write keeps them whole; an unusable one is only copied aside, so the user's data stays
// on disk while the default serves in memory.
Json::Value CBasicProfiledata::LoadEntry(const DuiLib::CDuiString& path) {
    Json::Value document;
    const UserFileState state = LoadProfileDocument(m_jsonFile, path, document);
    if (state == UserFileState::Unusable) {
        KeepUserFileBackup(path);
        return LoadDefaultEntry();
    }
    Json::Value entry = EntryOf(document);
    if (!entry.isNull()) return entry;
    entry = LoadDefaultEntry();
    // The default file is not filled from itself; the comparison ignores case as Windows file
    // names do.
    if (path.IsEmpty() || path.CompareNoCase(m_defaultProfilePath) == 0) return entry;
    // When the needed copy cannot be made, the file is left as it is and the default is used in
    // memory only.
    if (state == UserFileState::Usable && !IsFileInWrittenForm(m_jsonFile, path, document) &&
        !KeepUserFileBackup(path))
        return entry;
    PutEntry(document, entry);
    m_jsonFile.SaveJsonFile(path, document);
    return entry;
}

Json::Value CBasicProfiledata::LoadProfile(const DuiLib::CDuiString& path) {
    // Does not change m_profilePath: without SetProfilePath, a later SaveProfile writes this entry
    // to the path set before.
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
    const Json::Value& info = JsonMember(m_currentEntry, ProfileKey::LightInfo);
    // Without a LightInfo object the fallback is used and also stored, so GetLedEffectSteps works
    // with its mode.
    m_lightSettings = info.isObject() ? ReadJsonRecord(info, kLightInfoFields) : m_lightFallback;
    return m_lightSettings;
}

void CBasicProfiledata::SetLightInfo(LightSettings settings) {
    m_lightSettings = settings;
    Json::Value info(Json::objectValue);
    WriteJsonRecord(info, kLightInfoFields, settings);
    if (!m_currentEntry.isObject()) m_currentEntry = Json::Value(Json::objectValue);
    m_currentEntry[ProfileKey::LightInfo] = info;
}

std::vector<LightListEntry> CBasicProfiledata::GetLightList() {
    const Json::Value& list = JsonMember(m_currentEntry, ProfileKey::LightList);
    // Resets each zone to its defaults first, so no value of an earlier call shows through where
    // the JSON lacks one.
    m_lightList.assign(
        std::min<unsigned>(JsonArraySize(m_currentEntry, ProfileKey::LightList), kMaxLightZones),
        LightListEntry{});
    ParseLightListEntries(list, m_lightList);
    return m_lightList;
}

DuiLib::CDuiString CBasicProfiledata::EffectFilePath(const DuiLib::CDuiString& name) const {
    const DuiLib::CDuiString folder = m_effectFolder.IsEmpty() ? GetProgramFolder() : m_effectFolder;
    return folder + name + L".light";
}

std::vector<LedEffectStep> CBasicProfiledata::GetLedEffectSteps() {
    m_effectSteps.clear();
    const int mode = m_lightSettings.Mode;
    // A mode below the base is no custom one, and testing it here keeps the subtraction below from
    // going negative.
    if (!m_lightConfig.isNull() && mode >= m_customModeBase) {
        // In the light configuration "LightInfo" is a list per device, each holding one element
        // per custom mode: with a base of 20, mode 22 takes element 2.
        const Json::Value& modes = JsonElement(JsonMember(m_lightConfig, ProfileKey::LightInfo),
                                               static_cast<Json::ArrayIndex>(m_deviceIndex));
        const DuiLib::CDuiString name = JsonDuiString(
            JsonElement(modes, static_cast<Json::ArrayIndex>(mode - m_customModeBase)), ProfileKey::Guid);
        // The name comes from a user file: it may only ever name a file in the effect folder.
        if (IsPlainFileName(name.str())) {
            const Json::Value effect = m_jsonFile.LoadJsonFile(EffectFilePath(name));
            const Json::Value& list = JsonMember(effect, ProfileKey::LEDEffectList);
            const unsigned count =
                std::min<unsigned>(JsonArraySize(effect, ProfileKey::LEDEffectList), kMaxEffectSteps);
            for (unsigned i = 0; i < count; ++i)
                m_effectSteps.push_back(ReadJsonRecord(JsonElement(list, i), kEffectStepFields));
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

// Updates the cached list and the entry together; the file is not touched until a save.
void CBasicProfiledata::SetKeyList(const std::vector<KeyAssignment>& keys) {
    m_keyList = keys;
    WriteKeyList(m_currentEntry, keys);
}

void CBasicProfiledata::SetOtherKeyList(const std::vector<KeyAssignment>& keys) {
    m_otherKeyList = keys;
    WriteKeyList(m_otherEntry, keys);
}
