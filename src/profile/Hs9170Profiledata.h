#pragma once
// The headset's profile document: audio settings, the EQ preset tables and the named custom EQs.
#include <vector>

#include "profile/BasicProfiledata.h"
#include "profile/HeadsetSystemSetStages.h"
#include "base/DuiString.h"

class CHs9170Profiledata : public CBasicProfiledata {
public:
    void SetSystemSetStages(int magicEnable, int magicType, int eqType, int customEqSeletIndex,
                            int micInSelect, int micInValue, int micMoniterSelect, int micMoniterValue);
    HeadsetSystemSetStages GetSystemSetStages();

    // EQ type 1-12 is a preset; 13 is the custom setting, which these two leave alone.
    void SetEqBandValues(int eqType, const std::vector<int>& bands);
    std::vector<int> GetEqBandValues(int eqType);

    void SetCustomEqNames(const std::vector<DuiLib::CDuiString>& names);
    std::vector<DuiLib::CDuiString> GetCustomEqNames() const;
    void SetCustomEqBandValues(int index, const std::vector<int>& bands);
    std::vector<int> GetCustomEqBandValues(int index);
    // Drops band table `index`; the tables after it move down one, so they stay paired with their names.
    void RemoveCustomEqBandValues(int index);

private:
    int CustomEqCount() const;
    bool IsCustomEqSlot(int index) const;

    HeadsetSystemSetStages m_systemSetStages{};
};
