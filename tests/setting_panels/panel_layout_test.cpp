// Every panel laid out in a device page at the main window's sizes (placed 1000 x 640, created 800 x 572) and
// at 144 DPI, in every state that changes what it shows: no control leaves its box, overlaps another or lacks
// room for its text. The check itself is tried first on small layouts with known faults.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "base/DeviceKind.h"
#include "common/DevicePageFit.h"
#include "common/LayoutCheck.h"
#include "common/TempDir.h"
#include "panels/DeviceProfileUI.h"
#include "panels/KeySetControlUI.h"
#include "panels/LightControlUI.h"
#include "panels/MpDevicePowerUI.h"

using namespace DuiLib;
using testsupport::LayoutFault;

namespace {

// ---- the check

std::wstring Problems(const std::vector<LayoutFault>& faults) {
    std::wstring out;
    // Keeps the kind of fault, which is the first word of the problem, and drops the details after
    // it, so "outside" and whatever follows becomes "b: outside". A problem without a space is
    // kept whole, since find then returns npos.
    for (const auto& f : faults) out += f.control + L": " + f.problem.substr(0, f.problem.find(L' ')) + L"\n";
    return out;
}

// Each case builds one small layout and compares the list of faults as text, so their order and
// number count as well as their kind. The cases that expect an empty string matter as much as the
// others: they pin down what the check must leave alone, such as a float lying over the flow or
// rows that scroll.
TEST(LayoutCheck, FindsWhatAUserWouldSeeAsBroken) {
    const struct {
        const char* name;
        // Built in a box of 100 x 40. Widths 80 and 40 need 120, so the second control ends 20
        // outside. The floats 0,0,30,30 and 20,5,50,35 share the area 20,5,30,30, and the pair is
        // reported once, under the first name.
        const wchar_t* layout;
        const wchar_t* expected;  // "control: kind" lines
    } cases[] = {
        {"fits",
         L"<HorizontalLayout><Control name=\"a\" width=\"40\"/><Control name=\"b\" "
         L"width=\"40\"/></HorizontalLayout>",
         L""},
        {"wider than the line",
         L"<HorizontalLayout><Control name=\"a\" width=\"80\"/><Control name=\"b\" "
         L"width=\"40\"/></HorizontalLayout>",
         L"b: outside\n"},
        {"float on the flow",
         L"<HorizontalLayout><Control name=\"a\"/><Control name=\"f\" float=\"true\" pos=\"10,10,30,30\"/>"
         L"</HorizontalLayout>",
         L""},
        {"two floats meet",
         L"<HorizontalLayout><Control name=\"f\" float=\"true\" pos=\"0,0,30,30\"/>"
         L"<Control name=\"g\" float=\"true\" pos=\"20,5,50,35\"/></HorizontalLayout>",
         L"f: overlaps\n"},
        {"float beyond its parent",
         L"<HorizontalLayout><Control name=\"f\" float=\"true\" pos=\"90,0,120,30\"/></HorizontalLayout>",
         L"f: outside\n"},
        {"hidden and disabled are left out",
         L"<HorizontalLayout><Control name=\"a\" width=\"60\"/><Control name=\"h\" width=\"60\" "
         L"visible=\"false\"/>"
         L"<HorizontalLayout name=\"d\" width=\"60\" enabled=\"false\"><Control "
         L"width=\"90\"/></HorizontalLayout>"
         L"</HorizontalLayout>",
         L""},
        {"text without room",
         L"<HorizontalLayout><Label name=\"l\" width=\"12\" text=\"a long text\"/>"
         L"<Label name=\"e\" width=\"12\" text=\"a long text\" endellipsis=\"true\"/></HorizontalLayout>",
         L"l: text\n"},
        {"a combo's rows live in its drop-down",
         L"<HorizontalLayout><Combo name=\"c\" width=\"60\"><ListLabelElement text=\"row\" height=\"300\"/>"
         L"</Combo></HorizontalLayout>",
         L""},
        {"a list's rows scroll",
         L"<HorizontalLayout><List name=\"l\" width=\"60\"><ListLabelElement text=\"1\" height=\"30\"/>"
         L"<ListLabelElement text=\"2\" height=\"30\"/><ListLabelElement text=\"3\" height=\"30\"/></List>"
         L"</HorizontalLayout>",
         L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tree for each case, since the cases use the same control names again.
        testsupport::DetachedTree tree;
        testsupport::BuildAt(tree, c.layout, 100, 40);
        ASSERT_NE(tree.root, nullptr);
        EXPECT_EQ(Problems(testsupport::CheckLayout(tree.root)), c.expected);
    }
}

// Sizes are given for 96 DPI and multiplied by 144 / 96 = 1.5, so the box of 100 becomes 150 and
// the control of 40 becomes 60.
TEST(LayoutCheck, BuildsAtTheScaleOfTheDpi) {
    testsupport::DetachedTree tree;
    testsupport::BuildAt(tree, L"<HorizontalLayout><Control name=\"a\" width=\"40\"/></HorizontalLayout>",
                         100, 40, 144);
    EXPECT_EQ(tree.root->GetWidth(), 150);
    EXPECT_EQ(tree.Find(L"a")->GetWidth(), 60);
}

// ---- the panels in a device page

// A section the mode leaves unused is greyed, not gone: it must be whole too, so the checks see it enabled.
void EnableAll(CControlUI* control) {
    control->SetEnabled(true);
    // A combo is a container too, so this must come before the container branch to keep its
    // drop-down rows out of the walk.
    if (control->GetInterface(L"Combo")) return;
    if (auto* container = static_cast<CContainerUI*>(control->GetInterface(L"Container"))) {
        for (int i = 0; i < container->GetCount(); ++i) EnableAll(container->GetItemAt(i));
    }
}

// Loads the skin and language anew for each test and releases them afterwards. The trees are
// locals of the test bodies, so they are gone before TearDown releases the resource manager.
class PanelLayout : public ::testing::Test {
protected:
    void SetUp() override {
        CPaintManagerUI::SetResourcePath(paneltest::SkinFolder());
        ASSERT_TRUE(CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml"));
        RegisterPanelControls();
    }
    void TearDown() override { CResourceManager::Release(); }

    // Null when the name is missing or the control has another interface; callers assert on the
    // result before using it.
    template <class T>
    static T* Panel(testsupport::DetachedTree& tree, const wchar_t* name, const wchar_t* iface) {
        CControlUI* control = tree.Find(name);
        return control ? static_cast<T*>(control->GetInterface(iface)) : nullptr;
    }

    // The title band and the profile bar in the state of one device kind, with everything they can show.
    void ShowHeader(testsupport::DetachedTree& tree, int kind) {
        auto* power = Panel<CMpDevicePowerUI>(tree, L"MpDevicePowerItem", L"MpDevicePower");
        auto* profile = Panel<CDeviceProfileUI>(tree, L"DeviceProfileItem", L"DeviceProfile");
        // ASSERT_TRUE returns from the function it stands in, so this helper has to stay void.
        ASSERT_TRUE(power && profile);
        power->SetDeviceKind(kind, 0);
        // Level 100 gives the longest text, "100%". Byte 3 marks the wireless link and byte 5
        // names a phone type, which the mouse pad shows.
        const uint8_t report[6] = {100, 0, 0, 1, 0, 1};
        power->ShowPowerReport(report, 6);
        testsupport::TempDir folder;
        profile->SetDeviceKind(kind);
        profile->SetProfilePaths((folder.Path() + L"\\").c_str(), L"");
        profile->InitProfileList();
        profile->ShowProfileMenu(true);
    }

    // The order matters: CheckLayout leaves out whatever is disabled, so everything is enabled
    // first, then laid out again, and only then checked. The controls stay enabled afterwards, so
    // a caller sets its next state anew before each call.
    static void ExpectWhole(testsupport::DetachedTree& tree) {
        EnableAll(tree.root);
        testsupport::Relayout(tree);
        const auto faults = testsupport::CheckLayout(tree.root);
        EXPECT_TRUE(faults.empty()) << testsupport::Describe(faults);
    }
};

// Used for the lighting page; the key page is tried with the mouse alone.
const int kKinds[] = {KindKeyboard, KindMouse, KindMousePad, KindHeadset, KindHub, KindUsbHeadset};

// Goes through 6 kinds with 30 modes each, 180 states for every page size. All of them share one
// tree, so a section left wrongly placed by one mode would show up in the next.
TEST_F(PanelLayout, LightingPageInEveryKindAndMode) {
    for (const testsupport::PageSize& size : testsupport::kMainWindowPageSizes) {
        testsupport::DetachedTree tree;
        testsupport::BuildAt(tree, testsupport::DevicePageLayout(LightPanelNames::LayoutFile).c_str(),
                             size.cx, size.cy, size.dpi);
        auto* light = Panel<CLightControlUI>(tree, L"LightControlItem", L"LightControl");
        ASSERT_NE(light, nullptr);
        for (int kind : kKinds) {
            ShowHeader(tree, kind);
            light->SetDeviceKind(kind);
            light->SetMultiDeviceFlag(1);
            for (int mode = 0; mode <= 29; ++mode) {
                SCOPED_TRACE(std::string(size.name) + ", kind " + std::to_string(kind) + ", mode " +
                             std::to_string(mode));
                // Sets the sections straight from kind and mode, so no mode list has to be filled
                // first.
                light->UpdateSections(kind, mode);
                ExpectWhole(tree);
            }
        }
    }
}

// Steps through function pages 0 to 11 on one tree for each page size, with the header filled once
// before the loop.
TEST_F(PanelLayout, KeyPageOnEveryFunctionPage) {
    for (const testsupport::PageSize& size : testsupport::kMainWindowPageSizes) {
        testsupport::DetachedTree tree;
        testsupport::BuildAt(tree, testsupport::DevicePageLayout(KeySetPanelNames::LayoutFile).c_str(),
                             size.cx, size.cy, size.dpi);
        auto* keys = Panel<CKeySetControlUI>(tree, L"KeySetControlItem", L"KeySetControl");
        ASSERT_NE(keys, nullptr);
        // The panel has to be bound to its controls before SelectFunctionPage is used.
        keys->BindControls();
        ShowHeader(tree, KindMouse);
        // Shown by hand because hidden controls are left out of the check, and this row needs its
        // room too.
        if (CControlUI* cycle = tree.Find(L"keyset_macro_cycle_layout")) cycle->SetVisible(true);
        for (int page = 0; page < 12; ++page) {
            SCOPED_TRACE(std::string(size.name) + ", page " + std::to_string(page));
            keys->SelectFunctionPage(page);
            ExpectWhole(tree);
        }
    }
}

}  // namespace
