#include "panels/LightControlUI.h"

#include "panels/ComboSelect.h"

using namespace DuiLib;

namespace {

template <class T>
T* As(CControlUI* control, LPCTSTR iface) {
    return control ? static_cast<T*>(control->GetInterface(iface)) : nullptr;
}

CDuiString NumberText(int value) {
    CDuiString text;
    text.Format(L"%d", value);
    return text;
}

}  // namespace

CLightControlUI::CLightControlUI() = default;

CLightControlUI::~CLightControlUI() = default;

CControlUI* CLightControlUI::CreateControl() { return new CLightControlUI; }

LPCTSTR CLightControlUI::GetClass() const { return L"LightControl"; }

LPVOID CLightControlUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, L"LightControl") == 0) return this;
    return CHorizontalLayoutUI::GetInterface(pstrName);
}

CControlUI* CLightControlUI::Find(LPCTSTR name) {
    return m_pManager ? m_pManager->FindSubControlByName(this, name) : nullptr;
}

CComboUI* CLightControlUI::ComboNamed(CComboUI*& cache, LPCTSTR name) {
    if (!cache) cache = As<CComboUI>(Find(name), L"Combo");
    return cache;
}

CSliderUI* CLightControlUI::SliderNamed(CSliderUI*& cache, LPCTSTR name) {
    if (!cache) cache = As<CSliderUI>(Find(name), L"Slider");
    return cache;
}

CEditUI* CLightControlUI::EditNamed(CEditUI*& cache, LPCTSTR name) {
    if (!cache) cache = As<CEditUI>(Find(name), L"Edit");
    return cache;
}

COptionUI* CLightControlUI::OptionNamed(COptionUI*& cache, LPCTSTR name) {
    if (!cache) cache = As<COptionUI>(Find(name), L"Option");
    return cache;
}

void CLightControlUI::InitModes(const std::vector<CDuiString>& names, const std::vector<int>& visible,
                                int maxBrightness, int maxSpeed) {
    CComboUI* combo = ComboNamed(m_modeCombo, L"light_combo_modeSelect");
    if (!combo) return;
    combo->RemoveAll();
    for (size_t i = 0; i < names.size(); ++i) {
        CListLabelElementUI* item = new CListLabelElementUI;
        item->SetFixedHeight(30);
        item->SetResourceText(true);
        item->SetText(names[i]);
        item->SetUserData(names[i]);
        item->SetVisible(i < visible.size() && visible[i] != 0);
        combo->Add(item);
    }
    // Each slider is guarded by its own existence: a skin without the brightness slider still gets the
    // speed range.
    if (CSliderUI* brightness = SliderNamed(m_brightness, L"deng_light_slider"))
        brightness->SetMaxValue(maxBrightness);
    if (CSliderUI* speed = SliderNamed(m_speed, L"deng_speed_slider")) speed->SetMaxValue(maxSpeed);
}

void CLightControlUI::SetLightSettings(const LightSettings& settings) {
    SelectMode(settings.Mode);
    SetBrightness(settings.Brightness);
    SetSpeed(settings.Speed);
    SetRedText(NumberText(settings.Red));
    SetGreenText(NumberText(settings.Green));
    SetBlueText(NumberText(settings.Blue));
    const DWORD color =
        0xFF000000u | (DWORD(settings.Red) << 16) | (DWORD(settings.Green) << 8) | settings.Blue;
    SetPaletteColor(color);
    SetColorButtonColor(color);
    SetMultiColor(settings.MultiColor);
    SetDirection(settings.Direction);
    UpdateSections(m_kind, settings.Mode);
}

void CLightControlUI::SelectMode(int mode) {
    if (CComboUI* combo = ComboNamed(m_modeCombo, L"light_combo_modeSelect"))
        SelectComboRow(combo, mode, false, false);
    UpdateSections(m_kind, mode);
}

int CLightControlUI::GetSelectedMode() {
    CComboUI* combo = ComboNamed(m_modeCombo, L"light_combo_modeSelect");
    return combo ? combo->GetCurSel() : -1;
}

void CLightControlUI::SelectCustomMode(int index) {
    if (CComboUI* combo = ComboNamed(m_customCombo, L"light_combo_custommodeSelect")) {
        SelectComboRow(combo, index, false, false);
    }
}

int CLightControlUI::GetSelectedCustomMode() {
    CComboUI* combo = ComboNamed(m_customCombo, L"light_combo_custommodeSelect");
    return combo ? combo->GetCurSel() : -1;
}

void CLightControlUI::SelectZZCCMode(int index) {
    if (CComboUI* combo = ComboNamed(m_presetCombo, L"light_combo_ZZCCmodeSelect")) {
        SelectComboRow(combo, index, false, false);
    }
}

int CLightControlUI::GetSelectedZZCCMode() {
    CComboUI* combo = ComboNamed(m_presetCombo, L"light_combo_ZZCCmodeSelect");
    return combo ? combo->GetCurSel() : -1;
}

void CLightControlUI::SetBrightness(int value) {
    if (CSliderUI* slider = SliderNamed(m_brightness, L"deng_light_slider")) slider->SetValue(value);
}

int CLightControlUI::GetBrightness() {
    CSliderUI* slider = SliderNamed(m_brightness, L"deng_light_slider");
    return slider ? slider->GetValue() : 0;
}

void CLightControlUI::SetSpeed(int value) {
    if (CSliderUI* slider = SliderNamed(m_speed, L"deng_speed_slider")) slider->SetValue(value);
}

int CLightControlUI::GetSpeed() {
    CSliderUI* slider = SliderNamed(m_speed, L"deng_speed_slider");
    return slider ? slider->GetValue() : 0;
}

void CLightControlUI::SetRedText(const CDuiString& text) {
    if (CEditUI* edit = EditNamed(m_red, L"deng_edit_R")) edit->SetText(text);
}

void CLightControlUI::SetGreenText(const CDuiString& text) {
    if (CEditUI* edit = EditNamed(m_green, L"deng_edit_G")) edit->SetText(text);
}

void CLightControlUI::SetBlueText(const CDuiString& text) {
    if (CEditUI* edit = EditNamed(m_blue, L"deng_edit_B")) edit->SetText(text);
}

CDuiString CLightControlUI::GetRedText() {
    CEditUI* edit = EditNamed(m_red, L"deng_edit_R");
    return edit ? edit->GetText() : CDuiString();
}

CDuiString CLightControlUI::GetGreenText() {
    CEditUI* edit = EditNamed(m_green, L"deng_edit_G");
    return edit ? edit->GetText() : CDuiString();
}

CDuiString CLightControlUI::GetBlueText() {
    CEditUI* edit = EditNamed(m_blue, L"deng_edit_B");
    return edit ? edit->GetText() : CDuiString();
}

void CLightControlUI::SetPaletteColor(DWORD argb) {
    if (!m_palette) m_palette = As<CColorPaletteUI>(Find(L"deng_Color_Pallet"), L"ColorPalette");
    if (m_palette) m_palette->SetSelectColor(argb);
    SetColorButtonColor(argb);
}

DWORD CLightControlUI::GetPaletteColor() {
    if (!m_palette) m_palette = As<CColorPaletteUI>(Find(L"deng_Color_Pallet"), L"ColorPalette");
    return m_palette ? m_palette->GetSelectColor() : 0xFF000000u;
}

DWORD CLightControlUI::GetPresetColor(int n) {
    CDuiString name;
    name.Format(L"%s%d", L"color_option_", n);
    m_presetButton = Find(name);
    return m_presetButton ? m_presetButton->GetBkColor() : 0;
}

void CLightControlUI::SetColorButtonColor(DWORD argb) {
    if (!m_colorButton) m_colorButton = Find(L"deng_colordp_btn");
    if (m_colorButton) m_colorButton->SetBkColor(argb);
}

void CLightControlUI::SetMultiColor(int flag) {
    // With notification: the main window's handler for the check runs as if the user had clicked it.
    if (COptionUI* check = OptionNamed(m_multiColor, L"deng_7color_check")) check->Selected(flag != 0, true);
}

int CLightControlUI::IsMultiColor() {
    COptionUI* check = OptionNamed(m_multiColor, L"deng_7color_check");
    return check && check->IsSelected() ? 1 : 0;
}

void CLightControlUI::SetDirection(int flag) {
    COptionUI* left = OptionNamed(m_directionLeft, L"deng_FXL_check");
    COptionUI* right = OptionNamed(m_directionRight, L"deng_FXR_check");
    if (!left || !right) return;
    left->Selected(flag != 0, false);
    right->Selected(flag == 0, false);
}

void CLightControlUI::ShowSameModeOption(bool show) {
    if (COptionUI* option = OptionNamed(m_sameMode, L"deng_same_mode"))
        option->SetVisible(m_multiDevice && show);
}

void CLightControlUI::SetMultiDeviceFlag(int flag) {
    m_multiDevice = static_cast<uint8_t>(flag);
    UpdateSections(m_kind, GetSelectedMode());
}

void CLightControlUI::UpdateSections(int kind, int mode) { ApplySections(ComputeLightSections(kind, mode)); }

void CLightControlUI::SetGroupState(LPCTSTR name, SectionState state) {
    if (state == SectionState::Keep) return;
    if (CControlUI* group = Find(name)) group->SetEnabled(state == SectionState::Enabled);
}

void CLightControlUI::SetGroupShown(LPCTSTR name, SectionShow show) {
    if (show == SectionShow::Keep) return;
    if (CControlUI* group = Find(name)) group->SetVisible(show == SectionShow::Shown);
}

void CLightControlUI::ApplySections(const LightSections& s) {
    if (!s.changed) return;
    if (s.sameMode != SectionShow::Keep) ShowSameModeOption(s.sameMode == SectionShow::Shown);
    SetGroupState(L"lighteffect_layout", s.effect);
    SetGroupState(L"deng_7color_check", s.multiColor);
    SetGroupState(L"deng_color_layout", s.color);
    SetGroupState(L"colorpallet_layout", s.palette);
    SetGroupState(L"deng_light_layout", s.brightness);
    SetGroupState(L"deng_speed_layout", s.speed);
    SetGroupState(L"deng_fx_layout", s.direction);
    SetGroupState(L"light_color_layout", s.lightColor);
    SetGroupShown(L"deng_speed_layout", s.speedShow);
    SetGroupShown(L"lightcustom_layout", s.customShow);
    SetGroupShown(L"light_combo_ZZCCmodeSelectLayout", s.presetShow);
    COptionUI* left = OptionNamed(m_directionLeft, L"deng_FXL_check");
    COptionUI* right = OptionNamed(m_directionRight, L"deng_FXR_check");
    if (s.leftText && left) left->SetText(s.leftText);
    if (s.rightText && right) right->SetText(s.rightText);
}
