// Image strings: what each attribute parses to, and what a few of them draw into a memory DC.
#include <gtest/gtest.h>
#include <windows.h>

#include <objidl.h>
#include <gdiplus.h>

#include <functional>
#include <string>
#include <vector>

#include "ImageTestSupport.h"
#include "common/TempDir.h"
#include "ui/UILib.h"

using namespace DuiLib;
using imagetest::WritePng;

namespace {

// Checks the image-string parser against a table of strings, then draws such strings into a 32-bit
// memory bitmap and reads the pixels back. The drawing tests share a fixture that writes small
// pictures into a temporary skin folder. Its Draw clears the bitmap to white, draws and flushes
// GDI, so a white pixel afterwards means that nothing opaque of another colour landed there. Tests
// that call the render engine directly have to do the clearing and flushing themselves.
TEST(ImageString, EachAttributeParses) {
    struct Case {
        const wchar_t* text;
        std::function<void(const TDrawInfo&)> check;
    };
    const Case cases[] = {
        {L"common/ok.png", [](const TDrawInfo& i) { EXPECT_EQ(i.sImageName, L"common/ok.png"); }},
        {L"file='a.png' source='1,2,3,4' dest='5,6,7,8' corner='2,2,2,2' fade='128'",
         [](const TDrawInfo& i) {
             EXPECT_EQ(i.sImageName, L"a.png");
             EXPECT_TRUE(i.bHasSource && i.bHasDest);
             // The four numbers run left, top, right, bottom, so the third of '1,2,3,4' is right.
             EXPECT_EQ(i.rcSource.right, 3);
             EXPECT_EQ(i.rcDest.bottom, 8);
             EXPECT_EQ(i.rcCorner.left, 2);
             EXPECT_EQ(i.uFade, 128);
         }},
        {L"res='b.png'",
         [](const TDrawInfo& i) {
             EXPECT_EQ(i.sImageName, L"b.png");
             // Without restype the type stays empty, and the drawing test further down shows such
             // a name being found as a file.
             EXPECT_TRUE(i.sResType.empty());
         }},
        {L"res='101' restype='PNG'",
         [](const TDrawInfo& i) {
             EXPECT_EQ(i.sImageName, L"101");
             EXPECT_EQ(i.sResType, L"PNG");
         }},
        {L"file='m.png' mask='#FFFF00FF'",
         [](const TDrawInfo& i) {
             EXPECT_TRUE(i.bHasMask);
             EXPECT_EQ(i.dwMask, 0xFFFF00FFu);
         }},
        {L"file='m.png' mask='#00FF00'",
         [](const TDrawInfo& i) {
             EXPECT_TRUE(i.bHasMask);
             // Six digits give no alpha, so only the colour bits are compared.
             EXPECT_EQ(i.dwMask & 0xFFFFFF, 0x00FF00u);
         }},
        {L"file='m.png' mask='pink'", [](const TDrawInfo& i) { EXPECT_FALSE(i.bHasMask); }},
        {L"file='m.png'",
         [](const TDrawInfo& i) { EXPECT_FALSE(i.bHasMask || i.bHole || i.bTiledX || i.bTiledY); }},
        {L"file='f.png' corner='3,3,3,3' hole='true'", [](const TDrawInfo& i) { EXPECT_TRUE(i.bHole); }},
        {L"file='f.png' hole='false'", [](const TDrawInfo& i) { EXPECT_FALSE(i.bHole); }},
        {L"file='t.png' xtiled='true'",
         [](const TDrawInfo& i) {
             EXPECT_TRUE(i.bTiledX);
             EXPECT_FALSE(i.bTiledY);
         }},
        {L"file='t.png' ytiled='true' xtiled='false'",
         [](const TDrawInfo& i) {
             EXPECT_FALSE(i.bTiledX);
             EXPECT_TRUE(i.bTiledY);
         }},
        {L"file='h.png' hsl='30,50,120'",
         [](const TDrawInfo& i) {
             EXPECT_EQ(i.nHue, 30);
             EXPECT_EQ(i.nSaturation, 50);
             EXPECT_EQ(i.nLightness, 120);
             // True because the values differ from the neutral 0,100,100, which a later row
             // expects to count as no change.
             EXPECT_TRUE(i.HasHsl());
         }},
        // Out of range parts are held to their range; missing parts stay neutral.
        {L"file='h.png' hsl='-400,999,-5'",
         [](const TDrawInfo& i) {
             // The hue is clamped, not wrapped round the circle: wrapping -400 would give -40.
             EXPECT_EQ(i.nHue, -180);
             EXPECT_EQ(i.nSaturation, 200);
             EXPECT_EQ(i.nLightness, 0);
         }},
        {L"file='h.png' hsl='45'",
         [](const TDrawInfo& i) {
             EXPECT_EQ(i.nHue, 45);
             EXPECT_EQ(i.nSaturation, 100);
             EXPECT_EQ(i.nLightness, 100);
         }},
        {L"file='h.png' hsl=',,150'",
         [](const TDrawInfo& i) {
             // An empty part keeps its neutral value and still counts as a place, so 150 lands in
             // the third part.
             EXPECT_EQ(i.nHue, 0);
             EXPECT_EQ(i.nSaturation, 100);
             EXPECT_EQ(i.nLightness, 150);
         }},
        {L"file='h.png' hsl='0,100,100'", [](const TDrawInfo& i) { EXPECT_FALSE(i.HasHsl()); }},
        {L"file='h.png' fade='900'", [](const TDrawInfo& i) { EXPECT_EQ(i.uFade, 255); }},
        {L"file='h.png' fade='-3'", [](const TDrawInfo& i) { EXPECT_EQ(i.uFade, 0); }},
        // Names the parser does not know change nothing.
        {L"file='u.png' glow='true'", [](const TDrawInfo& i) { EXPECT_EQ(i.sImageName, L"u.png"); }},
        {L"", [](const TDrawInfo& i) { EXPECT_TRUE(i.sImageName.empty()); }},
        {L"source='0,0,1,1'", [](const TDrawInfo& i) { EXPECT_TRUE(i.sImageName.empty()); }},
    };
    for (const Case& c : cases) {
        // Each character is narrowed on its own, which is enough while the table holds plain
        // ASCII.
        SCOPED_TRACE(testing::Message() << "image string: " << std::string(c.text, c.text + wcslen(c.text)));
        // The checks use EXPECT, so one failing row does not keep the rest from running.
        c.check(ParseImageString(c.text));
    }
}

// ---- drawing

// A white 32-bit memory DC and a detached paint manager whose skin folder holds the test images.
class ImageDraw : public ::testing::Test {
protected:
    // GDI+ has to be started before the pictures are written, since they are made with it. The
    // paint manager gets no window; the tests draw into the memory DC.
    void SetUp() override {
        EnsureGdiplus();
        CPaintManagerUI::SetResourcePath(dir.Path().c_str());
        pm.Init(nullptr);
        // Splits an 8 pixel wide picture down the middle: columns 0-3 take the first colour, 4-7
        // the second.
        const auto halves = [](DWORD a, DWORD b) { return [a, b](int x, int) { return x < 4 ? a : b; }; };
        WritePng(dir.File(L"redblue.png"), 8, 8, halves(0xFFFF0000, 0xFF0000FF));
        WritePng(dir.File(L"topbottom.png"), 8, 8,
                 [](int, int y) { return y < 4 ? 0xFFFF0000 : 0xFF0000FF; });
        WritePng(dir.File(L"magenta.png"), 8, 8, halves(0xFFFF00FF, 0xFF00FF00));
        // 9 by 9, so that corners of 3 cut it into nine equal parts.
        WritePng(dir.File(L"red.png"), 9, 9, [](int, int) { return 0xFFFF0000; });
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
        bmi.bmiHeader.biWidth = kSize;
        // A negative height makes the bitmap top-down, which lets Pixel index row y directly from
        // the start of the memory.
        bmi.bmiHeader.biHeight = -kSize;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        dc = ::CreateCompatibleDC(nullptr);
        // The bitmap owns the memory that bits points to, so bits is valid only until the bitmap
        // is deleted.
        bitmap = ::CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
        old = ::SelectObject(dc, bitmap);
        Clear();
    }
    // The old bitmap goes back first, because GDI does not delete a bitmap properly while it is
    // selected into a DC.
    void TearDown() override {
        ::SelectObject(dc, old);
        ::DeleteObject(bitmap);
        ::DeleteDC(dc);
        CPaintManagerUI::SetResourcePath(L"");
    }
    void Clear() { CRenderEngine::DrawColor(dc, RECT{0, 0, kSize, kSize}, 0xFFFFFFFF); }
    // The rectangle serves as both the item and the paint area, so this draws the image whole. It
    // returns what the engine reports, which is false when the image cannot be found.
    bool Draw(const wchar_t* image, RECT rc) {
        Clear();
        const bool drawn = CRenderEngine::DrawImageString(dc, &pm, rc, rc, image);
        ::GdiFlush();
        return drawn;
    }
    // At 32 bits a row is exactly kSize DWORDs with no padding. The top byte is dropped so that
    // expectations compare colour alone.
    DWORD Pixel(int x, int y) const { return bits[y * kSize + x] & 0xFFFFFF; }
    int Red(int x, int y) const { return (Pixel(x, y) >> 16) & 0xFF; }
    int Green(int x, int y) const { return (Pixel(x, y) >> 8) & 0xFF; }
    int Blue(int x, int y) const { return Pixel(x, y) & 0xFF; }

    // The rectangles in these tests must stay within this size, as Pixel does no range check.
    static const int kSize = 40;
    testsupport::TempDir dir;
    CPaintManagerUI pm;
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    DWORD* bits = nullptr;
};

// The probes sit where the two ways differ. Stretched from 8 to 32, column 6 comes from source
// column 6/4 = 1, which is red; tiled, it is source column 6, which is blue.
TEST_F(ImageDraw, TiledImagesRepeatWhereStretchedOnesGrow) {
    const RECT rc = {0, 0, 32, 8};
    ASSERT_TRUE(Draw(L"file='redblue.png'", rc));
    EXPECT_EQ(Pixel(6, 4), 0xFF0000u);  // stretched: the left half of 32 is red
    EXPECT_EQ(Pixel(26, 4), 0x0000FFu);
    ASSERT_TRUE(Draw(L"file='redblue.png' xtiled='true'", rc));
    EXPECT_EQ(Pixel(2, 4), 0xFF0000u);  // tiles of 8: red 0-3, blue 4-7, red 8-11 ...
    EXPECT_EQ(Pixel(6, 4), 0x0000FFu);
    EXPECT_EQ(Pixel(10, 4), 0xFF0000u);
    EXPECT_EQ(Pixel(30, 4), 0x0000FFu);

    const RECT tall = {0, 0, 8, 32};
    ASSERT_TRUE(Draw(L"file='topbottom.png' ytiled='true'", tall));
    // Row 6 tells tiling from stretching, which would show source row 1, red. Row 10 is red both
    // ways: 10 - 8 = 2 and 10 / 4 = 2.
    EXPECT_EQ(Pixel(4, 6), 0x0000FFu);
    EXPECT_EQ(Pixel(4, 10), 0xFF0000u);
    ASSERT_TRUE(Draw(L"file='topbottom.png'", tall));
    EXPECT_EQ(Pixel(4, 10), 0xFF0000u);
    EXPECT_EQ(Pixel(4, 22), 0x0000FFu);
}

TEST_F(ImageDraw, MaskColourIsLeftTransparent) {
    const RECT rc = {0, 0, 16, 16};
    // Drawn first without the mask, to show that the magenta is really there and that the mask is
    // what removes it.
    ASSERT_TRUE(Draw(L"file='magenta.png'", rc));
    EXPECT_EQ(Pixel(3, 8), 0xFF00FFu);
    ASSERT_TRUE(Draw(L"file='magenta.png' mask='#FFFF00FF'", rc));
    EXPECT_EQ(Pixel(3, 8), 0xFFFFFFu);  // the white below shows through
    EXPECT_EQ(Pixel(12, 8), 0x00FF00u);
}

// With corners of 3 in a 30 pixel square the middle spans 3 to 26. The probes take that middle,
// two corners, the top edge and the left edge, so a hole that also swallowed the frame would fail.
TEST_F(ImageDraw, HoleLeavesTheMiddleOfANinePartImage) {
    const RECT rc = {0, 0, 30, 30};
    ASSERT_TRUE(Draw(L"file='red.png' corner='3,3,3,3'", rc));
    EXPECT_EQ(Pixel(15, 15), 0xFF0000u);
    ASSERT_TRUE(Draw(L"file='red.png' corner='3,3,3,3' hole='true'", rc));
    EXPECT_EQ(Pixel(15, 15), 0xFFFFFFu);
    EXPECT_EQ(Pixel(1, 1), 0xFF0000u);
    EXPECT_EQ(Pixel(15, 1), 0xFF0000u);
    EXPECT_EQ(Pixel(1, 15), 0xFF0000u);
    EXPECT_EQ(Pixel(28, 28), 0xFF0000u);
}

TEST_F(ImageDraw, HslTurnsGreysLightensAndDarkens) {
    const RECT rc = {0, 0, 16, 16};
    ASSERT_TRUE(Draw(L"file='red.png' hsl='0,0,100'", rc));  // no saturation: the red's luminance in grey
    // 54 of 255 is about 0.21, the weight of pure red in luminance; a plain average of the
    // channels would give 85.
    EXPECT_NEAR(Red(8, 8), 54, 3);
    EXPECT_NEAR(Green(8, 8), 54, 3);
    EXPECT_NEAR(Blue(8, 8), 54, 3);
    // Lightness runs from 0, black, through 100, unchanged, to 200, white. At 150 the colour is
    // halfway to white, so green rises from 0 to about 128.
    ASSERT_TRUE(Draw(L"file='red.png' hsl='0,100,200'", rc));
    EXPECT_EQ(Pixel(8, 8), 0xFFFFFFu);
    ASSERT_TRUE(Draw(L"file='red.png' hsl='0,100,0'", rc));
    EXPECT_EQ(Pixel(8, 8), 0x000000u);
    ASSERT_TRUE(Draw(L"file='red.png' hsl='0,100,150'", rc));
    EXPECT_EQ(Red(8, 8), 255);
    EXPECT_NEAR(Green(8, 8), 128, 3);
    ASSERT_TRUE(Draw(L"file='red.png' hsl='120,100,100'", rc));  // a third of the way round: green
    // The bounds are loose on purpose of the check: green must dominate, but its exact strength is
    // left open.
    EXPECT_GT(Green(8, 8), 80);
    EXPECT_LT(Red(8, 8), 20);
    EXPECT_LT(Blue(8, 8), 20);
}

TEST_F(ImageDraw, ResNamesAFileAndResTypeLooksInTheProgram) {
    const RECT rc = {0, 0, 16, 16};
    ASSERT_TRUE(Draw(L"res='red.png'", rc));
    EXPECT_EQ(Pixel(8, 8), 0xFF0000u);
    // The test program holds no such resource: nothing is drawn, nothing breaks, and the miss is kept.
    EXPECT_FALSE(Draw(L"res='red.png' restype='PNG'", rc));
    // The # form names a resource and its type by number instead of by text.
    EXPECT_FALSE(Draw(L"res='#7' restype='#10'", rc));
    // Draw clears before it draws, so white here shows that the failed call painted nothing.
    EXPECT_EQ(Pixel(8, 8), 0xFFFFFFu);
}

TEST_F(ImageDraw, AttributesCombineWithTheModifyString) {
    const RECT rc = {0, 0, 32, 8};
    // Draw takes no modify string, so its clear, draw and flush are repeated by hand here.
    Clear();
    ASSERT_TRUE(CRenderEngine::DrawImageString(dc, &pm, rc, rc, L"redblue.png", L"xtiled='true'"));
    ::GdiFlush();
    // Blue at column 6 proves that the tiling from the second string took effect; stretched, it
    // would be red.
    EXPECT_EQ(Pixel(6, 4), 0x0000FFu);
}

}  // namespace

namespace {

// A repaint of part of a control draws there what a whole paint draws, and nothing elsewhere: only the
// part is resampled, on the same map from the image to the control.
TEST_F(ImageDraw, APartialPaintMatchesTheWholePaintInsideItsArea) {
    // Each column and row has its own colour, so sampling that is off by a pixel shows up. The
    // largest value is 36 * 6 = 216, which still fits in a byte.
    WritePng(dir.File(L"ramp.png"), 37, 37, [](int x, int y) {
        return 0xFF000000u | static_cast<DWORD>(x * 6) << 16 | static_cast<DWORD>(y * 6) << 8 | 0x40u;
    });
    // The items cover each way of scaling: 8 pixels grown to 36, 37 kept at 37, 37 shrunk to 26 by
    // 30, and nine parts whose middle grows from 27 to 30.
    struct Case {
        const char* name;
        const wchar_t* image;
        RECT item;
    };
    const Case cases[] = {
        {"grown", L"file='redblue.png'", RECT{2, 3, 38, 39}},
        {"own size", L"file='ramp.png'", RECT{1, 1, 38, 38}},
        {"shrunk", L"file='ramp.png'", RECT{4, 4, 30, 34}},
        {"nine parts", L"file='ramp.png' corner='5,5,5,5'", RECT{0, 0, 40, 40}},
    };
    // An area inside the items, a strip along the left side that reaches past some of them, and a
    // single pixel. The strip meets the shrunk item, which starts at 4, in column 4 alone.
    const RECT parts[] = {{7, 9, 23, 31}, {0, 0, 5, 40}, {20, 20, 21, 21}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Draw(c.image, c.item));
        // A copy is needed because the partial paints below overwrite the same bitmap.
        const std::vector<DWORD> whole(bits, bits + kSize * kSize);
        for (const RECT& part : parts) {
            SCOPED_TRACE(testing::Message() << c.name << ", part " << part.left << "," << part.top << " "
                                            << part.right << "," << part.bottom);
            // Without this the whole paint would still be there and would hide pixels that the
            // partial paint missed.
            Clear();
            CRenderEngine::DrawImageString(dc, &pm, c.item, part, c.image);
            ::GdiFlush();
            // Mismatches are counted, so a failure gives one number per area instead of up to 1600
            // messages.
            int wrong = 0;
            for (int y = 0; y < kSize; ++y) {
                for (int x = 0; x < kSize; ++x) {
                    const POINT p = {x, y};
                    RECT inside;
                    // Only the overlap of area and item may change. Right and bottom are
                    // exclusive, so the area 20,20,21,21 is the one pixel (20,20).
                    const bool painted = ::IntersectRect(&inside, &part, &c.item) && ::PtInRect(&inside, p);
                    const DWORD expected = painted ? whole[y * kSize + x] & 0xFFFFFF : 0xFFFFFF;
                    if (Pixel(x, y) != expected) ++wrong;
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

}  // namespace
