/*
 * Implements the rows of a list or combo: plain elements, single-label rows, multi-column text
 * rows and container rows with child controls. The m_row state holds the owner, index, selected
 * flag and hot flag, and does the event handling and background drawing for both the plain and the
 * container family. A row's DoEvent offers each event to HandleRowEvent first and falls back to
 * its control base class only when that returns false. A press does not mark the row itself: it
 * asks the owner to select, and the owner calls Select back on the row. Colours, font and padding
 * come from the owner's TListInfoUI.
 */
#include "ui/UIListElements.h"

#include <cwchar>

#include "ui/UIManager.h"
#include "ui/UIParse.h"
#include "ui/UIRender.h"

namespace DuiLib {

namespace {

// This is a range test, so it depends on the mouse event constants being numbered together, from
// UIEVENT_MOUSEMOVE up to UIEVENT_SCROLLWHEEL.
bool IsMouseEvent(int type) { return type >= UIEVENT_MOUSEMOVE && type <= UIEVENT_SCROLLWHEEL; }

// A search callback that accepts whatever control it is given, so a hit test returns the control
// under the point itself.
CControlUI* CALLBACK Identity(CControlUI* pThis, LPVOID) { return pThis; }

}  // namespace

// The owner is asked for by interface name, so a row can belong to any control that answers to
// "IListOwner". A control that does not leaves the row without an owner, just as null does.
void CListItemState::SetOwnerControl(CControlUI* pOwner) {
    m_pOwner = pOwner ? static_cast<IListOwnerUI*>(pOwner->GetInterface(L"IListOwner")) : nullptr;
}

// Never returns null: a row without an owner gets a default style shared by all such rows, so
// drawing code can use the result unchecked.
TListInfoUI* CListItemState::Info() const {
    static TListInfoUI fallback;
    return m_pOwner ? m_pOwner->GetListInfo() : &fallback;
}

// Returns true when the event is finished with, and false to let the row's control base class
// process it.
bool CListItemState::HandleRowEvent(CControlUI* self, TEventUI& event) {
    // A row that does not take the mouse lets its list have the mouse events (wheel, drags).
    if (!self->IsMouseEnabled() && IsMouseEvent(event.Type)) {
        if (m_pOwner) m_pOwner->DoEvent(event);
        return true;
    }
    CPaintManagerUI* pm = self->GetManager();
    switch (event.Type) {
        case UIEVENT_BUTTONDOWN:
        case UIEVENT_RBUTTONDOWN:
            SelectOnPress(self, event);
            return true;
        case UIEVENT_BUTTONUP:
            if (self->IsEnabled() && pm) pm->SendNotify(self, DUI_MSGTYPE_ITEMCLICK);
            return true;
        case UIEVENT_DBLCLICK:
            if (self->IsEnabled()) {
                self->Invalidate();
                self->Activate();  // last: an "itemactivate" handler may remove this row
            }
            return true;
        // Enter activates the row. Other keys go to the owner, because selecting with focus puts
        // the focus on the row and the arrow keys therefore arrive here and not at the list.
        case UIEVENT_KEYDOWN:
            if (self->IsEnabled() && event.chKey == VK_RETURN) {
                self->Invalidate();
                self->Activate();
                return true;
            }
            if (m_pOwner) m_pOwner->DoEvent(event);
            return true;
        case UIEVENT_MOUSEENTER:
        case UIEVENT_MOUSELEAVE:
            return TrackHot(self, event);
        case UIEVENT_SCROLLWHEEL:
            if (m_pOwner) m_pOwner->DoEvent(event);
            return true;
        case UIEVENT_CONTEXTMENU:
            if (pm) pm->SendNotify(self, DUI_MSGTYPE_MENU, event.wParam, event.lParam);
            return true;
        default:
            return false;
    }
}

// Only an enabled row becomes hot, but leaving clears the flag whatever the state, so a row
// disabled while under the mouse does not stay hot.
bool CListItemState::TrackHot(CControlUI* self, const TEventUI& event) {
    if (event.Type == UIEVENT_MOUSEENTER) {
        if (self->IsEnabled()) {
            m_bHot = true;
            self->Invalidate();
        }
        return true;
    }
    if (event.Type != UIEVENT_MOUSELEAVE) return false;
    if (m_bHot) {
        m_bHot = false;
        self->Invalidate();
    }
    return true;
}

void CListItemState::SelectOnPress(CControlUI* self, const TEventUI& event) {
    if (!self->IsEnabled() || !m_pOwner) return;
    // Before the owner acts: its "itemselect" handler may remove this row.
    self->Invalidate();
    // Ctrl with the left button toggles this row and leaves the others alone. A plain press, or a
    // right press even with Ctrl, makes it the only selected row. Each branch ends with the owner
    // call, after which the row is not touched.
    if ((event.wKeyState & MK_CONTROL) && event.Type == UIEVENT_BUTTONDOWN) {
        if (m_bSelected) {
            m_pOwner->UnSelectItem(m_iIndex);
        } else {
            m_pOwner->SelectMultiItem(m_iIndex, true);
        }
    } else {
        m_pOwner->SelectItem(m_iIndex, true);
    }
}

// The first matching state wins: disabled, then selected, then hot, then normal. A selected row
// under the mouse therefore keeps its selected look.
void CListItemState::DrawRowBk(CControlUI* self, HDC hDC, const RECT& rcItem, const RECT& rcPaint) const {
    const TListInfoUI* info = Info();
    CPaintManagerUI* pm = self->GetManager();
    DWORD color = info->dwBkColor;
    const CDuiString* image = &info->sBkImage;
    if (!self->IsEnabled()) {
        color = info->dwDisabledBkColor;
        image = &info->sDisabledImage;
    } else if (m_bSelected) {
        color = info->dwSelectedBkColor;
        image = &info->sSelectedImage;
    } else if (m_bHot) {
        color = info->dwHotBkColor;
        image = &info->sHotImage;
    }
    RECT clip;
    if (!::IntersectRect(&clip, &rcItem, &rcPaint)) return;
    // The fill is limited to the area being repainted, and a colour of 0 means no fill. Images get
    // the full row rectangle as well as the paint area, so a partial repaint does not change where
    // they belong.
    if (color) CRenderEngine::DrawColor(hDC, clip, color);
    if (!image->IsEmpty()) {
        CRenderEngine::DrawImageString(hDC, pm, rcItem, rcPaint, *image);
    } else if (!info->sBkImage.IsEmpty()) {
        CRenderEngine::DrawImageString(hDC, pm, rcItem, rcPaint, info->sBkImage);
    }
    if (info->dwLineColor) {
        // The separator is the last pixel row inside the item: for a bottom of 40 it covers 39 to
        // 40. It is drawn after the colour and images so they cannot cover it.
        RECT line = {rcItem.left, rcItem.bottom - 1, rcItem.right, rcItem.bottom};
        CRenderEngine::DrawColor(hDC, line, info->dwLineColor);
    }
}

// Uses the same order of states as DrawRowBk; the two must agree, or text and background would
// show different states.
DWORD CListItemState::RowTextColor(const CControlUI* self) const {
    const TListInfoUI* info = Info();
    if (!self->IsEnabled()) return info->dwDisabledTextColor;
    if (m_bSelected) return info->dwSelectedTextColor;
    if (m_bHot) return info->dwHotTextColor;
    return info->dwTextColor;
}

// ---- CListElementUI

LPCTSTR CListElementUI::GetClass() const { return L"ListElement"; }

LPVOID CListElementUI::GetInterface(LPCTSTR pstrName) {
    // The cast to IListItemUI must happen before the conversion to a void pointer, since
    // AsListItem casts the result directly back to that type.
    if (pstrName && wcscmp(pstrName, L"ListItem") == 0) return static_cast<IListItemUI*>(this);
    if (pstrName && wcscmp(pstrName, L"ListElement") == 0) return static_cast<CListElementUI*>(this);
    return CControlUI::GetInterface(pstrName);
}

// Called by the owner while it changes its selection. An unchanged state causes no repaint and
// still counts as success.
bool CListElementUI::Select(bool bSelect) {
    if (m_row.m_bSelected == bSelect) return true;
    m_row.m_bSelected = bSelect;
    Invalidate();
    return true;
}

// The base class can refuse, and then nothing is sent. The notification is the last use of the
// row, since its handler may remove it.
bool CListElementUI::Activate() {
    if (!CControlUI::Activate()) return false;
    if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_ITEMACTIVATE);
    return true;
}

void CListElementUI::DoEvent(TEventUI& event) {
    if (!m_row.HandleRowEvent(this, event)) CControlUI::DoEvent(event);
}

void CListElementUI::DrawItemBk(HDC hDC, const RECT& rcItem) {
    m_row.DrawRowBk(this, hDC, rcItem, m_rcPaint);
}

// The control's own background goes down first, so the row's state colour and images appear on top
// of it.
void CListElementUI::PaintBkColor(HDC hDC) {
    CControlUI::PaintBkColor(hDC);
    DrawItemBk(hDC, m_rcItem);
}

void CListElementUI::PaintText(HDC hDC) { DrawItemText(hDC, m_rcItem); }

// ---- CListLabelElementUI

LPCTSTR CListLabelElementUI::GetClass() const { return L"ListLabelElement"; }

LPVOID CListLabelElementUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, L"ListLabelElement") == 0)
        return static_cast<CListLabelElementUI*>(this);
    return CListElementUI::GetInterface(pstrName);
}

SIZE CListLabelElementUI::EstimateSize(SIZE szAvailable) {
    SIZE size = CListElementUI::EstimateSize(szAvailable);
    // A height of 0 means none was set, so the row is sized from the owner's font: a text height
    // of 16 gives 24. A height from the base class is kept.
    if (size.cy == 0 && m_pManager) {
        const TFontInfo* font = m_pManager->GetFontInfo(m_row.Info()->nFont);
        if (font) size.cy = font->tm.tmHeight + 8;
    }
    return size;
}

void CListLabelElementUI::DrawItemText(HDC hDC, const RECT& rcItem) {
    CDuiString text = GetText();
    if (text.IsEmpty()) return;
    const TListInfoUI* info = m_row.Info();
    // The padding is stored unscaled and adjusted for DPI at each drawing, so the style itself
    // never changes. Without a manager it is used as it is.
    RECT padding = m_pManager ? m_pManager->GetDPIObj()->Scale(info->rcTextPadding) : info->rcTextPadding;
    RECT rc = {rcItem.left + padding.left, rcItem.top + padding.top, rcItem.right - padding.right,
               rcItem.bottom - padding.bottom};
    CRenderEngine::DrawText(hDC, m_pManager, rc, text, m_row.RowTextColor(this), info->nFont,
                            info->uTextStyle);
}

// ---- CListTextElementUI

LPCTSTR CListTextElementUI::GetClass() const { return L"ListTextElement"; }

LPVOID CListTextElementUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, L"ListTextElement") == 0) return static_cast<CListTextElementUI*>(this);
    return CListLabelElementUI::GetInterface(pstrName);
}

// Column 0 is the control's ordinary text, and column n is stored at m_aTexts[n - 1]. An index
// outside the existing columns gives an empty string.
CDuiString CListTextElementUI::GetText(int iIndex) const {
    if (iIndex == 0) return CListLabelElementUI::GetText();
    if (iIndex < 1 || iIndex > static_cast<int>(m_aTexts.size())) return CDuiString();
    return m_aTexts[static_cast<size_t>(iIndex - 1)];
}

void CListTextElementUI::SetText(int iIndex, LPCTSTR pstrText) {
    if (iIndex == 0) {
        CListLabelElementUI::SetText(pstrText);
        return;
    }
    // Columns beyond a sane count are a caller's mistake, not a reason to grow without bound.
    if (iIndex < 1 || iIndex > 64) return;
    // Setting a far column creates the ones before it as empty: setting column 3 on a fresh row
    // gives four columns in total, and so narrows each of them when drawn.
    if (static_cast<int>(m_aTexts.size()) < iIndex) m_aTexts.resize(static_cast<size_t>(iIndex));
    m_aTexts[static_cast<size_t>(iIndex - 1)] = pstrText;
    Invalidate();
}

int CListTextElementUI::GetColumnCount() const { return 1 + static_cast<int>(m_aTexts.size()); }

void CListTextElementUI::DrawItemText(HDC hDC, const RECT& rcItem) {
    const int columns = GetColumnCount();
    const TListInfoUI* info = m_row.Info();
    RECT padding = m_pManager ? m_pManager->GetDPIObj()->Scale(info->rcTextPadding) : info->rcTextPadding;
    // There is always at least column 0, so the division is defined. Its remainder goes to the
    // last column, which ends at the row's edge: 100 pixels in three columns give 33, 33 and 34.
    const int width = (rcItem.right - rcItem.left) / columns;
    for (int i = 0; i < columns; ++i) {
        CDuiString text = GetText(i);
        // An empty column draws nothing but keeps its width, since each position is computed from
        // the column number.
        if (text.IsEmpty()) continue;
        const LONG left = rcItem.left + i * width;
        const LONG right = i == columns - 1 ? rcItem.right : left + width;
        RECT rc = {left + padding.left, rcItem.top + padding.top, right - padding.right,
                   rcItem.bottom - padding.bottom};
        CRenderEngine::DrawText(hDC, m_pManager, rc, text, m_row.RowTextColor(this), info->nFont,
                                info->uTextStyle | DT_END_ELLIPSIS);
    }
}

// ---- CListContainerElementUI

LPCTSTR CListContainerElementUI::GetClass() const { return L"ListContainerElement"; }

LPVOID CListContainerElementUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, L"ListItem") == 0) return static_cast<IListItemUI*>(this);
    if (pstrName && wcscmp(pstrName, L"ListContainerElement") == 0) {
        return static_cast<CListContainerElementUI*>(this);
    }
    return CHorizontalLayoutUI::GetInterface(pstrName);
}

bool CListContainerElementUI::Select(bool bSelect) {
    if (m_row.m_bSelected == bSelect) return true;
    m_row.m_bSelected = bSelect;
    Invalidate();
    return true;
}

// Alignment moves the children, so a new layout is needed and not just a repaint.
void CListContainerElementUI::SetChildVAlign(UINT uAlign) {
    m_uChildVAlign = uAlign;
    NeedUpdate();
}

bool CListContainerElementUI::Activate() {
    if (!CHorizontalLayoutUI::Activate()) return false;
    if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_ITEMACTIVATE);
    return true;
}

void CListContainerElementUI::DoEvent(TEventUI& event) {
    if (!m_row.HandleRowEvent(this, event)) CHorizontalLayoutUI::DoEvent(event);
}

// Decides whether a click inside the row belongs to a child or to the row. Searches other than hit
// tests go straight to the base class.
CControlUI* CListContainerElementUI::FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags) {
    if (!(uFlags & UIFIND_HITTEST)) return CHorizontalLayoutUI::FindControl(Proc, pData, uFlags);
    // The caller's Proc is held back here, because it must judge the control finally chosen: a hit
    // on a plain label has to be offered to it as the row.
    CControlUI* hit = CHorizontalLayoutUI::FindControl(Identity, pData, uFlags);
    if (!hit) return nullptr;
    // Controls that act on the mouse or the keys keep the press; anything that only shows is the row.
    if (hit != this && (hit->IsKeyboardEnabled() || hit->GetInterface(L"Button"))) return Proc(hit, pData);
    return IsMouseEnabled() ? Proc(this, pData) : nullptr;
}

void CListContainerElementUI::SetPos(RECT rc, bool bNeedInvalidate) {
    // The base layout must run first, as the loop below only shifts children up or down from the
    // places it gave them, keeping their horizontal position and height.
    CHorizontalLayoutUI::SetPos(rc, bNeedInvalidate);
    if (m_uChildVAlign != DT_VCENTER && m_uChildVAlign != DT_BOTTOM) return;
    const RECT inner = InnerRect();
    for (CControlUI* c : m_items) {
        // Only children with a fixed height are shifted; hidden and floating ones are left where
        // they are.
        if (!c->IsVisible() || c->IsFloat() || c->GetFixedHeight() <= 0) continue;
        RECT pos = c->GetPos();
        const int h = pos.bottom - pos.top;
        // For an inner area from 10 to 50 and a child 20 high, centring gives a top of 10 + (40 -
        // 20) / 2 = 20, and bottom alignment gives 50 - 20 = 30.
        const int top = m_uChildVAlign == DT_VCENTER ? inner.top + ((inner.bottom - inner.top) - h) / 2
                                                     : inner.bottom - h;
        c->SetPos(RECT{pos.left, top, pos.right, top + h}, false);
    }
}

void CListContainerElementUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!pstrName || !pstrValue) return;
    if (IsAttribute(pstrName, L"childvalign")) {
        if (wcsstr(pstrValue, L"center")) {
            SetChildVAlign(DT_VCENTER);
        } else if (wcsstr(pstrValue, L"bottom")) {
            SetChildVAlign(DT_BOTTOM);
        } else {
            // Any value that names neither center nor bottom selects top, which leaves the
            // children where the base layout put them.
            SetChildVAlign(DT_TOP);
        }
    } else {
        CHorizontalLayoutUI::SetAttribute(pstrName, pstrValue);
    }
}

void CListContainerElementUI::DrawItemBk(HDC hDC, const RECT& rcItem) {
    m_row.DrawRowBk(this, hDC, rcItem, m_rcPaint);
}

// As in CListElementUI, the row's state is painted over the layout's own background.
void CListContainerElementUI::PaintBkColor(HDC hDC) {
    CHorizontalLayoutUI::PaintBkColor(hDC);
    DrawItemBk(hDC, m_rcItem);
}

}  // namespace DuiLib
