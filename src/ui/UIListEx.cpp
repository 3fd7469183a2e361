/*
 * Answers to its own interface name before CListUI's, and re-places its rows by setting its
 * current rectangle again.
 */
#include "ui/UIListEx.h"

#include <cwchar>

namespace DuiLib {

LPCTSTR CListExUI::GetClass() const { return L"ListEx"; }

LPVOID CListExUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, L"ListEx") == 0) return static_cast<CListExUI*>(this);
    return CListUI::GetInterface(pstrName);
}

void CListExUI::InitListCtrl() { SetPos(m_rcItem, false); }

}  // namespace DuiLib
