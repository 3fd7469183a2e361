/*
 * Keeps m_iCurSel in step with the child list while pages come and go; -1 means no page is
 * selected. Adding and removing let the base class change the list first and then correct the
 * index, and SelectItem shows the chosen page and hides the others.
 */
#include "ui/UITabLayout.h"

#include <cwchar>

#include "ui/UIManager.h"
#include "ui/UIParse.h"

namespace DuiLib {

LPCTSTR CTabLayoutUI::GetClass() const { return L"TabLayout"; }

LPVOID CTabLayoutUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, L"TabLayout") == 0) return this;
    return CContainerUI::GetInterface(pstrName);
}

bool CTabLayoutUI::Add(CControlUI* pControl) { return AddAt(pControl, GetCount()); }

bool CTabLayoutUI::AddAt(CControlUI* pControl, int iIndex) {
    if (!CContainerUI::AddAt(pControl, iIndex)) return false;
    // The first visible child becomes the page shown; later ones are hidden until selected.
    if (m_iCurSel < 0 && pControl->IsVisible()) {
        m_iCurSel = iIndex;
    } else {
        // With page 2 selected, an insertion at 1 moves it to 3.
        if (iIndex <= m_iCurSel) ++m_iCurSel;
        pControl->SetVisible(false);
    }
    return true;
}

bool CTabLayoutUI::Remove(CControlUI* pControl, bool bDoNotDestroy) {
    return RemoveAt(GetItemIndex(pControl), bDoNotDestroy);
}

bool CTabLayoutUI::RemoveAt(int iIndex, bool bDoNotDestroy) {
    if (!CContainerUI::RemoveAt(iIndex, bDoNotDestroy)) return false;
    if (iIndex < m_iCurSel) {
        --m_iCurSel;
    } else if (iIndex == m_iCurSel) {
        // The page that goes was shown: its neighbour (or nothing) is shown instead.
        m_iCurSel = -1;
        if (GetCount() > 0) SelectItem(iIndex < GetCount() ? iIndex : GetCount() - 1);
    }
    return true;
}

void CTabLayoutUI::RemoveAll() {
    m_iCurSel = -1;
    CContainerUI::RemoveAll();
}

bool CTabLayoutUI::SelectItem(int iIndex) {
    if (iIndex < 0 || iIndex >= GetCount()) return false;
    if (iIndex == m_iCurSel) return true;
    m_iCurSel = iIndex;
    for (int i = 0; i < GetCount(); ++i) GetItemAt(i)->SetVisible(i == iIndex);
    NeedParentUpdate();
    return true;
}

bool CTabLayoutUI::SelectItem(CControlUI* pControl) { return SelectItem(GetItemIndex(pControl)); }

void CTabLayoutUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (pstrName && IsAttribute(pstrName, L"selectedid")) {
        // An index that has no child yet is refused and not remembered.
        SelectItem(ParseInt(pstrValue));
    } else {
        CContainerUI::SetAttribute(pstrName, pstrValue);
    }
}

}  // namespace DuiLib
