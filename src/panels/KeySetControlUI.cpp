/*
 * Connects the skin controls of the key panel to the editing logic in m_editor, which reads and
 * changes them through the IKeySetControls methods defined here. BindControls has to run first: it
 * fills the pointers that the other methods use, and none of them searches for a control again.
 * Until then the pointers are null, so reads give -1, 0, false or empty text. Changes made here
 * select rows and options without notification, so filling the panel does not look like a user's
 * click.
 */
#include "panels/KeySetControlUI.h"

#include "base/DeviceKind.h"
#include "panels/ComboSelect.h"

using namespace DuiLib;

// The pointer arrays are declared before m_editor, so they are already null when the editor
// receives the panel. m_binder is declared after it and does not exist yet at that moment.
CKeySetControlUI::CKeySetControlUI() : m_editor(*this) {}

CKeySetControlUI::~CKeySetControlUI() = default;

CControlUI* CKeySetControlUI::CreateControl() { return new CKeySetControlUI; }

LPCTSTR CKeySetControlUI::GetClass() const { return KeySetPanelNames::Class; }

// The null test must precede wcscmp, which cannot take a null pointer. The result is a plain void
// pointer to the CKeySetControlUI object, so a caller has to cast it back to exactly that type:
// with two base classes, a base may lie at another address.
LPVOID CKeySetControlUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, KeySetPanelNames::Class) == 0) return this;
    return CHorizontalLayoutUI::GetInterface(pstrName);
}

void CKeySetControlUI::BindControls() {
    using namespace KeySetPanelNames;
    // The loop index doubles as the enum value, so the name table must keep the order of KeyCombo:
    // i = 7 looks up "keyset_macro_combo" and fills the slot of KeyCombo::Macro. The static_assert
    // beside the table checks only the length.
    for (int i = 0; i < static_cast<int>(KeyCombo::Count); ++i)
        m_combos[i] = m_binder.Find<CComboUI>(this, Combos[i], L"Combo");
    for (int i = 0; i < static_cast<int>(KeyEdit::Count); ++i)
        m_edits[i] = m_binder.Find<CEditUI>(this, Edits[i], L"Edit");
    for (int n = 0; n < KeyModifierOptionCount; ++n)
        m_modifiers[n] = m_binder.Find<COptionUI>(this, IndexedControlName(ModifierPrefix, n), L"Option");
    m_layout = m_binder.Find(this, Editor);
    m_cycleLayout = m_binder.Find(this, CycleLayout);
    m_pages = m_binder.Find<CTabLayoutUI>(this, FunctionPages, L"TabLayout");
    m_saveButton = m_binder.Find(this, SaveButton);
    m_cancelButton = m_binder.Find(this, CancelButton);
    m_writeButton = m_binder.Find(this, WriteButton);
    m_textTest = m_binder.Find<CLabelUI>(this, TextTest, L"Label");
}

// Needs the function combo to be bound, or nothing is hidden. It only hides items: a later call
// with another kind does not bring them back.
void CKeySetControlUI::SetDeviceKind(int kind) {
    m_kind = kind;
    if (kind != KindKeyboard || !Combo(KeyCombo::Function)) return;
    // The index goes on unchecked because SetFunctionItemVisible ignores one outside the combo.
    for (int function : {FuncDpi, FuncGunKey}) SetFunctionItemVisible(FindFunctionItem(function), false);
}

void CKeySetControlUI::ShowKeySetLayout(bool visible) {
    if (m_layout) m_layout->SetVisible(visible);
}

// Appends to the rows already there, then clears the selection so that no macro appears chosen
// before an assignment is shown.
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
    // From here on the combo owns the item, as DuiLib containers do by default.
    combo->Add(item);
}

// The rows behind the removed one move up by one, so a list kept in step with the combo has to
// drop the same index.
void CKeySetControlUI::RemoveMacroItem(int index) {
    CComboUI* combo = Combo(KeyCombo::Macro);
    if (!combo || index < 0 || index >= combo->GetCount()) return;
    combo->RemoveAt(index);
}

// An empty name is refused and the row keeps its old text.
void CKeySetControlUI::RenameMacroItem(int index, const CDuiString& name) {
    CComboUI* combo = Combo(KeyCombo::Macro);
    if (!combo || index < 0 || index >= combo->GetCount() || name.IsEmpty()) return;
    combo->GetItemAt(index)->SetText(name);
    combo->NeedUpdate();
}

// -1 stands both for a missing combo and for one with no row selected.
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

// The range check lets callers pass the result of a search straight in.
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

// Guards both the range and the binding, so the two methods below can index m_modifiers once it
// has answered true.
bool CKeySetControlUI::HasModifierOption(int n) const {
    return n >= 0 && n < KeyModifierOptionCount && m_modifiers[n];
}

bool CKeySetControlUI::IsModifierSelected(int n) const {
    return HasModifierOption(n) && m_modifiers[n]->IsSelected();
}

void CKeySetControlUI::SetModifierSelected(int n, bool selected) {
    if (HasModifierOption(n)) m_modifiers[n]->Selected(selected, false);
}

// The editor's name for ShowKeySetLayout. It switches the layout inside the panel, while the panel
// control itself stays as it is.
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
    // The label does the lookup: the key goes in as its text and the translation is read back.
    // Each call overwrites the previous text, so the label can't be used to display anything.
    m_textTest->SetText(textKey);
    return m_textTest->GetText();
}
