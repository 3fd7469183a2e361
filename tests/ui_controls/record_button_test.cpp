// The macro page's record button: built from its own element, it keeps the recording image it is given and
// otherwise behaves as a plain button.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Ui2TestSupport.h"
#include "controls/RedioMacroButtonUI.h"
#include "ui/UIControlFactory.h"

using namespace DuiLib;
using ui2test::Detached;

namespace {

// Floating at a fixed rectangle, so the click test can use plain coordinates: 10,10,90,40 has its
// middle at 50,25.
const wchar_t* kLayout =
    LR"(<VerticalLayout>
  <RedioMacroButton name="macro_btn_starredio" float="true" pos="10,10,90,40" text="rec" redioimage="rec.png"/>
</VerticalLayout>)";

class RecordButton : public ::testing::Test {
protected:
    // The element name must be registered before the layout is parsed, or the builder could not
    // create the control. That is why the tree is held by pointer and made here: a plain member
    // would be built before this body runs.
    RecordButton() {
        CControlFactory::GetInstance()->RegistControl(kRedioMacroButtonFactory,
                                                      &CRedioMacroButtonUI::CreateControl);
        ui = std::make_unique<Detached>(kLayout);
    }
    // Asks the control for its own interface before casting, so the result is null both when the
    // name is not found and when another kind of control was built under it. Tests assert on it
    // before use.
    CRedioMacroButtonUI* Button() {
        CControlUI* control = ui->pm.FindControl(L"macro_btn_starredio");
        return control ? static_cast<CRedioMacroButtonUI*>(control->GetInterface(kRedioMacroButtonClass))
                       : nullptr;
    }
    std::unique_ptr<Detached> ui;
};

TEST_F(RecordButton, TheElementBuildsItUnderItsOwnClassKeepingItsImage) {
    CRedioMacroButtonUI* button = Button();
    ASSERT_NE(button, nullptr);
    EXPECT_STREQ(button->GetClass(), kRedioMacroButtonClass);
    EXPECT_NE(button->GetInterface(L"Button"), nullptr) << "it is a button to the library";
    EXPECT_EQ(button->GetRedioImage(), CDuiString(L"rec.png"));
    EXPECT_EQ(button->GetText(), CDuiString(L"rec"));
}

// The layout spells the attribute in lower case; here mixed case must reach the same setting. The
// null value comes after stop.png was set, so that image has to survive it. Text is not the
// class's own attribute and must still arrive at the button.
TEST_F(RecordButton, TheImageAttributeIsMatchedInAnyCaseAndOthersGoToTheButton) {
    CRedioMacroButtonUI* button = Button();
    ASSERT_NE(button, nullptr);
    button->SetAttribute(L"RedioImage", L"stop.png");
    EXPECT_EQ(button->GetRedioImage(), CDuiString(L"stop.png"));
    button->SetAttribute(L"redioimage", nullptr);
    EXPECT_EQ(button->GetRedioImage(), CDuiString(L"stop.png")) << "a missing value changes nothing";
    button->SetAttribute(L"text", L"stop");
    EXPECT_EQ(button->GetText(), CDuiString(L"stop"));
}

TEST_F(RecordButton, AClickIsTheButtonsOwn) {
    ASSERT_NE(Button(), nullptr);
    ui->Click(POINT{50, 25});
    std::vector<std::wstring> clicks;
    for (const std::wstring& type : ui->recorder.Of(L"macro_btn_starredio"))
        if (type == L"click") clicks.push_back(type);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST(RecordButtonFactory, CreatesTheButton) {
    // Made without a layout or manager, so the test owns it and has to delete it.
    std::unique_ptr<CControlUI> control(CRedioMacroButtonUI::CreateControl());
    ASSERT_NE(control, nullptr);
    EXPECT_STREQ(control->GetClass(), kRedioMacroButtonClass);
    EXPECT_TRUE(control->GetInterface(kRedioMacroButtonClass) != nullptr);
}

}  // namespace
