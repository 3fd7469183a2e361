// The equaliser: built-in presets, bands moved by hand, and the named custom settings.
#include <algorithm>

#include "devices/audio/AudioPropertyNames.h"
#include "devices/audio/EqPresets.h"
#include "devices/audio/HeadsetAudio.h"
#include "panels/Voice9170ControlUI.h"
#include "profile/Hs9170Profiledata.h"

namespace {

// Property names count bands from 1 while the code counts from 0, so band 0 gives the prefix
// followed by "1".
std::wstring EqSliderName(int band) { return AudioProperty::EqSliderPrefix + std::to_wstring(band + 1); }

bool SameNameIgnoringCase(const DuiLib::CDuiString& a, const DuiLib::CDuiString& b) {
    return _wcsicmp(a, b) == 0;
}

}  // namespace

// Sends `m_eqBands` to the library with the equaliser on; the sliders show them first when asked.
void CHeadsetAudio::ApplyBands(bool showOnPanel) {
    const AudioEndpointId& output = m_outputEndpoint.identity;
    // The equaliser is enabled before any band value is sent, the same order SelectEqPreset uses.
    m_properties.SetInt(output, AudioProperty::EnableEq, AudioBlock::None(), 1);
    if (showOnPanel) ShowBands();
    // Stops at the shorter of the stored list and kEqBands, so a short or empty list from the
    // profile leaves the remaining bands unsent.
    for (size_t band = 0; band < m_eqBands.size() && band < static_cast<size_t>(kEqBands); ++band)
        m_properties.SetInt(output, EqSliderName(static_cast<int>(band)).c_str(), AudioBlock::None(),
                            m_eqBands[band]);
}

void CHeadsetAudio::SelectEqPreset(int preset) {
    if (preset == kCustomEqType) {
        m_systemSetStages.EqType = kCustomEqType;
        if (m_voicePanel) {
            m_voicePanel->SelectEqPreset(kCustomEqType);
            m_voicePanel->EnableCustomEqLayout(true);
        }
        // With a custom item selected this loads, applies and stores its bands; with none it
        // returns at once and the bands stay as they were.
        ApplyCustomEq();
        Save();
        return;
    }
    const std::array<int, kEqBands>* bands = EqPresetBands(preset);
    // An unknown preset stops here, before the library, the panel or the stages have been touched.
    if (!bands) return;
    const AudioEndpointId& output = m_outputEndpoint.identity;
    m_properties.SetInt(output, AudioProperty::EnableEq, AudioBlock::None(), 1);
    // Sizes the list to kEqBands so the indexing below stays in range, whatever length the profile
    // last left in it.
    m_eqBands.assign(kEqBands, 0);
    for (int band = 0; band < kEqBands; ++band) {
        if (m_voicePanel) m_voicePanel->SetEqBandValue(band, (*bands)[band]);
        m_eqBands[band] = (*bands)[band];
        m_properties.SetInt(output, EqSliderName(band).c_str(), AudioBlock::None(), (*bands)[band]);
    }
    m_systemSetStages.EqType = preset;
    if (m_voicePanel) {
        m_voicePanel->SelectEqPreset(preset);
        m_voicePanel->EnableCustomEqLayout(false);
    }
    StoreStages();
    m_profile.SetEqBandValues(preset, m_eqBands);
    Save();
}

// The move lives on the sliders until a custom EQ is saved; the new EQ type is stored with the next
// operation that stores the stages.
void CHeadsetAudio::SetEqBand(int band) {
    if (band < 0 || band >= kEqBands) return;
    // Only the move that leaves a built-in preset comes through here. Later moves find the type
    // already custom, so the selected list item is kept.
    if (m_systemSetStages.EqType != kCustomEqType) {
        m_systemSetStages.EqType = kCustomEqType;
        if (m_voicePanel) {
            m_voicePanel->SelectEqPreset(kCustomEqType);
            m_voicePanel->SelectCustomEqItem(-1);
            m_voicePanel->EnableCustomEqLayout(true);
        }
    }
    if (!m_voicePanel || !m_voicePanel->HasEqBand(band)) return;
    // Only the moved band is sent, and m_eqBands is left alone: SaveCustomEq collects the values
    // from the sliders through SliderBands.
    m_properties.SetInt(m_outputEndpoint.identity, EqSliderName(band).c_str(), AudioBlock::None(),
                        m_voicePanel->GetEqBandValue(band));
}

void CHeadsetAudio::ApplyCustomEq() {
    const int index = m_voicePanel ? m_voicePanel->GetCustomEqCurSel() : -1;
    if (index < 0) return;
    // Must come before ApplyBands, which sends whatever m_eqBands holds.
    m_eqBands = m_profile.GetCustomEqBandValues(index);
    ApplyBands(true);
    m_systemSetStages.CustomEqSeletIndex = index;
    StoreStages();
    Save();
}

// Bands keep the value -1 when there is no panel to read them from.
std::vector<int> CHeadsetAudio::SliderBands() {
    std::vector<int> bands(kEqBands, -1);
    for (int band = 0; band < kEqBands && m_voicePanel; ++band)
        bands[band] = m_voicePanel->GetEqBandValue(band);
    return bands;
}

// Nothing goes to the library: the sliders' values were applied as they moved.
int CHeadsetAudio::SaveCustomEq() {
    if (!m_voicePanel) return -1;
    const DuiLib::CDuiString name = m_voicePanel->GetCustomEqName();
    // An empty name means overwriting the selected setting; any other name adds a new one.
    if (name.IsEmpty()) {
        const int selected = m_voicePanel->GetCustomEqCurSel();
        if (selected < 0) return -1;
        m_eqBands = SliderBands();
        m_systemSetStages.CustomEqSeletIndex = selected;
        StoreStages();
        m_profile.SetCustomEqBandValues(selected, m_eqBands);
        Save();
        return 1;
    }
    // The limit is checked before the name, so a full list answers -1 even for a name that is
    // already taken.
    if (static_cast<int>(m_customEqNames.size()) >= kMaxCustomEqs) return -1;
    const auto same = [&](const DuiLib::CDuiString& stored) { return SameNameIgnoringCase(stored, name); };
    if (std::any_of(m_customEqNames.begin(), m_customEqNames.end(), same)) return 0;
    m_voicePanel->AddCustomEqItem(name);
    m_customEqNames.push_back(name);
    m_eqBands = SliderBands();
    // The new name is the last one: with three names stored before, its index is 3. Panel item,
    // name and band values are all addressed by this index, so their orders must stay equal.
    const int index = static_cast<int>(m_customEqNames.size()) - 1;
    m_systemSetStages.CustomEqSeletIndex = index;
    m_voicePanel->SelectCustomEqItem(index);
    StoreStages();
    m_profile.SetCustomEqBandValues(index, m_eqBands);
    m_profile.SetCustomEqNames(m_customEqNames);
    Save();
    return 1;
}

// The library keeps the bands last applied until the next EQ operation.
void CHeadsetAudio::DeleteCustomEq() {
    const int index = m_voicePanel ? m_voicePanel->GetCustomEqCurSel() : -1;
    if (index < 0) return;
    m_voicePanel->RemoveCustomEqItem(index);
    // The index comes from the panel, and erasing past the end of the names would be undefined
    // behaviour.
    if (index < static_cast<int>(m_customEqNames.size()))
        m_customEqNames.erase(m_customEqNames.begin() + index);
    m_profile.SetCustomEqNames(m_customEqNames);
    // Names and band values are removed at the same index, so that each remaining name still finds
    // its own bands.
    m_profile.RemoveCustomEqBandValues(index);
    if (!m_customEqNames.empty()) {
        m_systemSetStages.CustomEqSeletIndex = 0;
        m_voicePanel->SelectCustomEqItem(0);
        StoreStages();
        m_eqBands = m_profile.GetCustomEqBandValues(0);
    } else {
        // With the last custom setting gone, the type falls back to built-in preset 1, with the
        // bands the profile holds for it.
        m_voicePanel->SelectEqPreset(1);
        m_voicePanel->EnableCustomEqLayout(false);
        m_systemSetStages.EqType = 1;
        StoreStages();
        m_eqBands = m_profile.GetEqBandValues(1);
    }
    ShowBands();
    Save();
}
