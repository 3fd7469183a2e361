/*
 * Stacks children at their fixed heights and moves them by the scroll position, with a bar drawn
 * over the right edge. PlaceChildren is the centre: it measures the content, limits the position
 * and sets the child rectangles. Wheel, track clicks, thumb drags and EnsureVisible all end in
 * SetScrollPos, which calls it again. The range and the bar geometry are computed on demand from
 * the content height it stored last, so they are only as current as the last layout.
 */
#include "ui/UIScrollLayout.h"

#include <algorithm>
#include <cwchar>

#include "ui/UIManager.h"
#include "ui/UIParse.h"
#include "ui/UIRender.h"

namespace DuiLib {

namespace {
const int kWheelStep = 30;  // skin units per wheel notch
const int kMinThumb = 16;
}  // namespace

LPCTSTR CScrollLayoutUI::GetClass() const { return L"ScrollLayout"; }

LPVOID CScrollLayoutUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, L"ScrollLayout") == 0) return this;
    return CVerticalLayoutUI::GetInterface(pstrName);
}

// Content 500 high in a view of 300 gives 200.
int CScrollLayoutUI::GetScrollRange() const {
    const RECT inner = InnerRect();
    return std::max(0, m_iContentHeight - static_cast<int>(inner.bottom - inner.top));
}

void CScrollLayoutUI::SetScrollPos(int iPos) {
    // The limit uses the height from the last layout, so a position set before the first one
    // becomes 0.
    iPos = std::max(0, std::min(iPos, GetScrollRange()));
    if (iPos == m_iScrollPos) return;
    m_iScrollPos = iPos;
    PlaceChildren();
    Invalidate();
}

// Child rectangles already include the scroll shift, so they compare directly with the inner
// rectangle. Controls that are not items of this layout are ignored.
void CScrollLayoutUI::EnsureVisible(CControlUI* pControl) {
    if (!pControl || GetItemIndex(pControl) < 0) return;
    const RECT inner = InnerRect();
    const RECT& rc = pControl->GetPos();
    if (rc.top < inner.top) {
        SetScrollPos(m_iScrollPos - (inner.top - rc.top));
    } else if (rc.bottom > inner.bottom) {
        // The second term stops a child taller than the view from losing its top. In a view from 0
        // to 100, a child from 50 to 250 scrolls by 50, not 150.
        SetScrollPos(m_iScrollPos + std::min(rc.bottom - inner.bottom, rc.top - inner.top));
    }
}

void CScrollLayoutUI::SetScrollBarColors(DWORD dwTrack, DWORD dwThumb) {
    m_dwTrackColor = dwTrack;
    m_dwThumbColor = dwThumb;
    Invalidate();
}

int CScrollLayoutUI::GetScrollBarWidth() const { return ScaleValue(m_iBarWidth); }

void CScrollLayoutUI::SetPos(RECT rc, bool bNeedInvalidate) {
    // The base control's version is called directly, passing over the vertical layout's, because
    // PlaceChildren does the arranging here.
    CControlUI::SetPos(rc, bNeedInvalidate);
    PlaceChildren();
}

// The order matters: the content height gives the range, the range limits the position and decides
// whether the bar shows, and the bar narrows the children. Heights do not depend on that width, so
// one measuring pass is enough.
void CScrollLayoutUI::PlaceChildren() {
    RECT inner = InnerRect();
    const int padding = GetChildPadding();
    int height = 0;
    bool first = true;
    for (CControlUI* c : m_items) {
        if (!c->IsVisible() || c->IsFloat()) continue;
        RECT p = c->GetPadding();
        // Spacing goes between children only: two of height 40 with a spacing of 10 and no padding
        // make 90.
        height += (first ? 0 : padding) + p.top + p.bottom + std::max(c->GetFixedHeight(), c->GetMinHeight());
        first = false;
    }
    m_iContentHeight = height;
    m_iScrollPos = std::max(0, std::min(m_iScrollPos, GetScrollRange()));
    // The bar takes its width from the children only when it is needed.
    if (IsScrollBarShown()) inner.right = std::max(inner.left, inner.right - GetScrollBarWidth());

    int y = inner.top - m_iScrollPos;
    for (CControlUI* c : m_items) {
        if (!c->IsVisible()) continue;
        if (c->IsFloat()) {
            // Floating children are left out of the content height, and the scroll shift is not
            // applied to them here.
            SetFloatPos(c);
            continue;
        }
        RECT p = c->GetPadding();
        const int h = std::max(c->GetFixedHeight(), c->GetMinHeight());
        y += p.top;
        RECT child = {inner.left + p.left, y, inner.right - p.right, y + h};
        if (c->GetFixedWidth() > 0) child.right = child.left + c->GetFixedWidth();
        // Children are not asked to repaint one by one; SetScrollPos invalidates the whole layout
        // afterwards.
        c->SetPos(child, false);
        y += h + p.bottom + padding;
    }
}

RECT CScrollLayoutUI::BarRect() const {
    const RECT inner = InnerRect();
    return RECT{std::max(inner.left, inner.right - GetScrollBarWidth()), inner.top, inner.right,
                inner.bottom};
}

RECT CScrollLayoutUI::ThumbRect() const {
    const RECT bar = BarRect();
    const int track = bar.bottom - bar.top;
    const int view = track;
    // At least 1, so an empty layout does not divide by zero; range below is guarded the same way.
    const int total = std::max(1, m_iContentHeight);
    int thumb = std::max(ScaleValue(kMinThumb), track * view / total);
    thumb = std::min(thumb, track);
    const int range = std::max(1, GetScrollRange());
    // With a track of 200 and content of 800 the thumb is 50 high and the range 600; position 300
    // puts it 75 below the bar's top.
    const int top = bar.top + (track - thumb) * m_iScrollPos / range;
    return RECT{bar.left, top, bar.right, top + thumb};
}

void CScrollLayoutUI::DoEvent(TEventUI& event) {
    switch (event.Type) {
        case UIEVENT_SCROLLWHEEL:
            // The wheel is used up here even at either end, and it scrolls with the bar switched
            // off too.
            Scroll((LOWORD(event.wParam) == SB_LINEDOWN ? 1 : -1) * ScaleValue(kWheelStep));
            return;
        case UIEVENT_BUTTONDOWN:
        case UIEVENT_DBLCLICK: {
            if (!IsScrollBarShown()) break;
            const RECT bar = BarRect();
            if (!::PtInRect(&bar, event.ptMouse)) break;
            const RECT thumb = ThumbRect();
            if (::PtInRect(&thumb, event.ptMouse)) {
                m_bDraggingThumb = true;
                // Remembers where in the thumb the press landed, so the thumb does not jump when
                // the drag begins.
                m_iDragOffset = event.ptMouse.y - thumb.top;
            } else {
                const RECT inner = InnerRect();
                const int page = inner.bottom - inner.top;
                Scroll(event.ptMouse.y < thumb.top ? -page : page);
            }
            return;
        }
        case UIEVENT_MOUSEMOVE:
            if (m_bDraggingThumb) {
                const RECT bar = BarRect();
                const RECT thumb = ThumbRect();
                const int free = (bar.bottom - bar.top) - (thumb.bottom - thumb.top);
                if (free > 0) {
                    const int top = event.ptMouse.y - m_iDragOffset - bar.top;
                    // The reverse of ThumbRect: with 150 free and a range of 600, a thumb top of
                    // 75 gives position 300. SetScrollPos limits drags past the ends.
                    SetScrollPos(top * GetScrollRange() / free);
                }
                return;
            }
            break;
        case UIEVENT_BUTTONUP:
            if (m_bDraggingThumb) {
                m_bDraggingThumb = false;
                return;
            }
            break;
        default:
            break;
    }
    CVerticalLayoutUI::DoEvent(event);
}

void CScrollLayoutUI::DoPaint(HDC hDC, const RECT& rcPaint) {
    RECT clip;
    if (!::IntersectRect(&clip, &rcPaint, &m_rcItem)) return;
    // Rows half scrolled out draw text past their own rectangle; the layout's edge cuts them.
    const int saved = ::SaveDC(hDC);
    ::IntersectClipRect(hDC, clip.left, clip.top, clip.right, clip.bottom);
    CContainerUI::DoPaint(hDC, rcPaint);
    ::RestoreDC(hDC, saved);
    // Drawn after the children so that the bar lies on top of them.
    if (IsScrollBarShown()) {
        CRenderEngine::DrawColor(hDC, BarRect(), m_dwTrackColor);
        CRenderEngine::DrawColor(hDC, ThumbRect(), m_dwThumbColor);
    }
}

void CScrollLayoutUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!pstrName || !pstrValue) return;
    if (IsAttribute(pstrName, L"vscrollbar")) {
        m_bShowBar = ParseBool(pstrValue);
        // Showing the bar or changing its width alters the room for children, so a new layout is
        // requested.
        NeedUpdate();
    } else if (IsAttribute(pstrName, L"scrollbarwidth")) {
        m_iBarWidth = std::max(0, ParseInt(pstrValue, 8));
        NeedUpdate();
    } else if (IsAttribute(pstrName, L"scrolltrackcolor")) {
        m_dwTrackColor = ParseColor(pstrValue);
    } else if (IsAttribute(pstrName, L"scrollthumbcolor")) {
        m_dwThumbColor = ParseColor(pstrValue);
    } else {
        CVerticalLayoutUI::SetAttribute(pstrName, pstrValue);
    }
}

}  // namespace DuiLib
