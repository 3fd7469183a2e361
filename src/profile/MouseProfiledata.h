#pragma once
// The mouse's profile document: DPI stages, pointer and polling settings and the sensor correction list.
#include <vector>

#include "profile/BasicProfiledata.h"
#include "profile/CorrectInfoEntry.h"
#include "profile/DpiStage.h"
#include "profile/MouseSystemStages.h"

class CMouseProfiledata : public CBasicProfiledata {
public:
    // Stages read from the entry overwrite the cached ones of the same index; cached stages beyond stay.
    std::vector<DpiStage> GetDpiStages();
    void SetDpiStages(const std::vector<DpiStage>& stages);
    int GetStageActive() const { return m_stageActive; }
    void SetStageActive(int stage);

    void SetSystemStages(MouseSystemStages stages);
    MouseSystemStages GetSystemStages();
    std::vector<CorrectInfoEntry> GetCorrectInfoList();

private:
    std::vector<DpiStage> m_dpiStages;
    int m_stageActive = 0;
    MouseSystemStages m_systemStages{};
    std::vector<CorrectInfoEntry> m_correctInfo;
};
