// In a real window, resting the pointer on the power panel's phone picture shows the phone type the pad
// reported, in the window's language, and a key button shows its key name over what the key does.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <string>

#include "base/DeviceKind.h"
#include "base/ProgramFolder.h"
#include "common/MessagePump.h"
#include "common/WindowShot.h"
#include "controls/DeviceKeyButtonUI.h"
#include "panels/MpDevicePowerUI.h"
#include "panels/PanelControls.h"
#include "ui/UILib.h"

using namespace DuiLib;

namespace {

// Includes the power panel's own layout file, so the test hovers over the real panel, and adds one
// key button below it.
const wchar_t* const kLayout =
    LR"(<Window size="360,120">
  <VerticalLayout bkcolor="#FF20232A">
    <Include source="XML\CustomControlXML\MpDevicePower.xml"/>
    <HorizontalLayout height="40" inset="10,4,10,4">
      <DeviceKeyButton name="key_64" width="60" bkcolor="#FF3A3E47" text="A" textcolor="#FFFFFFFF"/>
    </HorizontalLayout>
  </VerticalLayout>
</Window>)";

// Hands the layout text over in place of a file name, so the window needs no layout file of its
// own.
class CTipsWnd : public WindowImplBase {
protected:
    LPCTSTR GetWndClassName() const override { return L"RX7KAPanelTipsTestWnd"; }
    CDuiString GetSkinLayoutName() override { return kLayout; }
};

class PanelTips : public ::testing::Test {
protected:
    // The resource path, the language and the control classes must be in place before the window
    // is created, since creating it parses the layout.
    void SetUp() override {
        CPaintManagerUI::SetResourcePath(GetProgramFolder() + L"skin\\");
        ASSERT_TRUE(CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml"));
        RegisterPanelControls();
        // The layout tag DeviceKeyButton stands for the class name with a C in front and UI
        // behind, so the registered string has to keep that form.
        CControlFactory::GetInstance()->RegistControl(L"CDeviceKeyButtonUI",
                                                      &CDeviceKeyButtonUI::CreateControl);
        hwnd = wnd.Create(nullptr, L"tips", WS_POPUP | WS_VISIBLE, 0, 200, 200, 360, 120);
        ASSERT_NE(hwnd, nullptr);
        ::SetForegroundWindow(hwnd);
        ::UpdateWindow(hwnd);
        testsupport::PumpPending();
    }
    // Googletest runs this even when an assertion in SetUp has failed, so the window may never
    // have been created. The resource manager goes last, after the window that used its texts.
    void TearDown() override {
        if (::IsWindow(hwnd)) ::DestroyWindow(hwnd);
        testsupport::PumpPending(2);
        CResourceManager::Release();
    }
    CControlUI* Find(const wchar_t* name) { return wnd.GetPaintManager()->FindControl(name); }
    // Rests the pointer on a control until its tip shows (false when none does).
    bool HoverOn(const wchar_t* name) {
        // Away first, so a tip already shown for this control counts only when shown again.
        ::SendMessageW(hwnd, WM_MOUSELEAVE, 0, 0);
        const RECT& rc = Find(name)->GetPos();
        POINT p = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        // Two copies of the point are needed: WM_MOUSEMOVE takes client coordinates and
        // SetCursorPos takes screen coordinates. With the borderless window at 200,200, client x
        // 40 is screen x 240.
        POINT screen = p;
        ::ClientToScreen(hwnd, &screen);
        ::SetCursorPos(screen.x, screen.y);
        ::SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
        // The tip appears after a delay, so messages have to keep running meanwhile. The window
        // may not exist yet either, hence the null check.
        return testsupport::PumpUntil([&] {
            HWND tip = wnd.GetToolTipWindow();
            return tip && ::IsWindowVisible(tip);
        });
    }
    std::wstring TipText() {
        wchar_t text[256] = {};
        TTTOOLINFOW ti = {};
        // The older structure size is accepted by common controls version 5 as well as 6, while
        // the full size is refused by version 5.
        ti.cbSize = TTTOOLINFOW_V2_SIZE;
        // The window and the id together name the tool. Both must match what the tool was
        // registered with, or the text stays empty.
        ti.hwnd = hwnd;
        ti.uId = 1;
        ti.lpszText = text;
        ::SendMessageW(wnd.GetToolTipWindow(), TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&ti));
        return text;
    }
    // The key must exist in the loaded language file, because a std::wstring can't be made from a
    // null pointer.
    static std::wstring Text(const wchar_t* key) { return CResourceManager::GetInstance()->GetText(key); }

    CTipsWnd wnd;
    HWND hwnd = nullptr;
};

TEST_F(PanelTips, ThePadsPhoneTypeShowsOnHover) {
    auto* panel = static_cast<CMpDevicePowerUI*>(Find(L"MpDevicePowerItem")->GetInterface(L"MpDevicePower"));
    ASSERT_NE(panel, nullptr);
    panel->SetDeviceKind(KindMousePad, 0);
    const struct {
        uint8_t phone;
        const wchar_t* key;
    } cases[] = {{1, L"Phone_type_iphone"}, {3, L"Phone_type_other"}, {9, L"Phone_type_no_device"}};
    // The window stays open across the cases, so each later pass also shows that a new report
    // replaces the tip text of the previous one.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "phone type " << int(c.phone));
        // The phone type is the last of the six bytes. Value 9 leads to the text for no device.
        const uint8_t report[6] = {60, 1, 0, 0, 0, c.phone};
        panel->ShowPowerReport(report, 6);
        ASSERT_TRUE(HoverOn(L"device_phone_type"));
        EXPECT_EQ(TipText(), Text(c.key));
    }
    testsupport::WindowShot(wnd.GetToolTipWindow()).SavePng(L"panel_phone_tooltip.png");
}

TEST_F(PanelTips, AKeyButtonShowsItsNameOverWhatItDoes) {
    auto* key = static_cast<CDeviceKeyButtonUI*>(Find(L"key_64")->GetInterface(L"DeviceKeyButton"));
    ASSERT_NE(key, nullptr);
    // Measures the tip as it is at the moment of the call, so it has to be called while the tip is
    // showing.
    const auto tipHeight = [&] {
        RECT rc = {};
        ::GetWindowRect(wnd.GetToolTipWindow(), &rc);
        return rc.bottom - rc.top;
    };
    key->SetUserToolText(L"A 按键设置为 B");
    ASSERT_TRUE(HoverOn(L"key_64"));
    EXPECT_EQ(TipText(), L"A 按键设置为 B");
    // Taken before the title is set, as the height to compare with.
    const LONG untitled = tipHeight();
    // The title takes a line of its own above the text.
    key->SetUserToolTitle(L"A");
    // Hovering again makes the tip appear anew with the title. The text read back is unchanged
    // because a tooltip keeps its title apart from its text, so the greater height is what proves
    // the title is there.
    ASSERT_TRUE(HoverOn(L"key_64"));
    EXPECT_EQ(TipText(), L"A 按键设置为 B");
    EXPECT_GT(tipHeight(), untitled);
    testsupport::WindowShot(wnd.GetToolTipWindow()).SavePng(L"key_button_tooltip.png");
}

}  // namespace
