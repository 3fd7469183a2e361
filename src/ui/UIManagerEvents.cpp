// Turning window messages into control events: hit testing, press and capture, hover, keys.
#include <windowsx.h>

#include "ui/UIControl.h"
#include "ui/UIManager.h"

namespace DuiLib {

// The system gives out one number per distinct string, above the WM_USER and WM_APP ranges, so the
// wake-up cannot be mistaken for a window's private message. The static registers it once; the
// poster and MessageHandler both ask here and so agree on the value.
UINT CPaintManagerUI::PostWakeMessage() {
    static const UINT message = ::RegisterWindowMessageW(L"DuiLib.PostWake");
    return message;
}

// Builds the event and delivers it synchronously, so the handler has run, with whatever it changed
// in the tree, before this returns. A null control is skipped, which lets TrackHover and
// WM_MOUSELEAVE pass an old hover that may be empty.
void CPaintManagerUI::SendEvent(CControlUI* pControl, int type, POINT pt, WPARAM wParam, LPARAM lParam) {
    if (!pControl) return;
    TEventUI event;
    event.Type = type;
    event.pSender = pControl;
    event.dwTimestamp = ::GetTickCount();
    event.ptMouse = pt;
    event.wParam = wParam;
    event.lParam = lParam;
    if (type == UIEVENT_KEYDOWN || type == UIEVENT_KEYUP || type == UIEVENT_CHAR) {
        event.chKey = static_cast<wchar_t>(wParam);
    }
    WORD keys = 0;
    if (::GetKeyState(VK_CONTROL) < 0) keys |= MK_CONTROL;
    if (::GetKeyState(VK_SHIFT) < 0) keys |= MK_SHIFT;
    // Mouse messages carry their MK_ flags in wParam, which also hold the button state, so they
    // replace the polled keys. The range test depends on the order of the UIEVENT constants.
    if (type >= UIEVENT_MOUSEMOVE && type <= UIEVENT_DBLCLICK) keys = static_cast<WORD>(wParam);
    event.wKeyState = keys;
    pControl->DoEvent(event);
}

void CPaintManagerUI::TrackHover(POINT pt) {
    CControlUI* hover = FindControl(pt);
    // A hit on a control that belongs to another manager counts as no hover at all.
    if (hover && hover->GetManager() != this) hover = nullptr;
    if (hover == m_pEventHover) return;
    CControlUI* old = m_pEventHover;
    // Stored before the leave event goes out, so a handler that looks at the hover or moves it
    // sees the new state, and the check below can notice a change.
    m_pEventHover = hover;
    SendEvent(old, UIEVENT_MOUSELEAVE, pt);
    // The leave handler may have removed the new control from the tree.
    if (hover && hover == m_pEventHover) SendEvent(hover, UIEVENT_MOUSEENTER, pt);
}

namespace {

// The context menu goes to the nearest control, the one under the pointer or one holding it, that asks
// for it ("menu" attribute); from the keyboard (no point) it starts at the focused control.
bool HandleContextMenuOf(CControlUI* control, POINT pt, CPaintManagerUI* pm) {
    while (control && !control->IsContextMenuUsed()) control = control->GetParent();
    // The search stops at the first control that asks for the menu. If that one is hidden or
    // disabled no menu opens, and its parents are not tried.
    if (!control || control->GetManager() != pm || !control->IsVisible() || !control->IsEnabled())
        return false;
    TEventUI event;
    event.Type = UIEVENT_CONTEXTMENU;
    event.pSender = control;
    event.dwTimestamp = ::GetTickCount();
    event.ptMouse = pt;
    WORD keys = 0;
    if (::GetKeyState(VK_CONTROL) < 0) keys |= MK_CONTROL;
    if (::GetKeyState(VK_SHIFT) < 0) keys |= MK_SHIFT;
    event.wKeyState = keys;
    event.wParam = keys;
    // The client point is packed as two 16-bit halves: (300, 40) becomes 0x0028012C.
    event.lParam = MAKELPARAM(pt.x, pt.y);
    control->DoEvent(event);
    return true;
}

}  // namespace

bool CPaintManagerUI::HandleMouse(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // The macros keep the sign. With the mouse captured, a pointer 5 pixels left of the window
    // gives x = -5, where LOWORD would give 65531.
    POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // These two messages bring screen coordinates, the other mouse messages client ones; hit
    // testing needs client coordinates.
    if (uMsg == WM_MOUSEWHEEL || uMsg == WM_CONTEXTMENU) {
        if (m_hWndPaint && lParam != -1) ::ScreenToClient(m_hWndPaint, &pt);
    }
    // Hit tests read control positions, so a pending layout has to be done first.
    EnsureLayout();
    // The menu key gives no point.
    if (uMsg != WM_CONTEXTMENU || lParam != -1) m_ptLastMouse = pt;
    switch (uMsg) {
        case WM_MOUSEMOVE: {
            CControlUI* hoverBefore = m_pEventHover;
            TrackHover(pt);
            // Hover is asked for again after each WM_MOUSEHOVER and whenever the pointer reaches another
            // control, so the window hears when the pointer comes to rest on it.
            if (m_hWndPaint && (!m_bMouseTracking || m_pEventHover != hoverBefore)) {
                TRACKMOUSEEVENT tme = {sizeof(tme), TME_HOVER | TME_LEAVE, m_hWndPaint, HOVER_DEFAULT};
                m_bMouseTracking = ::TrackMouseEvent(&tme) != FALSE;
            }
            // While a button is held, the pressed control gets the moves even when the pointer is
            // over another one, so a drag is not lost. Hover is still tracked separately above.
            CControlUI* target = m_pEventClick ? m_pEventClick : m_pEventHover;
            SendEvent(target, UIEVENT_MOUSEMOVE, pt, wParam, lParam);
            return target != nullptr;
        }
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            CControlUI* control = FindControl(pt);
            if (!control || control->GetManager() != this) return false;
            // Set before SetFocus, because the comparison after it is how a control removed by a
            // focus handler is found out.
            m_pEventClick = control;
            // With capture the release arrives here even if the button comes up outside the
            // window.
            if (m_hWndPaint) ::SetCapture(m_hWndPaint);
            // Pressing a control that takes no keyboard input clears the focus instead of leaving
            // it on the old control.
            SetFocus(control->IsKeyboardEnabled() ? control : nullptr);
            // Focus handlers may have removed the control.
            if (m_pEventClick != control) return true;
            SendEvent(control, uMsg == WM_LBUTTONDOWN ? UIEVENT_BUTTONDOWN : UIEVENT_DBLCLICK, pt, wParam,
                      lParam);
            return true;
        }
        case WM_LBUTTONUP: {
            // ReleaseCapture sends WM_CAPTURECHANGED at once, and that clears m_pEventClick. The
            // local copy keeps the receiver of the release, and clearing the member first lets the
            // handler start from a finished press.
            CControlUI* control = m_pEventClick;
            if (!control) return false;
            m_pEventClick = nullptr;
            if (m_hWndPaint && ::GetCapture() == m_hWndPaint) ::ReleaseCapture();
            SendEvent(control, UIEVENT_BUTTONUP, pt, wParam, lParam);
            return true;
        }
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP: {
            CControlUI* control = FindControl(pt);
            if (!control || control->GetManager() != this) return false;
            if (uMsg == WM_RBUTTONDOWN) {
                SetFocus(control->IsKeyboardEnabled() ? control : nullptr);
                // A right press records no control, so a second hit test tells whether the focus
                // handlers left this one in place.
                if (FindControl(pt) != control) return true;
            }
            SendEvent(control, uMsg == WM_RBUTTONDOWN ? UIEVENT_RBUTTONDOWN : UIEVENT_RBUTTONUP, pt, wParam,
                      lParam);
            // The release goes on to the system, which turns it into WM_CONTEXTMENU.
            return uMsg == WM_RBUTTONDOWN;
        }
        case WM_CONTEXTMENU: {
            if (lParam != -1) return HandleContextMenuOf(FindControl(pt), pt, this);
            CControlUI* focus = GetFocus();
            if (!focus) return false;
            // From the keyboard the menu opens at the middle of the focused control: a rectangle
            // from (10, 20) to (110, 60) gives (60, 40).
            const RECT& rc = focus->GetPos();
            return HandleContextMenuOf(focus, POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2},
                                       this);
        }
        case WM_MOUSEWHEEL: {
            CControlUI* control = FindControl(pt);
            if (!control) return false;
            // Only the sign is passed on: a delta of -120 or -240 gives one SB_LINEDOWN, a
            // positive one gives SB_LINEUP.
            const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
            SendEvent(control, UIEVENT_SCROLLWHEEL, pt, MAKEWPARAM(delta < 0 ? SB_LINEDOWN : SB_LINEUP, 0),
                      lParam);
            return true;
        }
        default:
            return false;
    }
}

bool CPaintManagerUI::HandleKey(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // Without a focused control the key counts as unhandled and the caller can pass it on.
    if (!m_pFocus) return false;
    const int type = uMsg == WM_KEYDOWN ? UIEVENT_KEYDOWN : (uMsg == WM_KEYUP ? UIEVENT_KEYUP : UIEVENT_CHAR);
    SendEvent(m_pFocus, type, m_ptLastMouse, wParam, lParam);
    return true;
}

// True means the message is finished and lRes is its answer; false leaves it to the caller's
// default handling, even where some work was done here, as for WM_SIZE.
bool CPaintManagerUI::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes) {
    lRes = 0;
    // Filters run first and the first to set handled ends the message, wake-ups and painting
    // included. The size is read again each turn, so a filter may add another during its call.
    for (size_t i = 0; i < m_aMessageFilters.size(); ++i) {
        bool handled = false;
        LRESULT result = m_aMessageFilters[i]->MessageHandler(uMsg, wParam, lParam, handled);
        if (handled) {
            lRes = result;
            return true;
        }
    }
    // The number is known only at run time, so it cannot be a case label.
    if (uMsg == PostWakeMessage()) {
        RunPosted();
        return true;
    }
    switch (uMsg) {
        case WM_SIZE:
            // Without a window there is no client area to ask for, so the size is kept from the
            // message: 0x01E00280 means 640 by 480.
            if (!m_hWndPaint) m_szDetachedClient = SIZE{LOWORD(lParam), HIWORD(lParam)};
            if (m_pRoot) {
                m_pRoot->NeedUpdate();
                m_bUpdateNeeded = true;
                SendNotify(m_pRoot, DUI_MSGTYPE_WINDOWSIZE);
            }
            return false;
        // Claiming the background is erased stops the system from filling it before WM_PAINT,
        // which would flicker.
        case WM_ERASEBKGND:
            lRes = 1;
            return true;
        case WM_PAINT:
            if (!m_hWndPaint) {
                EnsureLayout();
                return true;
            }
            PaintWindow();
            return true;
        // The caller supplies the DC in wParam and gets the whole client area, drawn straight into
        // it without the back buffer.
        case WM_PRINTCLIENT: {
            EnsureLayout();
            SIZE client = GetClientSize();
            Paint(reinterpret_cast<HDC>(wParam), RECT{0, 0, client.cx, client.cy});
            return true;
        }
        case WM_TIMER:
            return DispatchTimer(wParam);
        case WM_MOUSEHOVER:
            // Hover tracking ends with this message; the next move asks for it again.
            m_bMouseTracking = false;
            return false;
        case WM_MOUSELEAVE: {
            m_bMouseTracking = false;
            CControlUI* old = m_pEventHover;
            // Cleared before the event so the handler finds no hover. The message has no point, so
            // the last known one is sent.
            m_pEventHover = nullptr;
            SendEvent(old, UIEVENT_MOUSELEAVE, m_ptLastMouse);
            return false;
        }
        case WM_CAPTURECHANGED:
            // Capture taken by another window ends the press without a release.
            if (m_hWndPaint && reinterpret_cast<HWND>(lParam) != m_hWndPaint) m_pEventClick = nullptr;
            return false;
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_CONTEXTMENU:
        case WM_MOUSEWHEEL:
            return HandleMouse(uMsg, wParam, lParam);
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_CHAR:
            return HandleKey(uMsg, wParam, lParam);
        case WM_SETCURSOR: {
            // Borders and captions keep the system's cursors.
            if (!m_hWndPaint || LOWORD(lParam) != HTCLIENT) return false;
            POINT pt = {};
            ::GetCursorPos(&pt);
            ::ScreenToClient(m_hWndPaint, &pt);
            CControlUI* control = FindControl(pt);
            if (!control || !(control->GetControlFlags() & UIFLAG_SETCURSOR)) return false;
            SendEvent(control, UIEVENT_SETCURSOR, pt, wParam, lParam);
            // TRUE stops further processing, so the cursor chosen by the control stays.
            lRes = TRUE;
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DuiLib
