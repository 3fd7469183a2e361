#include "ui/UIRender.h"

#include <objidl.h>
#include <gdiplus.h>

#include <algorithm>
#include <cmath>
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
    const Gdiplus::REAL sx = static_cast<Gdiplus::REAL>(src.right - src.left) / (dst.right - dst.left);
    const Gdiplus::REAL sy = static_cast<Gdiplus::REAL>(src.bottom - src.top) / (dst.bottom - dst.top);
    // Only the part the clip lets through is resampled, on the same map from source to destination: a
    // repaint of a few lights must not cost a whole background.
    Gdiplus::Rect bounds;
    g.GetClipBounds(&bounds);
    RECT part = dst;
    const RECT clip = {bounds.X, bounds.Y, bounds.X + bounds.Width, bounds.Y + bounds.Height};
    if (!::IntersectRect(&part, &dst, &clip)) return;
    const INT w = part.right - part.left;
    const INT h = part.bottom - part.top;
    // One pixel past the part's edges keeps stretched image edges from fading; inside the image a few
    // more give the filter the neighbours a whole draw would have given it.
    const auto margin = [](LONG at, LONG edge) { return at == edge ? 1.0f : 4.0f; };
    const Gdiplus::REAL ml = margin(part.left, dst.left), mt = margin(part.top, dst.top);
    const Gdiplus::REAL mr = margin(part.right, dst.right), mb = margin(part.bottom, dst.bottom);
    const Gdiplus::REAL left = src.left + (part.left - dst.left - ml) * sx;
    const Gdiplus::REAL top = src.top + (part.top - dst.top - mt) * sy;
    Gdiplus::Region outer;
    g.GetClip(&outer);
    g.SetClip(Gdiplus::Rect(part.left, part.top, w, h), Gdiplus::CombineModeIntersect);
    const Gdiplus::RectF to(part.left - ml, part.top - mt, w + ml + mr, h + mt + mb);
    g.DrawImage(bmp, to, left, top, (w + ml + mr) * sx, (h + mt + mb) * sy, Gdiplus::UnitPixel, attrs);
    g.SetClip(&outer);
}

// One part drawn as repeated tiles of tileW x tileH pixels (0: stretched that way); the last tile of a
// row or column shows the matching share of the source.
void DrawTiledPart(Gdiplus::Graphics& g, Gdiplus::Bitmap* bmp, const RECT& dst, const RECT& src, int tileW,
                   int tileH, Gdiplus::ImageAttributes* attrs) {
    const LONG dw = dst.right - dst.left;
    const LONG dh = dst.bottom - dst.top;
    if (dw <= 0 || dh <= 0) return;
    if (tileW <= 0 || tileW > dw) tileW = tileW <= 0 ? dw : tileW;
    if (tileH <= 0 || tileH > dh) tileH = tileH <= 0 ? dh : tileH;
    // A tile of a pixel or two over a large area would cost thousands of draws: stretch it instead.
    if (static_cast<long long>((dw + tileW - 1) / tileW) * ((dh + tileH - 1) / tileH) > 4096) {
        DrawPart(g, bmp, dst, src, attrs);
        return;
    }
    const LONG sw = src.right - src.left;
    const LONG sh = src.bottom - src.top;
    for (LONG y = dst.top; y < dst.bottom; y += tileH) {
        const LONG h = std::min<LONG>(tileH, dst.bottom - y);
        for (LONG x = dst.left; x < dst.right; x += tileW) {
            const LONG w = std::min<LONG>(tileW, dst.right - x);
            const RECT part = {src.left, src.top, src.left + std::max<LONG>(1, MulDiv(sw, w, tileW)),
                               src.top + std::max<LONG>(1, MulDiv(sh, h, tileH))};
            DrawPart(g, bmp, RECT{x, y, x + w, y + h}, part, attrs);
        }
    }
}

const TImageInfo* ImageOf(CPaintManagerUI* pManager, const TDrawInfo& info) {
    if (!info.sResType.empty()) return GetResourceImage(info.sImageName, info.sResType);
    return pManager->GetImageEx(info.sImageName.c_str());
}

}  // namespace

// Rows act on (r, g, b, a, 1); the product applies a first, then b.
Gdiplus::ColorMatrix Multiply(const Gdiplus::ColorMatrix& a, const Gdiplus::ColorMatrix& b) {
    Gdiplus::ColorMatrix m = {};
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            for (int k = 0; k < 5; ++k) m.m[i][j] += a.m[i][k] * b.m[k][j];
        }
    }
    return m;
}

// Hue turned about the grey axis, saturation mixed with the pixel's luminance, lightness scaled towards
// black (below 100) or white (above). The weights are the usual luminance weights of sRGB.
Gdiplus::ColorMatrix HslMatrix(const TDrawInfo& info) {
    const float w[3] = {0.213f, 0.715f, 0.072f};
    const float rad = static_cast<float>(info.nHue) * 3.14159265f / 180.0f;
    const float c = cosf(rad), s = sinf(rad);
    // out[j] = sum over i of in[i] * m[i][j]: row i is what input channel i gives each output.
    const float sinPart[3][3] = {
        {-w[0], 0.143f, -(1 - w[0])}, {-w[1], 0.140f, w[1]}, {1 - w[2], -0.283f, w[2]}};
    Gdiplus::ColorMatrix h = {};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) h.m[i][j] = w[i] + c * ((i == j ? 1 : 0) - w[i]) + s * sinPart[i][j];
    }
    h.m[3][3] = 1;
    h.m[4][4] = 1;
    const float sat = static_cast<float>(info.nSaturation) / 100.0f;
    Gdiplus::ColorMatrix sm = {};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) sm.m[i][j] = (1 - sat) * w[i] + (i == j ? sat : 0);
    }
    sm.m[3][3] = 1;
    sm.m[4][4] = 1;
    Gdiplus::ColorMatrix lm = {};
    const float l = static_cast<float>(info.nLightness - 100) / 100.0f;
    for (int i = 0; i < 3; ++i) {
        lm.m[i][i] = l < 0 ? 1 + l : 1 - l;
        lm.m[4][i] = l > 0 ? l : 0;
    }
    lm.m[3][3] = 1;
    lm.m[4][4] = 1;
    return Multiply(Multiply(h, sm), lm);
}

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
    const TImageInfo* image = ImageOf(pManager, info);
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
    if (DrawImageCached(hDC, pManager, *image, info, src, dst, clip, matrix)) return true;

    Gdiplus::Graphics g(hDC);
    g.SetClip(Gdiplus::Rect(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top));
    if (!info.HasHsl()) {
        RenderImageParts(g, *image, info, src, dst, pManager->GetDPIObj(), matrix);
        return true;
    }
    const Gdiplus::ColorMatrix hsl = HslMatrix(info);
    const Gdiplus::ColorMatrix combined = matrix ? Multiply(hsl, *matrix) : hsl;
    RenderImageParts(g, *image, info, src, dst, pManager->GetDPIObj(), &combined);
    return true;
}

void RenderImageParts(Gdiplus::Graphics& g, const TImageInfo& image, const TDrawInfo& info, const RECT& src,
                      const RECT& dst, const CDPI* dpi, const Gdiplus::ColorMatrix* matrix) {
    g.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    g.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBilinear);
    Gdiplus::ImageAttributes attrs;
    attrs.SetWrapMode(Gdiplus::WrapModeTileFlipXY);  // keeps stretched edges from fading out
    if (matrix) attrs.SetColorMatrix(matrix);
    if (info.bHasMask) {
        const Gdiplus::Color key(0xFF, static_cast<BYTE>(info.dwMask >> 16),
                                 static_cast<BYTE>(info.dwMask >> 8), static_cast<BYTE>(info.dwMask));
        attrs.SetColorKey(key, key);
    }

    // A tile is its source part at the control's scale.
    auto tiles = [&](const RECT& s, bool x, bool y, const RECT& d) {
        DrawTiledPart(g, image.pBitmap.get(), d, s, x ? dpi->Scale(static_cast<int>(s.right - s.left)) : 0,
                      y ? dpi->Scale(static_cast<int>(s.bottom - s.top)) : 0, &attrs);
    };
    const RECT& c = info.rcCorner;
    if (c.left == 0 && c.top == 0 && c.right == 0 && c.bottom == 0) {
        tiles(src, info.bTiledX, info.bTiledY, dst);
        return;
    }
    const RECT dc = dpi->Scale(c);
    const LONG sx[4] = {src.left, src.left + c.left, src.right - c.right, src.right};
    const LONG sy[4] = {src.top, src.top + c.top, src.bottom - c.bottom, src.bottom};
    const LONG dx[4] = {dst.left, dst.left + dc.left, dst.right - dc.right, dst.right};
    const LONG dy[4] = {dst.top, dst.top + dc.top, dst.bottom - dc.bottom, dst.bottom};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (info.bHole && row == 1 && col == 1) continue;
            // Only the middle parts repeat: the corners keep their size and the edges run one way.
            tiles(RECT{sx[col], sy[row], sx[col + 1], sy[row + 1]}, info.bTiledX && col == 1,
                  info.bTiledY && row == 1, RECT{dx[col], dy[row], dx[col + 1], dy[row + 1]});
        }
    }
}

}  // namespace DuiLib
