/*
 * Moves the mouse's settings between the profile entry m_currentEntry and the cached members
 * through the field tables. Setters update the cache and the entry together. Getters read the
 * entry and refresh the cache, except GetStageActive, which returns only the cached number. That
 * number is loaded from the entry as part of GetDpiStages, so GetDpiStages has to run before
 * GetStageActive when the entry has changed.
 */
#include "profile/MouseProfiledata.h"

#include <algorithm>

#include "profile/JsonAccess.h"
#include "profile/ProfileFields.h"
#include "profile/ProfileJson.h"
#include "profile/ProfileLimits.h"

// The active stage is cached as the file holds it; whoever uses it as a stage index bounds it there.
std::vector<DpiStage> CMouseProfiledata::GetDpiStages() {
    const Json::Value& object = JsonMember(m_currentEntry, ProfileKey::DPIStages);
    // Without a DPIStages object the stages and the active stage cached so far stay in force.
    if (!object.isObject()) return m_dpiStages;
    m_stageActive = JsonInt(object, ProfileKey::StageActive, 0);
    const Json::Value& list = JsonMember(object, ProfileKey::StageDPIs);
    // The file decides how long its list is, so kMaxDpiStages bounds what one call reads into the
    // cache.
    const unsigned count = std::min<unsigned>(JsonArraySize(object, ProfileKey::StageDPIs), kMaxDpiStages);
    for (unsigned i = 0; i < count; ++i) {
        const DpiStage stage = ReadJsonRecord(JsonElement(list, i), kDpiStageFields);
        // With 5 stages cached and 3 in the entry, indexes 0-2 are replaced and 3-4 remain, so 5
        // come back.
        if (i < m_dpiStages.size()) {
            m_dpiStages[i] = stage;
        } else {
            // i grows by one each round, so here it equals the vector's size and the appended
            // stage lands at index i.
            m_dpiStages.push_back(stage);
        }
    }
    return m_dpiStages;
}

void CMouseProfiledata::SetDpiStages(const std::vector<DpiStage>& stages) {
    m_dpiStages = stages;
    Json::Value& list =
        ArrayMember(ObjectMember(m_currentEntry, ProfileKey::DPIStages), ProfileKey::StageDPIs);
    // Stages are stored by index, and array elements past stages.size() keep what they held. An
    // empty vector clears the cache but changes no element.
    for (size_t i = 0; i < stages.size(); ++i) {
        WriteJsonRecord(ObjectElement(list, static_cast<Json::ArrayIndex>(i)), kDpiStageFields, stages[i]);
    }
}

void CMouseProfiledata::SetStageActive(int stage) {
    m_stageActive = stage;
    // ObjectMember makes sure DPIStages is an object before the key is set, so this also works on
    // an entry that has no DPI data yet.
    ObjectMember(m_currentEntry, ProfileKey::DPIStages)[ProfileKey::StageActive] = stage;
}

// One struct is split over two JSON objects: PollingRate goes to ReportStages, the other six
// values to SystemStages. Both writes are needed to store the struct whole.
void CMouseProfiledata::SetSystemStages(MouseSystemStages stages) {
    m_systemStages = stages;
    WriteJsonRecord(ObjectMember(m_currentEntry, ProfileKey::SystemStages), kMouseSystemStagesFields, stages);
    WriteJsonRecord(ObjectMember(m_currentEntry, ProfileKey::ReportStages), kMouseReportStagesFields, stages);
}

MouseSystemStages CMouseProfiledata::GetSystemStages() {
    const Json::Value& object = JsonMember(m_currentEntry, ProfileKey::SystemStages);
    MouseSystemStages stages{};
    // SystemStages decides whether anything is read. When it is not an object the result is all
    // zeros, PollingRate included, even if ReportStages exists.
    if (object.isObject()) {
        ReadJsonRecord(object, kMouseSystemStagesFields, stages);
        // This second read adds PollingRate to the same struct. The two tables share no field, so
        // it does not overwrite what the first read filled in.
        ReadJsonRecord(JsonMember(m_currentEntry, ProfileKey::ReportStages), kMouseReportStagesFields,
                       stages);
    }
    m_systemStages = stages;
    return stages;
}

std::vector<CorrectInfoEntry> CMouseProfiledata::GetCorrectInfoList() {
    const Json::Value& list = JsonMember(m_currentEntry, ProfileKey::CorrectInfo);
    const unsigned count =
        std::min<unsigned>(JsonArraySize(m_currentEntry, ProfileKey::CorrectInfo), kMaxCorrectInfo);
    // The vector gets its final size first, so each record is filled in place. Unlike the DPI
    // stages, the cached list is replaced as a whole, and an empty list in the entry empties it.
    std::vector<CorrectInfoEntry> entries(count);
    for (unsigned i = 0; i < count; ++i) ReadJsonRecord(JsonElement(list, i), kCorrectInfoFields, entries[i]);
    m_correctInfo = entries;
    return entries;
}
