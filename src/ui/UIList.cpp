/*
 * Keeps a list's rows, the index stored in each item and the selection in step, and reads the
 * style the rows share. The selection is held as positions, not pointers, so adding, removing or
 * moving one row first changes the base layout, then renumbers the items and shifts m_aSelItems
 * and m_iCurSel to match. Select calls on the items change only their look, so the methods here
 * update both the positions and the items. Key presses arrive through DoEvent, often passed on by
 * the focused row, and become ordinary SelectItem calls.
 */
#include "ui/UIList.h"

#include <algorithm>
#include <cwchar>

#include "ui/UIManager.h"
#include "ui/UIParse.h"

namespace DuiLib {

// Colours and images are matched through tables of member pointers, so another one of either kind
// needs only a table entry. The return value tells the caller whether the name was consumed; on
// false it can offer the attribute elsewhere.
bool SetListInfoAttribute(TListInfoUI& info, LPCTSTR pstrName, LPCTSTR pstrValue) {
    struct ColorAttr {
        const wchar_t* name;
        DWORD TListInfoUI::*field;
    };
    static const ColorAttr colors[] = {
        {L"itemtextcolor", &TListInfoUI::dwTextColor},
        {L"itembkcolor", &TListInfoUI::dwBkColor},
        {L"itemselectedtextcolor", &TListInfoUI::dwSelectedTextColor},
        {L"itemselectedbkcolor", &TListInfoUI::dwSelectedBkColor},
        {L"itemhottextcolor", &TListInfoUI::dwHotTextColor},
        {L"itemhotbkcolor", &TListInfoUI::dwHotBkColor},
        {L"itemdisabledtextcolor", &TListInfoUI::dwDisabledTextColor},
        {L"itemdisabledbkcolor", &TListInfoUI::dwDisabledBkColor},
        {L"itemlinecolor", &TListInfoUI::dwLineColor},
    };
    struct ImageAttr {
        const wchar_t* name;
        CDuiString TListInfoUI::*field;
    };
    static const ImageAttr images[] = {
        {L"itembkimage", &TListInfoUI::sBkImage},
        {L"itemselectedimage", &TListInfoUI::sSelectedImage},
        {L"itemhotimage", &TListInfoUI::sHotImage},
        {L"itemdisabledimage", &TListInfoUI::sDisabledImage},
    };
    for (const ColorAttr& c : colors) {
        if (IsAttribute(pstrName, c.name)) {
            info.*c.field = ParseColor(pstrValue);
            return true;
        }
    }
    for (const ImageAttr& i : images) {
        if (IsAttribute(pstrName, i.name)) {
            info.*i.field = pstrValue;
            return true;
        }
    }
    if (IsAttribute(pstrName, L"itemfont")) {
        info.nFont = ParseInt(pstrValue, -1);
    } else if (IsAttribute(pstrName, L"itemtextpadding")) {
        info.rcTextPadding = ParseRect(pstrValue);
    } else if (IsAttribute(pstrName, L"itemalign")) {
        // DT_LEFT is 0, so clearing the alignment bits already means left; a value naming neither
        // center nor right ends up there.
        info.uTextStyle &= ~(DT_LEFT | DT_CENTER | DT_RIGHT);
        if (wcsstr(pstrValue, L"center")) info.uTextStyle |= DT_CENTER;
        if (wcsstr(pstrValue, L"right")) info.uTextStyle |= DT_RIGHT;
    } else if (IsAttribute(pstrName, L"itemendellipsis")) {
        if (ParseBool(pstrValue)) {
            info.uTextStyle |= DT_END_ELLIPSIS;
        } else {
            info.uTextStyle &= ~DT_END_ELLIPSIS;
        }
    } else {
        return false;
    }
    return true;
}

// The void pointer is cast straight back to IListItemUI, so GetInterface must return exactly that
// base pointer for "ListItem". With multiple inheritance, a pointer to the whole object could have
// a different address.
IListItemUI* AsListItem(CControlUI* pControl) {
    return pControl ? static_cast<IListItemUI*>(pControl->GetInterface(L"ListItem")) : nullptr;
}

LPCTSTR CListUI::GetClass() const { return L"List"; }

LPVOID CListUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, L"List") == 0) return static_cast<CListUI*>(this);
    if (pstrName && wcscmp(pstrName, L"IListOwner") == 0) return static_cast<IListOwnerUI*>(this);
    return CScrollLayoutUI::GetInterface(pstrName);
}

// Children that are not list items are skipped but still use up a number, so an item's index is
// its position among all children.
void CListUI::Reindex(int iFrom) {
    for (int i = std::max(0, iFrom); i < GetCount(); ++i) {
        if (IListItemUI* item = AsListItem(GetItemAt(i))) item->SetIndex(i);
    }
}

bool CListUI::Add(CControlUI* pControl) { return AddAt(pControl, GetCount()); }

// Rows from the insertion point on get new numbers. With rows 2 and 4 selected, inserting at 3
// leaves 2 alone and turns 4 into 5. If the base refuses the child, nothing here changes.
bool CListUI::AddAt(CControlUI* pControl, int iIndex) {
    if (!CScrollLayoutUI::AddAt(pControl, iIndex)) return false;
    if (IListItemUI* item = AsListItem(pControl)) item->SetOwner(this);
    Reindex(iIndex);
    // Selections at or after the new row move down with their rows.
    for (int& sel : m_aSelItems) {
        if (sel >= iIndex) ++sel;
    }
    if (m_iCurSel >= iIndex) ++m_iCurSel;
    return true;
}

bool CListUI::Remove(CControlUI* pControl, bool bDoNotDestroy) {
    return RemoveAt(GetItemIndex(pControl), bDoNotDestroy);
}

// Drops the removed position and closes the gap: with 1, 3 and 5 selected, removing 3 leaves 1 and
// 4. A current row of 5 becomes 4, while a current row of 3 becomes -1 even if other rows stay
// selected.
void CListUI::ForgetRemoved(int iIndex) {
    std::vector<int> kept;
    for (int sel : m_aSelItems) {
        if (sel != iIndex) kept.push_back(sel > iIndex ? sel - 1 : sel);
    }
    m_aSelItems.swap(kept);
    if (m_iCurSel == iIndex) {
        m_iCurSel = -1;
    } else if (m_iCurSel > iIndex) {
        --m_iCurSel;
    }
}

bool CListUI::RemoveAt(int iIndex, bool bDoNotDestroy) {
    CControlUI* control = GetItemAt(iIndex);
    if (!control) return false;
    // A row that outlives its removal must not keep the selected look or a pointer to this list.
    // This has to happen before the base call, while the row is still at hand; a row about to be
    // destroyed needs neither.
    if (bDoNotDestroy || !IsAutoDestroy()) {
        if (IListItemUI* item = AsListItem(control)) {
            item->Select(false);
            item->SetOwner(nullptr);
        }
    }
    if (!CScrollLayoutUI::RemoveAt(iIndex, bDoNotDestroy)) return false;
    ForgetRemoved(iIndex);
    Reindex(iIndex);
    return true;
}

void CListUI::RemoveAll() {
    // The positions are cleared before the rows go, so none of them refers to a row that is being
    // removed.
    m_iCurSel = -1;
    m_aSelItems.clear();
    m_iScrollPos = 0;
    CScrollLayoutUI::RemoveAll();
}

bool CListUI::SetItemIndex(CControlUI* pControl, int iIndex) {
    // The old position must be read before the base moves the row, because the remapping below
    // depends on it. Moving row 1 to 3 turns selection 1 into 3, 2 into 1 and 3 into 2; positions
    // outside that span stay.
    const int from = GetItemIndex(pControl);
    if (from < 0 || !CScrollLayoutUI::SetItemIndex(pControl, iIndex)) return false;
    // Selections follow their rows.
    auto moved = [from, iIndex](int sel) {
        if (sel == from) return iIndex;
        if (from < iIndex && sel > from && sel <= iIndex) return sel - 1;
        if (from > iIndex && sel >= iIndex && sel < from) return sel + 1;
        return sel;
    };
    for (int& sel : m_aSelItems) sel = moved(sel);
    if (m_iCurSel >= 0) m_iCurSel = moved(m_iCurSel);
    Reindex(0);
    return true;
}

void CListUI::SetItemSelected(int iIndex, bool bSelected) {
    if (IListItemUI* item = AsListItem(GetItemAt(iIndex))) item->Select(bSelected);
}

// Makes one row the whole selection. A negative index clears the selection and returns false, and
// a row that is hidden, disabled or no list item is refused with the old selection intact.
// Choosing the row that is already the only selected one may move the focus but sends no
// notification.
bool CListUI::SelectItem(int iIndex, bool bTakeFocus, bool bTriggerEvent) {
    if (iIndex < 0) {
        UnSelectAllItems();
        return false;
    }
    CControlUI* control = GetItemAt(iIndex);
    if (!control || !AsListItem(control) || !control->IsVisible() || !control->IsOwnEnabled()) return false;
    if (iIndex == m_iCurSel && m_aSelItems.size() == 1) {
        if (bTakeFocus) control->SetFocus();
        return true;
    }
    const int old = m_iCurSel;
    for (int sel : m_aSelItems) SetItemSelected(sel, false);
    m_aSelItems.assign(1, iIndex);
    m_iCurSel = iIndex;
    SetItemSelected(iIndex, true);
    EnsureVisible(iIndex);
    if (bTakeFocus) control->SetFocus();
    // The notification goes last because its handler runs inside this call and may query or change
    // the list. By then the positions, the look, the scrolling and the focus are settled, and the
    // row pointer is not used again.
    if (bTriggerEvent && m_pManager) {
        m_pManager->SendNotify(this, DUI_MSGTYPE_ITEMSELECT, static_cast<WPARAM>(iIndex),
                               static_cast<LPARAM>(old));
    }
    return true;
}

bool CListUI::SelectItemActivate(int iIndex) { return SelectItem(iIndex, true, true); }

bool CListUI::SelectMultiItem(int iIndex, bool bTakeFocus) {
    if (!m_bMultiSel) return SelectItem(iIndex, bTakeFocus);
    CControlUI* control = GetItemAt(iIndex);
    if (!control || !AsListItem(control) || !control->IsVisible() || !control->IsOwnEnabled()) return false;
    // A row already in the selection is refused, which keeps m_aSelItems free of duplicates;
    // UnSelectItem erases just one entry and relies on that.
    if (std::find(m_aSelItems.begin(), m_aSelItems.end(), iIndex) != m_aSelItems.end()) return false;
    const int old = m_iCurSel;
    m_aSelItems.push_back(iIndex);
    m_iCurSel = iIndex;
    SetItemSelected(iIndex, true);
    EnsureVisible(iIndex);
    if (bTakeFocus) control->SetFocus();
    if (m_pManager) {
        m_pManager->SendNotify(this, DUI_MSGTYPE_ITEMSELECT, static_cast<WPARAM>(iIndex),
                               static_cast<LPARAM>(old));
    }
    return true;
}

// With bOthers, everything except iIndex is deselected, and iIndex stays only if it was selected
// before: 1, 4 and 6 with iIndex 4 leaves 4, while iIndex 5 leaves nothing. Without bOthers, only
// iIndex goes; if it was the current row, the last remaining entry takes over, so 2, 5, 3 without
// 3 makes 5 current.
bool CListUI::UnSelectItem(int iIndex, bool bOthers) {
    if (bOthers) {
        for (int sel : m_aSelItems) {
            if (sel != iIndex) SetItemSelected(sel, false);
        }
        const bool had = std::find(m_aSelItems.begin(), m_aSelItems.end(), iIndex) != m_aSelItems.end();
        m_aSelItems.clear();
        if (had) m_aSelItems.push_back(iIndex);
        m_iCurSel = had ? iIndex : -1;
        return true;
    }
    auto it = std::find(m_aSelItems.begin(), m_aSelItems.end(), iIndex);
    if (it == m_aSelItems.end()) return false;
    m_aSelItems.erase(it);
    SetItemSelected(iIndex, false);
    if (m_iCurSel == iIndex) m_iCurSel = m_aSelItems.empty() ? -1 : m_aSelItems.back();
    return true;
}

// Works only in multi-select mode and sends no notification. The last row that qualifies becomes
// the current one.
void CListUI::SelectAllItems() {
    if (!m_bMultiSel) return;
    m_aSelItems.clear();
    for (int i = 0; i < GetCount(); ++i) {
        CControlUI* control = GetItemAt(i);
        if (!AsListItem(control) || !control->IsVisible() || !control->IsOwnEnabled()) continue;
        m_aSelItems.push_back(i);
        SetItemSelected(i, true);
    }
    m_iCurSel = m_aSelItems.empty() ? -1 : m_aSelItems.back();
}

void CListUI::UnSelectAllItems() {
    for (int sel : m_aSelItems) SetItemSelected(sel, false);
    m_aSelItems.clear();
    m_iCurSel = -1;
}

void CListUI::SetMultiSelect(bool bMultiSel) {
    m_bMultiSel = bMultiSel;
    // Single selection allows one row at most, so only the current row survives the switch.
    if (!bMultiSel && m_aSelItems.size() > 1) UnSelectItem(m_iCurSel, true);
}

void CListUI::EnsureVisible(int iIndex) {
    CControlUI* control = GetItemAt(iIndex);
    if (!control) return;
    if (m_pManager && (IsUpdateNeeded() || m_pManager->IsUpdateNeeded())) {
        // Rows added since the last layout have no place yet; lay the list out first.
        SetPos(m_rcItem, false);
    }
    CScrollLayoutUI::EnsureVisible(control);
}

// With no selection m_iCurSel is -1, so Down picks row 0 while Up gives -2 and is left to the base
// class. The same range check passes on Up at the first row, Down at the last, and Home or End in
// an empty list.
void CListUI::DoEvent(TEventUI& event) {
    if (event.Type == UIEVENT_KEYDOWN && IsEnabled()) {
        int next = -1;
        switch (event.chKey) {
            case VK_UP:
                next = m_iCurSel - 1;
                break;
            case VK_DOWN:
                next = m_iCurSel + 1;
                break;
            case VK_HOME:
                next = 0;
                break;
            case VK_END:
                next = GetCount() - 1;
                break;
            default:
                break;
        }
        if (next >= 0 && next < GetCount()) {
            SelectItem(next, true, true);
            return;
        }
    }
    CScrollLayoutUI::DoEvent(event);
}

void CListUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!pstrName || !pstrValue) return;
    if (SetListInfoAttribute(m_ListInfo, pstrName, pstrValue)) {
        Invalidate();
    } else if (IsAttribute(pstrName, L"multiselect")) {
        SetMultiSelect(ParseBool(pstrValue));
    } else {
        CScrollLayoutUI::SetAttribute(pstrName, pstrValue);
    }
}

}  // namespace DuiLib
