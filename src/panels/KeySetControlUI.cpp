#include "panels/KeySetControlUI.h"

#include "base/DeviceKind.h"
#include "panels/ComboSelect.h"

using namespace DuiLib;

namespace {

const wchar_t* const kComboNames[] = {
    L"keyset_function_combo",   L"keyset_mousekey_combo", L"keyset_mouseswing_combo",
    L"keyset_mousewheel_combo", L"keyset_mousedpi_combo", L"keyset_media_combo",
    L"keyset_system_combo",     L"keyset_macro_combo",    L"keyset_macro_over_combo",
    L"keyset_gunkey_combo",     L"keyset_combokey_combo",
};
static_assert(sizeof(kComboNames) / sizeof(kComboNames[0]) == static_cast<int>(KeyCombo::Count),
              "a name per combo");

const wchar_t* const kEditNames[] = {
    L"keyset_mouseswing_delay_edit",   L"keyset_mouseswing_speed_edit", L"keyset_mouseswing_num_edit",
    L"keyset_mousefire_interval_edit", L"keyset_mousefire_num_edit",    L"keyset_keyboard_text_edit",
    L"keyset_macro_cycle_edit",
};
static_assert(sizeof(kEditNames) / sizeof(kEditNames[0]) == static_cast<int>(KeyEdit::Count),
              "a name per edit");

template <class T>
T* As(CControlUI* control, LPCTSTR iface) {
    return control ? static_cast<T*>(control->GetInterface(iface)) : nullptr;
}

}  // namespace

CKeySetControlUI::CKeySetControlUI() : m_editor(*this) {}

CKeySetControlUI::~CKeySetControlUI() = default;

CControlUI* CKeySetControlUI::CreateControl() { return new CKeySetControlUI; }

LPCTSTR CKeySetControlUI::GetClass() const { return L"KeySetControl"; }

LPVOID CKeySetControlUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, L"KeySetControl") == 0) return this;
    return CHorizontalLayoutUI::GetInterface(pstrName);
}

CControlUI* CKeySetControlUI::Find(LPCTSTR name) const {
    return m_pManager ? m_pManager->FindSubControlByName(const_cast<CKeySetControlUI*>(this), name) : nullptr;
}

void CKeySetControlUI::BindControls() {
    for (int i = 0; i < static_cast<int>(KeyCombo::Count); ++i)
        m_combos[i] = As<CComboUI>(Find(kComboNames[i]), L"Combo");
    for (int i = 0; i < static_cast<int>(KeyEdit::Count); ++i)
        m_edits[i] = As<CEditUI>(Find(kEditNames[i]), L"Edit");
    for (int n = 0; n < KeyModifierOptionCount; ++n) {
        CDuiString name;
        name.Format(L"%s%d", L"key_ComBox_check_", n);
        m_modifiers[n] = As<COptionUI>(Find(name), L"Option");
    }
    m_layout = Find(L"keyset_layout");
    m_cycleLayout = Find(L"keyset_macro_cycle_layout");
    m_pages = As<CTabLayoutUI>(Find(L"function_switch_tablayout"), L"TabLayout");
    m_saveButton = Find(L"key_butt_keysave");
    m_cancelButton = Find(L"key_butt_keycancel");
    m_writeButton = Find(L"key_butt_prosave");
    m_textTest = As<CLabelUI>(Find(L"text_test"), L"Label");
}

void CKeySetControlUI::SetDeviceKind(int kind) {
    m_kind = kind;
    if (kind != KindKeyboard || !Combo(KeyCombo::Function)) return;
    for (int function : {FuncDpi, FuncGunKey}) SetFunctionItemVisible(FindFunctionItem(function), false);
}

void CKeySetControlUI::ShowKeySetLayout(bool visible) {
    if (m_layout) m_layout->SetVisible(visible);
}

void CKeySetControlUI::FillMacroCombo(const std::vector<CDuiString>& names) {
    CComboUI* combo = Combo(KeyCombo::Macro);
    if (!combo) return;
    for (const CDuiString& name : names) AddMacroItem(name);
    SelectComboRow(combo, -1, false, false);
}

void CKeySetControlUI::ShowMacroFunction(bool visible) {
    if (Combo(KeyCombo::Function)) SetFunctionItemVisible(FindFunctionItem(FuncMacro), visible);
}

void CKeySetControlUI::EnableEditButtons(bool enabled) {
    for (CControlUI* button : {m_saveButton, m_cancelButton, m_writeButton}) {
        if (button) button->SetEnabled(enabled);
    }
}

void CKeySetControlUI::AddMacroItem(const CDuiString& name) {
    CComboUI* combo = Combo(KeyCombo::Macro);
    if (!combo) return;
    CListLabelElementUI* item = new CListLabelElementUI;
    item->SetFixedHeight(30);
    // A macro name is the user's own text, never a language key.
    item->SetResourceText(false);
    item->SetText(name);
    combo->Add(item);
}

void CKeySetControlUI::RemoveMacroItem(int index) {
    CComboUI* combo = Combo(KeyCombo::Macro);
    if (!combo || index < 0 || index >= combo->GetCount()) return;
    combo->RemoveAt(index);
}

void CKeySetControlUI::RenameMacroItem(int index, const CDuiString& name) {
    CComboUI* combo = Combo(KeyCombo::Macro);
    if (!combo || index < 0 || index >= combo->GetCount() || name.IsEmpty()) return;
    combo->GetItemAt(index)->SetText(name);
    combo->NeedUpdate();
}

int CKeySetControlUI::GetComboSelection(KeyCombo combo) const {
    return Combo(combo) ? Combo(combo)->GetCurSel() : -1;
}

int CKeySetControlUI::GetComboCount(KeyCombo combo) const {
    return Combo(combo) ? Combo(combo)->GetCount() : 0;
}

void CKeySetControlUI::SelectComboItem(KeyCombo combo, int index) {
    SelectComboRow(Combo(combo), index, false, false);
}

CDuiString CKeySetControlUI::GetFunctionUserData(int index) const {
    CComboUI* combo = Combo(KeyCombo::Function);
    if (!combo || index < 0 || index >= combo->GetCount()) return CDuiString();
    return combo->GetItemAt(index)->GetUserData();
}

void CKeySetControlUI::SetFunctionItemVisible(int index, bool visible) {
    CComboUI* combo = Combo(KeyCombo::Function);
    if (combo && index >= 0 && index < combo->GetCount()) combo->GetItemAt(index)->SetVisible(visible);
}

CDuiString CKeySetControlUI::GetEditText(KeyEdit edit) const {
    CEditUI* control = m_edits[static_cast<int>(edit)];
    return control ? control->GetText() : CDuiString();
}

void CKeySetControlUI::SetEditText(KeyEdit edit, const CDuiString& text) {
    CEditUI* control = m_edits[static_cast<int>(edit)];
    if (control) control->SetText(text);
}

bool CKeySetControlUI::HasModifierOption(int n) const {
    return n >= 0 && n < KeyModifierOptionCount && m_modifiers[n];
}

bool CKeySetControlUI::IsModifierSelected(int n) const {
    return HasModifierOption(n) && m_modifiers[n]->IsSelected();
}

void CKeySetControlUI::SetModifierSelected(int n, bool selected) {
    if (HasModifierOption(n)) m_modifiers[n]->Selected(selected, false);
}

void CKeySetControlUI::ShowEditor(bool visible) { ShowKeySetLayout(visible); }

void CKeySetControlUI::ShowCycleLayout(bool visible) {
    if (m_cycleLayout) m_cycleLayout->SetVisible(visible);
}

void CKeySetControlUI::SelectFunctionPage(int page) {
    if (m_pages) m_pages->SelectItem(page);
}

CDuiString CKeySetControlUI::Translate(const CDuiString& textKey) {
    // Without the hidden label the key itself is the best name there is.
    if (!m_textTest) return textKey;
    m_textTest->SetText(textKey);
    return m_textTest->GetText();
}
