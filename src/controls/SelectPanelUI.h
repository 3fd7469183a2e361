#pragma once
// CSelectPanelUI: the panel that holds a device picture's key buttons. Dragging a rectangle over the
// panel range-selects the key buttons it touches and clears the others, then sends "click_select_end".
#include "ui/UIVerticalLayout.h"

// The class and element name, and the notification a finished drag sends.
inline constexpr wchar_t kSelectPanelClass[] = L"SelectPanel";
inline constexpr wchar_t kSelectPanelFactory[] = L"CSelectPanelUI";
inline constexpr wchar_t kSelectEndNotify[] = L"click_select_end";

class CSelectPanelUI : public DuiLib::CVerticalLayoutUI {
public:
    CSelectPanelUI() = default;
    ~CSelectPanelUI() override = default;

    static DuiLib::CControlUI* CreateControl();

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    void DoEvent(DuiLib::TEventUI& event) override;
    void DoPaint(HDC hDC, const RECT& rcPaint) override;

    RECT GetSelectionRect() const { return m_rcSelect; }
    bool IsDragging() const { return m_bDragging; }

private:
    void EndDrag();

    POINT m_ptStart = {0, 0};
    POINT m_ptCurrent = {0, 0};
    bool m_bDragging = false;
    int m_nPressed = 0;
    RECT m_rcSelect = {0, 0, 0, 0};
};
