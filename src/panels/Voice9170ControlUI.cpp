/*
 * Finds the panel's child controls by name and passes each accessor's call on to the control it
 * found. A fixed control is searched for until it is found and its pointer is then kept, while
 * numbered options and sliders are searched for on each call. Kept pointers are not renewed, so
 * those children must outlive the calls made here. Levels, switches and names live in the controls
 * themselves; the chosen preset is remembered separately in m_selectedPreset.
 */
#include "panels/Voice9170ControlUI.h"

using namespace DuiLib;
using namespace VoicePanelNames;

namespace {

constexpr int kCustomEqItemHeight = 30;

}  // namespace

CVoice9170ControlUI::CVoice9170ControlUI() = default;

CVoice9170ControlUI::~CVoice9170ControlUI() = default;

CControlUI* CVoice9170ControlUI::CreateControl() { return new CVoice9170ControlUI; }

// The match is case-sensitive, and the result is a CVoice9170ControlUI pointer passed as void, so
// the caller must cast it back to exactly that type. Other names go to the base layout.
LPVOID CVoice9170ControlUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, Class) == 0) return this;
    return CHorizontalLayoutUI::GetInterface(pstrName);
}

COptionUI* CVoice9170ControlUI::EqOption(int preset) {
    m_eqOption = m_binder.Find<COptionUI>(this, IndexedControlName(EqOptionPrefix, preset), L"Option");
    return m_eqOption;
}

CSliderUI* CVoice9170ControlUI::BandSlider(int band) {
    m_bandSlider = m_binder.Find<CSliderUI>(this, IndexedControlName(EqBandSliderPrefix, band), L"Slider");
    return m_bandSlider;
}

CControlUI* CVoice9170ControlUI::CustomLayout() {
    if (!m_customLayout) m_customLayout = m_binder.Find(this, CustomEqLayout);
    return m_customLayout;
}

CSliderUI* CVoice9170ControlUI::MicInSlider() {
    // The qualified name is needed because inside the class MicInSlider means this method, not the
    // layout constant.
    if (!m_micInSlider)
        m_micInSlider = m_binder.Find<CSliderUI>(this, VoicePanelNames::MicInSlider, L"Slider");
    return m_micInSlider;
}

CSliderUI* CVoice9170ControlUI::MicMoniterSlider() {
    if (!m_micMoniterSlider)
        m_micMoniterSlider = m_binder.Find<CSliderUI>(this, VoicePanelNames::MicMoniterSlider, L"Slider");
    return m_micMoniterSlider;
}

COptionUI* CVoice9170ControlUI::MicInOption() {
    if (!m_micInOption)
        m_micInOption = m_binder.Find<COptionUI>(this, VoicePanelNames::MicInOption, L"Option");
    return m_micInOption;
}

COptionUI* CVoice9170ControlUI::MicMoniterOption() {
    if (!m_micMoniterOption)
        m_micMoniterOption = m_binder.Find<COptionUI>(this, VoicePanelNames::MicMoniterOption, L"Option");
    return m_micMoniterOption;
}

CEditUI* CVoice9170ControlUI::NameEdit() {
    if (!m_nameEdit) m_nameEdit = m_binder.Find<CEditUI>(this, CustomEqNameEdit, L"Edit");
    return m_nameEdit;
}

CComboUI* CVoice9170ControlUI::NameCombo() {
    if (!m_nameCombo) m_nameCombo = m_binder.Find<CComboUI>(this, CustomEqNameCombo, L"Combo");
    return m_nameCombo;
}

void CVoice9170ControlUI::EnableCustomEqLayout(bool enabled) {
    if (CControlUI* layout = CustomLayout()) layout->SetEnabled(enabled);
}

// Clears each option before choosing one, so at most one of the numbered options is left selected.
// A preset outside 1 to 13, such as 14, leaves none selected and stores 0. This is the only place
// that sets m_selectedPreset, so a click on an option does not change what GetSelectedEqPreset
// returns until this is called.
void CVoice9170ControlUI::SelectEqPreset(int preset) {
    for (int p = 1; p <= EqPresetCount; ++p) {
        if (COptionUI* option = EqOption(p)) option->Selected(false, false);
    }
    m_selectedPreset = preset >= 1 && preset <= EqPresetCount ? preset : 0;
    if (m_selectedPreset == 0) return;
    if (COptionUI* option = EqOption(m_selectedPreset)) option->Selected(true, false);
}

void CVoice9170ControlUI::SetEqBandValue(int band, int value) {
    if (CSliderUI* slider = BandSlider(band)) slider->SetValue(value);
}

int CVoice9170ControlUI::GetEqBandValue(int band) {
    CSliderUI* slider = BandSlider(band);
    return slider ? slider->GetValue() : -1;
}

bool CVoice9170ControlUI::HasEqBand(int band) { return BandSlider(band) != nullptr; }

// False stands for both an option that is off and one that is missing; HasMicInOption tells them
// apart.
bool CVoice9170ControlUI::IsMicInSelected() {
    COptionUI* option = MicInOption();
    return option && option->IsSelected();
}

bool CVoice9170ControlUI::IsMicMoniterSelected() {
    COptionUI* option = MicMoniterOption();
    return option && option->IsSelected();
}

bool CVoice9170ControlUI::HasMicInOption() { return MicInOption() != nullptr; }

bool CVoice9170ControlUI::HasMicMoniterOption() { return MicMoniterOption() != nullptr; }

void CVoice9170ControlUI::SetMicInSelected(bool selected) {
    if (COptionUI* option = MicInOption()) option->Selected(selected, false);
}

void CVoice9170ControlUI::SetMicMoniterSelected(bool selected) {
    if (COptionUI* option = MicMoniterOption()) option->Selected(selected, false);
}

void CVoice9170ControlUI::SetMicInValue(int value) {
    if (CSliderUI* slider = MicInSlider()) slider->SetValue(value);
}

int CVoice9170ControlUI::GetMicInValue() {
    CSliderUI* slider = MicInSlider();
    return slider ? slider->GetValue() : -1;
}

void CVoice9170ControlUI::SetMicMoniterValue(int value) {
    if (CSliderUI* slider = MicMoniterSlider()) slider->SetValue(value);
}

int CVoice9170ControlUI::GetMicMoniterValue() {
    CSliderUI* slider = MicMoniterSlider();
    return slider ? slider->GetValue() : -1;
}

void CVoice9170ControlUI::SetCustomEqName(const CDuiString& name) {
    if (CEditUI* edit = NameEdit()) edit->SetText(name);
}

CDuiString CVoice9170ControlUI::GetCustomEqName() {
    CEditUI* edit = NameEdit();
    return edit ? CDuiString(edit->GetText()) : CDuiString();
}

void CVoice9170ControlUI::AddCustomEqItem(const CDuiString& name) {
    CComboUI* combo = NameCombo();
    if (!combo) return;
    // Created only after the combo was found, so no item is left without an owner when it is
    // missing; Add hands the item to the combo.
    auto* item = new CListLabelElementUI;
    item->SetFixedHeight(kCustomEqItemHeight);
    // A user's name is shown as written, never looked up in the language file.
    item->SetResourceText(false);
    item->SetText(name);
    item->SetUserData(name);
    combo->Add(item);
}

int CVoice9170ControlUI::GetCustomEqCurSel() {
    CComboUI* combo = NameCombo();
    return combo ? combo->GetCurSel() : -1;
}

int CVoice9170ControlUI::GetCustomEqCount() {
    CComboUI* combo = NameCombo();
    return combo ? combo->GetCount() : 0;
}

void CVoice9170ControlUI::SelectCustomEqItem(int index) {
    CComboUI* combo = NameCombo();
    if (!combo) return;
    combo->SelectItem(index, false, false);
    // Choosing an item empties the name edit, so a caller that wants a name there must set it
    // afterwards.
    SetCustomEqName(CDuiString());
}

void CVoice9170ControlUI::RemoveCustomEqItem(int index) {
    // Later items move down by one, so removing several by index must go from the highest to the
    // lowest.
    if (CComboUI* combo = NameCombo()) combo->RemoveAt(index);
}

void CVoice9170ControlUI::RemoveAllCustomEqItems() {
    if (CComboUI* combo = NameCombo()) combo->RemoveAll();
}

CDuiString CVoice9170ControlUI::GetCustomEqItemText(int index) {
    CComboUI* combo = NameCombo();
    // GetItemAt gives null for an index outside the list, which ends as an empty text like a
    // missing combo.
    CControlUI* item = combo ? combo->GetItemAt(index) : nullptr;
    return item ? CDuiString(item->GetText()) : CDuiString();
}
