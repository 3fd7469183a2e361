// The main window's layout and tray menu as the skin ships them: only names the library understands, every
// control the program looks up by name (the hidden ones hidden, each tab layout with its page 0), every
// text key translated, and nothing out of place at the window's sizes, with and without the no-device panel.
#include <gtest/gtest.h>

#include <cwctype>
#include <string>
#include <vector>

#include "app/window/MainWndNames.h"
#include "base/ProgramFolder.h"
#include "common/DetachedTree.h"
#include "common/LayoutCheck.h"
#include "ui/UILib.h"
#include "ui/UISkinLog.h"

using namespace DuiLib;

namespace {

// Both tests of the main window build this file into a detached tree and inspect the controls in
// it, without starting the program. The fixture's SetUp has to come before any build, because it
// points the library at the skin folder and loads the texts.
constexpr wchar_t kMainLayout[] = L"MainWnd.xml";
constexpr wchar_t kTrayMenu[] = L"menu.xml";

// Shown at start, as the skin lays them out.
const wchar_t* const kShown[] = {L"root",
                                 L"closebtn",
                                 L"minbtn",
                                 L"skinbtn",
                                 L"setbtn",
                                 L"control_light_status",
                                 MainWndNames::DeviceList,
                                 MainWndNames::PageSwitch,
                                 MainWndNames::PowerSwitch,
                                 MainWndNames::PreviousDevice,
                                 MainWndNames::NextDevice};
// Present but hidden until the program shows them.
const wchar_t* const kHidden[] = {L"maxbtn",       L"restorebtn",       L"gamemodebtn",         L"cloudbtn",
                                  L"smarteyesbtn", L"setting_progress", MainWndNames::NoDevice, L"str_test",
                                  L"text_test"};
// Only these names are looked up and the menu's items are not counted, so a new item is covered
// once its name stands here.
const wchar_t* const kMenuItems[] = {L"about_menu", L"setwnd_menu", L"exit"};

struct WindowSize {
    const char* name;
    int cx;
    int cy;
    int dpi;
};
// Only the DPI differs between the rows. The start test expects a 1500 x 960 window at 144 DPI:
// 1000 * 144 / 96 by 640 * 144 / 96.
const WindowSize kSizes[] = {{"1000 x 640", 1000, 640, 96}, {"1000 x 640 at 144 DPI", 1000, 640, 144}};

// The resource path, the loaded texts and the list of reported names are shared by the whole
// process, so each test sets them up afresh and clears the last two afterwards.
class MainLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        CPaintManagerUI::SetResourcePath((GetProgramFolder() + L"skin\\").GetData());
        // The bare file name is resolved against the resource path, hence the order. A failure
        // here skips the test body, where every text would otherwise still be a key.
        ASSERT_TRUE(CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml"));
        // Drops names reported earlier, so that a test sees only what its own build reports.
        ForgetReportedSkinNames();
    }
    void TearDown() override {
        ForgetReportedSkinNames();
        // The trees are locals of the test bodies, so they are gone before the resources are
        // released.
        CResourceManager::Release();
    }
    // Call it after a build, as the names are reported while the layout is read. Each one is a
    // failure of its own that does not end the test, so one run lists them all.
    static void ExpectNoUnknownNames() {
        for (const std::wstring& line : ReportedSkinNames())
            ADD_FAILURE() << std::string(line.begin(), line.end());
    }
};

// A text that is still a key: letters, digits and underscores with at least one underscore.
bool LooksLikeKey(const CDuiString& text) {
    const std::wstring s = text.GetData();
    // A plain word such as "OK" and an empty text both end here as no key.
    if (s.find(L'_') == std::wstring::npos) return false;
    // iswalnum can accept letters beyond ASCII, so the 0x7F limit keeps a Chinese text with an
    // underscore from counting as a key. "str_test" passes every check, while "str_test 1" fails
    // at the space.
    for (wchar_t c : s)
        if (!(iswalnum(c) || c == L'_') || c > 0x7F) return false;
    return true;
}

// Walks the tree depth first and ignores visibility, so hidden controls are checked too. Text and
// tooltip count separately: one control can add two entries, and a key used twice is listed twice.
void CollectUntranslated(CControlUI* control, std::vector<std::wstring>& found) {
    if (!control) return;
    if (LooksLikeKey(control->GetText())) found.push_back(control->GetText().GetData());
    if (LooksLikeKey(control->GetToolTip())) found.push_back(control->GetToolTip().GetData());
    // GetInterface gives null for a control that holds no others, which ends the descent there.
    if (auto* container = static_cast<CContainerUI*>(control->GetInterface(L"Container")))
        for (int i = 0; i < container->GetCount(); ++i) CollectUntranslated(container->GetItemAt(i), found);
}

TEST_F(MainLayoutTest, HoldsEveryNamedControlAndOnlyKnownNames) {
    testsupport::DetachedTree tree;
    tree.Build(kMainLayout, 1000, 640);
    ASSERT_NE(tree.root, nullptr);
    ExpectNoUnknownNames();
    for (const wchar_t* name : kShown) {
        CControlUI* control = tree.pm.FindControl(name);
        EXPECT_TRUE(control && control->IsVisible()) << std::wstring(name).c_str();
    }
    for (const wchar_t* name : kHidden) {
        CControlUI* control = tree.pm.FindControl(name);
        EXPECT_TRUE(control && !control->IsVisible()) << std::wstring(name).c_str();
    }
    for (const wchar_t* name : {MainWndNames::PageSwitch, MainWndNames::PowerSwitch}) {
        // Finding the name is not enough: the control must also be a tab layout, or GetInterface
        // gives null.
        auto* tabs = static_cast<CTabLayoutUI*>(tree.pm.FindControl(name)->GetInterface(L"TabLayout"));
        ASSERT_NE(tabs, nullptr) << std::wstring(name).c_str();
        EXPECT_EQ(tabs->GetCount(), 1) << "only the placeholder page 0";
    }
    auto* list =
        static_cast<CContainerUI*>(tree.pm.FindControl(MainWndNames::DeviceList)->GetInterface(L"Container"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCount(), 0) << "the program adds the entries";
    std::vector<std::wstring> untranslated;
    CollectUntranslated(tree.root, untranslated);
    for (const std::wstring& key : untranslated)
        ADD_FAILURE() << "untranslated: " << std::string(key.begin(), key.end());
}

TEST_F(MainLayoutTest, NothingOutOfPlaceWithOrWithoutADevice) {
    for (const WindowSize& size : kSizes) {
        for (bool noDevice : {false, true}) {
            SCOPED_TRACE(testing::Message() << size.name << (noDevice ? ", no device" : ", a device"));
            // A new tree for each of the four combinations, so no visibility or position carries
            // over from the one before.
            testsupport::DetachedTree tree;
            testsupport::BuildAt(tree, kMainLayout, size.cx, size.cy, size.dpi);
            ASSERT_NE(tree.root, nullptr);
            tree.pm.FindControl(MainWndNames::NoDevice)->SetVisible(noDevice);
            // Showing or hiding the panel changes the space left to the others, so positions are
            // worked out again before the check reads them.
            testsupport::Relayout(tree);
            const auto faults = testsupport::CheckLayout(tree.root);
            EXPECT_TRUE(faults.empty()) << testsupport::Describe(faults);
        }
    }
}

TEST_F(MainLayoutTest, TheTrayMenuHoldsItsThreeItemsTranslated) {
    // Declared before the tree, so it outlives the controls built with its help.
    CMenuWnd elements;  // what creates the menu's elements
    testsupport::DetachedTree tree;
    tree.Build(kTrayMenu, 150, 200, &elements);
    ASSERT_NE(tree.root, nullptr);
    ExpectNoUnknownNames();
    for (const wchar_t* name : kMenuItems) {
        CControlUI* item = tree.pm.FindControl(name);
        ASSERT_NE(item, nullptr) << std::wstring(name).c_str();
        EXPECT_NE(item->GetInterface(L"MenuElement"), nullptr);
        // Checks the item's own text only, not its tooltip or children.
        EXPECT_FALSE(LooksLikeKey(item->GetText())) << std::wstring(name).c_str();
    }
}

}  // namespace
