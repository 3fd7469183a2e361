// Images drawn from the paint manager's image cache: the same pixels as a direct draw, and a kept
// drawing never stands for a changed image, size, colour change or scale.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "ImageTestSupport.h"
#include "common/TempDir.h"
#include "ui/UIImageCache.h"
#include "ui/UILib.h"

using namespace DuiLib;
using imagetest::Canvas;

namespace {

constexpr int kSize = 64;

// Colour and alpha vary over the image; every third column is the mask colour.
DWORD Gradient(int x, int y) {
    if (x % 3 == 0) return 0xFFFF00FF;
    const DWORD a = 60 + 15 * static_cast<DWORD>(x);
    return a << 24 | (20u * x) << 16 | (20u * y) << 8 | 0x80;
}

DWORD Checker(int x, int y) { return ((x / 4 + y / 4) % 2) ? 0xFF303030 : 0xFFC0C0C0; }

int MaxChannelDifference(const std::vector<DWORD>& a, const std::vector<DWORD>& b) {
    int most = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        for (int shift = 0; shift < 24; shift += 8) {
            most = std::max(most, std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                                           static_cast<int>((b[i] >> shift) & 0xFF)));
        }
    }
    return most;
}

class ImageCacheDraw : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureGdiplus();
        CPaintManagerUI::SetResourcePath(dir.Path().c_str());
        pm.Init(nullptr);
        imagetest::WritePng(dir.File(L"grad.png"), 12, 12, Gradient);
    }
    void TearDown() override { CPaintManagerUI::SetResourcePath(L""); }

    struct Tint {
        DWORD colour;  // red | blue << 8 | green << 16
        int level;
        bool on;
    };
    std::vector<DWORD> Draw(const wchar_t* image, const RECT& rc, const RECT& paint, const Tint& tint) {
        Canvas canvas(kSize, kSize);
        canvas.Fill(Checker);
        CRenderEngine::DrawImageString(canvas.dc(), &pm, rc, paint, image, nullptr, tint.colour, tint.level,
                                       tint.on);
        return canvas.Pixels();
    }
    CImageCache& Cache() { return *pm.GetImageCache(); }

    testsupport::TempDir dir;
    CPaintManagerUI pm;
};

TEST_F(ImageCacheDraw, KeptDrawingGivesTheDirectPixels) {
    const wchar_t* images[] = {
        L"file='grad.png'",
        L"file='grad.png' source='2,2,10,10' dest='2,2,30,20'",
        L"file='grad.png' corner='3,3,3,3'",
        L"file='grad.png' corner='3,3,3,3' hole='true'",
        L"file='grad.png' xtiled='true' ytiled='true'",
        L"file='grad.png' mask='#FFFF00FF'",
        L"file='grad.png' hsl='40,60,120'",
        L"file='grad.png' fade='100'",
    };
    const Tint tints[] = {{0, 0, false}, {0xFF8030, 255, true}, {0x1020FF, 128, true}};
    const RECT rects[] = {{3, 5, 43, 33}, {0, 0, 12, 12}, {10, 2, 61, 60}};
    for (const wchar_t* image : images) {
        for (const Tint& tint : tints) {
            for (const RECT& rc : rects) {
                SCOPED_TRACE(testing::Message()
                             << std::string(image, image + wcslen(image)) << " tint " << std::hex
                             << tint.colour << " level " << std::dec << tint.level << " at " << rc.left << ","
                             << rc.top << "," << rc.right << "," << rc.bottom);
                Cache().SetEnabled(false);
                const std::vector<DWORD> direct = Draw(image, rc, rc, tint);
                Cache().SetEnabled(true);
                const std::vector<DWORD> filled = Draw(image, rc, rc, tint);
                const std::vector<DWORD> kept = Draw(image, rc, rc, tint);
                EXPECT_EQ(filled, kept);
                // The kept drawing is premultiplied once more than a direct draw, and a tint scales it
                // instead of the image's own pixels: only rounding may differ.
                EXPECT_LE(MaxChannelDifference(direct, kept), tint.on ? 3 : 2);
            }
        }
    }
}

TEST_F(ImageCacheDraw, PartialPaintTouchesOnlyItsRectangle) {
    const RECT rc = {4, 4, 60, 60};
    const RECT part = {20, 10, 33, 50};
    const Tint plain = {0, 0, false};
    const std::vector<DWORD> whole = Draw(L"file='grad.png'", rc, rc, plain);
    const std::vector<DWORD> partial = Draw(L"file='grad.png'", rc, part, plain);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const bool inside = x >= part.left && x < part.right && y >= part.top && y < part.bottom;
            ASSERT_EQ(partial[y * kSize + x], inside ? whole[y * kSize + x] : Checker(x, y)) << x << "," << y;
        }
    }
}

TEST_F(ImageCacheDraw, KeptDrawingFollowsImageSizeAndScale) {
    const Tint plain = {0, 0, false};
    const RECT small = {0, 0, 20, 20};
    Draw(L"file='grad.png'", small, small, plain);
    Draw(L"file='grad.png'", small, small, plain);
    EXPECT_EQ(Cache().GetCount(), 1u);
    // A new colour of a tint reuses the drawing; a new size or hue needs its own.
    Draw(L"file='grad.png'", small, small, Tint{0x00FF00, 255, true});
    Draw(L"file='grad.png'", small, small, Tint{0xFF0000, 90, true});
    EXPECT_EQ(Cache().GetCount(), 1u);
    const RECT large = {0, 0, 30, 20};
    Draw(L"file='grad.png'", large, large, plain);
    Draw(L"file='grad.png' hsl='90,100,100'", small, small, plain);
    EXPECT_EQ(Cache().GetCount(), 3u);

    // A reloaded image is drawn anew even at the same size.
    pm.RemoveAllImages();
    EXPECT_EQ(Cache().GetCount(), 0u);
    imagetest::WritePng(dir.File(L"grad.png"), 12, 12, [](int, int) { return 0xFF00FF00; });
    const std::vector<DWORD> green = Draw(L"file='grad.png'", small, small, plain);
    EXPECT_EQ(green[10 * kSize + 10] & 0xFFFFFF, 0x00FF00u);

    pm.SetDPI(144);
    EXPECT_EQ(Cache().GetCount(), 0u);
}

// An image without a transparent pixel covers what lies under it: drawn plainly its kept drawing is copied,
// with the same pixels a blend gives, only inside the paint rectangle and the device context's clip region;
// faded or tinted it is still blended.
TEST_F(ImageCacheDraw, OpaqueImageCoversWhatLiesUnder) {
    imagetest::WritePng(dir.File(L"solid.png"), 12, 12,
                        [](int x, int y) { return 0xFF000000u | (20u * x) << 16 | (20u * y) << 8 | 0x40; });
    const RECT rc = {4, 6, 52, 40};
    const Tint plain = {0, 0, false};
    const std::vector<DWORD> kept = Draw(L"file='solid.png'", rc, rc, plain);
    ASSERT_EQ(Cache().GetCount(), 1u);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const bool inside = x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom;
            if (inside) {
                ASSERT_EQ(kept[y * kSize + x] >> 24, 0xFFu) << x << "," << y;
            } else {
                ASSERT_EQ(kept[y * kSize + x], Checker(x, y)) << x << "," << y;
            }
        }
    }
    // What lay under it shows nowhere: over another background the same pixels come out.
    Canvas white(kSize, kSize);
    white.Fill([](int, int) { return 0xFFFFFFFFu; });
    CRenderEngine::DrawImageString(white.dc(), &pm, rc, rc, L"file='solid.png'", nullptr, 0, 0, false);
    const std::vector<DWORD> overWhite = white.Pixels();
    for (int y = rc.top; y < rc.bottom; ++y) {
        for (int x = rc.left; x < rc.right; ++x) ASSERT_EQ(overWhite[y * kSize + x], kept[y * kSize + x]);
    }
    // The same pixels as the direct draw, within its rounding.
    Cache().SetEnabled(false);
    const std::vector<DWORD> direct = Draw(L"file='solid.png'", rc, rc, plain);
    Cache().SetEnabled(true);
    EXPECT_LE(MaxChannelDifference(direct, kept), 2);

    // A clip region of two pieces on the device context: only they change.
    Canvas clipped(kSize, kSize);
    clipped.Fill(Checker);
    HRGN pieces = ::CreateRectRgn(8, 8, 16, 16);
    HRGN second = ::CreateRectRgn(30, 20, 44, 36);
    ::CombineRgn(pieces, pieces, second, RGN_OR);
    ::SelectClipRgn(clipped.dc(), pieces);
    CRenderEngine::DrawImageString(clipped.dc(), &pm, rc, rc, L"file='solid.png'", nullptr, 0, 0, false);
    ::SelectClipRgn(clipped.dc(), nullptr);
    const std::vector<DWORD> inPieces = clipped.Pixels();
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const bool inside = ::PtInRegion(pieces, x, y) != FALSE;
            ASSERT_EQ(inPieces[y * kSize + x], inside ? kept[y * kSize + x] : Checker(x, y)) << x << "," << y;
        }
    }
    ::DeleteObject(second);
    ::DeleteObject(pieces);

    // Faded or tinted, it lets what lies under it through or scales it, as before.
    for (const wchar_t* image : {L"file='solid.png' fade='100'", L"file='solid.png'"}) {
        const Tint tint = wcsstr(image, L"fade") ? plain : Tint{0x1020FF, 128, true};
        Cache().SetEnabled(false);
        const std::vector<DWORD> blendedDirect = Draw(image, rc, rc, tint);
        Cache().SetEnabled(true);
        const std::vector<DWORD> blendedKept = Draw(image, rc, rc, tint);
        EXPECT_LE(MaxChannelDifference(blendedDirect, blendedKept), 3);
        EXPECT_NE(blendedKept, kept);
    }
}

// A picture opaque but for its see-through edge: the opaque middle is copied and the edge blended, each
// pixel once, whatever part is painted and however the device context is clipped.
TEST_F(ImageCacheDraw, SeeThroughEdgeIsBlendedAroundACopiedMiddle) {
    imagetest::WritePng(dir.File(L"framed.png"), 12, 12, [](int x, int y) {
        const bool edge = x < 2 || y < 2 || x > 9 || y > 9;
        return (edge ? 0x80000000u : 0xFF000000u) | (20u * x) << 16 | (20u * y) << 8 | 0x40;
    });
    const wchar_t* image = L"file='framed.png'";
    const RECT rc = {4, 6, 52, 40};
    const Tint plain = {0, 0, false};
    Cache().SetEnabled(false);
    const std::vector<DWORD> direct = Draw(image, rc, rc, plain);
    Cache().SetEnabled(true);
    const std::vector<DWORD> kept = Draw(image, rc, rc, plain);
    EXPECT_LE(MaxChannelDifference(direct, kept), 2);

    // The edge lets what lies under it through; the middle does not.
    Canvas white(kSize, kSize);
    white.Fill([](int, int) { return 0xFFFFFFFFu; });
    CRenderEngine::DrawImageString(white.dc(), &pm, rc, rc, image, nullptr, 0, 0, false);
    const std::vector<DWORD> overWhite = white.Pixels();
    EXPECT_NE(overWhite[(rc.top + 1) * kSize + rc.left + 1], kept[(rc.top + 1) * kSize + rc.left + 1]);
    const int middle = ((rc.top + rc.bottom) / 2) * kSize + (rc.left + rc.right) / 2;
    EXPECT_EQ(overWhite[middle], kept[middle]);

    // Parts of it, through the paint rectangle and through a clip region of the device context.
    const RECT parts[] = {{0, 0, kSize, kSize}, {4, 6, 20, 40}, {10, 8, 46, 12}, {30, 30, 60, 60}};
    for (const RECT& part : parts) {
        SCOPED_TRACE(testing::Message()
                     << part.left << "," << part.top << "," << part.right << "," << part.bottom);
        const std::vector<DWORD> partial = Draw(image, rc, part, plain);
        Canvas clipped(kSize, kSize);
        clipped.Fill(Checker);
        HRGN region = ::CreateRectRgnIndirect(&part);
        ::SelectClipRgn(clipped.dc(), region);
        CRenderEngine::DrawImageString(clipped.dc(), &pm, rc, rc, image, nullptr, 0, 0, false);
        ::SelectClipRgn(clipped.dc(), nullptr);
        ::DeleteObject(region);
        const std::vector<DWORD> throughRegion = clipped.Pixels();
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const bool inside = x >= part.left && x < part.right && y >= part.top && y < part.bottom;
                const DWORD want = inside ? kept[y * kSize + x] : Checker(x, y);
                ASSERT_EQ(partial[y * kSize + x], want) << x << "," << y;
                ASSERT_EQ(throughRegion[y * kSize + x], want) << x << "," << y;
            }
        }
    }
}

TEST(ImageCache, StaysWithinItsBudget) {
    CImageCache cache;
    const auto key = [](uint64_t image) {
        TImageCacheKey k;
        k.uImage = image;
        return k;
    };
    const int side = 1000;  // 4 MB each
    for (uint64_t i = 1; i <= 12; ++i) {
        ASSERT_NE(cache.Add(key(i), side, side), nullptr);
        if (i > 1) {
            ASSERT_NE(cache.Find(key(2)), nullptr);  // the one in use stays
        }
        EXPECT_LE(cache.GetBytes(), CImageCache::kBudgetBytes);
    }
    EXPECT_EQ(cache.Find(key(1)), nullptr);
    EXPECT_NE(cache.Find(key(12)), nullptr);
    EXPECT_EQ(cache.Add(key(99), 2000, 2000), nullptr);  // larger than a quarter of the budget
    cache.SetEnabled(false);
    EXPECT_EQ(cache.GetCount(), 0u);
    EXPECT_EQ(cache.Add(key(1), 10, 10), nullptr);
}

}  // namespace
