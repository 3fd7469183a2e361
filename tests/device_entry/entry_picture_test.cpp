// The device list as the main window's top bar shows it, in a real window: one entry per kind of icon, one
// selected, two with the synchro option shown (one of them ticked). The picture is written to the screens
// folder as device_entries.png.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>

#include "EntryTestSupport.h"
#include "common/MessagePump.h"
#include "common/WindowShot.h"

using namespace DuiLib;

namespace {

// Both names are looked up by the test: the row starts empty and is filled with entries, and the
// tab layout gets one page per entry.
const wchar_t* const kWindow =
    L"<Window size=\"1120,160\">"
    L"<Font id=\"0\" name=\"Microsoft YaHei\" size=\"13\" default=\"true\"/>"
    L"<VerticalLayout bkcolor=\"#FF15171B\">"
    L"<HorizontalLayout name=\"device_select_layout\" height=\"64\" bkcolor=\"#FF1F2228\" inset=\"8,4,8,4\" "
    L"childpadding=\"4\"/>"
    L"<TabLayout name=\"device_switch\"/>"
    L"</VerticalLayout></Window>";

class CEntriesWnd : public WindowImplBase {
protected:
    LPCTSTR GetWndClassName() const override { return L"RX7KADeviceEntries"; }
    // The layout is handed over as XML text instead of a file name; DuiLib's dialog builder tells
    // the two apart by the leading '<'.
    CDuiString GetSkinLayoutName() override { return kWindow; }
};

struct Shown {
    int type;
    int subType;
    const wchar_t* name;
    bool synchro;
    bool synchroTicked;
};

// Counts the pixels of rc, right and bottom edges excluded, whose red, green and blue each lie
// within tolerance of rgb. For 0x3C6FD1 and 12, red must be 48 to 72, green 99 to 123 and blue 197
// to 221.
int CountNear(const testsupport::WindowShot& shot, const RECT& rc, DWORD rgb, int tolerance) {
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y) {
        for (int x = rc.left; x < rc.right; ++x) {
            const DWORD p = shot.Pixel(x, y);
            // The channels are made signed before subtracting, as a DWORD difference would wrap
            // below zero.
            const int dr = static_cast<int>((p >> 16) & 0xFF) - static_cast<int>((rgb >> 16) & 0xFF);
            const int dg = static_cast<int>((p >> 8) & 0xFF) - static_cast<int>((rgb >> 8) & 0xFF);
            const int db = static_cast<int>(p & 0xFF) - static_cast<int>(rgb & 0xFF);
            n += abs(dr) <= tolerance && abs(dg) <= tolerance && abs(db) <= tolerance;
        }
    }
    return n;
}

TEST(EntryPicture, TheListShowsEachKindsIcon) {
    CPaintManagerUI::SetResourcePath(entrytest::SkinFolder());
    ASSERT_TRUE(CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml"));
    // Done before the builder meets the entry's class in the layout file.
    RegisterDeviceOptionControl();
    CEntriesWnd wnd;
    HWND hwnd = wnd.Create(nullptr, L"device entries", WS_POPUP | WS_VISIBLE, 0, 0, 0, 1120, 160);
    ASSERT_NE(hwnd, nullptr);
    CPaintManagerUI& pm = *wnd.GetPaintManager();
    auto* list = static_cast<CContainerUI*>(pm.FindControl(entrytest::kListName));
    auto* pages = static_cast<CTabLayoutUI*>(pm.FindControl(L"device_switch"));
    ASSERT_NE(list, nullptr);
    // Row order matters: the checks below use the row number as entry index and page index, with 0
    // the mouse and 1 the keyboard.
    const Shown shown[] = {
        {KindMouse, 0, L"mouse", true, true},
        {KindKeyboard, 0, L"keyboard", true, false},
        {KindMousePad, 0, L"MousePad", false, false},
        {KindMousePad, 1, L"MousePad", false, false},
        {KindUsbHeadset, 0, L"HD", false, false},
        {KindHub, 0, L"hub", false, false},
        {0, 0, L"device", false, false},
    };
    std::vector<CDeviceOptionUI*> entries;
    for (const Shown& s : shown) {
        CControlUI* built = CDialogBuilder().Create(DeviceOptionNames::LayoutFile, nullptr, nullptr, &pm);
        ASSERT_NE(built, nullptr);
        list->Add(built);
        // The page goes in before BindPage, so GetCount() - 1 is this entry's own page, from 0 to
        // 6.
        pages->Add(new CControlUI);
        auto* entry = static_cast<CDeviceOptionUI*>(built->GetInterface(DeviceOptionNames::Class));
        entry->SetGroup(L"tab_header_device");
        entry->BindPage(L"device_switch", pages->GetCount() - 1);
        entry->SetDeviceType(s.type, s.subType);
        entry->SetDeviceName(s.name);
        entry->ShowSyncOption(s.synchro);
        entry->SetSyncSelected(s.synchroTicked);
        entries.push_back(entry);
    }
    entries[1]->SelectDevice(true);
    pm.NeedUpdate();
    InvalidateRect(hwnd, nullptr, TRUE);
    // Layout and painting happen while messages are pumped; both the shot and the icon positions
    // depend on them.
    testsupport::PumpFor(300);

    {
        testsupport::WindowShot shot(hwnd);
        EXPECT_TRUE(shot.SavePng(L"device_entries.png"));
        // Searches inside one entry, because every entry is built from the same layout and repeats
        // the name.
        const auto iconOf = [&](int i) {
            return pm.FindSubControlByName(entries[i], L"device_select")->GetPos();
        };
        const DWORD accent = 0x3C6FD1;
        EXPECT_GT(CountNear(shot, iconOf(1), accent, 12), 800);  // the selected keyboard
        for (int i : {0, 2, 3, 4, 5, 6}) EXPECT_LT(CountNear(shot, iconOf(i), accent, 12), 20) << i;
        // The badge green cannot be mistaken for the accent: its green channel is 200 against 111,
        // far beyond the tolerance of 12.
        EXPECT_GT(CountNear(shot, iconOf(0), 0x3CC85A, 12), 30);  // the synchro badge on the ticked mouse
        EXPECT_LT(CountNear(shot, iconOf(1), 0x3CC85A, 12), 5);   // the keyboard's synchro is not ticked
        // Selecting the keyboard must also have switched the tab layout to its bound page.
        EXPECT_EQ(pages->GetCurSel(), 1);
    }
    DestroyWindow(hwnd);
    // Lets messages left by the closing window arrive while wnd still exists.
    testsupport::PumpFor(50);
    CResourceManager::Release();
}

}  // namespace
