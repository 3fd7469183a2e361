// All four panels, built from their layouts in one real window and filled as a device page would fill them;
// the picture is written beside the test as panels_gallery.png.
#include <gtest/gtest.h>
#include <windows.h>

#include <objidl.h>
#include <gdiplus.h>

#include <vector>

#include "PanelTestSupport.h"
#include "base/DeviceKind.h"
#include "common/TempDir.h"
#include "panels/DeviceProfileUI.h"
#include "panels/KeySetControlUI.h"
#include "panels/LightControlUI.h"
#include "panels/MpDevicePowerUI.h"

using namespace DuiLib;

namespace {

const wchar_t* const kGallery =
    L"<Window size=\"1180,720\">"
    L"<Font id=\"0\" name=\"Microsoft YaHei\" size=\"13\" default=\"true\"/>"
    L"<VerticalLayout bkcolor=\"#FF15171B\" childpadding=\"6\">"
    L"<HorizontalLayout height=\"32\" bkcolor=\"#FF23262D\" inset=\"10,0,10,0\">"
    L"<Label text=\"gallery\" resourcetext=\"false\" textcolor=\"#FFE0E0E0\"/>"
    L"<Include source=\"XML\\CustomControlXML\\MpDevicePower.xml\"/>"
    L"</HorizontalLayout>"
    L"<Include source=\"XML\\CustomControlXML\\DeviceProfile.xml\"/>"
    L"<HorizontalLayout childpadding=\"6\">"
    L"<Include source=\"XML\\CustomControlXML\\LightControl.xml\"/>"
    L"<Include source=\"XML\\CustomControlXML\\KeySetControl.xml\"/>"
    L"</HorizontalLayout>"
    L"</VerticalLayout></Window>";

class CGalleryWnd : public WindowImplBase {
public:
    bool ready = false;
    void InitWindow() override { ready = true; }

protected:
    LPCTSTR GetWndClassName() const override { return L"RX7KAPanelGallery"; }
    CDuiString GetSkinLayoutName() override { return kGallery; }
};

void Pump(DWORD ms) {
    const DWORD end = GetTickCount() + ms;
    MSG msg;
    while (GetTickCount() < end) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(5);
    }
}

bool SavePng(HBITMAP bitmap, const std::wstring& path) {
    UINT count = 0, size = 0;
    Gdiplus::GetImageEncodersSize(&count, &size);
    std::vector<BYTE> buffer(size);
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    Gdiplus::GetImageEncoders(count, size, encoders);
    for (UINT i = 0; i < count; ++i) {
        if (wcscmp(encoders[i].MimeType, L"image/png") != 0) continue;
        Gdiplus::Bitmap image(bitmap, nullptr);
        return image.Save(path.c_str(), &encoders[i].Clsid, nullptr) == Gdiplus::Ok;
    }
    return false;
}

// Counts pixels of a colour inside a control, to see that it was painted.
int CountColor(const std::vector<DWORD>& bits, int width, const RECT& rc, DWORD rgb) {
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y) {
        for (int x = rc.left; x < rc.right; ++x) n += (bits[y * width + x] & 0xFFFFFF) == rgb;
    }
    return n;
}

template <class T>
T* Panel(CPaintManagerUI* pm, const wchar_t* name, const wchar_t* iface) {
    CControlUI* control = pm->FindControl(name);
    return control ? static_cast<T*>(control->GetInterface(iface)) : nullptr;
}

TEST(PanelGallery, EveryPanelIsBuiltFromItsLayoutAndPainted) {
    CPaintManagerUI::SetResourcePath(paneltest::SkinFolder());
    ASSERT_TRUE(CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml"));
    RegisterPanelControls();
    CGalleryWnd wnd;
    HWND hwnd = wnd.Create(nullptr, L"panels", WS_POPUP | WS_VISIBLE, 0, 0, 0, 1180, 720);
    ASSERT_NE(hwnd, nullptr);
    CPaintManagerUI* pm = wnd.GetPaintManager();

    auto* power = Panel<CMpDevicePowerUI>(pm, L"MpDevicePowerItem", L"MpDevicePower");
    auto* profile = Panel<CDeviceProfileUI>(pm, L"DeviceProfileItem", L"DeviceProfile");
    auto* light = Panel<CLightControlUI>(pm, L"LightControlItem", L"LightControl");
    auto* keys = Panel<CKeySetControlUI>(pm, L"KeySetControlItem", L"KeySetControl");
    ASSERT_TRUE(power && profile && light && keys);

    power->SetDeviceKind(KindMouse, 0);
    const uint8_t report[6] = {72, 2, 0, 1, 0, 0};
    power->ShowPowerReport(report, 6);

    testsupport::TempDir folder;
    profile->SetDeviceKind(KindMouse);
    profile->SetProfilePaths((folder.Path() + L"\\").c_str(), L"");
    profile->InitProfileList();
    profile->SelectOperationTab(2);
    profile->ShowProfileMenu(true);

    light->SetDeviceKind(KindMouse);
    std::vector<CDuiString> modes = {L"light_mode_color_cycle", L"light_mode_breathing", L"light_mode_static",
                                     L"light_mode_fixed_breathing", L"light_mode_off"};
    light->InitModes(modes, {1, 1, 1, 1, 1}, 4, 4);
    LightSettings s;
    s.Mode = 1;
    s.Brightness = 3;
    s.Speed = 2;
    s.Red = 255;
    s.Green = 128;
    s.Blue = 0;
    light->SetLightSettings(s);

    keys->BindControls();
    keys->SetDeviceKind(KindMouse);
    keys->FillMacroCombo({L"macro1"});
    keys->SetKeyAssignment(KeyAssignment{KeyInfo{0, 0x20, 0x01, 0x06, 0}, KeyInfo{0, 0x10, 0x01, 0, 0}});

    pm->NeedUpdate();
    InvalidateRect(hwnd, nullptr, TRUE);
    Pump(300);

    RECT client;
    GetClientRect(hwnd, &client);
    const int w = client.right, h = client.bottom;
    ASSERT_GT(w, 0);
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = w;
    bmi.bmiHeader.biHeight = -h;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    HDC screen = GetDC(hwnd);
    HDC dc = CreateCompatibleDC(screen);
    DWORD* bits = nullptr;
    HBITMAP bitmap =
        CreateDIBSection(screen, &bmi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    ReleaseDC(hwnd, screen);
    PrintWindow(hwnd, dc, PW_CLIENTONLY);
    GdiFlush();
    const std::vector<DWORD> pixels(bits, bits + w * h);
    EXPECT_TRUE(SavePng(bitmap, std::wstring(GetProgramFolder().str()) + L"panels_gallery.png"));
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);

    // Each panel paints its own background, and the colour button shows the light colour.
    EXPECT_GT(CountColor(pixels, w, keys->GetPos(), 0x1F2228), 1000);
    EXPECT_GT(CountColor(pixels, w, light->GetPos(), 0x1F2228), 1000);
    EXPECT_GT(CountColor(pixels, w, profile->GetPos(), 0x1F2228), 1000);
    EXPECT_GT(CountColor(pixels, w, pm->FindControl(L"deng_colordp_btn")->GetPos(), 0xFF8000), 100);
    EXPECT_GT(CountColor(pixels, w, pm->FindControl(L"device_wuxian_logo")->GetPos(), 0x4696FA), 10);

    DestroyWindow(hwnd);
    Pump(50);
    CResourceManager::Release();
}

}  // namespace
