/*
 * Checks a key button's light, mark and repaint requests without showing a window of its own. Each
 * test registers the device controls first, since the layout text can only be built once their
 * names are known, then changes a key through its setters. The result is read in one of two ways:
 * as pixels after the manager paints into a memory bitmap, or as the manager's invalid rectangle,
 * which is cleared before a step so that what it holds afterwards comes from that step.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "../ui_controls/Ui2TestSupport.h"
#include "common/SuiteFiles.h"
#include "controls/DeviceControls.h"
#include "controls/DeviceKeyButtonUI.h"

using namespace DuiLib;
using ui2test::Detached;

namespace {

// The key covers only the top left 16 by 16 pixels; the rest of the black panel stays free, so a
// test can also see whether the key paints outside itself.
const wchar_t* kPicture =
    LR"(
<SelectPanel name="panel" bkcolor="#FF000000">
  <DeviceKeyButton name="key_1" float="true" pos="0,0,16,16" lightimage="white.png" keysetimage="mark.png"/>
</SelectPanel>)";

// A 32-bit memory bitmap the size of the window, painted by the manager.
class MemoryCanvas {
public:
    MemoryCanvas(int cx, int cy) {
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
        bmi.bmiHeader.biWidth = cx;
        // A negative height makes the bitmap top-down, with row 0 at the top as in window
        // coordinates.
        bmi.bmiHeader.biHeight = -cy;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        dc = ::CreateCompatibleDC(nullptr);
        void* bits = nullptr;
        bmp = ::CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
        old = ::SelectObject(dc, bmp);
    }
    // The first bitmap goes back into the DC before the deletes, because GDI does not delete a
    // bitmap that is still selected.
    ~MemoryCanvas() {
        ::SelectObject(dc, old);
        ::DeleteObject(bmp);
        ::DeleteDC(dc);
    }
    HDC dc;
    HBITMAP bmp;
    HGDIOBJ old;
};

struct Rgb {
    int r, g, b;
};

::testing::AssertionResult Near(COLORREF got, Rgb want) {
    // Each channel may be off by 3, which leaves room for rounding in the blend: for a wanted 128,
    // 125 to 131 pass and 124 fails.
    const int r = GetRValue(got), g = GetGValue(got), b = GetBValue(got);
    if (std::abs(r - want.r) <= 3 && std::abs(g - want.g) <= 3 && std::abs(b - want.b) <= 3) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel (" << r << "," << g << "," << b << ") wanted (" << want.r
                                         << "," << want.g << "," << want.b << ")";
}

TEST(DeviceKeyButton, LightImageTakesTheTintInItsByteOrder) {
    RegisterDeviceControls();
    CPaintManagerUI::SetResourcePath(testsupport::SuiteFile("skin/").c_str());
    struct Case {
        const char* what;
        // This is not COLORREF order: 0x0000FF00 is blue here, while GetGValue would read the same
        // word as green.
        DWORD word;  // red | blue << 8 | green << 16
        int level;
        bool shown;
        bool mark;
        Rgb pixel;
    } cases[] = {
        {"pure blue", 0x0000FF00, 255, true, false, {0, 0, 255}},
        {"pure red", 0x000000FF, 255, true, false, {255, 0, 0}},
        {"pure green", 0x00FF0000, 255, true, false, {0, 255, 0}},
        {"white as the light buttons get it", 0x00FFFFFF, 255, true, false, {255, 255, 255}},
        {"half level over black", 0x0000FF00, 128, true, false, {0, 0, 128}},
        {"light not shown: no light image", 0x0000FF00, 255, false, false, {0, 0, 0}},
        {"the key-set mark lies on top, untinted", 0x0000FF00, 255, true, true, {255, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each row keeps the light and mark of one case out of the next.
        Detached ui(kPicture, 32, 32);
        auto* key = ui.Find<CDeviceKeyButtonUI>(L"key_1");
        ASSERT_NE(key, nullptr);
        key->SetLightColor(c.word, c.level, c.shown);
        // The setter takes a hidden flag, so a wanted mark is passed as 0.
        key->SetKeySetImageHidden(c.mark ? 0 : 1);
        MemoryCanvas canvas(32, 32);
        ui.pm.Paint(canvas.dc, RECT{0, 0, 32, 32});
        // In the last case the light is blue and the expected pixel red, so only the mark lying on
        // top can give it.
        EXPECT_TRUE(Near(::GetPixel(canvas.dc, 8, 8), c.pixel));
        EXPECT_TRUE(Near(::GetPixel(canvas.dc, 24, 24), Rgb{0, 0, 0}));  // outside the button
    }
}

TEST(DeviceKeyButton, StateChangesRepaintOnlyWhenTheyChangeSomething) {
    RegisterDeviceControls();
    Detached ui(kPicture, 32, 32);
    auto* key = ui.Find<CDeviceKeyButtonUI>(L"key_1");
    // The state of a fresh key, read before any setter runs: mark hidden, light off, level 200.
    EXPECT_EQ(key->IsKeySetImageHidden(), 1);
    EXPECT_EQ(key->GetLightColor(), 0x000000FFu);
    EXPECT_EQ(key->GetLightLevel(), 200);
    EXPECT_FALSE(key->IsLightShown());
    auto invalid = [&ui] {
        RECT rc = ui.pm.GetInvalidRect();
        return rc.right > rc.left && rc.bottom > rc.top;
    };
    ui.pm.ClearInvalidRect();
    key->SetKeySetImageHidden(0);
    EXPECT_TRUE(invalid());
    ui.pm.ClearInvalidRect();
    key->SetKeySetImageHidden(0);
    EXPECT_FALSE(invalid());
    // Neither a new light nor a range selection invalidates by itself; the single check below
    // covers both calls.
    key->SetLightColor(0x0000FF00, 255, true);
    key->SetRangeSelected(1);
    EXPECT_FALSE(invalid());
    EXPECT_EQ(key->IsRangeSelected(), 1);
    const DWORD before = key->GetTextColor();
    // Both spellings of this attribute, with and without the leading #, leave the text colour as
    // it was.
    key->SetAttribute(L"GMNameTextColor", L"#FF112233");
    key->SetAttribute(L"gmnametextcolor", L"FF112233");
    EXPECT_EQ(key->GetTextColor(), before);
    key->SetAttribute(L"LightImage", L"other.png");
    EXPECT_STREQ(key->GetLightImage(), L"other.png");
}

// A light that changed is repainted once, when asked; the same light again asks nothing. Over a panel only
// the keys whose light changed are repainted, and a control without light buttons is repainted whole.
TEST(DeviceKeyButton, AChangedLightIsRepaintedOnceWhenAsked) {
    RegisterDeviceControls();
    Detached ui(
        LR"(
<VerticalLayout>
  <SelectPanel name="panel" height="16">
    <DeviceKeyButton name="key_1" float="true" pos="0,0,16,16"/>
    <DeviceKeyButton name="key_2" float="true" pos="16,0,32,16"/>
  </SelectPanel>
  <Control name="plain" height="16"/>
</VerticalLayout>)",
        32, 32);
    auto* key1 = ui.Find<CDeviceKeyButtonUI>(L"key_1");
    auto* key2 = ui.Find<CDeviceKeyButtonUI>(L"key_2");
    ASSERT_NE(key1, nullptr);
    ASSERT_NE(key2, nullptr);
    auto nothing = [&ui] {
        const RECT rc = ui.pm.GetInvalidRect();
        return ::IsRectEmpty(&rc) != FALSE;
    };
    auto covers = [&ui](CControlUI* control) {
        RECT hit = {};
        const RECT rc = ui.pm.GetInvalidRect();
        // Rectangles that merely touch have an empty intersection, so key_2 at 16 to 32 does not
        // count as covering key_1 at 0 to 16.
        return ::IntersectRect(&hit, &rc, &control->GetPos()) != FALSE;
    };
    ui.pm.ClearInvalidRect();
    key1->SetLightColor(0x0000FF00, 255, true);
    EXPECT_TRUE(nothing());  // stored, not yet repainted
    EXPECT_TRUE(key1->RepaintChangedLight());
    EXPECT_TRUE(covers(key1));
    ui.pm.ClearInvalidRect();
    EXPECT_FALSE(key1->RepaintChangedLight());
    key1->SetLightColor(0x0000FF00, 255, true);
    EXPECT_FALSE(key1->RepaintChangedLight());
    EXPECT_TRUE(nothing());
    // One step of level is enough to count as a change, with colour and shown state the same.
    key1->SetLightColor(0x0000FF00, 254, true);
    EXPECT_TRUE(key1->RepaintChangedLight());

    // Takes up whatever change is still pending on either key, so that only key_2 has one in the
    // next step.
    key1->RepaintChangedLight();
    key2->RepaintChangedLight();
    ui.pm.ClearInvalidRect();
    // The light stays off, yet its new colour and level still ask for a repaint.
    key2->SetLightColor(0x00FFFFFF, 255, false);
    RepaintChangedLights(ui.Find(L"panel"));
    EXPECT_FALSE(covers(key1));
    EXPECT_TRUE(covers(key2));
    // The first pass used up the change, so a second one over the same panel finds nothing to
    // repaint.
    ui.pm.ClearInvalidRect();
    RepaintChangedLights(ui.Find(L"panel"));
    EXPECT_TRUE(nothing());
    RepaintChangedLights(ui.Find(L"plain"));
    EXPECT_TRUE(covers(ui.Find(L"plain")));
}

}  // namespace
