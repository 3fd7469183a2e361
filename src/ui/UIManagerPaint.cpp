// Painting: the tree into a back buffer, then a copy to the window. Only the pixels of the update region
// are drawn, so a few lit spots far apart cost their own pixels, not the whole area between them.
#include "ui/UIControl.h"
#include "ui/UIManager.h"

namespace DuiLib {

void CPaintManagerUI::Paint(HDC hDC, const RECT& rcPaint) {
    if (!m_pRoot) {
        ::FillRect(hDC, &rcPaint, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        return;
    }
    m_pRoot->DoPaint(hDC, rcPaint);
}

void CPaintManagerUI::EnsureOffscreen(HDC hdc, SIZE client) {
    if (m_hDcOffscreen && m_szOffscreen.cx == client.cx && m_szOffscreen.cy == client.cy) return;
    if (m_hDcOffscreen) {
        ::SelectObject(m_hDcOffscreen, m_hbmpOffscreenOld);
        ::DeleteDC(m_hDcOffscreen);
    }
    if (m_hbmpOffscreen) ::DeleteObject(m_hbmpOffscreen);
    // A 32-bit DIB section, so that GDI+ can blend alpha into it.
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = client.cx;
    bmi.bmiHeader.biHeight = -client.cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_hDcOffscreen = ::CreateCompatibleDC(hdc);
    m_hbmpOffscreen = ::CreateDIBSection(hdc, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_hbmpOffscreenOld = ::SelectObject(m_hDcOffscreen, m_hbmpOffscreen);
    m_szOffscreen = client;
}

void CPaintManagerUI::PaintWindow() {
    EnsureLayout();
    // Read before BeginPaint empties it.
    HRGN update = ::CreateRectRgn(0, 0, 0, 0);
    const bool pieces = update && ::GetUpdateRgn(m_hWndPaint, update, FALSE) == COMPLEXREGION;
    PAINTSTRUCT ps = {};
    HDC hdc = ::BeginPaint(m_hWndPaint, &ps);
    SIZE client = GetClientSize();
    if (client.cx > 0 && client.cy > 0) {
        EnsureOffscreen(hdc, client);
        if (pieces) ::SelectClipRgn(m_hDcOffscreen, update);
        Paint(m_hDcOffscreen, ps.rcPaint);
        if (pieces) ::SelectClipRgn(m_hDcOffscreen, nullptr);
        // The paint DC is clipped to the update region already.
        ::BitBlt(hdc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
                 ps.rcPaint.bottom - ps.rcPaint.top, m_hDcOffscreen, ps.rcPaint.left, ps.rcPaint.top,
                 SRCCOPY);
    }
    ::EndPaint(m_hWndPaint, &ps);
    if (update) ::DeleteObject(update);
}

}  // namespace DuiLib
