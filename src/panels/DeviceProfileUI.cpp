/*
 * Ties the profile bar's layout controls to the profile list logic. The page's profile commands go
 * to m_editor, which is given this object as its IProfileControls and so reaches the combo and the
 * name edit through the overrides here. Controls are looked up by name at first use and then
 * cached. SetDeviceKind has to come before InitProfileList, because the tabs are shown or hidden
 * by the kind stored at that moment.
 */
#include "panels/DeviceProfileUI.h"

#include "base/DeviceKind.h"
#include "panels/ComboSelect.h"

using namespace DuiLib;

namespace {

struct TabRule {
    int kind;
    int hidden[4];  // OpTab numbers; 0 ends the list
    bool showHeadsetTabs;
};

// Tabs a kind has no use for; tabs not named keep the visibility the layout gives them.
const TabRule kTabRules[] = {
    {KindKeyboard, {OpTabCursor}, false},
    {KindMousePad, {OpTabCursor, OpTabMacros, OpTabSystem, OpTabKeys}, false},
    {KindHeadset, {OpTabCursor, OpTabMacros, OpTabKeys}, false},
    {KindHub, {OpTabCursor, OpTabMacros, OpTabSystem, OpTabKeys}, false},
    {KindUsbHeadset, {OpTabCursor, OpTabMacros, OpTabSystem, OpTabKeys}, true},
};

}  // namespace

CDeviceProfileUI::CDeviceProfileUI() : m_editor(*this) {}

CDeviceProfileUI::~CDeviceProfileUI() = default;

CControlUI* CDeviceProfileUI::CreateControl() { return new CDeviceProfileUI; }

LPCTSTR CDeviceProfileUI::GetClass() const { return ProfilePanelNames::Class; }

LPVOID CDeviceProfileUI::GetInterface(LPCTSTR pstrName) {
    // The pointer leaves as an untyped CDeviceProfileUI address, so the caller must cast it back
    // to exactly that type.
    if (pstrName && wcscmp(pstrName, ProfilePanelNames::Class) == 0) return this;
    return CHorizontalLayoutUI::GetInterface(pstrName);
}

CComboUI* CDeviceProfileUI::ProfileCombo() const {
    // A failed lookup leaves the cache null and is tried again at the next call, so asking before
    // the bar is in a manager's tree does no lasting harm.
    if (!m_combo) m_combo = m_binder.Find<CComboUI>(Self(), ProfilePanelNames::Combo, L"Combo");
    return m_combo;
}

CEditUI* CDeviceProfileUI::NameEdit() const {
    if (!m_nameEdit) m_nameEdit = m_binder.Find<CEditUI>(Self(), ProfilePanelNames::NameEdit, L"Edit");
    return m_nameEdit;
}

COptionUI* CDeviceProfileUI::Tab(int tab) const {
    if (tab < 1 || tab > OpTabCount) return nullptr;
    // Tabs count from 1 and the cache from 0, so tab 1 sits in slot 0; the reference lets the
    // lookup below fill the slot itself.
    COptionUI*& option = m_tabs[tab - 1];
    if (!option) option = m_binder.Find<COptionUI>(Self(), ProfilePanelNames::Tabs[tab - 1], L"Option");
    return option;
}

void CDeviceProfileUI::SetDeviceKind(int kind) {
    m_kind = kind;
    m_editor.SetDeviceKind(kind);
}

void CDeviceProfileUI::SetProfilePaths(const CDuiString& profileFolder, const CDuiString& templatePath) {
    m_editor.SetProfilePaths(profileFolder, templatePath);
}

void CDeviceProfileUI::InitProfileList() {
    m_editor.InitProfileList();
    ApplyTabVisibility();
}

void CDeviceProfileUI::ApplyTabVisibility() {
    for (const TabRule& rule : kTabRules) {
        if (rule.kind != m_kind) continue;
        for (int tab : rule.hidden) {
            // Unused slots of `hidden` hold 0, for which Tab returns null, so they are passed
            // over.
            if (Tab(tab)) Tab(tab)->SetVisible(false);
        }
        if (rule.showHeadsetTabs) {
            // Relies on the tab numbers in this range being consecutive: any tab numbered between
            // the two ends is shown as well.
            for (int tab = OpTabHeadsetVoice; tab <= OpTabVirtual71; ++tab) {
                if (Tab(tab)) Tab(tab)->SetVisible(true);
            }
        }
    }
}

int CDeviceProfileUI::GetSelectedProfileIndex() const {
    return ProfileCombo() ? ProfileCombo()->GetCurSel() : -1;
}

CDuiString CDeviceProfileUI::GetProfileNameText() const {
    return NameEdit() ? NameEdit()->GetText() : CDuiString();
}

void CDeviceProfileUI::SetNameText(const CDuiString& text) {
    if (NameEdit()) NameEdit()->SetText(text);
}

void CDeviceProfileUI::ShowProfileMenu(bool show) {
    if (!m_menu) m_menu = m_binder.Find(this, ProfilePanelNames::Menu);
    if (m_menu) m_menu->SetVisible(show);
}

bool CDeviceProfileUI::IsProfileMenuVisible() const {
    if (!m_menu) m_menu = m_binder.Find(Self(), ProfilePanelNames::Menu);
    return m_menu && m_menu->IsVisible();
}

void CDeviceProfileUI::SelectOperationTab(int tab) {
    // Nothing changes unless all tabs are found, so an incomplete layout keeps the selection it
    // has.
    for (int t = 1; t <= OpTabCount; ++t) {
        if (!Tab(t)) return;
    }
    if (tab < 1 || tab > OpTabCount) return;
    for (int t = 1; t <= OpTabCount; ++t) {
        if (t != tab) Tab(t)->Selected(false, false);
    }
    Tab(tab)->Selected(true, false);
}

int CDeviceProfileUI::GetItemCount() const { return ProfileCombo() ? ProfileCombo()->GetCount() : 0; }

CDuiString CDeviceProfileUI::GetItemText(int index) const {
    // Without a combo the count is 0, so an index that passes this test also proves that
    // ProfileCombo is not null.
    if (index < 0 || index >= GetItemCount()) return CDuiString();
    return ProfileCombo()->GetItemAt(index)->GetText();
}

void CDeviceProfileUI::AddItem(const CDuiString& name) {
    if (!ProfileCombo()) return;
    CListLabelElementUI* item = new CListLabelElementUI;
    item->SetFixedHeight(30);
    // A profile name is the user's own text, never a language key.
    item->SetResourceText(false);
    item->SetText(name);
    // Text and user data both hold the name; SetItemText keeps the two in step.
    item->SetUserData(name);
    ProfileCombo()->Add(item);
}

void CDeviceProfileUI::RemoveItem(int index) {
    if (index >= 0 && index < GetItemCount()) ProfileCombo()->RemoveAt(index);
}

void CDeviceProfileUI::SetItemText(int index, const CDuiString& name) {
    if (index < 0 || index >= GetItemCount()) return;
    CControlUI* item = ProfileCombo()->GetItemAt(index);
    item->SetText(name);
    item->SetUserData(name);
    ProfileCombo()->NeedUpdate();
}

void CDeviceProfileUI::SelectItem(int index, bool notify) {
    CComboUI* combo = ProfileCombo();
    // Read before the selection moves, because the message carries the previous row: going from
    // row 0 to row 2 sends 2 and 0.
    const int old = combo ? combo->GetCurSel() : -1;
    // The combo itself is told not to notify, as the message is sent below; a refused row sends
    // none.
    if (!SelectComboRow(combo, index, true, false) || !notify || !m_pManager) return;
    // The pick is reported even when the combo already shows the row: a removal moves the combo to the
    // neighbour without a word, and the owner must still load the profile now shown.
    m_pManager->SendNotify(combo, DUI_MSGTYPE_ITEMSELECT, static_cast<WPARAM>(index),
                           static_cast<LPARAM>(old));
}
