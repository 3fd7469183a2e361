/*
 * Gives each child its place in one SetPos pass: the control's own rectangle is set first, then
 * visible floating children are positioned one by one, then PlaceInLine gets the whole list and
 * the inner rectangle.
 */
#include "ui/UIHorizontalLayout.h"

#include <cwchar>

#include "ui/UILineLayout.h"

namespace DuiLib {

LPCTSTR CHorizontalLayoutUI::GetClass() const { return L"HorizontalLayout"; }

LPVOID CHorizontalLayoutUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, L"HorizontalLayout") == 0) return this;
    return CContainerUI::GetInterface(pstrName);
}

void CHorizontalLayoutUI::SetPos(RECT rc, bool bNeedInvalidate) {
    CControlUI::SetPos(rc, bNeedInvalidate);
    for (CControlUI* c : m_items) {
        if (c->IsVisible() && c->IsFloat()) SetFloatPos(c);
    }
    PlaceInLine(m_items, InnerRect(), GetChildPadding(), true);
}

}  // namespace DuiLib
