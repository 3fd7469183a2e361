// The lighting panel's commands: each change goes through the light save chain to the profile and the
// device. A change the user makes by hand ends the device's part in a running light sync; a preset colour
// or a keyboard's preset-colour choice keeps it, since they only colour the effect the sync shows.
#include "app/commands/LightColorEdit.h"
#include "app/commands/LightSaveChain.h"
#include "app/window/MainWnd.h"
#include "base/DeviceKind.h"
#include "devices/TavrinUSBDevice.h"
#include "panels/LightControlUI.h"

using DuiLib::CDuiString;

namespace {

// The current device with its light panel; both null when either is missing.
struct LightTarget {
    CTavrinUSBDevice* device = nullptr;
    CLightControlUI* panel = nullptr;
    explicit operator bool() const { return device && panel; }
};

LightTarget CurrentLightTarget(CMainWnd& wnd) {
    LightTarget target;
    CTavrinUSBDevice* device = wnd.GetCurrentDevice();
    if (!device || !device->GetLightPanel()) return target;
    target.device = device;
    target.panel = device->GetLightPanel();
    return target;
}

// A light byte the panel reported; a control that is missing (-1) or out of a byte's range gives none.
bool IsLightByte(int value) { return value >= 0 && value <= 0xFF; }

CDuiString NumberText(int value) {
    CDuiString text;
    text.Format(L"%d", value);
    return text;
}

// A picked colour (0xAARRGGBB) as the record's colour with the multicolour effect off.
LightSettings WithColor(LightSettings settings, DWORD argb) {
    settings.Red = static_cast<uint8_t>(argb >> 16);
    settings.Green = static_cast<uint8_t>(argb >> 8);
    settings.Blue = static_cast<uint8_t>(argb);
    settings.MultiColor = 0;
    return settings;
}

enum class ColorPick { Palette, Preset };

// The palette and the preset buttons: the colour to the device, then the panel shows it. Unticking the
// multicolour check runs its own handler, which writes once more with multicolour off.
void PickColor(CMainWnd& wnd, const LightTarget& t, DWORD argb, ColorPick pick) {
    if (pick == ColorPick::Palette) t.device->SetLightSync(0);
    StoreLightChain(*t.device, WithColor(t.device->GetLightSettings(), argb));
    t.panel->SetRedText(NumberText((argb >> 16) & 0xFF));
    t.panel->SetGreenText(NumberText((argb >> 8) & 0xFF));
    t.panel->SetBlueText(NumberText(argb & 0xFF));
    t.panel->SetMultiColor(false);
    if (pick == ColorPick::Palette)
        t.panel->SetColorButtonColor(argb);
    else
        t.panel->SetPaletteColor(argb);
    wnd.WriteSettingsAndReport(t.device);
}

struct ColorEditSide {
    CDuiString (CLightControlUI::*get)();
    void (CLightControlUI::*set)(const CDuiString&);
    uint8_t LightSettings::*byte;
};

const ColorEditSide kRedSide = {&CLightControlUI::GetRedText, &CLightControlUI::SetRedText,
                                &LightSettings::Red};
const ColorEditSide kGreenSide = {&CLightControlUI::GetGreenText, &CLightControlUI::SetGreenText,
                                  &LightSettings::Green};
const ColorEditSide kBlueSide = {&CLightControlUI::GetBlueText, &CLightControlUI::SetBlueText,
                                 &LightSettings::Blue};

// The edit shows the value stored whenever the typed text is not that number already.
void EditColor(CMainWnd& wnd, const ColorEditSide& side) {
    CMainWnd::DeviceCommandScope scope(wnd);
    const LightTarget t = CurrentLightTarget(wnd);
    if (!t) return;
    const CDuiString text = (t.panel->*side.get)();
    const ColorEditValue read = ReadColorEdit(text.GetData());
    if (!read.exact) (t.panel->*side.set)(NumberText(read.value));
    LightSettings settings = t.device->GetLightSettings();
    settings.*side.byte = read.value;
    settings.MultiColor = 0;
    t.device->SetLightSync(0);
    StoreLightChain(*t.device, settings);
    t.panel->SetMultiColor(false);
    t.panel->SetPaletteColor(0xFF000000u | (DWORD(settings.Red) << 16) | (DWORD(settings.Green) << 8) |
                             settings.Blue);
    wnd.WriteSettingsAndReport(t.device);
}

}  // namespace

void CMainWnd::OnLightModeSelect() {
    DeviceCommandScope scope(*this);
    const LightTarget t = CurrentLightTarget(*this);
    if (!t) return;
    const int mode = t.panel->GetSelectedMode();
    if (!IsLightByte(mode)) return;
    t.device->SetLightSync(0);
    t.panel->SelectMode(mode);
    LightSettings settings = t.device->GetLightSettings();
    settings.Mode = static_cast<uint8_t>(mode);
    SaveLightChain(*this, *t.device, settings);
}

void CMainWnd::OnLightBrightnessChanged() {
    DeviceCommandScope scope(*this);
    const LightTarget t = CurrentLightTarget(*this);
    if (!t) return;
    const int value = t.panel->GetBrightness();
    if (!IsLightByte(value)) return;
    t.device->SetLightSync(0);
    t.panel->SetBrightness(value);
    LightSettings settings = t.device->GetLightSettings();
    settings.Brightness = static_cast<uint8_t>(value);
    SaveLightChain(*this, *t.device, settings);
}

void CMainWnd::OnLightSpeedChanged() {
    DeviceCommandScope scope(*this);
    const LightTarget t = CurrentLightTarget(*this);
    if (!t) return;
    const int value = t.panel->GetSpeed();
    if (!IsLightByte(value)) return;
    t.device->SetLightSync(0);
    t.panel->SetSpeed(value);
    LightSettings settings = t.device->GetLightSettings();
    settings.Speed = static_cast<uint8_t>(value);
    SaveLightChain(*this, *t.device, settings);
}

// The two checks are one group: the one that lost the selection is notified too, and only the one picked
// acts.
void CMainWnd::OnLightDirectionCheck(int left) {
    DeviceCommandScope scope(*this);
    const LightTarget t = CurrentLightTarget(*this);
    if (!t || !t.panel->IsDirectionPicked(left)) return;
    const uint8_t direction = left ? 1 : 0;
    t.panel->SetDirection(direction);
    t.device->SetLightSync(0);
    LightSettings settings = t.device->GetLightSettings();
    settings.Direction = direction;
    SaveLightChain(*this, *t.device, settings);
}

void CMainWnd::OnLightMultiColorCheck() {
    DeviceCommandScope scope(*this);
    const LightTarget t = CurrentLightTarget(*this);
    if (!t) return;
    const int on = t.panel->IsMultiColor();
    t.device->SetLightSync(0);
    t.panel->SetMultiColor(on);
    LightSettings settings = t.device->GetLightSettings();
    settings.MultiColor = static_cast<uint8_t>(on ? 1 : 0);
    SaveLightChain(*this, *t.device, settings);
}

void CMainWnd::OnZZCCModeSelect() {
    DeviceCommandScope scope(*this);
    const LightTarget t = CurrentLightTarget(*this);
    if (!t || WiredKindOf(t.device->GetDeviceKind()) != KindKeyboard) return;
    const int choice = t.panel->GetSelectedZZCCMode();
    if (!IsLightByte(choice)) return;
    t.panel->SelectZZCCMode(choice);
    LightSettings settings = t.device->GetLightSettings();
    settings.PresetColor = static_cast<uint8_t>(choice);
    SaveLightChain(*this, *t.device, settings);
}

void CMainWnd::OnLightPaletteColor() {
    DeviceCommandScope scope(*this);
    const LightTarget t = CurrentLightTarget(*this);
    if (!t) return;
    PickColor(*this, t, t.panel->GetPaletteColor(), ColorPick::Palette);
}

void CMainWnd::OnLightPresetColor(int n) {
    DeviceCommandScope scope(*this);
    const LightTarget t = CurrentLightTarget(*this);
    if (!t) return;
    // A preset button always carries an opaque colour: 0 means the skin has no button n.
    const DWORD argb = t.panel->GetPresetColor(n);
    if (argb == 0) return;
    PickColor(*this, t, argb, ColorPick::Preset);
}

void CMainWnd::OnLightRedEdited() { EditColor(*this, kRedSide); }
void CMainWnd::OnLightGreenEdited() { EditColor(*this, kGreenSide); }
void CMainWnd::OnLightBlueEdited() { EditColor(*this, kBlueSide); }
