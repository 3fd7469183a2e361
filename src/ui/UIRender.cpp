#include "ui/UIRender.h"

#include <objidl.h>
#include <gdiplus.h>

#include <algorithm>
#include <string>

#include "base/ScopedHandle.h"
#include "ui/UIManager.h"
#include "ui/UIRenderImage.h"

namespace DuiLib {

namespace {

Gdiplus::Color ToGdiplus(DWORD argb) {
    return Gdiplus::Color(static_cast<BYTE>(argb >> 24), static_cast<BYTE>(argb >> 16),
                          static_cast<BYTE>(argb >> 8), static_cast<BYTE>(argb));
}

COLORREF ToColorRef(DWORD argb) { return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF); }

void AddRoundRect(Gdiplus::GraphicsPath& path, const RECT& rc, int width, int height) {
    const int w = std::max(1, std::min(width, static_cast<int>(rc.right - rc.left)));
    const int h = std::max(1, std::min(height, static_cast<int>(rc.bottom - rc.top)));
    const int right = rc.right - 1;
    const int bottom = rc.bottom - 1;
    path.AddArc(static_cast<INT>(rc.left), rc.top, w, h, 180.0f, 90.0f);
    path.AddArc(right - w, static_cast<INT>(rc.top), w, h, 270.0f, 90.0f);
    path.AddArc(right - w, bottom - h, w, h, 0.0f, 90.0f);
    path.AddArc(static_cast<INT>(rc.left), bottom - h, w, h, 90.0f, 90.0f);
    path.CloseFigure();
}

RECT ClampRect(RECT rc, const RECT& bounds) {
    rc.left = std::max(rc.left, bounds.left);
    rc.top = std::max(rc.top, bounds.top);
    rc.right = std::min(rc.right, bounds.right);
    rc.bottom = std::min(rc.bottom, bounds.bottom);
    return rc;
}

// One part of a nine-part stretch: a source rectangle of the image onto a destination rectangle.
// Some GDI+ builds leave out the first column or row of a stretched image, which shows as a seam between
// parts; the part is drawn one pixel larger on every side (its source widened to match) under a clip to
// the part, so it fills the part exactly.
void DrawPart(Gdiplus::Graphics& g, Gdiplus::Bitmap* bmp, const RECT& dst, const RECT& src,
              Gdiplus::ImageAttributes* attrs) {
    if (dst.right <= dst.left || dst.bottom <= dst.top || src.right <= src.left || src.bottom <= src.top)
        return;
    const INT w = dst.right - dst.left;
    const INT h = dst.bottom - dst.top;
    const Gdiplus::REAL sx = static_cast<Gdiplus::REAL>(src.right - src.left) / w;
    const Gdiplus::REAL sy = static_cast<Gdiplus::REAL>(src.bottom - src.top) / h;
    Gdiplus::Region outer;
    g.GetClip(&outer);
    g.SetClip(Gdiplus::Rect(dst.left, dst.top, w, h), Gdiplus::CombineModeIntersect);
    const Gdiplus::RectF to(dst.left - 1.0f, dst.top - 1.0f, w + 2.0f, h + 2.0f);
    g.DrawImage(bmp, to, src.left - sx, src.top - sy, src.right - src.left + 2 * sx,
                src.bottom - src.top + 2 * sy, Gdiplus::UnitPixel, attrs);
    g.SetClip(&outer);
}

}  // namespace

void CRenderEngine::DrawColor(HDC hDC, const RECT& rc, DWORD color) {
    const BYTE alpha = static_cast<BYTE>(color >> 24);
    if (alpha == 0 || rc.right <= rc.left || rc.bottom <= rc.top) return;
    if (alpha == 255) {
        ::SetBkColor(hDC, ToColorRef(color));
        ::ExtTextOutW(hDC, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
        return;
    }
    Gdiplus::Graphics g(hDC);
    Gdiplus::SolidBrush brush(ToGdiplus(color));
    g.FillRectangle(&brush, static_cast<INT>(rc.left), rc.top, rc.right - rc.left, rc.bottom - rc.top);
}

void CRenderEngine::DrawRoundColor(HDC hDC, const RECT& rc, int width, int height, DWORD color) {
    if ((color >> 24) == 0 || rc.right <= rc.left || rc.bottom <= rc.top) return;
    Gdiplus::Graphics g(hDC);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    Gdiplus::GraphicsPath path;
    AddRoundRect(path, rc, width, height);
    Gdiplus::SolidBrush brush(ToGdiplus(color));
    g.FillPath(&brush, &path);
}

void CRenderEngine::DrawLine(HDC hDC, const RECT& rc, int nSize, DWORD dwPenColor) {
    if ((dwPenColor >> 24) == 0 || nSize <= 0) return;
    Gdiplus::Graphics g(hDC);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    Gdiplus::Pen pen(ToGdiplus(dwPenColor), static_cast<Gdiplus::REAL>(nSize));
    g.DrawLine(&pen, static_cast<INT>(rc.left), rc.top, rc.right, rc.bottom);
}

void CRenderEngine::DrawRect(HDC hDC, const RECT& rc, int nSize, DWORD dwPenColor) {
    if ((dwPenColor >> 24) == 0 || nSize <= 0) return;
    // Drawn as four fills inside the rectangle so that the border never leaves the control.
    const LONG s = nSize;
    DrawColor(hDC, RECT{rc.left, rc.top, rc.right, std::min(rc.bottom, rc.top + s)}, dwPenColor);
    DrawColor(hDC, RECT{rc.left, std::max(rc.top, rc.bottom - s), rc.right, rc.bottom}, dwPenColor);
    DrawColor(hDC, RECT{rc.left, rc.top + s, std::min(rc.right, rc.left + s), rc.bottom - s}, dwPenColor);
    DrawColor(hDC, RECT{std::max(rc.left, rc.right - s), rc.top + s, rc.right, rc.bottom - s}, dwPenColor);
}

void CRenderEngine::DrawRoundRect(HDC hDC, const RECT& rc, int nSize, int width, int height,
                                  DWORD dwPenColor) {
    if ((dwPenColor >> 24) == 0 || nSize <= 0) return;
    Gdiplus::Graphics g(hDC);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    Gdiplus::GraphicsPath path;
    RECT inner = rc;
    ::InflateRect(&inner, -(nSize / 2), -(nSize / 2));
    AddRoundRect(path, inner, width, height);
    Gdiplus::Pen pen(ToGdiplus(dwPenColor), static_cast<Gdiplus::REAL>(nSize));
    g.DrawPath(&pen, &path);
}

void CRenderEngine::DrawText(HDC hDC, CPaintManagerUI* pManager, RECT& rc, LPCTSTR pstrText,
                             DWORD dwTextColor, int iFont, UINT uStyle) {
    if (!pstrText || !*pstrText) {
        if (uStyle & DT_CALCRECT) rc.right = rc.left;
        return;
    }
    HFONT font = pManager ? pManager->GetFont(iFont) : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    CScopedSelectObject selectFont(hDC, font);
    ::SetBkMode(hDC, TRANSPARENT);
    ::SetTextColor(hDC, ToColorRef(dwTextColor));
    ::DrawTextW(hDC, pstrText, -1, &rc, uStyle | DT_NOPREFIX);
}

std::wstring ComposeImageString(LPCTSTR pStrImage, LPCTSTR pStrModify) {
    std::wstring full = pStrImage;
    if (pStrModify && *pStrModify) {
        // Later attributes win, so the modification goes after the string's own.
        if (ParseImageString(pStrImage).sImageName == full) full = L"file='" + full + L"'";
        full += L" ";
        full += pStrModify;
    }
    return full;
}

bool CRenderEngine::DrawImageString(HDC hDC, CPaintManagerUI* pManager, const RECT& rcItem,
                                    const RECT& rcPaint, LPCTSTR pStrImage, LPCTSTR pStrModify) {
    if (!pStrImage || !*pStrImage) return false;
    return DrawImage(hDC, pManager, rcItem, rcPaint,
                     ParseImageString(ComposeImageString(pStrImage, pStrModify).c_str()));
}

bool CRenderEngine::DrawImage(HDC hDC, CPaintManagerUI* pManager, const RECT& rcItem, const RECT& rcPaint,
                              const TDrawInfo& info) {
    if (info.uFade == 255) return DrawImageWithMatrix(hDC, pManager, rcItem, rcPaint, info, nullptr);
    Gdiplus::ColorMatrix m = {{{1, 0, 0, 0, 0},
                               {0, 1, 0, 0, 0},
                               {0, 0, 1, 0, 0},
                               {0, 0, 0, info.uFade / 255.0f, 0},
                               {0, 0, 0, 0, 1}}};
    return DrawImageWithMatrix(hDC, pManager, rcItem, rcPaint, info, &m);
}

bool DrawImageWithMatrix(HDC hDC, CPaintManagerUI* pManager, const RECT& rcItem, const RECT& rcPaint,
                         const TDrawInfo& info, const Gdiplus::ColorMatrix* matrix) {
    if (!pManager || info.sImageName.empty()) return false;
    const TImageInfo* image = pManager->GetImageEx(info.sImageName.c_str());
    if (!image || !image->pBitmap) return false;

    const RECT whole = {0, 0, image->nX, image->nY};
    RECT src = info.bHasSource ? ClampRect(info.rcSource, whole) : whole;
    RECT dst = rcItem;
    if (info.bHasDest) {
        RECT d = pManager->GetDPIObj()->Scale(info.rcDest);
        ::OffsetRect(&d, rcItem.left, rcItem.top);
        dst = ClampRect(d, rcItem);
    }
    RECT clip;
    if (!::IntersectRect(&clip, &dst, &rcPaint)) return true;

    Gdiplus::Graphics g(hDC);
    g.SetClip(Gdiplus::Rect(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top));
    g.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    g.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBilinear);
    Gdiplus::ImageAttributes attrs;
    attrs.SetWrapMode(Gdiplus::WrapModeTileFlipXY);  // keeps stretched edges from fading out
    if (matrix) attrs.SetColorMatrix(matrix);

    const RECT& c = info.rcCorner;
    Gdiplus::Bitmap* bmp = image->pBitmap.get();
    if (c.left == 0 && c.top == 0 && c.right == 0 && c.bottom == 0) {
        DrawPart(g, bmp, dst, src, &attrs);
        return true;
    }
    const RECT dc = pManager->GetDPIObj()->Scale(c);
    const LONG sx[4] = {src.left, src.left + c.left, src.right - c.right, src.right};
    const LONG sy[4] = {src.top, src.top + c.top, src.bottom - c.bottom, src.bottom};
    const LONG dx[4] = {dst.left, dst.left + dc.left, dst.right - dc.right, dst.right};
    const LONG dy[4] = {dst.top, dst.top + dc.top, dst.bottom - dc.bottom, dst.bottom};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            DrawPart(g, bmp, RECT{dx[col], dy[row], dx[col + 1], dy[row + 1]},
                     RECT{sx[col], sy[row], sx[col + 1], sy[row + 1]}, &attrs);
        }
    }
    return true;
}

}  // namespace DuiLib
