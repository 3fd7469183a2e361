/*
 * Keeps a list of rows and one selected index, and lends the rows to a CComboWnd while the list is
 * dropped down. Methods that change the rows close that window first, so the rows are back under
 * the combo before the container touches them. They then renumber the rows and shift the index so
 * that it still names the same row. User input goes through DoEvent to Activate or SelectItem, and
 * SelectItem is where the item notification is sent. Painting shows only the combo itself.
 */
#include "ui/UICombo.h"

#include <cwchar>

#include "ui/UIComboWnd.h"
#include "ui/UIManager.h"
#include "ui/UIParse.h"
#include "ui/UIPressState.h"
#include "ui/UIRender.h"

namespace DuiLib {

CComboUI::CComboUI() {
    m_bKeyboardEnabled = true;
    m_ListInfo.rcTextPadding = RECT{4, 0, 4, 0};
}

CComboUI::~CComboUI() {
    // The drop-down holds our rows; its end hands them back before they are deleted with us.
    if (m_pWindow) ::DestroyWindow(m_pWindow->GetHWND());
}

LPCTSTR CComboUI::GetClass() const { return L"Combo"; }

LPVOID CComboUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, L"Combo") == 0) return static_cast<CComboUI*>(this);
    // The cast matters because the list-owner base lies at a different address within the object,
    // and a void pointer cannot be adjusted by the receiver.
    if (pstrName && wcscmp(pstrName, L"IListOwner") == 0) return static_cast<IListOwnerUI*>(this);
    return CContainerUI::GetInterface(pstrName);
}

UINT CComboUI::GetControlFlags() const { return IsEnabled() ? UIFLAG_TABSTOP : 0; }

CDuiString CComboUI::GetText() const {
    if (m_iCurSel < 0) return CContainerUI::GetText();
    CControlUI* item = GetItemAt(m_iCurSel);
    return item ? item->GetText() : CDuiString();
}

void CComboUI::OnEnabledChanged() {
    if (!IsEnabled()) {
        // A combo disabled in mid-press would otherwise keep its pushed state, and an open list
        // would still accept picks.
        CPressState::Clear(m_uButtonState, *this);
        CloseDropDown();
    }
    CContainerUI::OnEnabledChanged();
}

// Gives the rows from iFrom onwards their current position again. Children that are not list items
// are passed over but still take up an index.
void CComboUI::Reindex(int iFrom) {
    for (int i = iFrom < 0 ? 0 : iFrom; i < GetCount(); ++i) {
        if (IListItemUI* item = AsListItem(GetItemAt(i))) item->SetIndex(i);
    }
}

bool CComboUI::Add(CControlUI* pControl) { return AddAt(pControl, GetCount()); }

bool CComboUI::AddAt(CControlUI* pControl, int iIndex) {
    CloseDropDown();
    if (!CContainerUI::AddAt(pControl, iIndex)) return false;
    if (IListItemUI* item = AsListItem(pControl)) item->SetOwner(this);
    Reindex(iIndex);
    // A row inserted at or before the selected one pushes it down: with selection 2, inserting at
    // 1 makes it 3. With no selection, -1 stays below any valid index.
    if (m_iCurSel >= iIndex) ++m_iCurSel;
    return true;
}

bool CComboUI::Remove(CControlUI* pControl, bool bDoNotDestroy) {
    return RemoveAt(GetItemIndex(pControl), bDoNotDestroy);
}

// Returns the first selectable row from iIndex on, that row included, in the given direction, and
// then tries the other side; -1 means that no row qualifies. With rows 0 to 3, row 3 disabled and
// 2 selected, a Down key asks for 3 forward, finds nothing there and comes back to 2, so the
// selection stays put.
int CComboUI::FindSelectable(int iIndex, bool bForward) const {
    const int count = GetCount();
    if (count == 0) return -1;
    // Out-of-range starts are clamped, so callers can pass the current index plus or minus one
    // without checking the ends.
    if (iIndex >= count) iIndex = count - 1;
    if (iIndex < 0) iIndex = 0;
    auto selectable = [this](int i) {
        CControlUI* c = GetItemAt(i);
        return c && AsListItem(c) && c->IsOwnVisible() && c->IsOwnEnabled();
    };
    if (bForward) {
        for (int i = iIndex; i < count; ++i) {
            if (selectable(i)) return i;
        }
        for (int i = iIndex - 1; i >= 0; --i) {
            if (selectable(i)) return i;
        }
    } else {
        for (int i = iIndex; i >= 0; --i) {
            if (selectable(i)) return i;
        }
        for (int i = iIndex + 1; i < count; ++i) {
            if (selectable(i)) return i;
        }
    }
    return -1;
}

bool CComboUI::RemoveAt(int iIndex, bool bDoNotDestroy) {
    CControlUI* control = GetItemAt(iIndex);
    if (!control) return false;
    CloseDropDown();
    // Only a row that survives the removal is deselected and detached; it must not go on pointing
    // to this combo as its owner.
    if (bDoNotDestroy || !IsAutoDestroy()) {
        if (IListItemUI* item = AsListItem(control)) {
            item->Select(false);
            item->SetOwner(nullptr);
        }
    }
    if (!CContainerUI::RemoveAt(iIndex, bDoNotDestroy)) return false;
    Reindex(iIndex);
    if (iIndex == m_iCurSel) {
        // Code removed the row, so nobody picked the neighbour: it is selected without a notification.
        m_iCurSel = -1;
        // After the removal iIndex names the row that moved up, so the search starts there, then
        // goes to earlier rows and finally to later ones. Removing the last of four rows passes 3,
        // which is clamped to 2. When no row qualifies, the -1 makes SelectItem clear the
        // selection.
        SelectItem(FindSelectable(iIndex, false), false, false);
    } else if (iIndex < m_iCurSel) {
        --m_iCurSel;
    }
    return true;
}

void CComboUI::RemoveAll() {
    CloseDropDown();
    // Cleared before the rows go, so that the index never names a deleted row.
    m_iCurSel = -1;
    CContainerUI::RemoveAll();
}

// Moves a row and keeps the selection on the same row, not on the same index. Moving row 1 to 3
// with 2 selected makes the selection 1; moving row 3 to 0 with 1 selected makes it 2. The list is
// closed even when the move is then refused.
bool CComboUI::SetItemIndex(CControlUI* pControl, int iIndex) {
    const int from = GetItemIndex(pControl);
    CloseDropDown();
    if (from < 0 || !CContainerUI::SetItemIndex(pControl, iIndex)) return false;
    if (m_iCurSel == from) {
        m_iCurSel = iIndex;
    } else if (from < iIndex && m_iCurSel > from && m_iCurSel <= iIndex) {
        --m_iCurSel;
    } else if (from > iIndex && m_iCurSel >= iIndex && m_iCurSel < from) {
        ++m_iCurSel;
    }
    Reindex(0);
    return true;
}

// Deselects the old row, stores the new index and selects the new row before notifying, so a
// handler already reads the new state. Clearing with a negative index returns false although it
// takes effect; true means that the requested row is now the selected one.
bool CComboUI::SelectItem(int iIndex, bool, bool bTriggerEvent) {
    if (iIndex < 0) {
        if (IListItemUI* old = AsListItem(GetItemAt(m_iCurSel))) old->Select(false);
        m_iCurSel = -1;
        Invalidate();
        return false;
    }
    CControlUI* control = GetItemAt(iIndex);
    IListItemUI* item = AsListItem(control);
    // Code selects whatever the page or the row's visibility: a hidden row stays out of the drop-down but
    // can still be the one shown, so what is shown never depends on the order visibility and selection
    // were set in. Only a row disabled on its own is refused.
    if (!item || !control->IsOwnEnabled()) return false;
    if (iIndex == m_iCurSel) return true;
    const int old = m_iCurSel;
    if (IListItemUI* previous = AsListItem(GetItemAt(old))) previous->Select(false);
    m_iCurSel = iIndex;
    item->Select(true);
    Invalidate();
    if (bTriggerEvent && m_pManager) {
        m_pManager->SendNotify(this, DUI_MSGTYPE_ITEMSELECT, static_cast<WPARAM>(iIndex),
                               static_cast<LPARAM>(old));
    }
    return true;
}

bool CComboUI::UnSelectItem(int iIndex, bool) {
    // Without the check for a negative index, -1 would match an empty selection and be reported as
    // a row that was deselected.
    if (iIndex != m_iCurSel || iIndex < 0) return false;
    SelectItem(-1);
    return true;
}

SIZE CComboUI::GetDropBoxSize() const { return SIZE{ScaleValue(m_szDropBox.cx), ScaleValue(m_szDropBox.cy)}; }

void CComboUI::SetDropBoxSize(SIZE szDropBox) { m_szDropBox = szDropBox; }

HWND CComboUI::GetDropWindow() const { return m_pWindow ? m_pWindow->GetHWND() : nullptr; }

bool CComboUI::Activate() {
    if (!CContainerUI::Activate()) return false;
    // An open list is left as it is, and a combo without a paint window has nothing to hang the
    // popup on; both count as handled.
    if (m_pWindow || !m_pManager || !m_pManager->GetPaintWindow()) return true;
    m_pWindow = new CComboWnd(this);
    if (!m_pWindow->Open()) {
        // Open failed before a window existed, so nothing else holds the object.
        delete m_pWindow;
        m_pWindow = nullptr;
        return false;
    }
    Invalidate();
    return true;
}

void CComboUI::CloseDropDown() {
    // DestroyWindow delivers WM_DESTROY before it returns, so ReturnRows has already run when the
    // caller goes on to change the rows.
    if (m_pWindow) ::DestroyWindow(m_pWindow->GetHWND());
}

void CComboUI::SetTextPadding(RECT rc) {
    m_rcTextPadding = rc;
    Invalidate();
}

RECT CComboUI::GetTextPadding() const {
    // The padding is stored unscaled and scaled on each read, so it follows the manager's current
    // DPI; without a manager the raw values are returned.
    return m_pManager ? m_pManager->GetDPIObj()->Scale(m_rcTextPadding) : m_rcTextPadding;
}

void CComboUI::SetTextColor(DWORD dwColor) {
    m_dwTextColor = dwColor;
    Invalidate();
}

void CComboUI::SetFont(int iFont) {
    m_iFont = iFont;
    Invalidate();
}

void CComboUI::SetPos(RECT rc, bool bNeedInvalidate) {
    // The rows are laid out in the drop-down, never inside the combo.
    CControlUI::SetPos(rc, bNeedInvalidate);
}

CControlUI* CComboUI::FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags) {
    // A hit test ends at the combo itself, because the rows' positions belong to the drop-down's
    // window. Other searches still reach the rows.
    if (uFlags & UIFIND_HITTEST) return CControlUI::FindControl(Proc, pData, uFlags);
    return CContainerUI::FindControl(Proc, pData, uFlags);
}

void CComboUI::DoEvent(TEventUI& event) {
    // CPressState handles the mouse part and reports the step. The list opens on the press, not on
    // the release, and only events it does not claim reach the switch below.
    switch (CPressState::Track(m_uButtonState, *this, event)) {
        case PressStep::Down:
            Activate();
            return;
        case PressStep::Other:
            break;
        default:
            return;
    }
    switch (event.Type) {
        case UIEVENT_KEYDOWN:
            if (!IsEnabled()) return;
            if (event.chKey == VK_UP) {
                // With nothing selected, both arrow keys land on the first selectable row: Up
                // starts at -2, clamped to 0, and Down starts at 0.
                SelectItem(FindSelectable(m_iCurSel - 1, false), false, true);
            } else if (event.chKey == VK_DOWN) {
                SelectItem(FindSelectable(m_iCurSel + 1, true), false, true);
            } else if (event.chKey == VK_F4 || event.chKey == VK_SPACE) {
                Activate();
            }
            return;
        case UIEVENT_SCROLLWHEEL:
            // Turning the wheel over an open list scrolls it; it never changes the selection.
            if (m_pWindow) m_pWindow->ScrollBy(event);
            // With the list closed the wheel is consumed here as well, so the base class does not
            // see it.
            return;
        default:
            CContainerUI::DoEvent(event);
    }
}

void CComboUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!pstrName || !pstrValue) return;
    // The shared row attributes are tried first, so a name accepted there does not reach the
    // combo's own branches.
    if (SetListInfoAttribute(m_ListInfo, pstrName, pstrValue)) {
        Invalidate();
    } else if (IsAttribute(pstrName, L"dropboxsize")) {
        SetDropBoxSize(ParseSize(pstrValue));
    } else if (IsAttribute(pstrName, L"dropboxbkcolor")) {
        m_dwDropBoxBkColor = ParseColor(pstrValue);
    } else if (IsAttribute(pstrName, L"dropboxbordercolor")) {
        m_dwDropBoxBorderColor = ParseColor(pstrValue);
    } else if (IsAttribute(pstrName, L"textpadding")) {
        SetTextPadding(ParseRect(pstrValue));
    } else if (IsAttribute(pstrName, L"textcolor")) {
        SetTextColor(ParseColor(pstrValue));
    } else if (IsAttribute(pstrName, L"disabledtextcolor")) {
        m_dwDisabledTextColor = ParseColor(pstrValue);
    } else if (IsAttribute(pstrName, L"font")) {
        SetFont(ParseInt(pstrValue, -1));
    } else if (IsAttribute(pstrName, L"normalimage")) {
        m_sNormalImage = pstrValue;
    } else if (IsAttribute(pstrName, L"hotimage")) {
        m_sHotImage = pstrValue;
    } else if (IsAttribute(pstrName, L"pushedimage")) {
        m_sPushedImage = pstrValue;
    } else if (IsAttribute(pstrName, L"focusedimage")) {
        m_sFocusedImage = pstrValue;
    } else if (IsAttribute(pstrName, L"disabledimage")) {
        m_sDisabledImage = pstrValue;
    } else {
        CContainerUI::SetAttribute(pstrName, pstrValue);
    }
}

// Bypasses the container's painting, which would draw the rows inside the combo.
void CComboUI::DoPaint(HDC hDC, const RECT& rcPaint) { CControlUI::DoPaint(hDC, rcPaint); }

void CComboUI::PaintStatusImage(HDC hDC) {
    const CDuiString* image = nullptr;
    if (!IsEnabled()) {
        // The first matching state wins, and an open list counts as pushed. A state whose image is
        // unset or cannot be drawn falls back to the normal image.
        image = &m_sDisabledImage;
    } else if ((m_uButtonState & UISTATE_PUSHED) || m_pWindow) {
        image = &m_sPushedImage;
    } else if (m_uButtonState & UISTATE_HOT) {
        image = &m_sHotImage;
    } else if (IsFocused()) {
        image = &m_sFocusedImage;
    }
    if (image && !image->IsEmpty() && DrawImage(hDC, *image)) return;
    if (!m_sNormalImage.IsEmpty()) DrawImage(hDC, m_sNormalImage);
}

void CComboUI::PaintText(HDC hDC) {
    CDuiString text = GetText();
    if (text.IsEmpty()) return;
    RECT padding = GetTextPadding();
    RECT rc = {m_rcItem.left + padding.left, m_rcItem.top + padding.top, m_rcItem.right - padding.right,
               m_rcItem.bottom - padding.bottom};
    CRenderEngine::DrawText(hDC, m_pManager, rc, text, IsEnabled() ? m_dwTextColor : m_dwDisabledTextColor,
                            m_iFont, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

}  // namespace DuiLib
