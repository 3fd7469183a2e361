/*
 * Sets up the headset's audio and moves its settings between the library, the cached stages, the
 * profile and the two panels. InitAudio loads the library, chooses the endpoints, sets properties
 * that cannot be read to 0 and then reads the current values into m_systemSetStages.
 * LoadFromProfile fills the same cache from the profile, so the later of the two wins for the
 * fields they share. ShowOnPanels displays the cache, and StoreStages hands it back to the
 * profile.
 */
#include "devices/audio/HeadsetAudio.h"

#include "base/ProgramFolder.h"
#include "devices/audio/AudioMessageBox.h"
#include "devices/audio/AudioPropertyNames.h"
#include "devices/audio/EqPresets.h"
#include "panels/MagicControlUI.h"
#include "panels/Voice9170ControlUI.h"
#include "profile/Hs9170Profiledata.h"

namespace {

enum class Value { Int, Float };

// One property whose value is ensured at start-up: a failed get sets it to 0.
struct EnsuredProperty {
    // True for the output endpoint, false for the capture endpoint.
    bool output;
    std::wstring name;
    AudioBlock block;
    Value kind;
};

// Bands count from 0 here and from 1 in the property names: band 0 gives EQ_Slider1, band 9 gives
// EQ_Slider10.
std::wstring EqSliderName(int band) { return AudioProperty::EqSliderPrefix + std::to_wstring(band + 1); }

// Builds 24 rows, 4 plus the 10 bands plus 10 more, which are worked through in this order. The
// kind decides whether a failed get is followed by SetInt or SetFloat.
std::vector<EnsuredProperty> EnsuredProperties() {
    using namespace AudioProperty;
    std::vector<EnsuredProperty> rows = {
        {true, VirtualSurround, AudioBlock::SurroundSelector(), Value::Int},
        {false, EnableEnc, AudioBlock::None(), Value::Int},
        {false, Volume, AudioBlock::Channel(kMicChannel), Value::Float},
        {true, EnableEq, AudioBlock::None(), Value::Int},
    };
    for (int band = 0; band < kEqBands; ++band)
        rows.push_back({true, EqSliderName(band), AudioBlock::None(), Value::Int});
    const EnsuredProperty tail[] = {
        {true, EnableRfx, AudioBlock::None(), Value::Int},
        {true, RfxEnvironment, AudioBlock::None(), Value::Int},
        {true, RfxRoomSize, AudioBlock::None(), Value::Int},
        {false, Mute, AudioBlock::None(), Value::Int},
        {false, VolumeScalar, AudioBlock::Channel(kMicChannel), Value::Float},
        {false, AAVolume, AudioBlock::Channel(kMonitorChannel), Value::Float},
        {false, AAMute, AudioBlock::None(), Value::Int},
        {false, AAVolumeScalar, AudioBlock::Channel(kMonitorChannel), Value::Float},
        {false, EnableMagicVoice, AudioBlock::None(), Value::Int},
        {false, MagicVoiceSelection, AudioBlock::None(), Value::Int},
    };
    rows.insert(rows.end(), std::begin(tail), std::end(tail));
    return rows;
}

}  // namespace

// The profile is held by reference and must outlive this object. Windows is asked for its version
// once, here, so SetVistaOrLater has to come before InitAudio to have an effect there.
CHeadsetAudio::CHeadsetAudio(CHs9170Profiledata& profile, SaveProfile saveProfile)
    : m_profile(profile), m_saveProfile(std::move(saveProfile)), m_vista(IsVistaOrLater()) {}

void CHeadsetAudio::SetPanels(CVoice9170ControlUI* voicePanel, CMagicControlUI* magicPanel) {
    m_voicePanel = voicePanel;
    m_magicPanel = magicPanel;
}

void CHeadsetAudio::InitAudio(HWND owner) {
    // This comes before the library is loaded, so the mixer is opened even when the library is
    // absent.
    if (!m_vista) OpenAudioMixer(owner, m_mixer);
    const std::wstring folder =
        m_libraryFolder.empty() ? std::wstring(GetProgramFolder().str()) : m_libraryFolder;
    // Loaded once and kept: without it every call below counts as failed.
    if (!m_library.IsLoaded() && !m_library.Load(folder, m_vista)) return;
    // A failed initialisation is only reported; the set-up still goes on to list the devices.
    if (m_library.ConfLibInit() != 0) ShowAudioMessageBox(kConfLibInitFailedText);
    m_library.CreateDeviceList();
    // With no output device the capture endpoint is not looked for either, and both endpoints keep
    // their earlier identities, all zero on a first run.
    if (m_library.GetDeviceCount(kAudioFlowOutput) == 0) return;
    SelectAudioEndpoints(m_library, m_properties, m_outputEndpoint, m_captureEndpoint);
    // This goes first so that the reads in ReadAudioState can find the zeros it sets.
    ReadSurroundState();
    ReadAudioState();
}

void CHeadsetAudio::ReadSurroundState() {
    for (const EnsuredProperty& row : EnsuredProperties()) {
        const AudioEndpointId& id = row.output ? m_outputEndpoint.identity : m_captureEndpoint.identity;
        std::wstring answer;
        // Output reads have a value buffer of their own, so they leave the last capture answer in
        // kAudioGetValue intact.
        const AudioBufferUse use = row.output ? kAudioEnsureValue : kAudioGetValue;
        // Only the success of the get matters here: a value that can be read is left as it is,
        // whatever its text.
        if (m_properties.GetText(id, row.name.c_str(), row.block, answer, use)) continue;
        if (row.kind == Value::Float) {
            m_properties.SetFloat(id, row.name.c_str(), row.block, 0.0f);
        } else {
            m_properties.SetInt(id, row.name.c_str(), row.block, 0);
        }
    }
}

void CHeadsetAudio::ReadAudioState() {
    using namespace AudioProperty;
    const AudioEndpointId& capture = m_captureEndpoint.identity;
    // Takes the answers that are read but not kept.
    std::wstring unused;
    for (const wchar_t* name : {MaxVol, MinVol, VolStep})
        m_properties.GetText(capture, name, AudioBlock::None(), unused);
    m_properties.GetText(capture, Volume, AudioBlock::Channel(kMicChannel), unused);
    int muted = 0;
    if (m_properties.GetInt(capture, Mute, AudioBlock::None(), muted)) {
        m_micInMuted = muted;
        // The library reports muting while the stages hold selection, so the sense flips: 0 gives
        // MicInSelect 1, and other values give 0. A failed get leaves the cached state alone.
        m_systemSetStages.MicInSelect = muted == 0 ? 1 : 0;
    }
    float level = 0;
    if (m_properties.GetFloat(capture, VolumeScalar, AudioBlock::Channel(kMicChannel), level))
        m_systemSetStages.MicInValue = AudioLevelFromScalar(level);
    // This read decides whether the monitor is asked about at all. If it fails, the monitor values
    // stay as cached and the EQ bands below are not read either.
    if (m_properties.GetText(capture, AAMaxVol, AudioBlock::None(), unused)) {
        for (const wchar_t* name : {AAMinVol, AAVolStep})
            m_properties.GetText(capture, name, AudioBlock::None(), unused);
        m_properties.GetText(capture, AAVolume, AudioBlock::Channel(kMonitorChannel), unused);
        if (m_properties.GetInt(capture, AAMute, AudioBlock::None(), muted)) {
            m_micMoniterMuted = muted;
            m_systemSetStages.MicMoniterSelect = muted == 0 ? 1 : 0;
        }
        if (m_properties.GetFloat(capture, AAVolumeScalar, AudioBlock::Channel(kMonitorChannel), level))
            m_systemSetStages.MicMoniterValue = AudioLevelFromScalar(level);
        // The EQ shown is the profile's: the library's bands are read and left.
        for (int band = 0; band < kEqBands; ++band)
            m_properties.GetText(m_outputEndpoint.identity, EqSliderName(band).c_str(), AudioBlock::None(),
                                 unused);
    }
    ReadMagicVoice();
}

void CHeadsetAudio::ReadMagicVoice() {
    using namespace AudioProperty;
    const AudioEndpointId& capture = m_captureEndpoint.identity;
    int value = 0;
    // The feature bit guards only the enable switch; the selection below is read with or without
    // it.
    const bool available = (m_captureEndpoint.featureWord0 & kMagicVoiceFeature) != 0;
    if (available && m_properties.GetInt(capture, EnableMagicVoice, AudioBlock::None(), value))
        m_systemSetStages.MagicEnable = value;
    // The library counts the selection from 0 and the stages from 1: an answer of 3 is stored as
    // 4, while 4 or -1 leaves the cached type unchanged.
    if (m_properties.GetInt(capture, MagicVoiceSelection, AudioBlock::None(), value) && value >= 0 &&
        value <= 3)
        m_systemSetStages.MagicType = value + 1;
}

void CHeadsetAudio::StoreStages() {
    const HeadsetSystemSetStages& s = m_systemSetStages;
    // The stages are passed by position, so their order must match the parameters of
    // SetSystemSetStages.
    m_profile.SetSystemSetStages(s.MagicEnable, s.MagicType, s.EqType, s.CustomEqSeletIndex, s.MicInSelect,
                                 s.MicInValue, s.MicMoniterSelect, s.MicMoniterValue);
}

void CHeadsetAudio::Save() {
    // Calling an empty std::function would throw, so without a callback this does nothing.
    if (m_saveProfile) m_saveProfile();
}

void CHeadsetAudio::LoadFromProfile() {
    m_systemSetStages = m_profile.GetSystemSetStages();
    // Type 13 takes the bands of the custom entry at CustomEqSeletIndex; another type, such as 3,
    // is looked up by its own number.
    if (m_systemSetStages.EqType == kCustomEqType) {
        m_eqBands = m_profile.GetCustomEqBandValues(m_systemSetStages.CustomEqSeletIndex);
    } else {
        m_eqBands = m_profile.GetEqBandValues(m_systemSetStages.EqType);
    }
    m_customEqNames = m_profile.GetCustomEqNames();
}

void CHeadsetAudio::ShowOnPanels() {
    const HeadsetSystemSetStages& s = m_systemSetStages;
    if (m_magicPanel) {
        m_magicPanel->SetMagicEnabled(s.MagicEnable != 0);
        m_magicPanel->SelectMagicOption(s.MagicType);
    }
    // The magic panel is handled above this return, so either panel can be shown without the
    // other.
    if (!m_voicePanel) return;
    m_voicePanel->SetMicInSelected(s.MicInSelect != 0);
    m_voicePanel->SetMicInValue(s.MicInValue);
    m_voicePanel->SetMicMoniterSelected(s.MicMoniterSelect != 0);
    m_voicePanel->SetMicMoniterValue(s.MicMoniterValue);
    m_voicePanel->SelectEqPreset(s.EqType);
    // Emptying the list first keeps a repeated refresh from adding the names twice. The selection
    // follows the refill because its index refers to the new items.
    m_voicePanel->RemoveAllCustomEqItems();
    for (const DuiLib::CDuiString& name : m_customEqNames) m_voicePanel->AddCustomEqItem(name);
    m_voicePanel->SelectCustomEqItem(s.CustomEqSeletIndex);
    // The custom layout is enabled only for type 13 and disabled for the other types.
    m_voicePanel->EnableCustomEqLayout(s.EqType == kCustomEqType);
    ShowBands();
}

void CHeadsetAudio::ShowBands() {
    if (!m_voicePanel) return;
    // The vector's own size bounds the loop, so with no bands loaded the panel's values stay as
    // they are.
    for (size_t band = 0; band < m_eqBands.size(); ++band)
        m_voicePanel->SetEqBandValue(static_cast<int>(band), m_eqBands[band]);
}
