/*
 * Fills and restyles one row of the update list through child controls found by name. The setters
 * go through Find, which looks a child up once and keeps the pointer, and skip a child the layout
 * lacks. SetState is the centre: it takes one entry of UpdateRowLooks and spreads it over the
 * status label, the marks and the check. Texts and progress are set separately and do not change
 * the state.
 */
#include "controls/UpdateInfoListItemUI.h"

#include <cwchar>

#include "ui/UIRender.h"

using namespace DuiLib;

namespace {

CControlUI* CALLBACK MatchName(CControlUI* control, LPVOID data) {
    const wchar_t* name = static_cast<const wchar_t*>(data);
    // Null tells FindControl to go on searching; the first control returned ends the search.
    return control->GetName() == name ? control : nullptr;
}

}  // namespace

CControlUI* CUpdateInfoListItemUI::CreateControl() { return new CUpdateInfoListItemUI; }

LPCTSTR CUpdateInfoListItemUI::GetClass() const { return UpdateRowNames::Class; }

LPVOID CUpdateInfoListItemUI::GetInterface(LPCTSTR pstrName) {
    return CListContainerElementUI::GetInterface(pstrName);
}

bool CUpdateInfoListItemUI::Activate() { return CListContainerElementUI::Activate(); }

void CUpdateInfoListItemUI::DoEvent(TEventUI& event) {
    // The row offers a context menu only where the layout asks for one.
    if (event.Type == UIEVENT_CONTEXTMENU) {
        if (IsContextMenuUsed() && m_pManager)
            m_pManager->SendNotify(this, DUI_MSGTYPE_MENU, event.wParam, event.lParam);
        // The event stops here even when no menu is offered, so the base class does not handle it.
        return;
    }
    CListContainerElementUI::DoEvent(event);
}

void CUpdateInfoListItemUI::DrawItemBk(HDC hDC, const RECT& rcItem) {
    CListContainerElementUI::DrawItemBk(hDC, rcItem);
    // IsChecked asks the row's check box, not the list's selection: a ticked row gets no hot
    // frame.
    if (!m_row.m_bHot || IsChecked() || !m_row.m_pOwner) return;
    const TListInfoUI* info = m_row.m_pOwner->GetListInfo();
    // A hot row is framed only in lists that style their hot rows.
    if (!info || info->sHotImage.IsEmpty()) return;
    CRenderEngine::DrawRect(hDC, rcItem, 1, info->dwDisabledBkColor);
}

// The cache is the caller's own member, passed by reference so it is filled here. A failed search
// leaves it null and is repeated next time, so calls made before the children exist do no harm.
// Once found, a child must live as long as the row uses it.
CControlUI* CUpdateInfoListItemUI::Find(CControlUI*& cache, const wchar_t* name) {
    if (!cache) cache = FindControl(MatchName, const_cast<wchar_t*>(name), UIFIND_ALL);
    return cache;
}

COptionUI* CUpdateInfoListItemUI::Check() {
    CControlUI* check = Find(m_check, UpdateRowNames::Check);
    // The option interface is asked for on top of the name, so a control of another kind under
    // that name gives null instead of a wrong cast.
    return check ? static_cast<COptionUI*>(check->GetInterface(L"Option")) : nullptr;
}

void CUpdateInfoListItemUI::SetItemName(const CDuiString& name) {
    if (CControlUI* check = Find(m_check, UpdateRowNames::Check)) check->SetText(name);
}

void CUpdateInfoListItemUI::SetOldVersion(const CDuiString& version) {
    if (CControlUI* label = Find(m_oldVersion, UpdateRowNames::OldVersion)) label->SetText(version);
}

void CUpdateInfoListItemUI::SetNewVersion(const CDuiString& version) {
    CControlUI* label = Find(m_newVersion, UpdateRowNames::NewVersion);
    if (!label) return;
    label->SetText(version);
    // An empty version hides the label, and a later one that is not empty brings it back.
    label->SetVisible(!version.IsEmpty());
}

CDuiString CUpdateInfoListItemUI::GetNewVersion() {
    CControlUI* label = Find(m_newVersion, UpdateRowNames::NewVersion);
    return label ? label->GetText() : CDuiString();
}

void CUpdateInfoListItemUI::SetStatusText(const CDuiString& key) {
    if (CControlUI* label = Find(m_statusText, UpdateRowNames::StatusText)) label->SetText(key);
}

void CUpdateInfoListItemUI::ShowProgress(bool show) {
    if (CControlUI* mark = Find(m_progressMark, UpdateRowNames::ProgressMark)) mark->SetVisible(show);
    if (CControlUI* value = Find(m_progressValue, UpdateRowNames::ProgressValue)) value->SetVisible(show);
}

void CUpdateInfoListItemUI::ShowDone(bool show) {
    if (CControlUI* done = Find(m_done, UpdateRowNames::Done)) done->SetVisible(show);
}

void CUpdateInfoListItemUI::SetState(int state) {
    // The range test guards the table index below. Setting the current state again does nothing,
    // so colours or marks changed by hand in between are not restored.
    if (state == m_state || state < 0 || state >= UpdateRowStateCount) return;
    m_state = state;
    const UpdateRowLook& look = UpdateRowLooks[state];
    SetStatusText(look.statusKey);
    ShowProgress(look.progress);
    ShowDone(look.done);
    EnableCheck(look.checkEnabled);
    SetCheckTextColor(look.textColor);
    // The selected colour equals the normal one, so ticking the check does not change its text
    // colour.
    SetCheckSelectedTextColor(look.textColor);
    SetCheckDisabledTextColor(look.disabledTextColor);
}

void CUpdateInfoListItemUI::SetProgress(int percent) {
    // Kept even when the row has no label for it. The number is shown as given, without limits: 42
    // becomes "42%".
    m_progress = percent;
    CControlUI* value = Find(m_progressValue, UpdateRowNames::ProgressValue);
    if (!value) return;
    CDuiString text;
    text.Format(L"%d%%", percent);
    value->SetText(text);
}

bool CUpdateInfoListItemUI::IsChecked() {
    COptionUI* check = Check();
    // A row without a check counts as not checked.
    return check && check->IsSelected();
}

void CUpdateInfoListItemUI::SetChecked(bool checked) {
    if (COptionUI* check = Check()) check->Selected(checked, false);
}

void CUpdateInfoListItemUI::EnableCheck(bool enable) {
    if (CControlUI* check = Find(m_check, UpdateRowNames::Check)) check->SetEnabled(enable);
}

void CUpdateInfoListItemUI::SetCheckTextColor(DWORD color) {
    if (COptionUI* check = Check()) check->SetTextColor(color);
}

void CUpdateInfoListItemUI::SetCheckDisabledTextColor(DWORD color) {
    if (COptionUI* check = Check()) check->SetDisabledTextColor(color);
}

void CUpdateInfoListItemUI::SetCheckSelectedTextColor(DWORD color) {
    if (COptionUI* check = Check()) check->SetSelectedTextColor(color);
}
