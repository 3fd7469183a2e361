#pragma once
// The keyboard's profile document: system settings and the per-key colours of the custom light groups.
#include <vector>

#include "profile/BasicProfiledata.h"
#include "profile/KeyColor.h"
#include "profile/KeyboardSystemStages.h"

class CKeyboardProfiledata : public CBasicProfiledata {
public:
    void SetSystemStages(KeyboardSystemStages stages);
    KeyboardSystemStages GetSystemStages();

    void SetCustomLightColors(const std::vector<KeyColor>& colors, int group);
    // count colours of the group; missing ones are written into the entry as zero colours.
    std::vector<KeyColor> GetCustomLightColors(int group, int count);
    void SetCustomLightGroupIndex(int index);
    int GetCustomLightGroupIndex();

private:
    KeyboardSystemStages m_systemStages{};
    std::vector<KeyColor> m_customColors;
    int m_customGroupIndex = 0;
};
