// "showhtml" on labels and buttons: the text's tags style it instead of being shown.
#include <gtest/gtest.h>
#include <windows.h>

#include "common/DetachedTree.h"
#include "ui/UILib.h"

using namespace DuiLib;

namespace {

// Painted into a white 32-bit memory bitmap; counts pixels that are clearly red or clearly dark.
struct Painted {
    int red = 0;
    int dark = 0;
};

// Renders the named control alone and tallies the pixels of its own rectangle. The bitmap reaches
// from (0,0) to the control's right and bottom edges, so the control paints at its tree
// coordinates and a pixel sits at bits[y * w + x]. The name must exist, because Find's result is
// used unchecked.
Painted Paint(testsupport::DetachedTree& tree, const wchar_t* name) {
    const RECT rc = tree.Find(name)->GetPos();
    const int w = rc.right, h = rc.bottom;
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = w;
    // A negative height makes the bitmap top-down, so y counts from the top line as the control's
    // coordinates do.
    bmi.bmiHeader.biHeight = -h;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    HDC dc = ::CreateCompatibleDC(nullptr);
    DWORD* bits = nullptr;
    HBITMAP bmp = ::CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
    HGDIOBJ old = ::SelectObject(dc, bmp);
    // White counts as neither red nor dark, so background pixels leave both tallies alone.
    CRenderEngine::DrawColor(dc, RECT{0, 0, w, h}, 0xFFFFFFFF);
    tree.Find(name)->DoPaint(dc, rc);
    ::GdiFlush();
    Painted p;
    for (int y = rc.top; y < rc.bottom; ++y) {
        for (int x = rc.left; x < rc.right; ++x) {
            const DWORD c = bits[y * w + x];
            const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
            // The gap between 100 and 150 leaves out blended pixels: (255,128,128) on the rim of a
            // red letter counts as neither.
            if (r > 150 && g < 100 && b < 100) ++p.red;
            if (r < 100 && g < 100 && b < 100) ++p.dark;
        }
    }
    ::SelectObject(dc, old);
    ::DeleteObject(bmp);
    ::DeleteDC(dc);
    return p;
}

TEST(LabelHtml, TagsStyleTheTextOnlyWhenAsked) {
    testsupport::DetachedTree tree;
    tree.Build(
        LR"(<VerticalLayout>
        <Label name="html" height="30" showhtml="true" textcolor="#FF000000" resourcetext="false"
               text="&lt;c #FFFF0000&gt;RED&lt;/c&gt;"/>
        <Label name="plain" height="30" textcolor="#FF000000" resourcetext="false"
               text="&lt;c #FFFF0000&gt;RED&lt;/c&gt;"/>
        <Button name="button" height="30" showhtml="true" textcolor="#FF000000" resourcetext="false"
                text="&lt;c #FFFF0000&gt;RED&lt;/c&gt;"/>
        <Control/>
      </VerticalLayout>)",
        300, 200);
    ASSERT_TRUE(static_cast<CLabelUI*>(tree.Find(L"html"))->IsShowHtml());
    EXPECT_FALSE(static_cast<CLabelUI*>(tree.Find(L"plain"))->IsShowHtml());
    const Painted html = Paint(tree, L"html");
    EXPECT_GT(html.red, 10);
    EXPECT_EQ(html.dark, 0);  // the tags themselves are not drawn
    const Painted plain = Paint(tree, L"plain");
    // Without showhtml the same string is drawn literally in the black textcolor, so its colour
    // tag produces no red.
    EXPECT_EQ(plain.red, 0);
    EXPECT_GT(plain.dark, 10);
    EXPECT_GT(Paint(tree, L"button").red, 10);
}

}  // namespace
