// Images drawn from the paint manager's image cache. A tint or fade that only scales channels is applied
// to the kept drawing on the way out (it commutes with resampling in premultiplied colour), so a light
// whose colour changes every frame still reuses one drawing.
#include <objidl.h>
#include <gdiplus.h>

#include <algorithm>
#include <cmath>

#include "ui/UIImageCache.h"
#include "ui/UIManager.h"
#include "ui/UIRenderImage.h"

namespace DuiLib {

namespace {

// Channel factors (r, g, b, a), each 0..1, when the matrix does nothing but scale channels.
bool ScaleOf(const Gdiplus::ColorMatrix& m, float scale[4]) {
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            if (i != j && m.m[i][j] != 0.0f) return false;
        }
    }
    if (m.m[4][4] != 1.0f) return false;
    for (int i = 0; i < 4; ++i) {
        if (!(m.m[i][i] >= 0.0f && m.m[i][i] <= 1.0f)) return false;
        scale[i] = m.m[i][i];
    }
    return true;
}

constexpr unsigned kMask = 1, kHole = 2, kTiledX = 4, kTiledY = 8;

TImageCacheKey KeyOf(CPaintManagerUI* pManager, const TImageInfo& image, const TDrawInfo& info,
                     const RECT& src, const RECT& dst, const Gdiplus::ColorMatrix* pre) {
    TImageCacheKey key;
    key.uImage = image.uSerial;
    key.rcSource = src;
    key.szDest = SIZE{dst.right - dst.left, dst.bottom - dst.top};
    key.rcCorner = info.rcCorner;
    key.nDPI = pManager->GetDPIObj()->GetDPI();
    key.dwMask = info.bHasMask ? info.dwMask : 0;
    key.uFlags = (info.bHasMask ? kMask : 0) | (info.bHole ? kHole : 0) | (info.bTiledX ? kTiledX : 0) |
                 (info.bTiledY ? kTiledY : 0);
    key.bMatrix = pre != nullptr;
    if (pre) std::copy(&pre->m[0][0], &pre->m[0][0] + 25, &key.matrix[0][0]);
    return key;
}

// True when every pixel of rc is at full alpha; else the first one that is not, row by row, in `seen`.
bool IsOpaqueIn(const CImageBitmap& bitmap, const RECT& rc, POINT& seen) {
    for (LONG y = rc.top; y < rc.bottom; ++y) {
        const DWORD* row = bitmap.GetBits() + static_cast<size_t>(y) * bitmap.GetWidth();
        for (LONG x = rc.left; x < rc.right; ++x) {
            if ((row[x] >> 24) == 0xFF) continue;
            seen = POINT{x, y};
            return false;
        }
    }
    return true;
}

// The opaque run of pixels through the middle of a row (horizontal) or a column, as [from, to).
void OpaqueRunThroughMiddle(const CImageBitmap& bitmap, bool horizontal, LONG& from, LONG& to) {
    const int w = bitmap.GetWidth();
    const int h = bitmap.GetHeight();
    const int length = horizontal ? w : h;
    auto opaque = [&](int i) {
        const int x = horizontal ? i : w / 2;
        const int y = horizontal ? h / 2 : i;
        return (bitmap.GetBits()[static_cast<size_t>(y) * w + x] >> 24) == 0xFF;
    };
    int first = length / 2;
    int last = length / 2;
    if (!opaque(first)) {
        from = to = 0;
        return;
    }
    while (first > 0 && opaque(first - 1)) --first;
    while (last + 1 < length && opaque(last + 1)) ++last;
    from = first;
    to = last + 1;
}

// A large opaque rectangle around the middle: the pictures of a page are opaque but for their rounded
// edges and shadows. The middle row's and column's opaque runs, shrunk on every side until the see-through
// pixel found lies outside, a bounded number of times (an image with see-through spots all over is blended
// whole, as it would be without this).
RECT OpaqueRectOf(const CImageBitmap& bitmap) {
    constexpr int kMostShrinks = 64;
    RECT rc = {0, 0, 0, 0};
    if (bitmap.GetWidth() <= 0 || bitmap.GetHeight() <= 0) return rc;
    OpaqueRunThroughMiddle(bitmap, true, rc.left, rc.right);
    OpaqueRunThroughMiddle(bitmap, false, rc.top, rc.bottom);
    POINT seen = {};
    for (int shrink = 0; rc.left < rc.right && rc.top < rc.bottom; ++shrink) {
        if (IsOpaqueIn(bitmap, rc, seen)) return rc;
        if (shrink == kMostShrinks) break;
        const LONG by = std::min(std::min(seen.x - rc.left + 1, rc.right - seen.x),
                                 std::min(seen.y - rc.top + 1, rc.bottom - seen.y));
        ::InflateRect(&rc, -by, -by);
    }
    return RECT{0, 0, 0, 0};
}

void Fill(CImageBitmap& bitmap, CPaintManagerUI* pManager, const TImageInfo& image, const TDrawInfo& info,
          const RECT& src, const Gdiplus::ColorMatrix* pre) {
    {
        Gdiplus::Graphics g(bitmap.GetDC());
        g.SetClip(Gdiplus::Rect(0, 0, bitmap.GetWidth(), bitmap.GetHeight()));
        const RECT local = {0, 0, bitmap.GetWidth(), bitmap.GetHeight()};
        RenderImageParts(g, image, info, src, local, pManager->GetDPIObj(), pre);
    }
    ::GdiFlush();  // the bits are read directly when tinted
    bitmap.SetOpaqueRect(OpaqueRectOf(bitmap));
}

// 16.16 fixed point factor.
unsigned Fixed(float f) { return static_cast<unsigned>(std::lround(f * 65536.0f)); }

// The part of bitmap at (x, y) of w x h, every premultiplied channel scaled, into scratch at (0, 0).
void ScaleInto(const CImageBitmap& bitmap, int x, int y, int w, int h, const float scale[4],
               CImageBitmap& scratch) {
    const unsigned k[4] = {Fixed(scale[0] * scale[3]), Fixed(scale[1] * scale[3]), Fixed(scale[2] * scale[3]),
                           Fixed(scale[3])};
    for (int row = 0; row < h; ++row) {
        const DWORD* in = bitmap.GetBits() + static_cast<size_t>(y + row) * bitmap.GetWidth() + x;
        DWORD* out = scratch.GetBits() + static_cast<size_t>(row) * scratch.GetWidth();
        for (int col = 0; col < w; ++col) {
            const DWORD p = in[col];
            const DWORD r = (((p >> 16) & 0xFF) * k[0] + 0x8000) >> 16;
            const DWORD gr = (((p >> 8) & 0xFF) * k[1] + 0x8000) >> 16;
            const DWORD b = ((p & 0xFF) * k[2] + 0x8000) >> 16;
            const DWORD a = ((p >> 24) * k[3] + 0x8000) >> 16;
            out[col] = a << 24 | r << 16 | gr << 8 | b;
        }
    }
}

bool Blend(HDC hDC, const RECT& clip, HDC from, int x, int y, BYTE alpha) {
    const BLENDFUNCTION blend = {AC_SRC_OVER, 0, alpha, AC_SRC_ALPHA};
    const int w = clip.right - clip.left;
    const int h = clip.bottom - clip.top;
    return ::GdiAlphaBlend(hDC, clip.left, clip.top, w, h, from, x, y, w, h, blend) != FALSE;
}

bool Copy(HDC hDC, const RECT& part, HDC from, int x, int y) {
    return ::BitBlt(hDC, part.left, part.top, part.right - part.left, part.bottom - part.top, from, x, y,
                    SRCCOPY) != FALSE;
}

// At full strength the opaque part of the drawing is copied and only the rest blended, in pieces that do not
// overlap: under Wine a blend costs every pixel its arithmetic, a copy does not.
bool CopyOrBlend(HDC hDC, const CImageBitmap& bitmap, const RECT& dst, const RECT& clip) {
    RECT opaque = bitmap.GetOpaqueRect();
    ::OffsetRect(&opaque, dst.left, dst.top);
    RECT copied;
    if (!::IntersectRect(&copied, &opaque, &clip))
        return Blend(hDC, clip, bitmap.GetDC(), clip.left - dst.left, clip.top - dst.top, 255);
    bool ok = Copy(hDC, copied, bitmap.GetDC(), copied.left - dst.left, copied.top - dst.top);
    const RECT rest[] = {{clip.left, clip.top, clip.right, copied.top},
                         {clip.left, copied.bottom, clip.right, clip.bottom},
                         {clip.left, copied.top, copied.left, copied.bottom},
                         {copied.right, copied.top, clip.right, copied.bottom}};
    for (const RECT& piece : rest) {
        if (piece.right <= piece.left || piece.bottom <= piece.top) continue;
        ok = Blend(hDC, piece, bitmap.GetDC(), piece.left - dst.left, piece.top - dst.top, 255) && ok;
    }
    return ok;
}

bool Blit(HDC hDC, CImageCache& cache, const CImageBitmap& bitmap, const RECT& dst, const RECT& clip,
          const float* scale) {
    const int x = clip.left - dst.left;
    const int y = clip.top - dst.top;
    if (!scale || (scale[0] == 1.0f && scale[1] == 1.0f && scale[2] == 1.0f)) {
        const BYTE alpha = static_cast<BYTE>(std::lround((scale ? scale[3] : 1.0f) * 255.0f));
        if (alpha == 255) return CopyOrBlend(hDC, bitmap, dst, clip);
        return Blend(hDC, clip, bitmap.GetDC(), x, y, alpha);
    }
    const int w = clip.right - clip.left;
    const int h = clip.bottom - clip.top;
    CImageBitmap* scratch = cache.Scratch(w, h);
    if (!scratch) return false;
    ScaleInto(bitmap, x, y, w, h, scale, *scratch);
    return Blend(hDC, clip, scratch->GetDC(), 0, 0, 255);
}

}  // namespace

bool DrawImageCached(HDC hDC, CPaintManagerUI* pManager, const TImageInfo& image, const TDrawInfo& info,
                     const RECT& src, const RECT& dst, const RECT& clip, const Gdiplus::ColorMatrix* matrix) {
    CImageCache* cache = pManager->GetImageCache();
    if (!cache->IsEnabled()) return false;
    float scale[4] = {1, 1, 1, 1};
    const bool after = matrix && ScaleOf(*matrix, scale);
    Gdiplus::ColorMatrix pre = {};
    const Gdiplus::ColorMatrix* before = nullptr;
    if (info.HasHsl()) {
        pre = (matrix && !after) ? Multiply(HslMatrix(info), *matrix) : HslMatrix(info);
        before = &pre;
    } else if (matrix && !after) {
        before = matrix;
    }
    const TImageCacheKey key = KeyOf(pManager, image, info, src, dst, before);
    CImageBitmap* bitmap = cache->Find(key);
    if (!bitmap) {
        bitmap = cache->Add(key, dst.right - dst.left, dst.bottom - dst.top);
        if (!bitmap) return false;
        Fill(*bitmap, pManager, image, info, src, before);
    }
    return Blit(hDC, *cache, *bitmap, dst, clip, after ? scale : nullptr);
}

}  // namespace DuiLib
