// The headset's EQ, microphone and voice-effect commands, handed to the headset shown. Any other kind of
// device shown makes them do nothing: its page has no such controls, and a stray notification must not
// reach an audio library that belongs to the headset.
#include "app/MsgWnd.h"
#include "app/window/MainWnd.h"
#include "base/DeviceKind.h"
#include "devices/headset/TavrinHS9170Device.h"
#include "panels/MagicControls.h"
#include "panels/Voice9170Controls.h"

namespace {

constexpr int kNameTakenMessage = 5;

// The current device as the headset, asked of the device itself; null for any other kind.
CTavrinHS9170Device* CurrentHeadset(CMainWnd& wnd) {
    CTavrinUSBDevice* device = wnd.GetCurrentDevice();
    if (!device || device->GetDeviceKind() != KindUsbHeadset) return nullptr;
    return static_cast<CTavrinHS9170Device*>(device->GetInterface(kTavrinHS9170DeviceElement));
}

// The option of a group that loses its selection reports it too; only the one picked now is the user's.
CTavrinHS9170Device* HeadsetIfPicked(CMainWnd& wnd, const wchar_t* prefix, int n) {
    CTavrinHS9170Device* headset = CurrentHeadset(wnd);
    return headset && headset->IsOptionPicked(prefix, n) ? headset : nullptr;
}

}  // namespace

// Only a name that is taken earns a word: an empty list or a full one is left as it is, silently.
void CMainWnd::OnCustomEqSave() {
    CTavrinHS9170Device* headset = CurrentHeadset(*this);
    if (!headset || headset->SaveCustomEq() != 0) return;
    ShowKeyMessage(kNameTakenMessage, nullptr, CMsgWnd::kConfirmOnly);
}

void CMainWnd::OnCustomEqDelete() {
    if (CTavrinHS9170Device* headset = CurrentHeadset(*this)) headset->DeleteCustomEq();
}

void CMainWnd::OnCustomEqSelect() {
    if (CTavrinHS9170Device* headset = CurrentHeadset(*this)) headset->ApplyCustomEq();
}

void CMainWnd::OnEqPresetOption(int n) {
    if (CTavrinHS9170Device* headset = HeadsetIfPicked(*this, VoicePanelNames::EqOptionPrefix, n))
        headset->SelectEqPreset(n);
}

void CMainWnd::OnEqBandChanged(int n) {
    if (CTavrinHS9170Device* headset = CurrentHeadset(*this)) headset->SetEqBand(n);
}

void CMainWnd::OnMagicVoiceOption(int n) {
    if (CTavrinHS9170Device* headset = HeadsetIfPicked(*this, MagicPanelNames::OptionPrefix, n))
        headset->SetMagicVoiceType(n);
}

void CMainWnd::OnMagicVoiceEnable() {
    if (CTavrinHS9170Device* headset = CurrentHeadset(*this)) headset->ToggleMagicVoice();
}

void CMainWnd::OnMicInOption() {
    if (CTavrinHS9170Device* headset = CurrentHeadset(*this)) headset->ToggleMicIn();
}

void CMainWnd::OnMicMonitorOption() {
    if (CTavrinHS9170Device* headset = CurrentHeadset(*this)) headset->ToggleMicMoniter();
}

void CMainWnd::OnMicInVolume() {
    if (CTavrinHS9170Device* headset = CurrentHeadset(*this)) headset->ApplyMicInVolume();
}

void CMainWnd::OnMicMonitorVolume() {
    if (CTavrinHS9170Device* headset = CurrentHeadset(*this)) headset->ApplyMicMoniterVolume();
}
