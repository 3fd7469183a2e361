// The message box's and the About window's layouts: only names the library understands, and every control
// the program looks up by name is there, the hidden ones hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "common/DetachedTree.h"
#include "ui/UISkinLog.h"

using namespace DuiLib;

namespace {

// Builds the control tree of both layouts without opening either dialog and checks it against a
// table of control names. For each layout the log of unknown skin names is emptied, the tree is
// built, and then the log and the named controls are examined. That log is shared by everything
// that builds a layout, so the order of clearing, building and reading matters.
struct LayoutCase {
    const wchar_t* layout;
    std::vector<const wchar_t*> shown;
    std::vector<const wchar_t*> hidden;
};

TEST(DialogLayouts, EachLayoutHoldsItsNamedControlsAndOnlyKnownNames) {
    dialogtest::LoadSkin();
    const LayoutCase cases[] = {
        {DialogNames::MsgLayout,
         {DialogNames::CloseBtn, DialogNames::MessageTitle, DialogNames::MessageText, DialogNames::ConfirmBtn,
          DialogNames::CancelBtn},
         {}},
        {DialogNames::AboutLayout,
         {DialogNames::CloseBtn, DialogNames::SoftwareVerLabel, DialogNames::HomepageBtn},
         {DialogNames::TextTest}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::wstring(c.layout).c_str());
        ForgetReportedSkinNames();
        testsupport::DetachedTree tree;
        tree.Build(c.layout, 800, 600);
        // Fatal, since the lookups below need a tree; it ends the whole test, so a layout later in
        // the table is not looked at.
        ASSERT_NE(tree.root, nullptr);
        // Every name gets its own failure without stopping the test, so one run lists them all.
        for (const std::wstring& line : ReportedSkinNames())
            ADD_FAILURE() << std::string(line.begin(), line.end());
        for (const wchar_t* name : c.shown) {
            CControlUI* control = tree.pm.FindControl(name);
            EXPECT_TRUE(control && control->IsVisible()) << std::wstring(name).c_str();
        }
        for (const wchar_t* name : c.hidden) {
            CControlUI* control = tree.pm.FindControl(name);
            // A control that is missing fails here as well; being hidden is not the same as being
            // absent.
            EXPECT_TRUE(control && !control->IsVisible()) << std::wstring(name).c_str();
        }
    }
    ForgetReportedSkinNames();
}

}  // namespace
