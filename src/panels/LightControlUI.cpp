/*
 * Fills the lighting controls from a settings record or from single setters, reads the user's
 * choices back and switches the control groups to suit the mode. There is no binding step:
 * controls are looked up by name when first needed, and a missing one makes a setter do nothing
 * and a getter return a fallback. A mode travels from SelectMode through UpdateSections to
 * ComputeLightSections, whose answer ApplySections carries out. The device kind has to be set
 * before that, since m_kind picks the mode table.
 */
#include "panels/LightControlUI.h"

#include "panels/ComboSelect.h"

using namespace DuiLib;
using namespace LightPanelNames;

namespace {

// Plain decimal without padding: 7 becomes "7" and 255 becomes "255".
CDuiString NumberText(int value) {
    CDuiString text;
    text.Format(L"%d", value);
    return text;
}

}  // namespace

CLightControlUI::CLightControlUI() = default;

CLightControlUI::~CLightControlUI() = default;

CControlUI* CLightControlUI::CreateControl() { return new CLightControlUI; }

LPCTSTR CLightControlUI::GetClass() const { return Class; }

LPVOID CLightControlUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, Class) == 0) return this;
    return CHorizontalLayoutUI::GetInterface(pstrName);
}

// Searches on each call and stores nothing; the groups are found this way.
CControlUI* CLightControlUI::Find(LPCTSTR name) { return m_binder.Find(this, name); }

// cache is a reference to the member pointer, so a found control is stored there and later calls
// skip the search. A miss leaves it null and is tried again next time. The three methods below
// work the same way.
CComboUI* CLightControlUI::ComboNamed(CComboUI*& cache, LPCTSTR name) {
    if (!cache) cache = m_binder.Find<CComboUI>(this, name, L"Combo");
    return cache;
}

CSliderUI* CLightControlUI::SliderNamed(CSliderUI*& cache, LPCTSTR name) {
    if (!cache) cache = m_binder.Find<CSliderUI>(this, name, L"Slider");
    return cache;
}

CEditUI* CLightControlUI::EditNamed(CEditUI*& cache, LPCTSTR name) {
    if (!cache) cache = m_binder.Find<CEditUI>(this, name, L"Edit");
    return cache;
}

COptionUI* CLightControlUI::OptionNamed(COptionUI*& cache, LPCTSTR name) {
    if (!cache) cache = m_binder.Find<COptionUI>(this, name, L"Option");
    return cache;
}

// The row number is the mode number, so a mode the device lacks is added hidden instead of left
// out; skipping it would shift the modes behind it. With three names and visible = {1, 0}, row 0
// is shown, row 1 is hidden, and row 2 is hidden too because it has no entry.
void CLightControlUI::InitModes(const std::vector<CDuiString>& names, const std::vector<int>& visible,
                                int maxBrightness, int maxSpeed) {
    CComboUI* combo = ComboNamed(m_modeCombo, ModeCombo);
    if (!combo) return;
    // Clearing first lets the method run again for another device without piling up rows.
    combo->RemoveAll();
    for (size_t i = 0; i < names.size(); ++i) {
        CListLabelElementUI* item = new CListLabelElementUI;
        item->SetFixedHeight(30);
        // The names are language keys here, unlike the macro names in the key panel.
        item->SetResourceText(true);
        item->SetText(names[i]);
        // Keeps the key itself with the row, apart from the text that is displayed.
        item->SetUserData(names[i]);
        item->SetVisible(i < visible.size() && visible[i] != 0);
        combo->Add(item);
    }
    // Each slider is guarded by its own existence: a skin without the brightness slider still gets the
    // speed range.
    if (CSliderUI* brightness = SliderNamed(m_brightness, BrightnessSlider))
        brightness->SetMaxValue(maxBrightness);
    if (CSliderUI* speed = SliderNamed(m_speed, SpeedSlider)) speed->SetMaxValue(maxSpeed);
}

// Shows a whole record without notifying the main window: the combo, the multicolour check and the
// direction options are all changed silently. Call SetDeviceKind first, because the sections are
// worked out from m_kind.
void CLightControlUI::SetLightSettings(const LightSettings& settings) {
    SelectMode(settings.Mode);
    SetBrightness(settings.Brightness);
    SetSpeed(settings.Speed);
    SetRedText(NumberText(settings.Red));
    SetGreenText(NumberText(settings.Green));
    SetBlueText(NumberText(settings.Blue));
    // Packs the channels as opaque ARGB: red 255, green 128 and blue 0 give 0xFFFF8000. The casts
    // widen the values before the shift, and each channel must fit in 8 bits or it would run into
    // its neighbour.
    const DWORD color =
        0xFF000000u | (DWORD(settings.Red) << 16) | (DWORD(settings.Green) << 8) | settings.Blue;
    SetPaletteColor(color);
    SetColorButtonColor(color);
    ShowMultiColor(settings.MultiColor);
    SetDirection(settings.Direction);
    UpdateSections(m_kind, settings.Mode);
}

// The selection is silent, so no handler would adjust the groups; the method does it itself, even
// when the combo is missing.
void CLightControlUI::SelectMode(int mode) {
    if (CComboUI* combo = ComboNamed(m_modeCombo, ModeCombo)) SelectComboRow(combo, mode, false, false);
    UpdateSections(m_kind, mode);
}

// -1 for a missing combo or no selection. Passed on to UpdateSections, it falls into the default
// row of the mode table.
int CLightControlUI::GetSelectedMode() {
    CComboUI* combo = ComboNamed(m_modeCombo, ModeCombo);
    return combo ? combo->GetCurSel() : -1;
}

// Unlike SelectMode, this leaves the groups alone, because they depend on the main mode only.
void CLightControlUI::SelectCustomMode(int index) {
    if (CComboUI* combo = ComboNamed(m_customCombo, CustomModeCombo)) {
        SelectComboRow(combo, index, false, false);
    }
}

int CLightControlUI::GetSelectedCustomMode() {
    CComboUI* combo = ComboNamed(m_customCombo, CustomModeCombo);
    return combo ? combo->GetCurSel() : -1;
}

void CLightControlUI::SelectZZCCMode(int index) {
    if (CComboUI* combo = ComboNamed(m_presetCombo, PresetModeCombo)) {
        SelectComboRow(combo, index, false, false);
    }
}

int CLightControlUI::GetSelectedZZCCMode() {
    CComboUI* combo = ComboNamed(m_presetCombo, PresetModeCombo);
    return combo ? combo->GetCurSel() : -1;
}

void CLightControlUI::SetBrightness(int value) {
    if (CSliderUI* slider = SliderNamed(m_brightness, BrightnessSlider)) slider->SetValue(value);
}

// 0 can mean a slider at its lowest value or no slider at all.
int CLightControlUI::GetBrightness() {
    CSliderUI* slider = SliderNamed(m_brightness, BrightnessSlider);
    return slider ? slider->GetValue() : 0;
}

void CLightControlUI::SetSpeed(int value) {
    if (CSliderUI* slider = SliderNamed(m_speed, SpeedSlider)) slider->SetValue(value);
}

int CLightControlUI::GetSpeed() {
    CSliderUI* slider = SliderNamed(m_speed, SpeedSlider);
    return slider ? slider->GetValue() : 0;
}

// Changes the edit alone; the palette and the colour button follow only through SetPaletteColor or
// SetColorButtonColor.
void CLightControlUI::SetRedText(const CDuiString& text) {
    if (CEditUI* edit = EditNamed(m_red, RedEdit)) edit->SetText(text);
}

void CLightControlUI::SetGreenText(const CDuiString& text) {
    if (CEditUI* edit = EditNamed(m_green, GreenEdit)) edit->SetText(text);
}

void CLightControlUI::SetBlueText(const CDuiString& text) {
    if (CEditUI* edit = EditNamed(m_blue, BlueEdit)) edit->SetText(text);
}

// Returns the text as it stands in the edit, which may be empty; turning it into a number and
// checking its range is left to the caller.
CDuiString CLightControlUI::GetRedText() {
    CEditUI* edit = EditNamed(m_red, RedEdit);
    return edit ? edit->GetText() : CDuiString();
}

CDuiString CLightControlUI::GetGreenText() {
    CEditUI* edit = EditNamed(m_green, GreenEdit);
    return edit ? edit->GetText() : CDuiString();
}

CDuiString CLightControlUI::GetBlueText() {
    CEditUI* edit = EditNamed(m_blue, BlueEdit);
    return edit ? edit->GetText() : CDuiString();
}

// Paints the colour button as well, even if the skin has no palette, so the two show the same
// colour.
void CLightControlUI::SetPaletteColor(DWORD argb) {
    if (!m_palette) m_palette = m_binder.Find<CColorPaletteUI>(this, Palette, L"ColorPalette");
    if (m_palette) m_palette->SetSelectColor(argb);
    SetColorButtonColor(argb);
}

DWORD CLightControlUI::GetPaletteColor() {
    if (!m_palette) m_palette = m_binder.Find<CColorPaletteUI>(this, Palette, L"ColorPalette");
    // Without a palette the answer is opaque black, a colour that can be used like any other.
    return m_palette ? m_palette->GetSelectColor() : 0xFF000000u;
}

DWORD CLightControlUI::GetPresetColor(int n) {
    // Looked up anew each time because n changes the name: 3 gives "color_option_3". The member
    // only remembers the button asked for last.
    m_presetButton = Find(IndexedControlName(PresetColorPrefix, n));
    // A missing button gives 0, whose alpha is 0 too, so it differs from the opaque black of
    // GetPaletteColor.
    return m_presetButton ? m_presetButton->GetBkColor() : 0;
}

void CLightControlUI::SetColorButtonColor(DWORD argb) {
    if (!m_colorButton) m_colorButton = Find(ColorButton);
    if (m_colorButton) m_colorButton->SetBkColor(argb);
}

void CLightControlUI::SetMultiColor(int flag) {
    // With notification: the main window's handler for the check runs as if the user had clicked it.
    if (COptionUI* check = OptionNamed(m_multiColor, MultiColorCheck)) check->Selected(flag != 0, true);
}

// Showing a record is no user's choice: the check changes without telling the main window.
void CLightControlUI::ShowMultiColor(int flag) {
    if (COptionUI* check = OptionNamed(m_multiColor, MultiColorCheck)) check->Selected(flag != 0, false);
}

int CLightControlUI::IsMultiColor() {
    COptionUI* check = OptionNamed(m_multiColor, MultiColorCheck);
    // The && binds tighter than the ?:, so a missing check gives 0.
    return check && check->IsSelected() ? 1 : 0;
}

// Non-zero selects the left option, 0 the right one. Both are set explicitly so that exactly one
// ends up selected, and nothing changes if either is missing, which avoids a half-set pair.
void CLightControlUI::SetDirection(int flag) {
    COptionUI* left = OptionNamed(m_directionLeft, DirectionLeft);
    COptionUI* right = OptionNamed(m_directionRight, DirectionRight);
    if (!left || !right) return;
    left->Selected(flag != 0, false);
    right->Selected(flag == 0, false);
}

bool CLightControlUI::IsDirectionPicked(int flag) {
    COptionUI* check =
        flag ? OptionNamed(m_directionLeft, DirectionLeft) : OptionNamed(m_directionRight, DirectionRight);
    return check && check->IsSelected();
}

// Two conditions must hold: the mode offers the option and the multi-device flag is set. With the
// flag at 0 the option is hidden whatever show says.
void CLightControlUI::ShowSameModeOption(bool show) {
    if (COptionUI* option = OptionNamed(m_sameMode, SameMode)) option->SetVisible(m_multiDevice && show);
}

// Only the low byte of flag is kept, so pass 0 or a small non-zero value. The sections are then
// applied again for the selected mode, which lets the same-mode option follow the new flag; hub
// modes keep that option as it was.
void CLightControlUI::SetMultiDeviceFlag(int flag) {
    m_multiDevice = static_cast<uint8_t>(flag);
    UpdateSections(m_kind, GetSelectedMode());
}

// Uses the kind it is given and does not store it, so m_kind still decides at the next SelectMode.
void CLightControlUI::UpdateSections(int kind, int mode) { ApplySections(ComputeLightSections(kind, mode)); }

// Keep is handled before the lookup because the last line knows only two outcomes: anything but
// Enabled would disable the group.
void CLightControlUI::SetGroupState(LPCTSTR name, SectionState state) {
    if (state == SectionState::Keep) return;
    if (CControlUI* group = Find(name)) group->SetEnabled(state == SectionState::Enabled);
}

void CLightControlUI::SetGroupShown(LPCTSTR name, SectionShow show) {
    if (show == SectionShow::Keep) return;
    if (CControlUI* group = Find(name)) group->SetVisible(show == SectionShow::Shown);
}

void CLightControlUI::ApplySections(const LightSections& s) {
    // An unknown device kind leaves changed unset, and then the panel stays exactly as it was.
    if (!s.changed) return;
    // Goes through ShowSameModeOption instead of SetGroupShown, since the multi-device flag has a
    // say as well.
    if (s.sameMode != SectionShow::Keep) ShowSameModeOption(s.sameMode == SectionShow::Shown);
    SetGroupState(EffectGroup, s.effect);
    SetGroupState(MultiColorCheck, s.multiColor);
    SetGroupState(ColorGroup, s.color);
    SetGroupState(PaletteGroup, s.palette);
    SetGroupState(BrightnessGroup, s.brightness);
    SetGroupState(SpeedGroup, s.speed);
    SetGroupState(DirectionGroup, s.direction);
    SetGroupState(LightColorGroup, s.lightColor);
    // The speed group has two independent states: enabled or not, set above, and shown or not, set
    // here.
    SetGroupShown(SpeedGroup, s.speedShow);
    SetGroupShown(CustomGroup, s.customShow);
    SetGroupShown(PresetModeGroup, s.presetShow);
    COptionUI* left = OptionNamed(m_directionLeft, DirectionLeft);
    COptionUI* right = OptionNamed(m_directionRight, DirectionRight);
    // A null text keeps the present caption. Only the keyboard table supplies texts, so for the
    // other kinds the captions stay as they are.
    if (s.leftText && left) left->SetText(s.leftText);
    if (s.rightText && right) right->SetText(s.rightText);
}
