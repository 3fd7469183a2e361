// The microphone, its monitor and the voice effect.
#include <algorithm>

#include "devices/audio/AudioPropertyNames.h"
#include "devices/audio/HeadsetAudio.h"
#include "panels/MagicControlUI.h"
#include "panels/Voice9170ControlUI.h"

// What differs between the microphone and its monitor.
struct CHeadsetAudio::MicWay {
    const wchar_t* mute;
    const wchar_t* scalar;
    // Read after a successful volume set, on its own channel number, which may differ from the one
    // written.
    const wchar_t* readBack;
    int channel;
    int readBackChannel;
    // The member pointers from here on let Toggle and ApplyVolume serve both ways with one body:
    // the cached mute state, the two profile fields and the panel's accessors.
    int CHeadsetAudio::*muted;
    int32_t HeadsetSystemSetStages::*select;
    int32_t HeadsetSystemSetStages::*value;
    bool (CVoice9170ControlUI::*hasOption)();
    bool (CVoice9170ControlUI::*isSelected)();
    void (CVoice9170ControlUI::*setSelected)(bool);
    int (CVoice9170ControlUI::*getValue)();
};

namespace {

constexpr int kMinLevel = 0;
constexpr int kMaxLevel = 100;

}  // namespace

void CHeadsetAudio::ToggleMicIn() { Toggle(MicInWay()); }

void CHeadsetAudio::ApplyMicInVolume() { ApplyVolume(MicInWay()); }

void CHeadsetAudio::ToggleMicMoniter() { Toggle(MicMoniterWay()); }

void CHeadsetAudio::ApplyMicMoniterVolume() { ApplyVolume(MicMoniterWay()); }

// The new state is the option as the user left it, so a profile switch that showed another state than the
// library's cannot turn the switch the wrong way; without the option the cached state flips.
void CHeadsetAudio::Toggle(const MicWay& way) {
    // Kept so that a refused set can be rolled back.
    const int wasMuted = this->*way.muted;
    const bool hasOption = m_voicePanel && (m_voicePanel->*way.hasOption)();
    // A selected option means sound on, hence muted 0. Without the option a cached 1 becomes 0,
    // and 0 becomes 1.
    const int muted = hasOption ? ((m_voicePanel->*way.isSelected)() ? 0 : 1) : (wasMuted ? 0 : 1);
    this->*way.muted = muted;
    if (m_voicePanel) (m_voicePanel->*way.setSelected)(muted == 0);
    if (!m_properties.SetInt(m_captureEndpoint.identity, way.mute, AudioBlock::None(), muted)) {
        // The library kept its state: so do the cache, the option and the profile.
        this->*way.muted = wasMuted;
        if (m_voicePanel) (m_voicePanel->*way.setSelected)(wasMuted == 0);
        return;
    }
    // The profile holds the opposite of the mute value: 1 when the sound is on.
    m_systemSetStages.*way.select = muted == 0 ? 1 : 0;
    StoreStages();
    Save();
}

void CHeadsetAudio::ApplyVolume(const MicWay& way) {
    const int level = m_voicePanel ? (m_voicePanel->*way.getValue)() : -1;
    if (level < 0) return;  // no slider
    // The slider value is limited first, so 130 is sent as 1.0 and stored as 100, while 45 is sent
    // as 0.45 and stored as 45.
    const int clamped = std::min(std::max(level, kMinLevel), kMaxLevel);
    const AudioEndpointId& capture = m_captureEndpoint.identity;
    const float scalar = static_cast<float>(clamped) / 100.0f;
    // A refused set returns here, so the profile keeps its last stored level.
    if (!m_properties.SetFloat(capture, way.scalar, AudioBlock::Channel(way.channel), scalar)) return;
    std::wstring unused;
    // The text read back goes nowhere; the profile takes the clamped level.
    m_properties.GetText(capture, way.readBack, AudioBlock::Channel(way.readBackChannel), unused);
    m_systemSetStages.*way.value = clamped;
    StoreStages();
    Save();
}

// Results of the sets are not examined: the profile follows the switch.
void CHeadsetAudio::ToggleMagicVoice() {
    // Without the panel the effect counts as off, and that is sent and stored too.
    const bool on = m_magicPanel && m_magicPanel->IsMagicEnabled();
    if (m_magicPanel) m_magicPanel->EnableMagicOptions(on);
    const AudioEndpointId& capture = m_captureEndpoint.identity;
    m_properties.SetInt(capture, AudioProperty::EnableMagicVoice, AudioBlock::None(), on ? 1 : 0);
    // Echo is switched off only when the voice effect goes on; switching the effect off does not
    // bring echo back here.
    if (on) m_properties.SetInt(capture, AudioProperty::EnableMicEcho, AudioBlock::None(), 0);
    m_systemSetStages.MagicEnable = on ? 1 : 0;
    StoreStages();
    Save();
}

void CHeadsetAudio::SetMagicVoiceType(int type) {
    // Type 0 is ignored. Types count from 1 and the library's selection from 0, so type 3 is sent
    // as 2, while the profile and the panel keep 3.
    if (type == 0) return;
    m_properties.SetInt(m_captureEndpoint.identity, AudioProperty::MagicVoiceSelection, AudioBlock::None(),
                        type - 1);
    m_systemSetStages.MagicType = type;
    if (m_magicPanel) m_magicPanel->SelectMagicOption(type);
    StoreStages();
    Save();
}

const CHeadsetAudio::MicWay& CHeadsetAudio::MicInWay() {
    // The initialisers are matched to MicWay's fields by position. Several neighbours share a
    // type, so two swapped entries would still compile and drive the wrong property or profile
    // field. Being static, the table is built once and the returned reference stays valid.
    static const MicWay way = {
        AudioProperty::Mute,
        AudioProperty::VolumeScalar,
        AudioProperty::Volume,
        kMicChannel,
        kMicChannel,
        &CHeadsetAudio::m_micInMuted,
        &HeadsetSystemSetStages::MicInSelect,
        &HeadsetSystemSetStages::MicInValue,
        &CVoice9170ControlUI::HasMicInOption,
        &CVoice9170ControlUI::IsMicInSelected,
        &CVoice9170ControlUI::SetMicInSelected,
        &CVoice9170ControlUI::GetMicInValue,
    };
    return way;
}

const CHeadsetAudio::MicWay& CHeadsetAudio::MicMoniterWay() {
    // Writes and reads back on two separate channel constants, unlike the microphone, which uses
    // one for both. Toggle and ApplyVolume address the capture endpoint for the monitor as well.
    static const MicWay way = {
        AudioProperty::AAMute,
        AudioProperty::AAVolumeScalar,
        AudioProperty::AAVolume,
        kMonitorChannel,
        kMonitorReadBackChannel,
        &CHeadsetAudio::m_micMoniterMuted,
        &HeadsetSystemSetStages::MicMoniterSelect,
        &HeadsetSystemSetStages::MicMoniterValue,
        &CVoice9170ControlUI::HasMicMoniterOption,
        &CVoice9170ControlUI::IsMicMoniterSelected,
        &CVoice9170ControlUI::SetMicMoniterSelected,
        &CVoice9170ControlUI::GetMicMoniterValue,
    };
    return way;
}
