#pragma once
// CHandImgSelectButtonUI: a button whose hand image may be larger than the button. It then shows the top
// left part of it, and dragging with the mouse pans the part shown. A skin may give it its own cursor.
#include "controls/HandImagePan.h"
#include "ui/UIButton.h"

inline constexpr wchar_t kHandImgSelectButtonClass[] = L"HandImgSelectButton";
inline constexpr wchar_t kHandImgSelectButtonFactory[] = L"CHandImgSelectButtonUI";
inline constexpr wchar_t kHandCursorAttribute[] = L"cursor";

// The system cursor a "cursor" name stands for (any case), or null for a name it does not know.
LPCTSTR FindHandCursor(LPCTSTR name);

class CHandImgSelectButtonUI : public DuiLib::CButtonUI {
public:
    static DuiLib::CControlUI* CreateControl();

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    void DoEvent(DuiLib::TEventUI& event) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    void PaintStatusImage(HDC hDC) override;

    void SetHandImage(LPCTSTR pStrImage);
    void FitImageSource();
    void PanImage(const DuiLib::TEventUI& event);

    const DuiLib::CDuiString& GetHandImage() const { return m_sHandImage; }
    const DuiLib::CDuiString& GetDrawString() const { return m_sDrawString; }
    const RECT& GetSource() const { return m_pan.source; }
    LPCTSTR GetCursorId() const { return m_cursor; }
    bool IsDragging() const { return m_bDragging; }

private:
    void BuildDrawString();

    DuiLib::CDuiString m_sHandImage;
    DuiLib::CDuiString m_sDrawString;
    HandImagePan m_pan;
    POINT m_ptLast = {0, 0};
    bool m_bDragging = false;
    LPCTSTR m_cursor = nullptr;  // null: the button's own
};
