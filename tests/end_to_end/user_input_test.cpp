// The harness's hands on the real mouse page: each action reaches the control through the window's mouse
// and key messages, so the notifications recorded here come from the UI library; and an action no user
// could do fails with the reason instead of acting.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/NotifyRecorder.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "e2e/AppHarness.h"
#include "hid/HidCommand.h"

namespace {

// Compares by content, since each wstring is matched against the literal's characters. It tells
// only that the type occurs somewhere, so tests that care about order check back() as well.
bool Has(const std::vector<std::wstring>& types, const wchar_t* type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

class UserInput : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.StartShown());
        app.PlugWiredMouse();
        // Both conditions are needed: the firmware has received a settings read, and the mouse
        // page's controls can be found by name.
        ASSERT_TRUE(app.PumpUntil([&] {
            return !app.Firmware().FramesOf(CMD_READ_SETTINGS).empty() && app.State(L"DPI_slider_2").exists;
        }));
        // The recorder joins last, so what the start and the connect send before this point stays
        // out of the notes.
        app.Settle();
        app.Pm().AddNotifier(&notes);
    }
    // Runs before the members are destroyed, so the window never keeps a pointer to a recorder
    // that is gone.
    void TearDown() override { app.Pm().RemoveNotifier(&notes); }

    e2e::AppHarness app;
    testsupport::NotifyRecorder notes;  // after the harness: it goes first
};

TEST_F(UserInput, SliderDraggedToAValue) {
    // The cast is unchecked: the name must belong to a slider. A missing control stays null and is
    // caught below.
    auto* slider = static_cast<DuiLib::CSliderUI*>(app.Control(L"deng_speed_slider"));
    ASSERT_NE(slider, nullptr);
    const int low = slider->GetMinValue();
    const int high = slider->GetMaxValue();
    ASSERT_LT(low, high);
    // With a range of 0 to 100 this drags to 100, 0, 50 and 1. Neighbouring values differ as long
    // as the range spans at least four steps, so each later drag really has to move the thumb.
    for (int value : {high, low, (low + high) / 2, low + 1}) {
        SCOPED_TRACE(value);
        // Cleared for each drag, because the count below must cover this one alone.
        notes.clear();
        ASSERT_TRUE(app.DragSlider(L"deng_speed_slider", value));
        EXPECT_EQ(app.State(L"deng_speed_slider").value, value);
        const std::vector<std::wstring> sent = notes.Of(L"deng_speed_slider");
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back(), DUI_MSGTYPE_VALUECHANGED);
        // Together with the check above: one change is reported per drag, and nothing follows it
        // from this slider.
        EXPECT_EQ(std::count(sent.begin(), sent.end(), std::wstring(DUI_MSGTYPE_VALUECHANGED)), 1);
    }
}

TEST_F(UserInput, TextTypedAndCommittedWhenTheFocusLeaves) {
    const wchar_t* edit = L"device_profile_name_edit";
    ASSERT_TRUE(app.TypeText(edit, L"work"));
    EXPECT_TRUE(app.State(edit).focused);
    // Typing alone must not end the edit; the focus loss comes only with FocusAway.
    EXPECT_FALSE(Has(notes.Of(edit), DUI_MSGTYPE_KILLFOCUS));
    ASSERT_TRUE(app.FocusAway());
    const std::vector<std::wstring> sent = notes.Of(edit);
    EXPECT_TRUE(Has(sent, DUI_MSGTYPE_SETFOCUS));
    EXPECT_TRUE(Has(sent, DUI_MSGTYPE_TEXTCHANGED));
    // Guards back(), which is undefined on an empty vector.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), DUI_MSGTYPE_KILLFOCUS);
    EXPECT_FALSE(app.State(edit).focused);
    EXPECT_EQ(app.State(edit).text, L"work");
}

TEST_F(UserInput, ComboRowPickedFromItsList) {
    const e2e::ControlState before = app.State(L"light_combo_modeSelect");
    ASSERT_TRUE(before.visible) << before;
    // Picks a row other than the current one: 1 becomes 2, anything else, including no selection,
    // becomes 1. The list therefore needs a third row when row 1 is selected.
    const int row = before.curSel == 1 ? 2 : 1;
    ASSERT_TRUE(app.PickComboItem(L"light_combo_modeSelect", row));
    EXPECT_EQ(app.State(L"light_combo_modeSelect").curSel, row);
    EXPECT_TRUE(Has(notes.Of(L"light_combo_modeSelect"), DUI_MSGTYPE_ITEMSELECT));
}

TEST_F(UserInput, ActionsNoUserCouldDoFailAndSendNothing) {
    struct Case {
        const char* what;
        // Deferred as a callable so that the loop can clear the notes before the action runs.
        std::function<::testing::AssertionResult()> act;
        const char* reason;
    };
    const Case cases[] = {
        {"a control that does not exist", [&] { return app.Click(L"no_such_control"); }, "no control"},
        {"a hidden control", [&] { return app.Click(L"polling_rate_option_3"); }, "not shown"},
        {"a slider on a hidden tab", [&] { return app.DragSlider(L"DPI_slider_2", 40); }, "not shown"},
        {"a value outside the slider's range", [&] { return app.DragSlider(L"deng_speed_slider", 1000); },
         "outside"},
        {"typing into what is no text box", [&] { return app.TypeText(L"DPI_slider_2", L"1"); },
         "no text box"},
        {"picking from what is no combo", [&] { return app.PickComboItem(L"DPI_slider_2", 0); }, "no combo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        notes.clear();
        const ::testing::AssertionResult result = c.act();
        EXPECT_FALSE(result);
        // The reason is matched as a part of the message, so an action failing for some other
        // cause doesn't pass.
        EXPECT_NE(std::string(result.message()).find(c.reason), std::string::npos) << result.message();
        // Covers every control, not just the named one.
        EXPECT_TRUE(notes.empty());
    }
}

}  // namespace
