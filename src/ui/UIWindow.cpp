/*
 * Binds a native window to a C++ object and can run a modal loop for it. Create passes the object
 * through CreateWindowExW; __WndProc stores it in the window's user data on WM_NCCREATE and finds
 * it there for later messages, which go to HandleMessage. Close posts WM_CLOSE with the code in
 * wParam, __WndProc copies that to the result ShowModal waits with, and the loop ends once the
 * window is gone. WM_NCDESTROY cuts the tie before OnFinalMessage, after which the object must not
 * be touched.
 */
#include "ui/UIWindow.h"

#include "ui/UIManager.h"
#include "ui/UIMessageWait.h"
#include "ui/UITrace.h"

namespace DuiLib {

bool CWindowWnd::RegisterWindowClass() {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.style = GetClassStyle();
    wc.lpfnWndProc = CWindowWnd::__WndProc;
    wc.hInstance = CPaintManagerUI::GetInstance();
    wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = GetWndClassName();
    if (::RegisterClassExW(&wc)) return true;
    // A second window of the same class finds the name taken, which counts as success; the first
    // registration's settings stay in force.
    return ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

HWND CWindowWnd::Create(HWND hwndParent, LPCTSTR pstrName, DWORD dwStyle, DWORD dwExStyle, const RECT rc,
                        HMENU hMenu) {
    // Edges become a size: 10, 20, 110, 220 gives a window of 100 by 200 at 10, 20.
    return Create(hwndParent, pstrName, dwStyle, dwExStyle, rc.left, rc.top, rc.right - rc.left,
                  rc.bottom - rc.top, hMenu);
}

HWND CWindowWnd::Create(HWND hwndParent, LPCTSTR pstrName, DWORD dwStyle, DWORD dwExStyle, int x, int y,
                        int cx, int cy, HMENU hMenu) {
    if (!RegisterWindowClass()) {
        DuiTrace(L"window class %s not registered", GetWndClassName());
        return nullptr;
    }
    // __WndProc sets m_hWnd on WM_NCCREATE, so handlers that run during this call can already use
    // it.
    m_hWnd = ::CreateWindowExW(dwExStyle, GetWndClassName(), pstrName, dwStyle, x, y, cx, cy, hwndParent,
                               hMenu, CPaintManagerUI::GetInstance(), this);
    return m_hWnd;
}

void CWindowWnd::ShowWindow(bool bShow, bool bTakeFocus) {
    if (!::IsWindow(m_hWnd)) return;
    ::ShowWindow(m_hWnd, bShow ? (bTakeFocus ? SW_SHOWNORMAL : SW_SHOWNOACTIVATE) : SW_HIDE);
}

UINT CWindowWnd::ShowModal() {
    if (!::IsWindow(m_hWnd)) return 0;
    UINT result = 0;
    // From here __WndProc can write the close code into this local.
    m_pModalResult = &result;
    const HWND self = m_hWnd;
    HWND owner = ::GetWindow(self, GW_OWNER);
    ::ShowWindow(self, SW_SHOWNORMAL);
    if (owner) ::EnableWindow(owner, FALSE);
    MSG msg = {};
    bool quit = false;
    CMessageWait wait;
    // The object may be deleted when its window goes; only locals are used from here on.
    while (::IsWindow(self)) {
        if (!wait.Next(msg)) {
            quit = true;
            break;
        }
        // The owner is enabled before the close is dispatched, because Windows would activate some
        // other window if the owner were still disabled when this one goes.
        if (msg.message == WM_CLOSE && msg.hwnd == self && owner) {
            ::EnableWindow(owner, TRUE);
            ::SetFocus(owner);
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    // Left on WM_QUIT, the window (and so its object) lives on: it must not keep the address of the
    // local result, or a later WM_CLOSE would write into a stack frame that is gone.
    if (::IsWindow(self)) {
        // The object is fetched from the window again rather than through this, and its pointer is
        // cleared only if it still belongs to this call.
        auto* object = reinterpret_cast<CWindowWnd*>(::GetWindowLongPtrW(self, GWLP_USERDATA));
        if (object && object->m_pModalResult == &result) object->m_pModalResult = nullptr;
    }
    // Also covers a window that went without a posted WM_CLOSE, and a loop ended by WM_QUIT.
    if (owner) {
        ::EnableWindow(owner, TRUE);
        ::SetFocus(owner);
    }
    // This loop has consumed the WM_QUIT, so it is posted again with its exit code for the loop
    // outside.
    if (quit) ::PostQuitMessage(static_cast<int>(msg.wParam));
    return result;
}

void CWindowWnd::Close(UINT nRet) {
    // Posted, not sent, so a handler that calls Close finishes before the window goes.
    if (!::IsWindow(m_hWnd)) return;
    ::PostMessageW(m_hWnd, WM_CLOSE, static_cast<WPARAM>(nRet), 0);
}

void CWindowWnd::CenterWindow() {
    if (!::IsWindow(m_hWnd)) return;
    RECT rcWindow = {};
    ::GetWindowRect(m_hWnd, &rcWindow);
    MONITORINFO mi = {sizeof(mi)};
    ::GetMonitorInfoW(::MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONEAREST), &mi);
    RECT rcCenter = mi.rcWork;
    HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    // A hidden or minimised owner is no useful place to centre on, so the work area stays the
    // target.
    if (owner && ::IsWindowVisible(owner) && !::IsIconic(owner)) ::GetWindowRect(owner, &rcCenter);
    const int w = rcWindow.right - rcWindow.left;
    const int h = rcWindow.bottom - rcWindow.top;
    int x = (rcCenter.left + rcCenter.right - w) / 2;
    int y = (rcCenter.top + rcCenter.bottom - h) / 2;
    // Keep the window on its monitor's work area where it fits.
    if (x < mi.rcWork.left) x = mi.rcWork.left;
    if (y < mi.rcWork.top) y = mi.rcWork.top;
    // A window too large for the work area keeps its left or top edge in view instead. With the
    // area ending at 1920, a 600 wide window centred on an owner from 1700 to 1900 starts at 1500,
    // would end at 2100, and moves to 1320.
    if (x + w > mi.rcWork.right && w <= mi.rcWork.right - mi.rcWork.left) x = mi.rcWork.right - w;
    if (y + h > mi.rcWork.bottom && h <= mi.rcWork.bottom - mi.rcWork.top) y = mi.rcWork.bottom - h;
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWindowWnd::SetIcon(UINT nRes) {
    HINSTANCE inst = CPaintManagerUI::GetInstance();
    HICON big = static_cast<HICON>(::LoadImageW(inst, MAKEINTRESOURCEW(nRes), IMAGE_ICON,
                                                ::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON),
                                                LR_DEFAULTCOLOR));
    // Each size is loaded on its own, and a failed load leaves that icon of the window as it was.
    if (big) ::SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    HICON small = static_cast<HICON>(::LoadImageW(inst, MAKEINTRESOURCEW(nRes), IMAGE_ICON,
                                                  ::GetSystemMetrics(SM_CXSMICON),
                                                  ::GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    if (small) ::SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

void CWindowWnd::ResizeClient(int cx, int cy) {
    RECT rc = {};
    if (!::GetClientRect(m_hWnd, &rc)) return;
    // The client rectangle starts at 0, 0, so right and bottom are its width and height; -1 keeps
    // the current one.
    if (cx != -1) rc.right = cx;
    if (cy != -1) rc.bottom = cy;
    const DWORD style = static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_EXSTYLE));
    // Grows the client size by the frame and menu that the window's current styles call for.
    if (!::AdjustWindowRectEx(&rc, style, ::GetMenu(m_hWnd) != nullptr, exStyle)) return;
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top,
                   SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
}

LRESULT CWindowWnd::SendMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    return ::SendMessageW(m_hWnd, uMsg, wParam, lParam);
}

LRESULT CWindowWnd::PostMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    return ::PostMessageW(m_hWnd, uMsg, wParam, lParam);
}

LRESULT CWindowWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    return ::DefWindowProcW(m_hWnd, uMsg, wParam, lParam);
}

LRESULT CALLBACK CWindowWnd::__WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    CWindowWnd* self = nullptr;
    if (uMsg == WM_NCCREATE) {
        auto* create = reinterpret_cast<LPCREATESTRUCTW>(lParam);
        self = static_cast<CWindowWnd*>(create->lpCreateParams);
        self->m_hWnd = hWnd;
        ::SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    } else {
        self = reinterpret_cast<CWindowWnd*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    }
    // Some messages arrive before WM_NCCREATE, when no object is stored yet.
    if (!self) return ::DefWindowProcW(hWnd, uMsg, wParam, lParam);
    // Recorded before the handler runs, since handling WM_CLOSE may destroy the window and the
    // object with it.
    if (uMsg == WM_CLOSE && self->m_pModalResult) *self->m_pModalResult = static_cast<UINT>(wParam);
    if (uMsg == WM_NCDESTROY) {
        // The handler runs while m_hWnd is still set, as DefWindowProcW needs it. The result is
        // kept in a local because OnFinalMessage may delete the object.
        LRESULT result = self->HandleMessage(uMsg, wParam, lParam);
        ::SetWindowLongPtrW(hWnd, GWLP_USERDATA, 0);
        self->m_hWnd = nullptr;
        self->m_pModalResult = nullptr;
        self->OnFinalMessage(hWnd);
        return result;
    }
    return self->HandleMessage(uMsg, wParam, lParam);
}

}  // namespace DuiLib
