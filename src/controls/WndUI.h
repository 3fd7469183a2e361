#pragma once
// CWndUI: a place in the layout for a native window. The window follows the control: it is moved onto the
// control's rectangle and shown or hidden with it. The control never owns or destroys the window.
#include "ui/UIControl.h"

inline constexpr wchar_t kWndClass[] = L"Wnd";
inline constexpr wchar_t kWndFactory[] = L"CWndUI";

class CWndUI : public DuiLib::CControlUI {
public:
    static DuiLib::CControlUI* CreateControl();

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    void SetVisible(bool bVisible = true) override;
    void SetInternVisible(bool bVisible = true) override;
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;

    // Hosts hWnd (or nothing, for null) and places it at once; returns the window hosted before.
    HWND Attach(HWND hWnd);
    HWND GetHostedWindow() const { return m_hWnd; }

private:
    void UpdateHostedWindow();

    HWND m_hWnd = nullptr;
};
