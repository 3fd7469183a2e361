#pragma once
// CTavrinHS9170Device: the USB headset (kind 7), reached by cable through one collection that carries the
// vendor commands, its event reports and its light reports. Its settings record and light thread are the
// mouse pad's (CTavrinRecordLightDevice); the host drives its 13 light zones with a burst of its own
// output reports per light tick, and its audio settings go to the audio library (CHeadsetAudio), never to
// the device. Everything here runs on the UI thread but for the light thread and the event listener.
#include "devices/TavrinRecordLightDevice.h"
#include "devices/audio/HeadsetAudio.h"
#include "devices/headset/HeadsetPageNames.h"
#include "profile/Hs9170Profiledata.h"

// The layout element the main window's builder makes the headset for (also its class and interface
// name), and the control factory's name.
inline constexpr wchar_t kTavrinHS9170DeviceElement[] = L"TavrinHS9170Device";
inline constexpr wchar_t kTavrinHS9170DeviceFactory[] = L"CTavrinHS9170Device";

class CVoice9170ControlUI;
class CMagicControlUI;

class CTavrinHS9170Device : public CTavrinRecordLightDevice {
public:
    CTavrinHS9170Device();
    ~CTavrinHS9170Device() override;

    LPCTSTR GetClass() const override { return kTavrinHS9170DeviceElement; }
    LPVOID GetInterface(LPCTSTR pstrName) override;

    // Overrides, in slot order.
    void InitPage() override;
    // The zone colours on the page's light buttons and as one burst of light reports to the headset.
    void OutputLightFrame() override;
    void OnDeviceConnected() override;
    int LoadProfile() override;
    void RefreshPage() override;

    virtual void BindPage();

    // The audio settings behind the page's EQ, microphone and voice-effect controls.
    CHeadsetAudio& Audio() { return m_audio; }
    // What the main window hands on for those controls (TavrinHS9170DeviceAudio.cpp). SaveCustomEq
    // answers 1 saved, 0 the name is taken, -1 nothing to save or the list is full.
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
    CHs9170Profiledata& ProfileData() { return m_profileData; }
    CBasicProfiledata* KeyListDocument() override { return &m_profileData; }
    CVoice9170ControlUI* GetVoicePanel() const { return m_voicePanel; }
    CMagicControlUI* GetMagicPanel() const { return m_magicPanel; }
    // How many reports of the last burst the headset took (12 for a whole burst, 0 when none was sent).
    int LastBurstReportsTaken() const { return m_lastBurstTaken; }

protected:
    CBasicProfiledata& RecordProfile() override { return m_profileData; }
    CAreaEffects& RecordAreaEffects() override;
    const wchar_t* LightThreadEndLine() const override {
        return L"headset light thread: stop event set, leaving";
    }

private:
    void BindAudioPanels();

    CHs9170Profiledata m_profileData;
    CVoice9170ControlUI* m_voicePanel = nullptr;
    CMagicControlUI* m_magicPanel = nullptr;
    CHeadsetAudio m_audio;
    int m_lastBurstTaken = 0;
};

// The control factory's creator for kTavrinHS9170DeviceFactory and the main window builder's for the layout
// element kTavrinHS9170DeviceElement.
DuiLib::CControlUI* CreateTavrinHS9170Device();
