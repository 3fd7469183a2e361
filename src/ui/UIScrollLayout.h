#pragma once
// CScrollLayoutUI: a vertical layout whose children may be taller than the layout. Children keep their
// fixed heights and are shifted by the scroll position; a thin bar on the right shows and moves the
// position (drag the thumb, click the track, or turn the wheel over the layout or a child).
#include "ui/UIVerticalLayout.h"

namespace DuiLib {

class CScrollLayoutUI : public CVerticalLayoutUI {
public:
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;

    int GetScrollPos() const { return m_iScrollPos; }
    int GetScrollRange() const;  // the largest scroll position, 0 when everything fits
    void SetScrollPos(int iPos);
    void Scroll(int dy) { SetScrollPos(m_iScrollPos + dy); }
    // Scrolls the least distance that shows the whole child.
    void EnsureVisible(CControlUI* pControl);
    bool IsScrollBarShown() const { return GetScrollRange() > 0 && m_bShowBar; }

    void SetScrollBarColors(DWORD dwTrack, DWORD dwThumb);
    int GetScrollBarWidth() const;

    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    void DoEvent(TEventUI& event) override;
    void DoPaint(HDC hDC, const RECT& rcPaint) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;

protected:
    RECT BarRect() const;
    RECT ThumbRect() const;
    void PlaceChildren();

    int m_iScrollPos = 0;
    int m_iContentHeight = 0;
    bool m_bShowBar = true;
    int m_iBarWidth = 8;  // skin units
    DWORD m_dwTrackColor = 0x30FFFFFF;
    DWORD m_dwThumbColor = 0xA0FFFFFF;
    bool m_bDraggingThumb = false;
    int m_iDragOffset = 0;
};

}  // namespace DuiLib
