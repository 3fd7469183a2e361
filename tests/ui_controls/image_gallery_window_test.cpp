// The image-string attributes and tagged text as a window shows them, saved as a picture to look at.
#include <gtest/gtest.h>
#include <windows.h>

#include <objidl.h>
#include <gdiplus.h>

#include <functional>
#include <string>
#include <vector>

#include "common/MessagePump.h"
#include "common/TempDir.h"
#include "common/WindowShot.h"
#include "ui/UILib.h"

using namespace DuiLib;

namespace {

// Writes two small pictures into a temporary skin folder, opens a real popup window whose layout
// draws them with different image-string attributes, then saves a shot of it and probes a few
// pixels. The folder must be the resource path before the window is created, because the layout
// names its pictures without a path. The probes find their places by control name, so the names
// here and in the test must agree. The row just fits: 60+120+60+60+60 plus four gaps of 10 is 400,
// the 420 wide window less its insets.
const wchar_t* const kLayout =
    LR"(<Window size="420,200">
  <VerticalLayout bkcolor="#FF20232A" inset="10,10,10,10" childpadding="10">
    <HorizontalLayout height="60" childpadding="10">
      <Control name="frame" width="60" bkimage="file='swatch.png' corner='4,4,4,4' hole='true'"/>
      <Control name="tiled" width="120" bkimage="file='swatch.png' xtiled='true' ytiled='true'"/>
      <Control name="masked" width="60" bkimage="file='keyed.png' mask='#FFFF00FF'"/>
      <Control name="turned" width="60" bkimage="file='swatch.png' hsl='120,100,100'"/>
      <Control name="grey" width="60" bkimage="file='swatch.png' hsl='0,0,100'"/>
    </HorizontalLayout>
    <Label name="html" height="30" showhtml="true" textcolor="#FFE0E0E0" resourcetext="false"
           text="Plain, &lt;b&gt;bold&lt;/b&gt; and &lt;c #FFFF5050&gt;red&lt;/c&gt; words"/>
    <Label name="plain" height="30" textcolor="#FFE0E0E0" resourcetext="false"
           text="Plain, &lt;b&gt;bold&lt;/b&gt; and &lt;c #FFFF5050&gt;red&lt;/c&gt; words"/>
  </VerticalLayout>
</Window>)";

class CGalleryWnd : public WindowImplBase {
protected:
    LPCTSTR GetWndClassName() const override { return L"RX7KAImageGalleryWnd"; }
    // The markup itself is returned, so the temporary folder needs to hold nothing but the
    // pictures.
    CDuiString GetSkinLayoutName() override { return kLayout; }
};

// The colour function gives ARGB for each pixel. GDI+ must be running already; false means that no
// PNG encoder was found or the save failed.
bool WritePng(const std::wstring& path, int w, int h, const std::function<DWORD(int, int)>& colour) {
    Gdiplus::Bitmap bmp(w, h, PixelFormat32bppARGB);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) bmp.SetPixel(x, y, Gdiplus::Color(colour(x, y)));
    }
    UINT count = 0, size = 0;
    Gdiplus::GetImageEncodersSize(&count, &size);
    // Sized by the bytes GDI+ asks for, not by count: the MimeType strings lie behind the array in
    // the same buffer.
    std::vector<BYTE> buffer(size);
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    Gdiplus::GetImageEncoders(count, size, encoders);
    for (UINT i = 0; i < count; ++i) {
        if (wcscmp(encoders[i].MimeType, L"image/png") == 0) {
            return bmp.Save(path.c_str(), &encoders[i].Clsid, nullptr) == Gdiplus::Ok;
        }
    }
    return false;
}

TEST(ImageGalleryWindow, AttributesAndTaggedTextAsTheyShow) {
    EnsureGdiplus();
    testsupport::TempDir dir;
    // A 20 px swatch: a red border of 4 around a blue-and-yellow checker.
    ASSERT_TRUE(WritePng(dir.File(L"swatch.png"), 20, 20, [](int x, int y) -> DWORD {
        // The border is as wide as the corner='4,4,4,4' of the frame control, so the hole removes
        // just the checker.
        if (x < 4 || y < 4 || x >= 16 || y >= 16) return 0xFFE04040;
        return ((x / 6 + y / 6) % 2) ? 0xFF3060E0 : 0xFFE0C030;
    }));
    ASSERT_TRUE(WritePng(dir.File(L"keyed.png"), 20, 20, [](int x, int y) -> DWORD {
        const int dx = x - 10, dy = y - 10;
        // A disc of radius 8 on the key colour: the centre gives 0 and is green, while pixel (0,0)
        // gives 200 and is key colour.
        return dx * dx + dy * dy < 64 ? 0xFF40C060 : 0xFFFF00FF;
    }));
    CPaintManagerUI::SetResourcePath(dir.Path().c_str());
    CGalleryWnd wnd;
    HWND hwnd = wnd.Create(nullptr, L"images", WS_POPUP | WS_VISIBLE, 0, 80, 80, 420, 200);
    ASSERT_NE(hwnd, nullptr);
    ::UpdateWindow(hwnd);
    // Lets waiting messages run before the shot is taken.
    testsupport::PumpPending();
    {
        testsupport::WindowShot shot(hwnd);
        shot.SavePng(L"ui_image_attributes.png");
        const auto centre = [&](const wchar_t* name) {
            // The result of FindControl is used unchecked, so a name missing from the layout would
            // crash here instead of failing an expectation.
            const RECT& rc = wnd.GetPaintManager()->FindControl(name)->GetPos();
            return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        };
        const POINT frame = centre(L"frame");
        EXPECT_EQ(shot.Pixel(frame.x, frame.y), 0x20232Au);  // the hole shows the background
        const POINT masked = centre(L"masked");
        const RECT& maskRc = wnd.GetPaintManager()->FindControl(L"masked")->GetPos();
        // 20 pixels stretched to 60 make 3 for each one, so offset 2 still falls in the picture's
        // corner pixel.
        EXPECT_EQ(shot.Pixel(maskRc.left + 2, maskRc.top + 2), 0x20232Au);  // the key colour is gone
        EXPECT_EQ(shot.Pixel(masked.x, masked.y), 0x40C060u);
        const DWORD grey =
            shot.Pixel(centre(L"grey").x, wnd.GetPaintManager()->FindControl(L"grey")->GetPos().top + 2);
        // The probe lies in the swatch's border, where red and blue are 0xE0 and 0x40 unless the
        // saturation of 0 evens them out.
        EXPECT_NEAR(static_cast<int>((grey >> 16) & 0xFF), static_cast<int>(grey & 0xFF), 3);
    }
    ::DestroyWindow(hwnd);
    // The path is static, not part of this window, and would otherwise carry over into later
    // tests.
    CPaintManagerUI::SetResourcePath(L"");
}

}  // namespace
