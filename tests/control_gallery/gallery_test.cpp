// The gallery: every control of the skin library in each of its looks, and the device key buttons, in one
// window built from the small skin beside this file with the program's own control images. The test opens
// it, checks it as a user would look at it, and leaves the picture screens/gallery.png. With
// RX7KA_GALLERY_SHOW=1 it stays open until closed, for looking at it by hand.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/StartupControls.h"
#include "base/ProgramFolder.h"
#include "base/TextConvert.h"
#include "common/LayoutCheck.h"
#include "common/MainElementCallback.h"
#include "common/MessagePump.h"
#include "common/TempDir.h"
#include "common/WindowShot.h"
#include "controls/ChartPalette.h"
#include "controls/ChartViewUI.h"
#include "controls/CircleProgressUI.h"
#include "controls/ComboEditContainerElementUI.h"
#include "controls/DeviceKeyButtonUI.h"
#include "controls/HandImgSelectButtonUI.h"
#include "controls/WndUI.h"
#include "controls/SelectPanelUI.h"
#include "ui/UILib.h"

using namespace DuiLib;
using testsupport::WindowShot;

namespace {

// Colours of the control images (scripts/draw-skin.py).
const DWORD kAccent = 0x3C6FD1;
const DWORD kMark = 0xE8EAEE;
const DWORD kPage = 0x1B1D22;

std::wstring Widen(const char* text) { return std::wstring(text, text + strlen(text)); }

void CopyFolder(const std::wstring& from, const std::wstring& to) {
    ::CreateDirectoryW(to.c_str(), nullptr);
    WIN32_FIND_DATAW found;
    HANDLE find = ::FindFirstFileW((from + L"\\*.*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        ::CopyFileW((from + L"\\" + found.cFileName).c_str(), (to + L"\\" + found.cFileName).c_str(), FALSE);
    } while (::FindNextFileW(find, &found));
    ::FindClose(find);
}

// The gallery's own files with the program's control images beside them.
class GallerySkin {
public:
    GallerySkin() {
        CopyFolder(Widen(RX7KA_TEST_DIR "/skin"), m_dir.Path());
        const std::wstring programSkin = std::wstring(GetProgramFolder().str()) + L"skin\\";
        CopyFolder(programSkin + L"controls", m_dir.File(L"controls"));
        CopyFolder(programSkin + L"mouse", m_dir.File(L"mouse"));
        ::CreateDirectoryW(m_dir.File(L"XML").c_str(), nullptr);
        ::CreateDirectoryW(m_dir.File(L"XML\\CustomControlXML").c_str(), nullptr);
        ::CopyFileW((programSkin + kComboEditElementLayout).c_str(),
                    m_dir.File(kComboEditElementLayout).c_str(), FALSE);
    }
    std::wstring Path() const { return m_dir.Path() + L"\\"; }

private:
    testsupport::TempDir m_dir;
};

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
        return programElements.CreateControl(pstrClass);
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
        if (auto* combo = static_cast<CComboUI*>(m_pm.FindControl(L"combo_disabled"))) {
            combo->SelectItem(0, false, false);
        }
        if (auto* list = static_cast<CListUI*>(m_pm.FindControl(L"list"))) list->SelectItem(1, false, false);
        if (auto* palette = static_cast<CColorPaletteUI*>(m_pm.FindControl(L"palette"))) {
            palette->SetSelectColor(0xFF00FFB4);
        }
        FillCharts();
        FillEditRows();
        if (auto* host = static_cast<CWndUI*>(m_pm.FindControl(L"native"))) {
            native = ::CreateWindowExW(0, L"STATIC", L"Native window", WS_CHILD | SS_CENTER | SS_CENTERIMAGE,
                                       0, 0, 10, 10, m_hWnd, nullptr, nullptr, nullptr);
            host->Attach(native);
        }
    }
    void FillCharts() {
        const struct {
            const wchar_t* name;
            double value;
        } items[] = {{L"800", 5}, {L"1600", 3}, {L"3200", 2}, {L"6400", 1}};
        for (const wchar_t* name : {L"pie", L"bars"}) {
            auto* chart = static_cast<CChartViewUI*>(m_pm.FindControl(name));
            if (!chart) continue;
            for (const auto& item : items)
                chart->AddItem(
                    (wcscmp(name, L"pie") == 0 ? L"DPI " + std::wstring(item.name) : std::wstring(item.name))
                        .c_str(),
                    item.value);
        }
    }
    void FillEditRows() {
        const wchar_t* texts[][3] = {{L"Key A", L"down", L"50"}, {L"Key A", L"up", L"120"}};
        for (int i = 0; i < 2; ++i) {
            const std::wstring name = L"edit_row_" + std::to_wstring(i);
            CControlUI* control = m_pm.FindControl(name.c_str());
            auto* row = control ? static_cast<CComboEditContainerElementUI*>(
                                      control->GetInterface(kComboEditContainerElementClass))
                                : nullptr;
            if (!row || !row->GetText1()) continue;
            row->GetText1()->SetText(texts[i][0]);
            row->GetText2()->SetText(texts[i][1]);
            row->GetDelayEdit()->SetText(texts[i][2]);
        }
    }
    LRESULT OnDestroy(UINT, WPARAM, LPARAM, BOOL& bHandled) override {
        if (quitOnDestroy) ::PostQuitMessage(0);
        bHandled = FALSE;
        return 0;
    }
    bool quitOnDestroy = false;
    HWND native = nullptr;
    testsupport::MainElementCallback programElements;

protected:
    LPCTSTR GetWndClassName() const override { return L"RX7KAGalleryWnd"; }
    CDuiString GetSkinLayoutName() override { return L"gallery.xml"; }
};

POINT CenterOf(const RECT& rc) { return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}; }

// The pointer over a control, or pressed on it, as the window would report it.
void Send(CControlUI* control, int type) {
    TEventUI event;
    event.Type = type;
    event.pSender = control;
    event.dwTimestamp = ::GetTickCount();
    event.ptMouse = CenterOf(control->GetPos());
    control->DoEvent(event);
}

class Gallery : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ParkPointer();
        CControlFactory::GetInstance()->RegistControl(L"CDeviceKeyButtonUI",
                                                      &CDeviceKeyButtonUI::CreateControl);
        CControlFactory::GetInstance()->RegistControl(L"CSelectPanelUI", &CSelectPanelUI::CreateControl);
        RegisterStartupControls();
        CPaintManagerUI::SetResourcePath(skin.Path().c_str());
        wnd = new CGalleryWnd;
        hWnd = wnd->Create(nullptr, L"RX7KA skin gallery", WS_POPUP | WS_VISIBLE, 0, 40, 40, 900, 880);
        ASSERT_NE(hWnd, nullptr);
        pm = wnd->GetPaintManager();
        testsupport::PumpPending();
    }
    void TearDown() override {
        if (hWnd) ::DestroyWindow(hWnd);
        testsupport::PumpPending();
        delete wnd;
    }
    // The looks a pointer gives: hot controls under it, a button held down.
    void PointAtControls() {
        for (const wchar_t* name : {L"btn_hot", L"tab_1", L"check_hot", L"slider_hot"}) {
            Send(pm->FindControl(name), UIEVENT_MOUSEENTER);
        }
        Send(pm->FindControl(L"btn_pushed"), UIEVENT_BUTTONDOWN);
        testsupport::PumpPending();
    }
    CControlUI* Find(const wchar_t* name) { return pm->FindControl(name); }

    GallerySkin skin;
    CGalleryWnd* wnd = nullptr;
    HWND hWnd = nullptr;
    CPaintManagerUI* pm = nullptr;
};

TEST_F(Gallery, ShowsEveryControlWholeWithItsTextAndLeavesAScreenshot) {
    for (const wchar_t* name : {L"btn", L"opt", L"slider", L"progress", L"edit", L"combo", L"html", L"list",
                                L"row_2_delay", L"palette", L"rich", L"keys", L"key_0"}) {
        EXPECT_NE(Find(name), nullptr) << WideToUtf8(name);
    }
    PointAtControls();
    WindowShot shot(hWnd);
    EXPECT_TRUE(shot.SavePng(L"gallery.png"));

    const auto faults = testsupport::CheckLayout(pm->GetRoot());
    EXPECT_TRUE(faults.empty()) << testsupport::Describe(faults);
    for (const auto& name : testsupport::LabelsWithoutText(shot, pm->GetRoot())) {
        ADD_FAILURE() << "no text drawn: " << WideToUtf8(name.c_str());
    }
    // Key lights: red, green and blue in the colour word's own byte order.
    const struct {
        const wchar_t* key;
        DWORD colour;
    } lights[] = {{L"light_0", 0xFF0000}, {L"light_1", 0x00FF00}, {L"light_2", 0x0000FF}};
    for (const auto& l : lights) {
        const POINT c = CenterOf(Find(l.key)->GetPos());
        EXPECT_EQ(shot.Pixel(c.x, c.y), l.colour) << WideToUtf8(l.key);
    }
    // The window's own background and the selected list row.
    EXPECT_EQ(shot.Pixel(4, 4), kPage);
    const RECT& row = Find(L"row_1")->GetPos();
    EXPECT_EQ(shot.Pixel(row.left + 2, CenterOf(row).y), 0x3A7BD5u);
}

TEST_F(Gallery, EachControlLooksLikeWhatItIs) {
    PointAtControls();
    WindowShot shot(hWnd);
    // A combo has its drop arrow at the right, clear of its text.
    for (const wchar_t* name : {L"combo", L"combo_disabled"}) {
        SCOPED_TRACE(WideToUtf8(name));
        RECT arrow = Find(name)->GetPos();
        arrow.left = arrow.right - 24;
        const DWORD mark = wcscmp(name, L"combo") == 0 ? kMark : 0x5A5F69;
        EXPECT_GT(shot.CountNear(arrow, mark, 40), 8);
    }
    // A slider has a thumb at its value; hot, it lights up.
    auto thumbFace = [&](const wchar_t* name) {
        const POINT c =
            CenterOf(static_cast<CSliderUI*>(Find(name)->GetInterface(L"Slider"))->GetThumbRect());
        return shot.Pixel(c.x, c.y);
    };
    EXPECT_TRUE(testsupport::ColorsNear(thumbFace(L"slider"), kMark, 8));
    EXPECT_EQ(thumbFace(L"slider_hot"), 0xFFFFFFu);
    // The selected tab stands on the accent line; the others do not.
    auto underline = [&](const wchar_t* name) {
        const RECT& rc = Find(name)->GetPos();
        return shot.Pixel(CenterOf(rc).x, rc.bottom - 2);
    };
    EXPECT_TRUE(testsupport::ColorsNear(underline(L"tab_0"), kAccent, 8));
    EXPECT_FALSE(testsupport::ColorsNear(underline(L"tab_2"), kAccent, 40));
    // Hot and pushed buttons differ from a resting one.
    auto face = [&](const wchar_t* name) {
        const RECT& rc = Find(name)->GetPos();
        return shot.Pixel(rc.left + 6, rc.top + 4);
    };
    EXPECT_TRUE(testsupport::ColorsNear(face(L"btn"), kAccent, 8));
    EXPECT_NE(face(L"btn_hot"), face(L"btn"));
    EXPECT_NE(face(L"btn_pushed"), face(L"btn"));
    EXPECT_NE(face(L"btn_hot"), face(L"btn_pushed"));
    // A battery bar drawn reversed: its value (the used part) at the right, the charge from the left.
    const RECT& bar = Find(L"battery")->GetPos();
    const int y = CenterOf(bar).y;
    EXPECT_TRUE(testsupport::ColorsNear(shot.Pixel(bar.left + 6, y), 0x3CC85A, 8));
    EXPECT_TRUE(testsupport::ColorsNear(shot.Pixel(bar.right - 6, y), 0x3A3E47, 8));
}

TEST_F(Gallery, DisabledControlsAreGreyed) {
    WindowShot shot(hWnd);
    for (const wchar_t* name : {L"btn_disabled", L"btn2_disabled", L"tab_3", L"check_disabled",
                                L"radio_disabled", L"combo_disabled", L"edit_disabled", L"slider_disabled"}) {
        SCOPED_TRACE(WideToUtf8(name));
        CControlUI* control = Find(name);
        ASSERT_FALSE(control->IsEnabled());
        // No accent colour and no bright text: the control is drawn in its faded look.
        EXPECT_EQ(shot.CountNear(control->GetPos(), kAccent, 24), 0);
        EXPECT_EQ(shot.CountNear(control->GetPos(), 0xFFFFFF, 60), 0);
    }
}

TEST_F(Gallery, RingsChartsAndHostsShowWhatTheyHold) {
    WindowShot shot(hWnd);
    EXPECT_TRUE(shot.SavePng(L"gallery_charts.png"));
    // A quarter ring fills from the bottom to the left; a full one all round; both white inside.
    auto ringAt = [&](const wchar_t* name, int dx, int dy) {
        const RECT& rc = Find(name)->GetPos();
        const POINT c = CenterOf(rc);
        return shot.Pixel(c.x + dx, c.y + dy);
    };
    const int r =
        (Find(L"ring_25")->GetWidth() / 2 - CCircleProgressUI::kRingWidth / 2) * 7 / 10;  // on a diagonal
    EXPECT_TRUE(testsupport::ColorsNear(ringAt(L"ring_25", -r, r), 0x3C6FD1, 8));
    EXPECT_TRUE(testsupport::ColorsNear(ringAt(L"ring_25", r, -r), 0x3A3E47, 8));
    EXPECT_EQ(ringAt(L"ring_25", 0, 0), 0xFFFFFFu);
    for (int sx : {-1, 1})
        for (int sy : {-1, 1})
            EXPECT_TRUE(testsupport::ColorsNear(ringAt(L"ring_full", sx * r, sy * r), 0x3CC85A, 8));
    // Every slice of the pie and its legend square, and bars of the pillar image.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_GT(shot.CountNear(Find(L"pie")->GetPos(), ChartPaletteColor(i) & 0xFFFFFF, 4), 200) << i;
    EXPECT_GT(shot.CountNear(Find(L"bars")->GetPos(), kAccent, 24), 200);
    // The hand-select button shows the top left part of the larger picture.
    auto* select =
        static_cast<CHandImgSelectButtonUI*>(Find(L"hand_select")->GetInterface(kHandImgSelectButtonClass));
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(std::wstring(select->GetDrawString()).rfind(L"file='mouse/mouse_body.png' source='0,0,", 0),
              0u);
    EXPECT_EQ(select->GetCursorId(), IDC_SIZEALL);
    // The native window lies on its control, shown.
    HWND native = wnd->native;
    ASSERT_TRUE(::IsWindow(native));
    EXPECT_TRUE(::IsWindowVisible(native));
    RECT placed;
    ::GetWindowRect(native, &placed);
    ::MapWindowPoints(nullptr, hWnd, reinterpret_cast<POINT*>(&placed), 2);
    const RECT& host = Find(L"native")->GetPos();
    EXPECT_EQ(placed.left, host.left);
    EXPECT_EQ(placed.top, host.top);
    EXPECT_EQ(placed.right, host.right);
    EXPECT_EQ(placed.bottom, host.bottom);
    // The editable rows hold their own content.
    for (const wchar_t* name : {L"edit_row_0", L"edit_row_1"}) {
        auto* row = static_cast<CComboEditContainerElementUI*>(
            Find(name)->GetInterface(kComboEditContainerElementClass));
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->GetDelayEdit(), nullptr) << WideToUtf8(name);
        EXPECT_FALSE(row->GetDelayEdit()->GetText().IsEmpty());
    }
}

TEST_F(Gallery, TheComboDropsItsRowsIntoAPopupAndTakesThemBack) {
    auto* combo = static_cast<CComboUI*>(Find(L"combo"));
    EXPECT_TRUE(combo->Activate());
    testsupport::PumpPending();
    HWND drop = combo->GetDropWindow();
    ASSERT_NE(drop, nullptr);
    EXPECT_TRUE(::IsWindowVisible(drop));
    EXPECT_NE(combo->GetItemAt(0)->GetManager(), pm);
    {
        WindowShot open(hWnd);
        // Open, the combo shows its pushed look.
        RECT rc = combo->GetPos();
        EXPECT_GT(open.CountNear(rc, kAccent, 8), 20);
    }
    WindowShot list(drop);
    EXPECT_TRUE(list.SavePng(L"gallery_combo_open.png"));
    combo->CloseDropDown();
    testsupport::PumpPending();
    EXPECT_FALSE(::IsWindow(drop));
    EXPECT_EQ(combo->GetItemAt(0)->GetManager(), pm);
    EXPECT_EQ(combo->GetCurSel(), 1);

    if (const char* show = std::getenv("RX7KA_GALLERY_SHOW"); show && *show == '1') {
        wnd->quitOnDestroy = true;
        CPaintManagerUI::MessageLoop();
        hWnd = nullptr;
    }
}

// Nine-part images are stretched in pieces; no position or size may leave a seam between them.
TEST(NinePartImage, FillsItsRectangleWithoutSeams) {
    GallerySkin skin;
    CPaintManagerUI::SetResourcePath(skin.Path().c_str());
    CPaintManagerUI pm;
    pm.Init(nullptr);
    const int w = 200, h = 40;
    BITMAPINFO bmi = {};
    bmi.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    DWORD* bits = nullptr;
    HDC dc = ::CreateCompatibleDC(nullptr);
    HBITMAP bitmap =
        ::CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    const RECT all = {0, 0, w, h};
    int seams = 0;
    for (int left = 0; left < 24; ++left) {
        for (int width = 20; width < 120; width += 7) {
            std::fill(bits, bits + w * h, 0);
            const RECT rc = {left, 2, left + width, 38};
            CRenderEngine::DrawImageString(dc, &pm, rc, all,
                                           L"file='controls/button_primary_normal.png' corner='5,5,5,5'");
            ::GdiFlush();
            // Every pixel of the middle row between the rounded ends has the face colour.
            for (int x = rc.left + 1; x < rc.right - 1; ++x)
                seams += !testsupport::ColorsNear(bits[20 * w + x] & 0xFFFFFF, kAccent, 8);
            // And of a middle column between top and bottom.
            const int cx = (rc.left + rc.right) / 2;
            for (int y = rc.top + 1; y < rc.bottom - 1; ++y)
                seams += !testsupport::ColorsNear(bits[y * w + cx] & 0xFFFFFF, kAccent, 8);
        }
    }
    EXPECT_EQ(seams, 0);
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
}

}  // namespace
