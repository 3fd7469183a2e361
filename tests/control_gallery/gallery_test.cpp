// The gallery: every control of the skin library and the device key buttons in one window, built
// from the small skin beside this file. The test opens it, checks it, and leaves a screenshot
// "gallery.png" in the program folder of the build. With RX7KA_GALLERY_SHOW=1 it stays open until
// closed, for looking at it by hand.
#include <gtest/gtest.h>
#include <windows.h>

#include <objidl.h>
#include <gdiplus.h>

#include <cstdlib>
#include <string>

#include "controls/DeviceKeyButtonUI.h"
#include "controls/SelectPanelUI.h"
#include "ui/UILib.h"

using namespace DuiLib;

namespace {

std::wstring SkinDir() {
    const char* dir = RX7KA_TEST_DIR "/skin/";
    return std::wstring(dir, dir + strlen(dir));
}

// A label that draws its text with the tagged-text renderer.
class CHtmlTextUI : public CLabelUI {
public:
    void PaintText(HDC hDC) override {
        RECT rc = m_rcItem;
        CRenderEngine::DrawHtmlText(hDC, m_pManager, rc, GetText(), 0xFFE0E0E0, -1, DT_VCENTER);
    }
};

class CGalleryWnd : public WindowImplBase {
public:
    CControlUI* CreateControl(LPCTSTR pstrClass) override {
        if (_wcsicmp(pstrClass, L"HtmlText") == 0) return new CHtmlTextUI;
        return nullptr;
    }
    void InitWindow() override {
        // The light preview a device page would give its keys.
        const DWORD colours[] = {0x000000FF, 0x00FF0000, 0x0000FF00, 0x00FFFFFF, 0x0000FFFF, 0x00FF00FF};
        const wchar_t* names[] = {L"light_0", L"light_1", L"light_2", L"key_0", L"key_1", L"key_2"};
        for (int i = 0; i < 6; ++i) {
            auto* key = static_cast<CDeviceKeyButtonUI*>(m_pm.FindControl(names[i]));
            if (key) key->SetLightColor(colours[i], i == 4 ? 120 : 255, true);
        }
        if (auto* key = static_cast<CDeviceKeyButtonUI*>(m_pm.FindControl(L"key_0")))
            key->SetKeySetImageHidden(0);
        if (auto* combo = static_cast<CComboUI*>(m_pm.FindControl(L"combo")))
            combo->SelectItem(1, false, false);
        if (auto* list = static_cast<CListUI*>(m_pm.FindControl(L"list"))) list->SelectItem(1, false, false);
        if (auto* palette = static_cast<CColorPaletteUI*>(m_pm.FindControl(L"palette"))) {
            palette->SetSelectColor(0xFF00FFB4);
        }
    }
    void Notify(TNotifyUI& msg) override {
        if (msg.sType == L"itemselect") ++itemSelects;
        WindowImplBase::Notify(msg);
    }
    LRESULT OnDestroy(UINT, WPARAM, LPARAM, BOOL& bHandled) override {
        if (quitOnDestroy) ::PostQuitMessage(0);
        bHandled = FALSE;
        return 0;
    }
    int itemSelects = 0;
    bool quitOnDestroy = false;

protected:
    LPCTSTR GetWndClassName() const override { return L"RX7KAGalleryWnd"; }
    CDuiString GetSkinLayoutName() override { return L"gallery.xml"; }
};

void Pump(int rounds = 5) {
    MSG msg;
    for (int i = 0; i < rounds; ++i) {
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        ::Sleep(10);
    }
}

bool SavePng(HBITMAP bitmap, const wchar_t* path) {
    UINT count = 0, size = 0;
    Gdiplus::GetImageEncodersSize(&count, &size);
    if (size == 0) return false;
    std::string buffer(size, '\0');
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(&buffer[0]);
    Gdiplus::GetImageEncoders(count, size, encoders);
    for (UINT i = 0; i < count; ++i) {
        if (wcscmp(encoders[i].MimeType, L"image/png") != 0) continue;
        Gdiplus::Bitmap image(bitmap, nullptr);
        return image.Save(path, &encoders[i].Clsid, nullptr) == Gdiplus::Ok;
    }
    return false;
}

// The window's client area as the program paints it.
class Snapshot {
public:
    explicit Snapshot(HWND hWnd) {
        RECT rc = {};
        ::GetClientRect(hWnd, &rc);
        HDC screen = ::GetDC(hWnd);
        dc = ::CreateCompatibleDC(screen);
        bmp = ::CreateCompatibleBitmap(screen, rc.right, rc.bottom);
        old = ::SelectObject(dc, bmp);
        ::ReleaseDC(hWnd, screen);
        ::PrintWindow(hWnd, dc, PW_CLIENTONLY);
    }
    ~Snapshot() {
        ::SelectObject(dc, old);
        ::DeleteObject(bmp);
        ::DeleteDC(dc);
    }
    COLORREF At(POINT p) const { return ::GetPixel(dc, p.x, p.y); }
    HDC dc;
    HBITMAP bmp;
    HGDIOBJ old;
};

POINT CenterOf(CControlUI* c) {
    const RECT& rc = c->GetPos();
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

TEST(Gallery, ShowsEveryControlAndLeavesAScreenshot) {
    CControlFactory::GetInstance()->RegistControl(L"CDeviceKeyButtonUI", &CDeviceKeyButtonUI::CreateControl);
    CControlFactory::GetInstance()->RegistControl(L"CSelectPanelUI", &CSelectPanelUI::CreateControl);
    CPaintManagerUI::SetResourcePath(SkinDir().c_str());

    auto* wnd = new CGalleryWnd;
    ASSERT_NE(wnd->Create(nullptr, L"RX7KA skin gallery", WS_POPUP | WS_VISIBLE, 0, 40, 40, 860, 520),
              nullptr);
    HWND hWnd = wnd->GetHWND();
    Pump();
    CPaintManagerUI* pm = wnd->GetPaintManager();
    for (const wchar_t* name : {L"btn", L"opt", L"slider", L"progress", L"edit", L"combo", L"html", L"list",
                                L"row_2_delay", L"palette", L"rich", L"keys", L"key_0"}) {
        EXPECT_NE(pm->FindControl(name), nullptr) << name;
    }

    {
        Snapshot shot(hWnd);
        EXPECT_TRUE(SavePng(shot.bmp, L"gallery.png"));
        // Key lights: red, green and blue in the colour word's own byte order.
        const struct {
            const wchar_t* key;
            COLORREF colour;
        } lights[] = {
            {L"light_0", RGB(255, 0, 0)}, {L"light_1", RGB(0, 255, 0)}, {L"light_2", RGB(0, 0, 255)}};
        for (const auto& l : lights) EXPECT_EQ(shot.At(CenterOf(pm->FindControl(l.key))), l.colour) << l.key;
        // The window's own background and the selected list row.
        EXPECT_EQ(shot.At(POINT{4, 4}), RGB(0x1B, 0x1D, 0x22));
        EXPECT_EQ(shot.At(POINT{pm->FindControl(L"row_1")->GetPos().left + 2,
                                CenterOf(pm->FindControl(L"row_1")).y}),
                  RGB(0x3A, 0x7B, 0xD5));
    }

    // The combo drops its rows into a popup of their own and takes them back.
    auto* combo = static_cast<CComboUI*>(pm->FindControl(L"combo"));
    EXPECT_TRUE(combo->Activate());
    Pump();
    HWND drop = combo->GetDropWindow();
    ASSERT_NE(drop, nullptr);
    EXPECT_TRUE(::IsWindowVisible(drop));
    EXPECT_NE(combo->GetItemAt(0)->GetManager(), pm);
    combo->CloseDropDown();
    Pump();
    EXPECT_FALSE(::IsWindow(drop));
    EXPECT_EQ(combo->GetItemAt(0)->GetManager(), pm);
    EXPECT_EQ(combo->GetCurSel(), 1);

    if (const char* show = std::getenv("RX7KA_GALLERY_SHOW"); show && *show == '1') {
        wnd->quitOnDestroy = true;
        CPaintManagerUI::MessageLoop();
    } else {
        ::DestroyWindow(hWnd);
        Pump();
    }
    delete wnd;
}

}  // namespace
