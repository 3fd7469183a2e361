// The mouse page's DPI stages, system settings and setting tabs, shown and read on the skin's page (and on
// small layouts for what the skin does not have), with the simulated mouse behind it where the device
// could be reached.
#include <gtest/gtest.h>

#include <string>

#include "MousePageSupport.h"
#include "common/NotifyRecorder.h"
#include "devices/mouse/MouseSettingNames.h"
#include "devices/mouse/TavrinMouseDevicePageNames.h"
#include "ui/UISlider.h"

namespace {

using DuiLib::COptionUI;
using DuiLib::CSliderUI;
using mousetest::MousePage;

// For example, "mouse_device_seting_option_" and 1 give "mouse_device_seting_option_1". The string
// is a temporary, so its c_str() may go straight into a Find call but must not be kept.
std::wstring Numbered(const wchar_t* prefix, int n) { return prefix + std::to_wstring(n); }

// The skin's page, bound and showing the default profile (five stages, stage 1 active).
class MousePageValues : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here also skips the test body, so no test reaches mouse() with a null
        // pointer.
        ASSERT_NE(page.mouse, nullptr);
        mousetest::SetUpMousePage(mouse(), nullptr);
        mouse().LoadProfile();
        mouse().RefreshPage();
        // Added last, so the notes hold what a test causes and nothing from the first fill of the
        // page.
        page.pm.AddNotifier(&rec);
    }
    // rec is declared after page and destroyed before it, so it has to leave the notifier list
    // while both still exist.
    void TearDown() override { page.pm.RemoveNotifier(&rec); }
    CTavrinMouseDevice& mouse() { return *page.mouse; }
    COptionUI* Option(const wchar_t* prefix, int n) {
        return page.Find<COptionUI>(Numbered(prefix, n).c_str());
    }
    DuiLib::CControlUI* Stage(const wchar_t* prefix, int n) { return page.Find(Numbered(prefix, n).c_str()); }
    CSliderUI* Slider(int n) { return page.Find<CSliderUI>(Numbered(kDpiSliderPrefix, n).c_str()); }
    // The one selected option of a numbered group, -1 for none, -2 for more than one.
    int SelectedOf(const wchar_t* prefix, int count) {
        // The first selected option replaces -1 with its number; any further one turns the result
        // into -2, which then stays. Options 1 and 3 selected give 1, then -2. Each option below
        // count must exist.
        int selected = -1;
        for (int n = 0; n < count; ++n) {
            if (!Option(prefix, n)->IsSelected()) continue;
            selected = selected == -1 ? n : -2;
        }
        return selected;
    }

    MousePage page;
    testsupport::NotifyRecorder rec;
};

// The ticked stages go from all five to {0, 3}, then {0}, then {0, 2}; the check of stage 0 is
// locked just while it stands alone.
TEST_F(MousePageValues, TheLastTickedStageLocksAndTickingFreesAll) {
    for (int n = 0; n < kMouseDpiStageCount; ++n) {
        EXPECT_TRUE(mouse().IsDpiStageEnabled(n)) << n;
        EXPECT_TRUE(Option(kDpiEnableCheckPrefix, n)->IsEnabled()) << n;
    }
    for (int n : {1, 2, 4}) mouse().SetDpiStageEnabled(n, false);
    for (int n = 0; n < kMouseDpiStageCount; ++n) {
        SCOPED_TRACE(n);
        const bool ticked = n == 0 || n == 3;
        EXPECT_EQ(mouse().IsDpiStageEnabled(n), ticked);
        // An unticked stage greys its layout but not its check, which sits beside the layout in
        // the row, so the stage can be ticked again.
        EXPECT_EQ(Stage(kDpiLayoutPrefix, n)->IsEnabled(), ticked);
        EXPECT_TRUE(Option(kDpiEnableCheckPrefix, n)->IsEnabled());  // two ticked: none locked
    }
    mouse().SetDpiStageEnabled(3, false);
    EXPECT_TRUE(mouse().IsDpiStageEnabled(0));
    EXPECT_FALSE(Option(kDpiEnableCheckPrefix, 0)->IsEnabled());
    for (int n = 1; n < kMouseDpiStageCount; ++n)
        EXPECT_TRUE(Option(kDpiEnableCheckPrefix, n)->IsEnabled()) << n;

    // The user cannot untick the locked stage: a click on it does nothing.
    mouse().ShowOptionPage(1);
    // The click needs a real position: the page with the DPI stages must be the shown one and laid
    // out before Center is asked.
    page.pm.UpdateLayout();
    const POINT at = page.Center(Numbered(kDpiEnableCheckPrefix, 0).c_str());
    page.Message(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    page.Message(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    EXPECT_TRUE(mouse().IsDpiStageEnabled(0));

    // A second ticked stage lifts the lock from stage 0 without unticking it.
    mouse().SetDpiStageEnabled(2, true);
    for (int n = 0; n < kMouseDpiStageCount; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(Option(kDpiEnableCheckPrefix, n)->IsEnabled());
        EXPECT_EQ(mouse().IsDpiStageEnabled(n), n == 0 || n == 2);
    }
    // This covers the whole test: neither the calls that tick and untick nor the click on the
    // locked check notified anyone.
    EXPECT_TRUE(rec.empty());
}

TEST_F(MousePageValues, PollingRateOutsideTheChoicesShowsTheFirst) {
    EXPECT_EQ(SelectedOf(kPollingRateOptionPrefix, kPollingRateOptionCount), 3);  // the default profile's
    struct Case {
        int option;
        int shown;
    };
    // 7 and -1 each follow a choice other than 0, so showing 0 proves the fallback and not a
    // leftover. 4 is the last choice and 5 the first value past it.
    for (const Case& c : {Case{1, 1}, Case{7, 0}, Case{4, 4}, Case{-1, 0}, Case{5, 0}}) {
        SCOPED_TRACE(c.option);
        mouse().SetPollingRateOption(c.option);
        // An earlier choice that stayed selected beside the new one would give -2 here.
        EXPECT_EQ(SelectedOf(kPollingRateOptionPrefix, kPollingRateOptionCount), c.shown);
    }
    EXPECT_TRUE(rec.empty());
}

TEST_F(MousePageValues, TheActiveStageSliderWearsTheActiveThumb) {
    // The texts of the default profile's stages, which must not change when another stage becomes
    // active. Steps are not evenly spaced in DPI: 48 to 49 adds 100, while 0 to 7 adds 200.
    const int shown[] = {800, 1600, 2400, 3200, 5000};  // steps 7, 28, 48, 59, 81
    for (int active : {1, 3, 0}) {
        SCOPED_TRACE(active);
        // Stage 1 is active from the profile, so the first pass checks what RefreshPage alone set
        // up; 3 and 0 go through the selection call.
        if (active != 1) mouse().SelectActiveDpiStage(active);
        EXPECT_EQ(mouse().ProfileData().GetStageActive(), active);
        EXPECT_EQ(SelectedOf(kDpiModelPrefix, kMouseDpiStageCount), active);
        for (int n = 0; n < kMouseDpiStageCount; ++n) {
            SCOPED_TRACE(n);
            // The normal, hot and pushed images must all match, or pointing at or dragging a
            // slider would make it look like the other kind.
            const std::wstring thumb = n == active ? kDpiSliderActiveThumb : kDpiSliderOtherThumb;
            EXPECT_EQ(std::wstring(Slider(n)->GetForeImage()), kDpiSliderForeImage);
            EXPECT_EQ(std::wstring(Slider(n)->GetThumbImage()), thumb);
            EXPECT_EQ(std::wstring(Slider(n)->GetThumbHotImage()), thumb);
            EXPECT_EQ(std::wstring(Slider(n)->GetThumbPushedImage()), thumb);
            EXPECT_EQ(Stage(kDpiEditPrefix, n)->GetText().str(), std::to_wstring(shown[n]));
        }
    }
    EXPECT_TRUE(rec.empty());
}

// The slider keeps its range; the text shows the DPI of the nearer end; the stage's stored step stays.
TEST_F(MousePageValues, AStepOutsideTheRangeShowsTheNearerEnd) {
    struct Case {
        int step;
        int slider;
        const wchar_t* text;
    };
    // Steps run from 0 to 96. 97 is the first one too high and 49 is in range, so it is shown
    // unchanged.
    for (const Case& c :
         {Case{200, 96, L"7200"}, Case{-5, 0, L"600"}, Case{97, 96, L"7200"}, Case{49, 49, L"2500"}}) {
        SCOPED_TRACE(c.step);
        mouse().SetDpiStageStep(2, c.step);
        EXPECT_EQ(mouse().GetDpiStageStep(2), c.slider);
        EXPECT_EQ(Stage(kDpiEditPrefix, 2)->GetText().str(), c.text);
        // 48 is the default profile's step for this stage. It stays even after the valid 49,
        // because this call changes the page and not the stage list.
        EXPECT_EQ(mouse().GetDpiStages()[2].DpiX, 48);
    }
}

TEST_F(MousePageValues, TypedDpiIsClampedToTheRule) {
    struct Case {
        const wchar_t* text;
        int value;
    };
    // Values are held between 608 and 7296. Text without a usable number lands on the minimum, a
    // leading space is accepted, and a number too big for 32 bits still gives the maximum instead
    // of wrapping.
    const Case cases[] = {{L"", 608},      {L"100", 608},   {L"abc", 608},
                          {L"12abc", 608}, {L"3200", 3200}, {L" 5000", 5000},
                          {L"9000", 7296}, {L"-400", 608},  {L"99999999999", 7296}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << std::string(c.text, c.text + wcslen(c.text)) << "\"");
        Stage(kDpiEditPrefix, 4)->SetText(c.text);
        EXPECT_EQ(mouse().GetDpiEditValue(4), c.value);
    }
    // 0 lies below the minimum of 608, so it cannot be mistaken for a typed value.
    EXPECT_EQ(mouse().GetDpiEditValue(5), 0);  // no such edit box
}

TEST_F(MousePageValues, SystemValuesAreShownAndReadBack) {
    // The default profile: speed 10, precision on, double-click 5, page scrolling off, 3 lines.
    EXPECT_EQ(mouse().GetPointerSpeed(), 10);
    EXPECT_TRUE(mouse().GetPointerPrecision());
    EXPECT_EQ(mouse().GetDoubleClickSpeed(), 5);
    EXPECT_EQ(mouse().GetDoubleClickSpeedMax(), 10);
    EXPECT_FALSE(mouse().GetScrollPage());
    EXPECT_EQ(mouse().GetScrollSpeed(), 3);
    // Each new value differs from the default checked above, so a setter that did nothing would be
    // noticed.
    mouse().SetPointerSpeed(4);
    mouse().SetPointerPrecision(false);
    // The first argument ticks page scrolling and the second is the number of lines; the slider
    // takes the 7 even with page scrolling on.
    mouse().SetScrollSettings(1, 7);
    mouse().SetDoubleClickSpeed(8);
    // The controls are read directly here, not through the getters, so a value that never reached
    // the page fails.
    EXPECT_EQ(page.Find<CSliderUI>(kPointerSpeedSlider)->GetValue(), 4);
    EXPECT_FALSE(page.Find<COptionUI>(kPointerPrecisionCheck)->IsSelected());
    EXPECT_TRUE(page.Find<COptionUI>(kScrollsPageCheck)->IsSelected());
    EXPECT_EQ(page.Find<CSliderUI>(kScrollSpeedSlider)->GetValue(), 7);
    EXPECT_EQ(page.Find<CSliderUI>(kDoubleClickSlider)->GetValue(), 8);
    EXPECT_TRUE(rec.empty());
}

// Connect, sync and profile changes show the device's values: nothing goes back to the device and no
// handler of the main window hears of it.
TEST_F(MousePageValues, RefreshSendsNoFrameAndNoNotification) {
    sim::SimMouseRig rig;
    // With the mouse's own channel open, a write made by the refresh would really arrive and be
    // recorded.
    ASSERT_TRUE(rig.mouse.OpenChannel(mouse().GetCommandChannel(), HID_INTERFACE_WIRED));
    mouse().InitDevice();
    // Stage 4 and rate 0 move the page away from the profile's 1 and 3, giving the refresh
    // something to change; a refresh without changes could be silent for that reason alone.
    mouse().SelectActiveDpiStage(4);
    mouse().SetPollingRateOption(0);
    mouse().LoadProfile();  // stage 1 active again, polling rate 3
    // Connecting and selecting may have left frames and notes, so both records start empty just
    // before the call under test.
    rig.mouse.device.firmware.ClearRecords();
    rec.clear();

    mouse().RefreshPage();
    EXPECT_TRUE(rig.mouse.device.firmware.Frames().empty());
    // The message is built just when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(rec.empty()) << rec.notes.size() << " notifications, first from "
                             << std::string(rec.notes.front().sender.begin(), rec.notes.front().sender.end());
    EXPECT_EQ(SelectedOf(kDpiModelPrefix, kMouseDpiStageCount), 1);
    EXPECT_EQ(SelectedOf(kPollingRateOptionPrefix, kPollingRateOptionCount), 3);
    // The rig ends with this test body while the mouse lives on in the fixture, so the channel is
    // closed first.
    sim::SimMouse::CloseChannel(mouse().GetCommandChannel());
}

TEST(MousePageNames, TheSkinPageHoldsEverySettingControl) {
    MousePage page;
    ASSERT_NE(page.mouse, nullptr);
    for (const wchar_t* prefix :
         {kDpiLayoutPrefix, kDpiEnableCheckPrefix, kDpiModelPrefix, kDpiSliderPrefix, kDpiEditPrefix}) {
        for (int n = 0; n < kMouseDpiStageCount; ++n)
            EXPECT_NE(page.Find(Numbered(prefix, n).c_str()), nullptr) << n;
    }
    for (int n = 0; n < kPollingRateOptionCount; ++n)
        EXPECT_NE(page.Find(Numbered(kPollingRateOptionPrefix, n).c_str()), nullptr) << n;
    for (const wchar_t* name :
         {kPointerSpeedSlider, kPointerPrecisionCheck, kScrollsPageCheck, kScrollSpeedSlider,
          kDoubleClickSlider, kMouseControlPanelButton, kMouseKeyInfoList, L"text_test"})
        EXPECT_NE(page.Find(name), nullptr) << std::string(name, name + wcslen(name));
    // One tab option per setting page.
    auto* pages = page.Find<DuiLib::CTabLayoutUI>(kMouseSettingLayout);
    ASSERT_NE(pages, nullptr);
    // The count comes from the skin itself, so a setting page added there without its tab option
    // fails here.
    for (int n = 0; n < pages->GetCount(); ++n)
        EXPECT_NE(page.Find(Numbered(kMouseSettingOptionPrefix, n).c_str()), nullptr) << n;
}

// Four pages: a page number beyond them shows page 0; the tab options follow, compared without case.
TEST(MousePageTabs, ShowOptionPageSelectsThePageAndItsTabAlone) {
    // Option 2 is in capitals to test the comparison without case. "other_option" starts selected
    // in the same layout, so it has to be deselected although it has no page.
    const wchar_t* layout =
        L"<TavrinMouseDevice name=\"mouse_device_page\"><VerticalLayout>"
        L"<HorizontalLayout name=\"mouse_option_layout\">"
        L"  <Option name=\"mouse_device_seting_option_0\"/><Option name=\"mouse_device_seting_option_1\"/>"
        L"  <Option name=\"MOUSE_DEVICE_SETING_OPTION_2\"/><Option name=\"mouse_device_seting_option_3\"/>"
        L"  <Option name=\"other_option\" selected=\"true\"/>"
        L"</HorizontalLayout>"
        L"<TabLayout name=\"mouse_device_seting_layout\"><Control/><Control/><Control/><Control/></TabLayout>"
        L"</VerticalLayout></TavrinMouseDevice>";
    MousePage page(layout);
    ASSERT_NE(page.mouse, nullptr);
    testsupport::NotifyRecorder rec;
    page.pm.AddNotifier(&rec);
    auto* pages = page.Find<DuiLib::CTabLayoutUI>(kMouseSettingLayout);
    const wchar_t* names[] = {L"mouse_device_seting_option_0", L"mouse_device_seting_option_1",
                              L"MOUSE_DEVICE_SETING_OPTION_2", L"mouse_device_seting_option_3",
                              L"other_option"};
    struct Case {
        int asked;
        int shown;
    };
    // 9 and 4 follow pages 2 and 3, so page 0 must really be selected again. 4 is the first number
    // past the last page.
    for (const Case& c : {Case{2, 2}, Case{9, 0}, Case{3, 3}, Case{4, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.asked);
        page.mouse->ShowOptionPage(c.asked);
        EXPECT_EQ(pages->GetCurSel(), c.shown);
        // Index 4 is "other_option", which no shown page equals, so it must stay unselected even
        // when page 4 is asked for.
        for (int n = 0; n < 5; ++n)
            EXPECT_EQ(page.Find<COptionUI>(names[n])->IsSelected(), n == c.shown) << n;
    }
    EXPECT_TRUE(rec.empty());
    // rec is destroyed before page here too, so it is taken off the list first.
    page.pm.RemoveNotifier(&rec);
}

}  // namespace
