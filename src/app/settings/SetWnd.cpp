// The window itself: set-up, messages, the user's clicks and picks, and closing.
#include "app/settings/SetWnd.h"

#include "app/DialogNames.h"
#include "app/settings/SetWndNames.h"
#include "app/window/AppMessages.h"
#include "app/window/MainWndMessages.h"
#include "base/DebugOutput.h"
#include "controls/UpdateInfoListItemUI.h"
#include "ui/UITabLayout.h"

using namespace DuiLib;

namespace {

// Takes the steps of 24 from 48 to 192, that is 50% to 200% of 96 DPI. A value between two steps,
// such as 110, matches none and is refused.
bool IsAcceptedDpi(int dpi) {
    for (int accepted : {48, 72, 96, 120, 144, 168, 192}) {
        if (dpi == accepted) return true;
    }
    return false;
}

}  // namespace

CSetWnd::CSetWnd() {
    BindNotify(DUI_MSGTYPE_WINDOWINIT, &CSetWnd::OnWindowInit);
    BindNotify(DUI_MSGTYPE_CLICK, &CSetWnd::OnClick);
    BindNotify(DUI_MSGTYPE_SELECTCHANGED, &CSetWnd::OnSelectChanged);
    BindNotify(DUI_MSGTYPE_ITEMSELECT, &CSetWnd::OnItemSelect);
}

LPCTSTR CSetWnd::GetWndClassName() const { return SetWndNames::WndClass; }

CDuiString CSetWnd::GetSkinLayoutName() { return SetWndNames::Layout; }

// Stores the DPI for GetDpi and gives it to the paint manager, whose scale SizeToDesign later
// uses. A refused value is logged and becomes 96, so the manager gets a value from the list here.
void CSetWnd::SetDpi(int dpi) {
    if (!IsAcceptedDpi(dpi)) {
        DebugOutput(SetWndNames::DpiError);
        dpi = 96;
    }
    m_dpi = dpi;
    m_pm.SetDPI(dpi);
}

// Reads the live window's rectangle, so the window must exist. The rectangle starts zeroed, so a
// failed read gives a size of 0 by 0.
SIZE CSetWnd::GetWindowSize() const {
    RECT rect = {};
    ::GetWindowRect(m_hWnd, &rect);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

void CSetWnd::SetOwner(HWND owner, int languageIndex) {
    m_owner = owner;
    m_languageIndex = languageIndex;
}

// Looks the controls up once and keeps the pointers. A control the layout lacks, or one of another
// type, leaves its pointer null, and the methods that use the list or the combo test for that.
void CSetWnd::InitWindow() {
    m_caption.Bind(m_pm);
    m_laterBtn = m_pm.FindControl(SetWndNames::LaterBtn);
    if (CControlUI* list = m_pm.FindControl(SetWndNames::UpdateList))
        m_updateList = static_cast<CListUI*>(list->GetInterface(L"List"));
    if (CControlUI* combo = m_pm.FindControl(SetWndNames::LanguageCombo))
        m_languageCombo = static_cast<CComboUI*>(combo->GetInterface(L"Combo"));
    SizeToDesign();
}

// Scales the design size by the manager's DPI: at 144 DPI, 630 by 500 becomes 945 by 750.
// SWP_NOMOVE makes the two zeros for the position count for nothing.
void CSetWnd::SizeToDesign() {
    const int width = m_pm.GetDPIObj()->Scale(SetWndNames::Width);
    const int height = m_pm.GetDPIObj()->Scale(SetWndNames::Height);
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window owns itself: it must be created with new, and nobody may use the pointer once this
// has run. The base class goes first because it still needs the object.
void CSetWnd::OnFinalMessage(HWND hWnd) {
    WindowImplBase::OnFinalMessage(hWnd);
    delete this;
}

// Gives null for a missing list, an index outside it, or an item of another type. The loops over
// m_rowCount rely on this and skip null rows.
CUpdateInfoListItemUI* CSetWnd::GetRow(int index) const {
    if (!m_updateList || index < 0 || index >= m_updateList->GetCount()) return nullptr;
    CControlUI* item = m_updateList->GetItemAt(index);
    return item ? dynamic_cast<CUpdateInfoListItemUI*>(item) : nullptr;
}

// SetOwner and SetVersionList must have run by now, as the combo preselects m_languageIndex and
// the check takes m_versionList. The stored date is read before the check starts, since UpdateRow
// later overwrites it with today's.
void CSetWnd::OnWindowInit(TNotifyUI&) {
    FillLanguageCombo();
    ReadLastCheckDate();
    StartUpdateCheck();
}

// The status goes to "checking" before the thread starts, so the results handed over later replace
// it and not the other way round. Start takes the list by value, so the worker never shares
// m_versionList with the window.
void CSetWnd::StartUpdateCheck() {
    SetUpdateStatus(SetWndNames::StatusChecking);
    if (!m_check.Start(m_hWnd, SetWndNames::CheckStepMessage, m_versionList))
        DebugOutput(L"update check thread not started");
}

// May be called repeatedly: once the check is stopped, another call returns at once. The close
// button, OnClose and OnDestroy rely on that, as one closing can pass through all three.
void CSetWnd::StopUpdateThread() { m_check.Stop(); }

void CSetWnd::OnClick(TNotifyUI& msg) {
    const CDuiString name = msg.pSender->GetName();
    if (_wcsicmp(name, DialogNames::CloseBtn) == 0 || _wcsicmp(name, SetWndNames::LaterBtn) == 0) {
        StopUpdateThread();
        Close(IDCANCEL);
        return;
    }
    // The caption's own buttons come next; a click it takes goes no further.
    if (m_caption.HandleClick(msg.pSender, *this, IDCANCEL)) return;
    if (_wcsicmp(name, SetWndNames::BackToSettingsBtn) == 0) {
        if (CControlUI* hint = m_pm.FindControl(SetWndNames::HintLayout)) hint->SetVisible(false);
        SizeToDesign();
    } else if (_wcsicmp(name, SetWndNames::UpdateButton) == 0) {
        if (CControlUI* tabs = m_pm.FindControl(SetWndNames::UpdateTabs)) {
            // Tab 1 is where the user confirms; ConfirmUpdate goes back to tab 0.
            if (auto* tab = static_cast<CTabLayoutUI*>(tabs->GetInterface(L"TabLayout"))) tab->SelectItem(1);
        }
    } else if (_wcsicmp(name, SetWndNames::UpdateOkBtn) == 0) {
        ConfirmUpdate();
    }
    // "homepage_btn" and the menu button do nothing.
}

void CSetWnd::OnSelectChanged(TNotifyUI& msg) {
    // Other controls send this notification too, so only the rows' check boxes, known by name,
    // count here.
    if (msg.pSender->GetName() != UpdateRowNames::Check) return;
    // Worked out afresh from all rows, not from the one clicked: with two rows ticked, clearing
    // one keeps the button, clearing both hides it.
    ShowUpdateButton(AnyRowTicked());
}

// Without an owner the pick is ignored, and m_languageIndex keeps its value. The message is sent,
// not posted, so the owner has dealt with the new language before this returns.
void CSetWnd::OnItemSelect(TNotifyUI& msg) {
    if (!m_languageCombo || msg.pSender != m_languageCombo || !m_owner) return;
    m_languageIndex = m_languageCombo->GetCurSel();
    ::SendMessageW(m_owner, WM_LANGUAGE_CHANGED_MSG, static_cast<WPARAM>(m_languageIndex), 0);
}

// A close is refused while a row is busy, unless OnSysCommand has set m_forceClose. Refusing means
// reporting the message as handled, which keeps the default processing from destroying the window;
// an accepted close is left to that processing.
LRESULT CSetWnd::OnClose(UINT, WPARAM, LPARAM, BOOL& bHandled) {
    if (!m_forceClose && !RowsAllowClose()) {
        // The modal loop gives the owner back as soon as it sees a close; refused, the owner waits again.
        HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
        if (owner) ::EnableWindow(owner, FALSE);
        bHandled = TRUE;
        return 0;
    }
    StopUpdateThread();
    bHandled = FALSE;
    return 0;
}

// Covers a window destroyed without a WM_CLOSE, for instance along with its owner. After this the
// worker can hand over no more steps.
LRESULT CSetWnd::OnDestroy(UINT, WPARAM, LPARAM, BOOL& bHandled) {
    StopUpdateThread();
    bHandled = FALSE;
    return 0;
}

LRESULT CSetWnd::OnSysCommand(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) {
    bHandled = TRUE;
    // Windows uses the low four bits of the command itself, so they are masked off before
    // comparing: 0xF063 still counts as SC_CLOSE, 0xF060.
    if ((wParam & 0xFFF0) == SC_CLOSE) {
        StopUpdateThread();
        // Must be set before the send, because OnClose runs inside it and would otherwise ask the
        // rows.
        m_forceClose = true;
        ::SendMessageW(m_hWnd, WM_CLOSE, IDCANCEL, 0);
        // The window may be destroyed and this object deleted by now, so no member may be touched
        // after the send.
        return 0;
    }
    // The default procedure carries out maximising and restoring, so the state is compared before
    // and after it, and the caption is told only of a real change.
    const bool wasZoomed = ::IsZoomed(m_hWnd) != FALSE;
    const LRESULT result = ::DefWindowProcW(m_hWnd, uMsg, wParam, lParam);
    const bool zoomed = ::IsZoomed(m_hWnd) != FALSE;
    if (zoomed != wasZoomed) m_caption.ShowZoomed(zoomed);
    return result;
}

// Only the check's own message is reported as handled; the others are acted on here and still go
// on to further processing.
LRESULT CSetWnd::HandleAppMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) {
    bHandled = FALSE;
    if (uMsg == SetWndNames::CheckStepMessage) {
        ApplyCheckSteps(wParam);
        bHandled = TRUE;
    } else if (uMsg == WM_LANGUAGE_CHANGED_MSG) {
        OnLanguageChanged();
    } else if (WM_UPDATE_PROGRESS_MSG != 0 && uMsg == WM_UPDATE_PROGRESS_MSG) {
        // The id is tested against 0 first, since a zero id would make every WM_NULL look like a
        // progress report.
        OnUpdateProgress(wParam, lParam);
    } else if (uMsg == WM_DPICHANGED) {
        // The new scale is set before the window is resized, so the layout that follows the resize
        // already uses it.
        m_pm.SetDPI(LOWORD(wParam));
        m_pm.ResetDPIAssets();
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        if (suggested) {
            ::SetWindowPos(m_hWnd, nullptr, suggested->left, suggested->top,
                           suggested->right - suggested->left, suggested->bottom - suggested->top,
                           SWP_NOZORDER | SWP_NOACTIVATE);
        }
        if (CControlUI* root = m_pm.GetRoot()) root->NeedUpdate();
    }
    return 0;
}

// Lists the states that allow closing, so a state added later blocks it until it is named here.
// Missing rows are skipped, and an empty list allows closing.
bool CSetWnd::RowsAllowClose() const {
    for (int i = 0; i < m_rowCount; ++i) {
        const CUpdateInfoListItemUI* row = GetRow(i);
        if (!row) continue;
        const int state = row->GetState();
        if (state != RowNeedUpdate && state != RowNeedUpdate2 && state != RowUpdateOk &&
            state != RowUpdateFail)
            return false;
    }
    return true;
}

// Ticked rows that need an update start waiting, which makes RowsAllowClose refuse from then on;
// unticked ones lose their check box so the choice can't change. Of two such rows with one ticked,
// one waits and the other is locked.
void CSetWnd::ConfirmUpdate() {
    for (int i = 0; i < m_rowCount; ++i) {
        CUpdateInfoListItemUI* row = GetRow(i);
        if (!row || (row->GetState() != RowNeedUpdate && row->GetState() != RowNeedUpdate2)) continue;
        if (row->IsChecked()) {
            row->SetState(RowDownloadWait);
        } else {
            row->EnableCheck(false);
        }
    }
    // Only disabled, not hidden, unlike in ShowUpdateButton, so the button stays in view after
    // confirming.
    if (CControlUI* button = m_pm.FindControl(SetWndNames::UpdateButton)) button->SetEnabled(false);
    if (CControlUI* tabs = m_pm.FindControl(SetWndNames::UpdateTabs)) {
        if (auto* tab = static_cast<CTabLayoutUI*>(tabs->GetInterface(L"TabLayout"))) tab->SelectItem(0);
    }
}

void CSetWnd::ShowUpdateButton(bool show) {
    CControlUI* button = m_pm.FindControl(SetWndNames::UpdateButton);
    if (!button) return;
    button->SetEnabled(show);
    button->SetVisible(show);
}

bool CSetWnd::AnyRowTicked() const {
    for (int i = 0; i < m_rowCount; ++i) {
        CUpdateInfoListItemUI* row = GetRow(i);
        if (row && row->IsChecked()) return true;
    }
    return false;
}

void CSetWnd::OnUpdateProgress(WPARAM, LPARAM) {
    // Reports apply to the active row, and nothing designates one: what starts the outside updater is open.
    if (!m_activeRow) return;
}
