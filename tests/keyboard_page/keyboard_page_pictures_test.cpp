// Each operation tab of the keyboard page in a real window at the main window's page size, filled as
// the page is shown: the picture with the lighting, the key panel, the macros and the system settings.
// Each is written to the screens folder as keyboard_page_*.png; the system settings are checked for
// room and drawn text.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "KeyboardPageSupport.h"
#include "common/LayoutCheck.h"
#include "common/MessagePump.h"
#include "common/WindowShot.h"

using namespace DuiLib;

namespace {

class KeyboardPageWindow : public WindowImplBase {
public:
    CControlUI* CreateControl(LPCTSTR pstrClass) override { return builder.CreateControl(pstrClass); }
    keyboardtest::TestKeyboard* Keyboard() {
        CControlUI* page = m_pm.FindControl(L"keyboard_device_page");
        return page ? static_cast<keyboardtest::TestKeyboard*>(page) : nullptr;
    }
    keyboardtest::KeyboardBuilder builder;

protected:
    LPCTSTR GetWndClassName() const override { return L"RX7KAKeyboardPage"; }
    CDuiString GetSkinLayoutName() override {
        return L"<Window size=\"998,517\">"
               L"<Font id=\"0\" name=\"Microsoft YaHei\" size=\"13\" default=\"true\"/>"
               L"<Include source=\"XML\\DeviceXml\\keyboarddevice.xml\"/>"
               L"</Window>";
    }
};

struct Tab {
    const wchar_t* file;
    int page;
};

TEST(KeyboardPagePictures, EachTabIsDrawnWithRoomForItsControls) {
    keyboardtest::DataRoots roots;
    CPaintManagerUI::SetResourcePath(keyboardtest::SkinFolder());
    ASSERT_TRUE(CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml"));
    keyboardtest::RegisterPageControls();
    KeyboardPageWindow wnd;
    testsupport::ParkPointer();
    HWND hwnd = wnd.Create(nullptr, L"keyboard page", WS_POPUP | WS_VISIBLE, 0, 0, 0, 998, 517);
    ASSERT_NE(hwnd, nullptr);
    keyboardtest::TestKeyboard* keyboard = wnd.Keyboard();
    ASSERT_NE(keyboard, nullptr);
    keyboardtest::SetUpKeyboardPage(*keyboard, hwnd);
    std::vector<KeyAssignment> keys(kKeyboardKeyCount);
    keyboard->SetKeyList(keys);
    keyboard->SetRepeatDelayOption(1);
    keyboard->SetPollingRateOption(3);
    keyboard->SetWinFlagOption(1);
    keyboard->InitRepeatTestBoxTip();
    // A few keys painted red, as the custom light mode shows them.
    for (int k : {1, 2, 3, 4, 64}) keyboard->SetZoneColor(k, ZoneColor{255, 0, 0, 255});
    keyboard->CTavrinUSBDevice::OutputLightFrame();  // the shared preview tints the key buttons
    CPaintManagerUI* pm = wnd.GetPaintManager();

    const Tab tabs[] = {
        {L"keyboard_page_light.png", FunctionPageLight},
        {L"keyboard_page_keys.png", FunctionPageKeys},
        {L"keyboard_page_macros.png", FunctionPageMacros},
        {L"keyboard_page_system.png", FunctionPageSystem},
    };
    for (const Tab& tab : tabs) {
        SCOPED_TRACE(std::string(tab.file, tab.file + wcslen(tab.file)));
        keyboard->ShowFunctionPage(tab.page);
        pm->NeedUpdate();
        InvalidateRect(hwnd, nullptr, TRUE);
        testsupport::PumpFor(250);
        testsupport::WindowShot shot(hwnd);
        EXPECT_TRUE(shot.SavePng(tab.file));
        EXPECT_EQ(testsupport::Describe(testsupport::CheckLayout(pm->GetRoot())), "");
        if (tab.page == FunctionPageSystem) {
            CControlUI* system = pm->FindControl(kKeyboardWinLockOption)->GetParent()->GetParent();
            std::vector<std::wstring> blank = testsupport::LabelsWithoutText(shot, system);
            EXPECT_TRUE(blank.empty()) << blank.size();
        }
    }

    DestroyWindow(hwnd);
    testsupport::PumpFor(50);
    CResourceManager::Release();
}

}  // namespace
