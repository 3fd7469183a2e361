/*
 * Keeps an ordered list of child pointers and passes layout, visibility, enabled state, manager
 * changes, searches and painting down to the children. Adding a child links it to this container
 * and hands it the current visibility; taking it out either deletes it or unlinks it. List order
 * matters twice: painting runs from first to last, and a top-first search runs backwards to meet
 * the last painted child first. Changes to the list, inset or child padding request a layout,
 * which arrives through SetPos and gives visible children their rectangles.
 */
#include "ui/UIContainer.h"

#include <cwchar>

#include "ui/UILineLayout.h"
#include "ui/UIManager.h"
#include "ui/UIParse.h"

namespace DuiLib {

CContainerUI::CContainerUI() = default;

// With auto-destroy off the children outlive the container: RemoveAll only unlinks them, so they
// hold no pointer to a dead parent.
CContainerUI::~CContainerUI() { RemoveAll(); }

LPCTSTR CContainerUI::GetClass() const { return L"Container"; }

LPVOID CContainerUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, L"Container") == 0) return this;
    return CControlUI::GetInterface(pstrName);
}

CControlUI* CContainerUI::GetItemAt(int iIndex) const {
    if (iIndex < 0 || iIndex >= GetCount()) return nullptr;
    return m_items[static_cast<size_t>(iIndex)];
}

int CContainerUI::GetItemIndex(CControlUI* pControl) const {
    for (int i = 0; i < GetCount(); ++i) {
        if (m_items[static_cast<size_t>(i)] == pControl) return i;
    }
    return -1;
}

// iIndex is the place the child has after the move. In A B C D, moving A to 2 leaves B C D after
// the erase and gives B C A D; index 3 is then the end of the shortened list and still valid.
bool CContainerUI::SetItemIndex(CControlUI* pControl, int iIndex) {
    int from = GetItemIndex(pControl);
    if (from < 0 || iIndex < 0 || iIndex >= GetCount()) return false;
    m_items.erase(m_items.begin() + from);
    m_items.insert(m_items.begin() + iIndex, pControl);
    NeedUpdate();
    return true;
}

bool CContainerUI::Add(CControlUI* pControl) { return AddAt(pControl, GetCount()); }

bool CContainerUI::AddAt(CControlUI* pControl, int iIndex) {
    if (!pControl || pControl == this || iIndex < 0 || iIndex > GetCount()) return false;
    // A child listed twice would be deleted twice when the container goes.
    if (GetItemIndex(pControl) >= 0) return false;
    m_items.insert(m_items.begin() + iIndex, pControl);
    if (m_pManager) {
        m_pManager->InitControls(pControl, this);
    } else {
        pControl->SetManager(nullptr, this, false);
    }
    // The child may have been built or kept elsewhere under another visibility, so it takes this
    // container's state now.
    pControl->SetInternVisible(IsVisible());
    NeedUpdate();
    return true;
}

bool CContainerUI::Remove(CControlUI* pControl, bool bDoNotDestroy) {
    return RemoveAt(GetItemIndex(pControl), bDoNotDestroy);
}

bool CContainerUI::RemoveAt(int iIndex, bool bDoNotDestroy) {
    CControlUI* control = GetItemAt(iIndex);
    if (!control) return false;
    // The entry goes before the delete, so code that runs during the child's destruction cannot
    // find it in the list.
    m_items.erase(m_items.begin() + iIndex);
    if (!bDoNotDestroy && m_bAutoDestroy) {
        delete control;
    } else {
        if (m_pManager) m_pManager->ReapObjects(control);
        // The kept child loses both manager and parent; for a container, SetManager carries the
        // loss of the manager down its subtree. The caller now has to hold or delete it.
        control->SetManager(nullptr, nullptr, false);
    }
    NeedUpdate();
    return true;
}

void CContainerUI::RemoveAll() {
    // The list is emptied first, so a call back into this container during the loop sees no
    // children instead of partly deleted ones.
    std::vector<CControlUI*> items;
    items.swap(m_items);
    if (m_bAutoDestroy) {
        for (CControlUI* c : items) delete c;
    } else {
        for (CControlUI* c : items) {
            if (m_pManager) m_pManager->ReapObjects(c);
            c->SetManager(nullptr, nullptr, false);
        }
    }
    NeedUpdate();
}

RECT CContainerUI::GetInset() const {
    return m_pManager ? m_pManager->GetDPIObj()->Scale(m_rcInset) : m_rcInset;
}

void CContainerUI::SetInset(RECT rcInset) {
    m_rcInset = rcInset;
    NeedUpdate();
}

int CContainerUI::GetChildPadding() const { return ScaleValue(m_iChildPadding); }

void CContainerUI::SetChildPadding(int iPadding) {
    m_iChildPadding = iPadding < 0 ? 0 : iPadding;
    NeedUpdate();
}

void CContainerUI::OnEnabledChanged() {
    CControlUI::OnEnabledChanged();
    // A child disabled on its own stays disabled whatever this container does. Indexed: a focus handler
    // run on the way may change the children.
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i]->IsOwnEnabled()) m_items[i]->OnEnabledChanged();
    }
}

void CContainerUI::SetVisible(bool bVisible) {
    if (m_bVisible == bVisible) return;
    // The base call must come first: the loop below reads IsVisible, which has to show the new
    // state.
    CControlUI::SetVisible(bVisible);
    for (CControlUI* c : m_items) c->SetInternVisible(IsVisible());
}

void CContainerUI::SetInternVisible(bool bVisible) {
    CControlUI::SetInternVisible(bVisible);
    // Children get the combined state, not bVisible: a container hidden by its own flag keeps its
    // children hidden when its parent is shown.
    for (CControlUI* c : m_items) c->SetInternVisible(IsVisible());
}

void CContainerUI::SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit) {
    // Children move first, each with this container as parent, so on initialization a child's
    // DoInit runs before its container's.
    for (CControlUI* c : m_items) c->SetManager(pManager, this, bInit);
    CControlUI::SetManager(pManager, pParent, bInit);
}

// A container that fails the visible, enabled or point test cuts off its whole subtree. pData is
// read as a POINT only with UIFIND_HITTEST; otherwise it just goes to Proc.
CControlUI* CContainerUI::FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags) {
    if ((uFlags & UIFIND_VISIBLE) && !IsVisible()) return nullptr;
    if ((uFlags & UIFIND_ENABLED) && !IsEnabled()) return nullptr;
    const bool hitTest = (uFlags & UIFIND_HITTEST) != 0;
    if (hitTest && !::PtInRect(&m_rcItem, *static_cast<const POINT*>(pData))) return nullptr;
    if (!hitTest && (uFlags & UIFIND_ME_FIRST)) {
        if (CControlUI* me = Proc(this, pData)) return me;
    }
    // With mouse children off, a hit test skips the children and the container takes the hit
    // itself; searches of other kinds still go down.
    if (!hitTest || m_bMouseChildEnabled) {
        const int n = GetCount();
        for (int i = 0; i < n; ++i) {
            // Later children paint over earlier ones, so the topmost is searched first.
            int index = (uFlags & UIFIND_TOP_FIRST) ? n - 1 - i : i;
            if (CControlUI* found = m_items[static_cast<size_t>(index)]->FindControl(Proc, pData, uFlags)) {
                return found;
            }
        }
    }
    // In a hit test the container comes after its children even with UIFIND_ME_FIRST. Its own
    // mouse flag is tested only here, so a container that ignores the mouse can still hold
    // children that take it.
    if (hitTest) return IsMouseEnabled() ? Proc(this, pData) : nullptr;
    return (uFlags & UIFIND_ME_FIRST) ? nullptr : Proc(this, pData);
}

RECT CContainerUI::InnerRect() const {
    RECT inset = GetInset();
    RECT rc = m_rcItem;
    rc.left += inset.left;
    rc.top += inset.top;
    rc.right -= inset.right;
    rc.bottom -= inset.bottom;
    // An inset larger than the area leaves an empty rectangle, not an inverted one: from 0 to 10
    // with 8 on both sides gives 8 and 2, and right becomes 8.
    if (rc.right < rc.left) rc.right = rc.left;
    if (rc.bottom < rc.top) rc.bottom = rc.top;
    return rc;
}

// The offset counts from the container's outer corner, so the inset does not apply, nor do padding
// and size limits. At 96 DPI, a container at 100,50 puts a 30 by 40 child with offset 10,20 at
// 110,70 to 140,110.
void CContainerUI::SetFloatPos(CControlUI* pControl) {
    SIZE xy = pControl->GetFixedXY();
    RECT rc = {m_rcItem.left + xy.cx, m_rcItem.top + xy.cy, m_rcItem.left + xy.cx + pControl->GetFixedWidth(),
               m_rcItem.top + xy.cy + pControl->GetFixedHeight()};
    pControl->SetPos(rc, false);
}

void CContainerUI::SetPos(RECT rc, bool bNeedInvalidate) {
    CControlUI::SetPos(rc, bNeedInvalidate);
    const RECT inner = InnerRect();
    for (CControlUI* c : m_items) {
        // A hidden child keeps its old rectangle; showing it later asks for a new layout.
        if (!c->IsVisible()) continue;
        if (c->IsFloat()) {
            SetFloatPos(c);
            continue;
        }
        RECT padding = c->GetPadding();
        RECT child = {inner.left + padding.left, inner.top + padding.top, inner.right - padding.right,
                      inner.bottom - padding.bottom};
        // A fixed size of 0 means fill the space left by inset and padding. An inner width of 200
        // with padding 10 on both sides gives 180, which then goes through the child's limits; the
        // left and top edges stay put.
        const int width = c->GetFixedWidth() > 0 ? c->GetFixedWidth() : child.right - child.left;
        const int height = c->GetFixedHeight() > 0 ? c->GetFixedHeight() : child.bottom - child.top;
        child.right = child.left + ClampLength(width, c->GetMinWidth(), c->GetMaxWidth());
        child.bottom = child.top + ClampLength(height, c->GetMinHeight(), c->GetMaxHeight());
        c->SetPos(child, false);
    }
}

void CContainerUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!pstrName || !pstrValue) return;
    if (IsAttribute(pstrName, L"inset")) {
        SetInset(ParseRect(pstrValue));
    } else if (IsAttribute(pstrName, L"childpadding")) {
        SetChildPadding(ParseInt(pstrValue));
    } else if (IsAttribute(pstrName, L"mousechild")) {
        SetMouseChildEnabled(ParseBool(pstrValue));
    } else {
        CControlUI::SetAttribute(pstrName, pstrValue);
    }
}

void CContainerUI::DoPaint(HDC hDC, const RECT& rcPaint) {
    RECT rcTemp;
    if (!::IntersectRect(&rcTemp, &rcPaint, &m_rcItem)) return;
    // The container's own layers, border included, are drawn first, so children cover them.
    CControlUI::DoPaint(hDC, rcPaint);
    for (CControlUI* c : m_items) {
        if (!c->IsVisible()) continue;
        RECT childPaint;
        // Children are clipped to the container, floating ones included.
        if (!::IntersectRect(&childPaint, &rcTemp, &c->GetPos())) continue;
        c->DoPaint(hDC, childPaint);
    }
}

}  // namespace DuiLib
