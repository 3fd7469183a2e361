/*
 * Routes the messages of a skinned window through a chain in which the first taker ends the walk:
 * a handler for the message, HandleAppMessage, the paint manager, then the base window class. Tool
 * tip tracking sits ahead of the chain and only observes. OnCreate ties the window to its paint
 * manager as message filter and notifier, and OnFinalMessage undoes both. Most handlers here
 * merely decline, so a derived class overrides just the ones it needs.
 */
#include "ui/WinImplBase.h"

#include <windowsx.h>

#include "ui/UIControl.h"
#include "ui/UITrace.h"

namespace DuiLib {

// An override that does not call this, or NotifyPump itself, cuts the notify map off.
void WindowImplBase::Notify(TNotifyUI& msg) { NotifyPump(msg); }

CControlUI* WindowImplBase::CreateControl(LPCTSTR) { return nullptr; }

LPCTSTR WindowImplBase::QueryControlText(LPCTSTR, LPCTSTR) { return nullptr; }

// The paint manager's filter hook, registered in OnCreate. The result doubles as the handled flag:
// Escape gives TRUE and is taken, Return gives FALSE and goes on, and an override of
// ResponseDefaultKeyEvent claims a key by returning any nonzero value.
LRESULT WindowImplBase::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM, bool& bHandled) {
    bHandled = false;
    if (uMsg == WM_KEYDOWN && (wParam == VK_ESCAPE || wParam == VK_RETURN)) {
        const LRESULT result = ResponseDefaultKeyEvent(wParam);
        bHandled = result != 0;
        return result;
    }
    return 0;
}

LRESULT WindowImplBase::ResponseDefaultKeyEvent(WPARAM wParam) {
    if (wParam != VK_ESCAPE) return FALSE;
    Close(IDCANCEL);
    return TRUE;
}

// Takes client coordinates, which FindControl needs; they become screen coordinates only after the
// lookup, just before the tip is shown. Every path that finds nothing to show hides the tip, so an
// earlier control's text does not linger.
void WindowImplBase::ShowToolTipAt(POINT pt) {
    CControlUI* control = m_pm.FindControl(pt);
    // A disabled control takes no hover, so it shows no tip either.
    if (!control || control->GetManager() != &m_pm || !control->IsEnabled()) {
        m_toolTip.Hide();
        return;
    }
    CDuiString title;
    CDuiString text;
    if (!GetControlToolTip(control, this, title, text)) {
        m_toolTip.Hide();
        return;
    }
    ::ClientToScreen(m_hWnd, &pt);
    m_toolTip.Show(m_hWnd, control, pt, title, text, m_pm.GetDPIObj()->Scale(360));
}

void WindowImplBase::TrackToolTip(UINT uMsg, WPARAM, LPARAM lParam) {
    switch (uMsg) {
        case WM_MOUSEHOVER:
            ShowToolTipAt(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            break;
        case WM_MOUSEMOVE:
            // Compared only: the control the tip was shown for may be gone by now.
            if (m_toolTip.IsShown() &&
                m_pm.FindControl(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) != m_toolTip.ShownFor()) {
                m_toolTip.Hide();
            }
            break;
        // Leaving, pressing a button, turning the wheel, typing or losing focus hides the tip; the
        // next WM_MOUSEHOVER can bring it back.
        case WM_MOUSELEAVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_MOUSEWHEEL:
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_KILLFOCUS:
            m_toolTip.Hide();
            break;
        case WM_DESTROY:
            m_toolTip.Destroy();
            break;
        default:
            break;
    }
}

void WindowImplBase::OnFinalMessage(HWND) {
    m_pm.RemoveMessageFilter(this);
    m_pm.RemoveNotifier(this);
}

// A handler's result counts only if it sets bHandled; otherwise HandleAppMessage overwrites lRes.
// HandleAppMessage also gets the messages that have no case in the switch.
LRESULT WindowImplBase::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    LRESULT lRes = 0;
    BOOL bHandled = FALSE;
    // Runs before the handlers, so one that takes a click or key cannot keep the tip from being
    // hidden, nor WM_DESTROY from destroying it.
    TrackToolTip(uMsg, wParam, lParam);
    switch (uMsg) {
        case WM_CREATE:
            lRes = OnCreate(uMsg, wParam, lParam, bHandled);
            break;
        case WM_CLOSE:
            lRes = OnClose(uMsg, wParam, lParam, bHandled);
            break;
        case WM_DESTROY:
            lRes = OnDestroy(uMsg, wParam, lParam, bHandled);
            break;
        case WM_NCHITTEST:
            lRes = OnNcHitTest(uMsg, wParam, lParam, bHandled);
            break;
        case WM_GETMINMAXINFO:
            lRes = OnGetMinMaxInfo(uMsg, wParam, lParam, bHandled);
            break;
        case WM_SIZE:
            lRes = OnSize(uMsg, wParam, lParam, bHandled);
            break;
        case WM_SYSCOMMAND:
            lRes = OnSysCommand(uMsg, wParam, lParam, bHandled);
            break;
        case WM_KEYDOWN:
            lRes = OnKeyDown(uMsg, wParam, lParam, bHandled);
            break;
        case WM_LBUTTONDOWN:
            lRes = OnLButtonDown(uMsg, wParam, lParam, bHandled);
            break;
        case WM_LBUTTONUP:
            lRes = OnLButtonUp(uMsg, wParam, lParam, bHandled);
            break;
        case WM_MOUSEMOVE:
            lRes = OnMouseMove(uMsg, wParam, lParam, bHandled);
            break;
        default:
            break;
    }
    if (bHandled) return lRes;
    lRes = HandleAppMessage(uMsg, wParam, lParam, bHandled);
    if (bHandled) return lRes;
    if (m_pm.MessageHandler(uMsg, wParam, lParam, lRes)) return lRes;
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

LRESULT WindowImplBase::HandleAppMessage(UINT, WPARAM, LPARAM, BOOL& bHandled) {
    bHandled = FALSE;
    return 0;
}

LRESULT WindowImplBase::OnCreate(UINT, WPARAM, LPARAM, BOOL& bHandled) {
    // The skin draws the title bar itself.
    LONG style = ::GetWindowLongW(m_hWnd, GWL_STYLE);
    ::SetWindowLongW(m_hWnd, GWL_STYLE, style & ~WS_CAPTION);
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);

    // The manager has its window before the builder is handed the manager, and this window joins
    // the notifiers only after the layout is attached.
    m_pm.Init(m_hWnd);
    m_pm.AddMessageFilter(this);
    CDialogBuilder builder;
    CDuiString layout = GetSkinLayoutName();
    CControlUI* root = builder.Create(layout, nullptr, this, &m_pm);
    if (root) {
        m_pm.AttachDialog(root);
    } else {
        // The window still comes up, empty, so that the program can go on without its skin.
        DuiTrace(L"window %s has no layout (%s)", GetWndClassName(), layout.GetData());
    }
    m_pm.AddNotifier(this);
    // Both sides must be positive: an initial size of 800 by 0 leaves the window as it was
    // created.
    SIZE size = m_pm.GetInitSize();
    if (size.cx > 0 && size.cy > 0) {
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Runs last, with the layout attached and the size set. It also runs when no layout was built,
    // so an override must cope with controls it cannot find.
    InitWindow();
    bHandled = TRUE;
    return 0;
}

// Declines the message so that it travels on down the chain, as do the other handlers that only
// clear bHandled. An override must set bHandled to TRUE for its return value to be used.
LRESULT WindowImplBase::OnClose(UINT, WPARAM, LPARAM, BOOL& bHandled) {
    bHandled = FALSE;
    return 0;
}

LRESULT WindowImplBase::OnDestroy(UINT, WPARAM, LPARAM, BOOL& bHandled) {
    bHandled = FALSE;
    return 0;
}

// The caption rectangle holds insets at left and right but distances from the top at top and
// bottom. With {10, 0, 100, 32} and a client width of 800 the band is x 10 to 699, y 0 to 31, as
// PtInRect leaves out the right and bottom edges. The message is always taken, so no sizing-border
// code is returned from here.
LRESULT WindowImplBase::OnNcHitTest(UINT, WPARAM, LPARAM lParam, BOOL& bHandled) {
    POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ::ScreenToClient(m_hWnd, &pt);
    RECT client = {};
    ::GetClientRect(m_hWnd, &client);
    RECT caption = m_pm.GetCaptionRect();
    // The caption band runs along the top of the window, inset by the caption rectangle's sides.
    RECT band = {client.left + caption.left, client.top + caption.top, client.right - caption.right,
                 client.top + caption.bottom};
    bHandled = TRUE;
    if (!::PtInRect(&band, pt)) return HTCLIENT;
    // Controls that take the mouse keep it, so title-bar buttons work.
    CControlUI* control = m_pm.FindControl(pt);
    // Only what answers to the Button interface is exempt; any other control inside the band, a
    // label for instance, drags the window.
    if (control && control != m_pm.GetRoot() && control->GetInterface(L"Button")) return HTCLIENT;
    return HTCAPTION;
}

LRESULT WindowImplBase::OnGetMinMaxInfo(UINT, WPARAM, LPARAM, BOOL& bHandled) {
    bHandled = FALSE;
    return 0;
}

LRESULT WindowImplBase::OnSize(UINT, WPARAM, LPARAM, BOOL& bHandled) {
    bHandled = FALSE;
    return 0;
}

LRESULT WindowImplBase::OnSysCommand(UINT, WPARAM, LPARAM, BOOL& bHandled) {
    bHandled = FALSE;
    return 0;
}

LRESULT WindowImplBase::OnKeyDown(UINT, WPARAM, LPARAM, BOOL& bHandled) {
    bHandled = FALSE;
    return 0;
}

LRESULT WindowImplBase::OnLButtonDown(UINT, WPARAM, LPARAM, BOOL& bHandled) {
    bHandled = FALSE;
    return 0;
}

LRESULT WindowImplBase::OnLButtonUp(UINT, WPARAM, LPARAM, BOOL& bHandled) {
    bHandled = FALSE;
    return 0;
}

LRESULT WindowImplBase::OnMouseMove(UINT, WPARAM, LPARAM, BOOL& bHandled) {
    bHandled = FALSE;
    return 0;
}

}  // namespace DuiLib
