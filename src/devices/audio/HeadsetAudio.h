#pragma once
// The headset's audio settings: EQ, microphone, monitor and voice effect, set and read through the audio
// vendor's library on the headset's output and capture endpoints, kept in the profile's "SystemSetStages"
// and EQ tables and shown on the headset page's two panels. The headset forwards its audio operations here
// and passes its profile document and its profile save. Everything runs on the UI thread.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "base/DuiString.h"
#include "devices/audio/AudioEndpoints.h"
#include "devices/audio/AudioLibrary.h"
#include "devices/audio/AudioMixer.h"
#include "devices/audio/AudioProperties.h"
#include "profile/HeadsetSystemSetStages.h"

class CHs9170Profiledata;
class CVoice9170ControlUI;
class CMagicControlUI;

class CHeadsetAudio {
public:
    using SaveProfile = std::function<void()>;

    static constexpr int kMaxCustomEqs = 20;

    CHeadsetAudio(CHs9170Profiledata& profile, SaveProfile saveProfile);

    // Null panels are skipped by every operation.
    void SetPanels(CVoice9170ControlUI* voicePanel, CMagicControlUI* magicPanel);
    // Where the library is looked for ("SDK\..." under it); the program's folder unless set.
    void SetLibraryFolder(const std::wstring& folder) { m_libraryFolder = folder; }
    // Whether the system counts as Vista or later; asked of Windows unless set.
    void SetVistaOrLater(bool vista) { m_vista = vista; }

    void InitAudio(HWND owner);
    void ReadAudioState();
    void ReadSurroundState();
    void SelectEqPreset(int preset);
    void SetEqBand(int band);
    void ApplyCustomEq();
    int SaveCustomEq();
    void DeleteCustomEq();
    void ToggleMicIn();
    void ApplyMicInVolume();
    void ToggleMicMoniter();
    void ApplyMicMoniterVolume();
    void ToggleMagicVoice();
    void SetMagicVoiceType(int type);

    // The audio part of loading a profile: the stages, the bands on display and the custom EQ names.
    void LoadFromProfile();
    // The audio part of refreshing the page: both panels show the cached values; nothing notifies.
    void ShowOnPanels();

    HeadsetSystemSetStages& SystemSetStages() { return m_systemSetStages; }
    std::vector<int>& EqBands() { return m_eqBands; }
    std::vector<DuiLib::CDuiString>& CustomEqNames() { return m_customEqNames; }
    int MicInMuted() const { return m_micInMuted; }
    int MicMoniterMuted() const { return m_micMoniterMuted; }
    const AudioEndpoint& OutputEndpoint() const { return m_outputEndpoint; }
    const AudioEndpoint& CaptureEndpoint() const { return m_captureEndpoint; }
    const CAudioLibrary& Library() const { return m_library; }
    const AudioMixerState& Mixer() const { return m_mixer; }

private:
    struct MicWay;
    static const MicWay& MicInWay();
    static const MicWay& MicMoniterWay();

    void StoreStages();
    void Save();
    void ApplyBands(bool showOnPanel);
    void ReadMic(const MicWay& way);
    void ReadMagicVoice();
    void Toggle(const MicWay& way);
    void ApplyVolume(const MicWay& way);
    std::vector<int> SliderBands();
    void ShowBands();

    CHs9170Profiledata& m_profile;
    SaveProfile m_saveProfile;
    CVoice9170ControlUI* m_voicePanel = nullptr;
    CMagicControlUI* m_magicPanel = nullptr;
    std::wstring m_libraryFolder;
    bool m_vista;

    HeadsetSystemSetStages m_systemSetStages{};
    std::vector<int> m_eqBands;
    std::vector<DuiLib::CDuiString> m_customEqNames;
    int m_micMoniterMuted = 0;
    int m_micInMuted = 0;

    CAudioLibrary m_library;
    CAudioProperties m_properties{m_library};
    AudioEndpoint m_outputEndpoint;
    AudioEndpoint m_captureEndpoint;
    AudioMixerState m_mixer;
};
