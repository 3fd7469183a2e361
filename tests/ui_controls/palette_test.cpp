/*
 * Checks the colour palette control in a window-less tree: its colour conversions, what a mouse
 * gesture picks, and how it behaves once switched off. Gestures go through the press, move and
 * release helpers, and the recorder then shows when a notification went out, while GetSelectColor
 * shows what was picked. The painting check draws the control into a memory bitmap and reads one
 * pixel back.
 */
#include <gtest/gtest.h>

#include "Ui2TestSupport.h"

using namespace DuiLib;
using ui2test::Detached;

namespace {

TEST(ColorPalette, HsbConversionsAgree) {
    // Primaries, white, black, grey and mixed colours. Black and the greys have no hue of their
    // own, yet must come back bit for bit, alpha included.
    const DWORD colors[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0xFF000000,
                            0xFF808080, 0xFF12AB7F, 0xFFFF7C4A, 0xFF00FFB4};
    for (DWORD c : colors) {
        double h = 0, s = 0, b = 0;
        CColorPaletteUI::ArgbToHsb(c, h, s, b);
        EXPECT_EQ(CColorPaletteUI::HsbToArgb(h, s, b), c) << std::hex << c;
    }
}

TEST(ColorPalette, PickSendsOneChangeOnRelease) {
    Detached ui(LR"(<VerticalLayout><ColorPalette name="pal" height="112" barheight="12"/></VerticalLayout>)",
                361, 200);
    auto* pal = ui.Find<CColorPaletteUI>(L"pal");
    pal->SetSelectColor(0xFF0000FF);
    EXPECT_EQ(pal->GetSelectColor(), 0xFF0000FFu);
    EXPECT_TRUE(ui.recorder.notes.empty());
    // Top left: hue 0 at full saturation, at the brightness the bar holds (full).
    ui.Press(POINT{0, 0});
    ui.Move(POINT{120, 0});
    EXPECT_TRUE(ui.recorder.notes.empty());
    // The expected red belongs to point 0,0 and not to 120,0, where the last move went.
    ui.Release(POINT{0, 0});
    ASSERT_EQ(ui.recorder.notes.size(), 1u);
    EXPECT_EQ(ui.recorder.notes[0].type, L"colorchanged");
    EXPECT_EQ(pal->GetSelectColor(), 0xFFFF0000u);
    // The far left of the bar is black, whatever the hue.
    ui.Click(POINT{0, 105});
    EXPECT_EQ(pal->GetSelectColor(), 0xFF000000u);
    // The bottom row of the field is grey at the bar's brightness.
    ui.Click(POINT{360, 105});
    ui.Click(POINT{200, 95});
    EXPECT_EQ(pal->GetSelectColor(), 0xFFFFFFFFu);
    // One from the drag and one from each of the three clicks.
    EXPECT_EQ(ui.recorder.notes.size(), 4u);
}

TEST(ColorPalette, SwitchedOffUnderADragItPicksNothingAndLooksDimmed) {
    Detached ui(
        LR"(<VerticalLayout name="section"><ColorPalette name="pal" height="112" barheight="12"/>
                    </VerticalLayout>)",
        361, 200);
    auto* pal = ui.Find<CColorPaletteUI>(L"pal");
    pal->SetSelectColor(0xFF0000FF);
    ui.Press(POINT{0, 0});
    const DWORD picked = pal->GetSelectColor();
    ui.Find(L"section")->SetEnabled(false);
    ui.Move(POINT{200, 50});
    ui.Release(POINT{200, 50});
    EXPECT_TRUE(ui.recorder.notes.empty());
    EXPECT_EQ(pal->GetSelectColor(), picked);

    // Its brightest corner, drawn enabled and disabled into a memory bitmap.
    auto corner = [&] {
        HDC screen = ::GetDC(nullptr);
        HDC dc = ::CreateCompatibleDC(screen);
        // Made from the screen DC, because a new memory DC holds a monochrome bitmap and would
        // give no colours.
        HBITMAP bmp = ::CreateCompatibleBitmap(screen, 361, 200);
        HGDIOBJ old = ::SelectObject(dc, bmp);
        ::ReleaseDC(nullptr, screen);
        const RECT all = {0, 0, 361, 200};
        pal->DoPaint(dc, all);
        const COLORREF c = ::GetPixel(dc, 2, 2);
        ::SelectObject(dc, old);
        ::DeleteObject(bmp);
        ::DeleteDC(dc);
        return c;
    };
    const COLORREF disabled = corner();
    ui.Find(L"section")->SetEnabled(true);
    const COLORREF enabled = corner();
    EXPECT_GT(GetRValue(enabled), 200);
    EXPECT_LT(GetRValue(disabled), GetRValue(enabled) / 2);
}

}  // namespace
