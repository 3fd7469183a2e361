// Binding a keyboard page: the key and light buttons of "keyboard_device_key_light", the selection panel
// and the Fn key's button on the key page.
#include <gtest/gtest.h>

#include <cwchar>

#include "KeyboardTestSupport.h"
#include "common/DetachedTree.h"
#include "controls/DeviceKeyButtonUI.h"
#include "controls/SelectPanelUI.h"
#include "panels/PanelControls.h"
#include "ui/UILib.h"

using namespace keyboardtest;

namespace {

// Each button tests one way of binding: key_0 and key_110 name a key and carry a light number in
// their user data, and light_3 is bound by its name alone. key_900 lies past the key count, and
// its user data names key 5, which must stay unbound.
constexpr wchar_t kSmallPage[] =
    L"<TavrinKeyboardDevice name=\"keyboard_page\">"
    L"<SelectPanel name=\"keyboard_device_key_light\">"
    L"<DeviceKeyButton name=\"key_0\" userdata=\"light_0\" float=\"true\" pos=\"0,0,20,20\"/>"
    L"<DeviceKeyButton name=\"key_110\" userdata=\"light_7\" float=\"true\" pos=\"20,0,40,20\"/>"
    L"<DeviceKeyButton name=\"light_3\" float=\"true\" pos=\"40,0,60,20\"/>"
    L"<DeviceKeyButton name=\"key_900\" userdata=\"key_5\" float=\"true\" pos=\"60,0,80,20\"/>"
    L"</SelectPanel>"
    L"</TavrinKeyboardDevice>";

class KeyboardBuilder : public DuiLib::IDialogBuilderCallback {
public:
    // Makes the page's root element, matching its name without regard to case, and returns null
    // for every other class.
    DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override {
        if (_wcsicmp(pstrClass, kTavrinKeyboardDeviceElement) == 0) return CreateTavrinKeyboardDevice();
        return nullptr;
    }
};

class KeyboardPage : public testsupport::DetachedTree {
public:
    KeyboardPage() {
        // Registration has to come before Build, because the builder creates controls by class
        // name. The element DeviceKeyButton is looked up as CDeviceKeyButtonUI, hence the names
        // registered below.
        RegisterPanelControls();
        DuiLib::CControlFactory* factory = DuiLib::CControlFactory::GetInstance();
        factory->RegistControl(L"CDeviceKeyButtonUI", CDeviceKeyButtonUI::CreateControl);
        factory->RegistControl(L"CSelectPanelUI", CSelectPanelUI::CreateControl);
        Build(kSmallPage, 400, 200, &builder);
        // The class name is checked before the cast, so a failed build or a root of another class
        // leaves the pointer null, and the tests stop at their first assertion.
        if (root && wcscmp(root->GetClass(), kTavrinKeyboardDeviceElement) == 0)
            keyboard = static_cast<CTavrinKeyboardDevice*>(root);
    }
    CDeviceKeyButtonUI* Button(const wchar_t* name) const { return Find<CDeviceKeyButtonUI>(name); }

    DataRoots roots;
    KeyboardBuilder builder;
    // Another view of the tree's root, not a second object.
    CTavrinKeyboardDevice* keyboard = nullptr;
};

void SetUpPage(CTavrinKeyboardDevice& keyboard) {
    keyboard.SetPageXml(L"XML\\DeviceXml\\keyboarddevice.xml");
    keyboard.SetKeyCount(kKeyboardKeyCount);
    keyboard.SetZoneCount(kKeyboardKeyCount);
    keyboard.SetModelName(L"keyboard");
    keyboard.SetLightConfigName(L"nimra_light");
    // Comes last because binding uses the page path and the counts set above.
    keyboard.InitPage();
}

}  // namespace

TEST(KeyboardBind, ButtonsByNameAndUserData) {
    KeyboardPage page;
    ASSERT_NE(page.keyboard, nullptr);
    SetUpPage(*page.keyboard);
    CTavrinKeyboardDevice& keyboard = *page.keyboard;
    EXPECT_EQ(keyboard.GetKeyButton(0), page.Button(L"key_0"));
    EXPECT_EQ(keyboard.GetKeyButton(110), page.Button(L"key_110"));
    EXPECT_EQ(keyboard.GetLightButton(0), page.Button(L"key_0"));
    // One button serves two lists under different numbers: key 110 by its name and light 7 by its
    // user data.
    EXPECT_EQ(keyboard.GetLightButton(7), page.Button(L"key_110"));
    EXPECT_EQ(keyboard.GetLightButton(3), page.Button(L"light_3"));
    // A number past the list is ignored; user data adds only a light entry.
    EXPECT_EQ(keyboard.GetKeyButton(5), nullptr);
    ASSERT_NE(keyboard.GetSelectPanel(), nullptr);
    EXPECT_EQ(static_cast<DuiLib::CControlUI*>(keyboard.GetSelectPanel()),
              page.Find(L"keyboard_device_key_light"));
}

TEST(KeyboardBind, FnKeyOffOnTheKeyPage) {
    KeyboardPage page;
    ASSERT_NE(page.keyboard, nullptr);
    SetUpPage(*page.keyboard);
    // Page key 110 is the Fn key. Showing the light page afterwards proves that the button is
    // enabled again and not left off for good.
    CDeviceKeyButtonUI* fn = page.Button(L"key_110");
    page.keyboard->ShowFunctionPage(FunctionPageKeys);
    EXPECT_FALSE(fn->IsEnabled());
    page.keyboard->ShowFunctionPage(FunctionPageLight);
    EXPECT_TRUE(fn->IsEnabled());
}

TEST(KeyboardBind, EmptyPagePathBindsNothing) {
    KeyboardPage page;
    ASSERT_NE(page.keyboard, nullptr);
    // The count is set but no page path is, so the zero expected below shows that InitPage clears
    // the count and does not merely leave it at its initial value.
    page.keyboard->SetKeyCount(kKeyboardKeyCount);
    page.keyboard->InitPage();
    EXPECT_EQ(page.keyboard->GetKeyCount(), 0);
    EXPECT_EQ(page.keyboard->GetKeyButton(0), nullptr);
    EXPECT_EQ(page.keyboard->GetSelectPanel(), nullptr);
}
