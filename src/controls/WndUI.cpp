/*
 * Keeps a native window in step with a layout control. Each override lets the base class apply the
 * change first, then calls UpdateHostedWindow, which reads the resulting rectangle and visibility
 * back from the control and applies them to the window. That order matters, because an update made
 * before the base call would use the old state. Attach runs the same update, so a window hosted
 * late catches up at once.
 */
#include "controls/WndUI.h"

#include <cwchar>

#include "ui/UIManager.h"

using namespace DuiLib;

CControlUI* CWndUI::CreateControl() { return new CWndUI(); }

LPCTSTR CWndUI::GetClass() const { return kWndClass; }

LPVOID CWndUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, kWndClass) == 0) return static_cast<CWndUI*>(this);
    return CControlUI::GetInterface(pstrName);
}

// The previous window is neither hidden nor moved; it stays as it was until the caller deals with
// the returned handle.
HWND CWndUI::Attach(HWND hWnd) {
    HWND old = m_hWnd;
    m_hWnd = hWnd;
    UpdateHostedWindow();
    return old;
}

void CWndUI::SetVisible(bool bVisible) {
    CControlUI::SetVisible(bVisible);
    UpdateHostedWindow();
}

void CWndUI::SetInternVisible(bool bVisible) {
    CControlUI::SetInternVisible(bVisible);
    UpdateHostedWindow();
}

void CWndUI::SetPos(RECT rc, bool bNeedInvalidate) {
    CControlUI::SetPos(rc, bNeedInvalidate);
    UpdateHostedWindow();
}

// A window that is not a child of the paint window lives in screen coordinates.
void CWndUI::UpdateHostedWindow() {
    // The handle may outlive its window, which others can destroy, so it is tested on each update.
    if (!m_hWnd || !::IsWindow(m_hWnd)) return;
    if (m_pManager) {
        RECT rc = m_rcItem;
        HWND paint = m_pManager->GetPaintWindow();
        // With the paint window's client area starting at screen x 200, a control at x 10 puts
        // such a window at 210; a true child keeps 10.
        if (paint && ::GetAncestor(m_hWnd, GA_PARENT) != paint) {
            POINT origin = {0, 0};
            ::ClientToScreen(paint, &origin);
            ::OffsetRect(&rc, origin.x, origin.y);
        }
        ::SetWindowPos(m_hWnd, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                       SWP_NOACTIVATE | SWP_NOZORDER);
    }
    // The window's own style bit is read because IsWindowVisible also turns false when a parent is
    // hidden.
    const bool shown = (::GetWindowLongW(m_hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
    if (shown != IsVisible()) ::ShowWindow(m_hWnd, IsVisible() ? SW_SHOWNOACTIVATE : SW_HIDE);
}
