#include "profile/MouseProfiledata.h"

#include <algorithm>

#include "profile/JsonAccess.h"
#include "profile/ProfileJson.h"
#include "profile/ProfileLimits.h"

namespace {

DpiStage ReadDpiStage(const Json::Value& element) {
    DpiStage stage{};
    stage.Enabled = JsonLow8(element, "StageActive");
    stage.XY = JsonLow8(element, "StageXY");
    stage.DpiX = JsonLow16(element, "StageDPIX");
    stage.DpiY = JsonLow16(element, "StageDPIY");
    stage.Red = JsonLow8(element, "StageColorR");
    stage.Green = JsonLow8(element, "StageColorG");
    stage.Blue = JsonLow8(element, "StageColorB");
    return stage;
}

void WriteDpiStage(Json::Value& element, const DpiStage& stage) {
    element["StageActive"] = stage.Enabled;
    element["StageXY"] = stage.XY;
    element["StageDPIX"] = stage.DpiX;
    element["StageDPIY"] = stage.DpiY;
    element["StageColorR"] = stage.Red;
    element["StageColorG"] = stage.Green;
    element["StageColorB"] = stage.Blue;
}

}  // namespace

std::vector<DpiStage> CMouseProfiledata::GetDpiStages() {
    const Json::Value& object = JsonMember(m_currentEntry, "DPIStages");
    if (!object.isObject()) return m_dpiStages;
    const int active = JsonInt(object, "StageActive", 0);
    if (active >= 0 && active < static_cast<int>(kMaxDpiStages)) m_stageActive = active;
    const Json::Value& list = JsonMember(object, "StageDPIs");
    const unsigned count = std::min<unsigned>(JsonArraySize(object, "StageDPIs"), kMaxDpiStages);
    for (unsigned i = 0; i < count; ++i) {
        const DpiStage stage = ReadDpiStage(JsonElement(list, i));
        if (i < m_dpiStages.size()) {
            m_dpiStages[i] = stage;
        } else {
            m_dpiStages.push_back(stage);
        }
    }
    return m_dpiStages;
}

void CMouseProfiledata::SetDpiStages(const std::vector<DpiStage>& stages) {
    m_dpiStages = stages;
    Json::Value& list = ArrayMember(ObjectMember(m_currentEntry, "DPIStages"), "StageDPIs");
    for (size_t i = 0; i < stages.size(); ++i) {
        WriteDpiStage(ObjectElement(list, static_cast<Json::ArrayIndex>(i)), stages[i]);
    }
}

void CMouseProfiledata::SetStageActive(int stage) {
    m_stageActive = stage;
    ObjectMember(m_currentEntry, "DPIStages")["StageActive"] = stage;
}

void CMouseProfiledata::SetSystemStages(MouseSystemStages stages) {
    m_systemStages = stages;
    Json::Value& object = ObjectMember(m_currentEntry, "SystemStages");
    object["DoubleClickTime"] = stages.DoubleClickTime;
    object["MouseSpeed"] = stages.MouseSpeed;
    object["PointerPrecision"] = stages.PointerPrecision;
    object["ScorllPage"] = stages.ScrollPage;
    object["WheelScorlllinse"] = stages.WheelLines;
    object["FWguanggan"] = stages.FwSetting;
    ObjectMember(m_currentEntry, "ReportStages")["StageActive"] = stages.PollingRate;
}

MouseSystemStages CMouseProfiledata::GetSystemStages() {
    const Json::Value& object = JsonMember(m_currentEntry, "SystemStages");
    MouseSystemStages stages{};
    if (object.isObject()) {
        stages.DoubleClickTime = JsonLow16(object, "DoubleClickTime");
        stages.MouseSpeed = JsonLow16(object, "MouseSpeed");
        stages.PointerPrecision = JsonLow16(object, "PointerPrecision");
        stages.ScrollPage = JsonLow16(object, "ScorllPage");
        stages.WheelLines = JsonLow16(object, "WheelScorlllinse");
        stages.PollingRate = JsonLow16(JsonMember(m_currentEntry, "ReportStages"), "StageActive");
        stages.FwSetting = JsonLow16(object, "FWguanggan");
    }
    m_systemStages = stages;
    return stages;
}

std::vector<CorrectInfoEntry> CMouseProfiledata::GetCorrectInfoList() {
    const Json::Value& list = JsonMember(m_currentEntry, "CorrectInfo");
    const unsigned count = std::min<unsigned>(JsonArraySize(m_currentEntry, "CorrectInfo"), kMaxCorrectInfo);
    std::vector<CorrectInfoEntry> entries(count);
    for (unsigned i = 0; i < count; ++i) {
        const Json::Value& element = JsonElement(list, i);
        entries[i].PixThresh = JsonLow8(element, "CorrectPixThresh");
        entries[i].MinSq = JsonLow8(element, "CorrectMinSq");
        entries[i].Select = JsonLow8(element, "CorrectSelect");
        entries[i].Name = JsonDuiString(element, "CorrectName");
    }
    m_correctInfo = entries;
    return entries;
}
