/*
 * Paints progress as three layers of filled shapes: a full background disc, a pie for the value,
 * and a white disc that hides the middle. The background has to be painted before the fore colour,
 * since each layer covers the one below. The layers share one helper, which skips empty
 * rectangles, empty sweeps and fully transparent colours.
 */
#include "controls/CircleProgressUI.h"

#include <cwchar>

#include <objidl.h>
#include <gdiplus.h>

#include "ui/UIImage.h"

using namespace DuiLib;

namespace {

Gdiplus::Color ToColor(DWORD argb) {
    return Gdiplus::Color(static_cast<BYTE>(argb >> 24), static_cast<BYTE>(argb >> 16),
                          static_cast<BYTE>(argb >> 8), static_cast<BYTE>(argb));
}

void FillPie(HDC hDC, const RECT& rc, DWORD argb, float start, float sweep) {
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    if (w <= 0 || h <= 0 || sweep <= 0.0f || (argb >> 24) == 0) return;
    EnsureGdiplus();
    Gdiplus::Graphics g(hDC);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    Gdiplus::SolidBrush brush(ToColor(argb));
    // A full turn is drawn as an ellipse, so it has no start or end edge.
    if (sweep >= 360.0f) {
        g.FillEllipse(&brush, rc.left, rc.top, w, h);
    } else {
        g.FillPie(&brush, rc.left, rc.top, w, h, start, sweep);
    }
}

}  // namespace

CControlUI* CCircleProgressUI::CreateControl() { return new CCircleProgressUI(); }

LPCTSTR CCircleProgressUI::GetClass() const { return kCircleProgressClass; }

LPVOID CCircleProgressUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, kCircleProgressClass) == 0) return static_cast<CCircleProgressUI*>(this);
    return CProgressUI::GetInterface(pstrName);
}

float CCircleProgressUI::SweepAngle(int value, int minimum, int maximum) {
    if (maximum <= minimum) return 0.0f;
    // Both differences are taken in double, so extreme values cannot overflow an int. The angle is
    // then cut to whole degrees: 1 in a range of 0 to 7 is 51.4 and becomes 51.
    const double part = (static_cast<double>(value) - minimum) / (static_cast<double>(maximum) - minimum);
    const double degrees = static_cast<int>(part * 360.0);
    if (degrees < 0.0) return 0.0f;
    return degrees > 360.0 ? 360.0f : static_cast<float>(degrees);
}

void CCircleProgressUI::PaintBkColor(HDC hDC) { FillPie(hDC, m_rcItem, m_dwBackColor, 0.0f, 360.0f); }

void CCircleProgressUI::PaintForeColor(HDC hDC) {
    // An empty range returns before the white disc as well, so the background stays a full disc.
    if (m_nMax <= m_nMin) return;
    // GDI+ measures angles clockwise from the right-hand side, which puts 90 at the bottom.
    FillPie(hDC, m_rcItem, m_dwForeColor, 90.0f, SweepAngle(m_nValue, m_nMin, m_nMax));
    const RECT inner = {m_rcItem.left + kRingWidth, m_rcItem.top + kRingWidth, m_rcItem.right - kRingWidth,
                        m_rcItem.bottom - kRingWidth};
    // In a control no more than 20 pixels wide or high the inner rectangle is empty, and the
    // helper draws no white disc.
    FillPie(hDC, inner, 0xFFFFFFFF, 0.0f, 360.0f);
}

// The ring is the whole picture: a fore image would cover it.
void CCircleProgressUI::PaintForeImage(HDC) {}
