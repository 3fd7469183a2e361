/*
 * Places a container's visible floating children one by one, then hands the whole child list to
 * PlaceInLine.
 */
#include "ui/UIVerticalLayout.h"

#include <cwchar>

#include "ui/UILineLayout.h"

namespace DuiLib {

LPCTSTR CVerticalLayoutUI::GetClass() const { return L"VerticalLayout"; }

LPVOID CVerticalLayoutUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, L"VerticalLayout") == 0) return this;
    return CContainerUI::GetInterface(pstrName);
}

void CVerticalLayoutUI::SetPos(RECT rc, bool bNeedInvalidate) {
    // The layout's own rectangle is set first, since the children are placed inside it.
    CControlUI::SetPos(rc, bNeedInvalidate);
    for (CControlUI* c : m_items) {
        if (c->IsVisible() && c->IsFloat()) SetFloatPos(c);
    }
    PlaceInLine(m_items, InnerRect(), GetChildPadding(), false);
}

}  // namespace DuiLib
