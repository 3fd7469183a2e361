// The keyboard page's system settings on the skin's page: shown from code without a notification, read
// back, and the setting rows the main window runs for the user's changes.
#include <gtest/gtest.h>

#include <string>

#include "KeyboardPageSupport.h"
#include "common/NotifyRecorder.h"
#include "ui/UIOption.h"
#include "ui/UIRichEdit.h"
#include "ui/UISlider.h"

namespace {

using DuiLib::COptionUI;
using keyboardtest::Tr;

// Runs the keyboard page's system settings from both sides: setters that show a value from code,
// and RunSettingRow, which carries the controls' state into the stored stages after a user's
// change. SetUp loads the Chinese texts and hooks a recorder to the page's paint manager, so a
// test can compare option state, label text, stages and sent notifications. Click joins both sides
// in the order a real click has: the option changes first, then the row reads it and answers what
// follow-up is due. The numbered choices are found by a name prefix plus 0 to 3.
class KeyboardSystemControls : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(DuiLib::CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml"));
        ASSERT_NE(page.keyboard, nullptr);
        page.pm.AddNotifier(&notes);
    }
    void TearDown() override {
        // The recorder is declared after the page and so is destroyed before it. Unhooking it here
        // keeps the paint manager from holding a pointer to a recorder that is gone.
        page.pm.RemoveNotifier(&notes);
        DuiLib::CResourceManager::Release();
    }
    keyboardtest::TestKeyboard& keyboard() { return *page.keyboard; }
    COptionUI* Option(const std::wstring& name) { return page.Find<COptionUI>(name.c_str()); }
    bool Picked(const wchar_t* prefix, int n) { return Option(prefix + std::to_wstring(n))->IsSelected(); }
    // Looks at all four choices instead of stopping at the first, so a group with two selected
    // options fails the test. The result is -1 when none is selected.
    int PickedOf(const wchar_t* prefix) {
        int picked = -1;
        for (int n = 0; n < 4; ++n) {
            if (!Picked(prefix, n)) continue;
            EXPECT_EQ(picked, -1) << "two choices selected";
            picked = n;
        }
        return picked;
    }
    std::wstring DelayLabel() { return page.Find(kKeyboardRepeatDelayLabel)->GetText().str(); }
    // The user's click: the option changes and notifies, then the main window runs the row.
    SettingRowFollowUp Click(const std::wstring& name, DeviceSettingRow row, int n = 0) {
        COptionUI* option = Option(name);
        // An option with a non-empty group name acts as a radio button: clicking it selects it
        // even when it already is. One without a group is a tick box, and a click flips it.
        const bool grouped = option->GetGroup() && option->GetGroup()[0];
        option->Selected(grouped || !option->IsSelected());
        // The row must run after the selection has changed, because it reads the option's state to
        // decide what to store.
        return keyboard().RunSettingRow(row, n);
    }

    keyboardtest::KeyboardPage page;
    testsupport::NotifyRecorder notes;
};

TEST_F(KeyboardSystemControls, ChoicesOutOfRangeSelectTheFirst) {
    struct Case {
        int choice;
        int shown;
    };
    // 4 is one past the last choice and -1 is one before the first; both must show choice 0. 2, 3
    // and 0 are in range and show themselves.
    for (const Case& c : {Case{4, 0}, Case{-1, 0}, Case{2, 2}, Case{3, 3}, Case{0, 0}}) {
        keyboard().SetPollingRateOption(c.choice);
        EXPECT_EQ(PickedOf(kKeyboardPollingRatePrefix), c.shown) << c.choice;
        keyboard().SetRepeatDelayOption(c.choice);
        EXPECT_EQ(PickedOf(kKeyboardRepeatDelayPrefix), c.shown) << c.choice;
        // Each step is worth 250 ms and choice 0 is the first step, so choice 2 reads (2 + 1) *
        // 250 = 750ms. An out-of-range choice must give 250ms here, in line with the option that
        // is shown.
        EXPECT_EQ(DelayLabel(), Tr(L"Repeat_Delay_Time") + std::to_wstring((c.shown + 1) * 250) + L"ms");
    }
}

TEST_F(KeyboardSystemControls, TheDelayLabelNamesTheChoiceInMilliseconds) {
    // The label function is called without touching the options, so it has to handle the range
    // itself: 3 gives 1000ms, while 7 is treated as choice 0 and gives 250ms.
    keyboard().UpdateRepeatDelayLabel(3);
    EXPECT_EQ(DelayLabel(), Tr(L"Repeat_Delay_Time") + L"1000ms");
    keyboard().UpdateRepeatDelayLabel(7);
    EXPECT_EQ(DelayLabel(), Tr(L"Repeat_Delay_Time") + L"250ms");
}

TEST_F(KeyboardSystemControls, FlagsFollowTheLowByte) {
    struct Flag {
        // Pointers to the setter and getter let one loop put the three flags through the same
        // values.
        void (CTavrinKeyboardDevice::*set)(int);
        bool (CTavrinKeyboardDevice::*get)();
        const wchar_t* name;
    };
    const Flag flags[] = {
        {&CTavrinKeyboardDevice::SetWinFlagOption, &CTavrinKeyboardDevice::GetWinFlagOption,
         kKeyboardWinLockOption},
        {&CTavrinKeyboardDevice::SetWFlagOption, &CTavrinKeyboardDevice::GetWFlagOption,
         kKeyboardWFlagOption},
        {&CTavrinKeyboardDevice::SetKey6FlagOption, &CTavrinKeyboardDevice::GetKey6FlagOption,
         kKeyboardKey6FlagOption},
    };
    for (const Flag& f : flags) {
        (keyboard().*f.set)(1);
        // The getter and the option on the page are checked separately, so that a getter answering
        // from a stored value alone would not be enough.
        EXPECT_TRUE((keyboard().*f.get)());
        EXPECT_TRUE(Option(f.name)->IsSelected());
        (keyboard().*f.set)(0x100);
        // 0x100 is not zero as an int, but its low byte is, so the flag must read as off. 0x1FF
        // has the low byte 0xFF and must read as on, which also shows that values other than 1
        // count.
        EXPECT_FALSE((keyboard().*f.get)());
        (keyboard().*f.set)(0x1FF);
        EXPECT_TRUE((keyboard().*f.get)());
    }
}

TEST_F(KeyboardSystemControls, SettingFromCodeSendsNoNotification) {
    keyboard().SetPollingRateOption(2);
    keyboard().SetRepeatDelayOption(1);
    keyboard().SetWinFlagOption(1);
    keyboard().SetWFlagOption(1);
    keyboard().SetKey6FlagOption(1);
    keyboard().SetRepeatRate(9);
    keyboard().ClearRepeatTestBox();
    keyboard().InitRepeatTestBoxTip();
    // Laying out the page before the check means a notification raised during layout is counted as
    // well.
    page.pm.UpdateLayout();
    EXPECT_TRUE(notes.empty()) << notes.notes.size();
    EXPECT_EQ(keyboard().GetRepeatRate(), 9);
}

TEST_F(KeyboardSystemControls, TheTestBoxIsClearedAndTipped) {
    auto* box = page.Find<DuiLib::CRichEditUI>(kKeyboardRepeatTestBox);
    box->SetText(L"aaaaaa");
    keyboard().ClearRepeatTestBox();
    EXPECT_EQ(box->GetText().str(), L"");
    keyboard().InitRepeatTestBoxTip();
    EXPECT_EQ(box->GetTipValue().str(), Tr(L"Repeat_input_text"));
}

TEST_F(KeyboardSystemControls, OnlyThePickedChoiceRunsItsRow) {
    keyboard().SetPollingRateOption(0);
    // Selecting option 2 takes the selection from option 0 in the same group. The row for 2 finds
    // its option selected, stores 2 and asks for both saving and writing.
    EXPECT_EQ(Click(L"polling_rate_option_2", DeviceSettingRow::KeyboardPollingRateOption, 2),
              SettingRowFollowUp::SaveAndWrite);
    EXPECT_EQ(keyboard().GetSystemStages().PollingRate, 2);
    // The option that lost its selection reports too; it runs nothing.
    EXPECT_EQ(keyboard().RunSettingRow(DeviceSettingRow::KeyboardPollingRateOption, 0),
              SettingRowFollowUp::None);
    EXPECT_EQ(keyboard().GetSystemStages().PollingRate, 2);
    // No option carries the number 9, so the row must end without a follow-up.
    EXPECT_EQ(keyboard().RunSettingRow(DeviceSettingRow::KeyboardPollingRateOption, 9),
              SettingRowFollowUp::None);
}

TEST_F(KeyboardSystemControls, TheDelayIsSavedNotWritten) {
    // Unlike the polling rate, the delay asks only for the profile to be saved.
    EXPECT_EQ(Click(L"repeat_delay_check_3", DeviceSettingRow::RepeatDelayOption, 3),
              SettingRowFollowUp::SaveProfile);
    EXPECT_EQ(keyboard().GetSystemStages().RepeatDelay, 3);
    // The last six characters are compared so that the translated text in front does not matter:
    // choice 3 is (3 + 1) * 250 = 1000ms.
    EXPECT_EQ(DelayLabel().substr(DelayLabel().size() - 6), L"1000ms");
}

TEST_F(KeyboardSystemControls, FlagRowsStoreTheTickAndWrite) {
    struct Case {
        const wchar_t* name;
        DeviceSettingRow row;
        // A pointer to the stage member lets the loop check that each row changes the field that
        // belongs to it.
        uint16_t KeyboardSystemStages::*field;
    };
    const Case cases[] = {
        {kKeyboardWinLockOption, DeviceSettingRow::WinLockFlagOption, &KeyboardSystemStages::WinFlag},
        {kKeyboardWFlagOption, DeviceSettingRow::WFlagOption, &KeyboardSystemStages::WFlag},
        {kKeyboardKey6FlagOption, DeviceSettingRow::Key6FlagOption, &KeyboardSystemStages::Key6Flag},
    };
    for (const Case& c : cases) {
        // The first click ticks the box and the second clears it, so the stage goes to 1 and back
        // to 0. This relies on the three options starting unticked on a new page.
        EXPECT_EQ(Click(c.name, c.row), SettingRowFollowUp::SaveAndWrite);
        EXPECT_EQ(keyboard().GetSystemStages().*c.field, 1);
        EXPECT_EQ(Click(c.name, c.row), SettingRowFollowUp::SaveAndWrite);
        EXPECT_EQ(keyboard().GetSystemStages().*c.field, 0);
    }
}

TEST_F(KeyboardSystemControls, TheRepeatRateIsSavedAndTheResetClearsTheBox) {
    keyboard().SetRepeatRate(20);
    // The rate is read from the control when the row runs; the 0 passed along is not the rate. The
    // stage must therefore hold the 20 set just before.
    EXPECT_EQ(keyboard().RunSettingRow(DeviceSettingRow::RepeatRateChanged, 0),
              SettingRowFollowUp::SaveProfile);
    EXPECT_EQ(keyboard().GetSystemStages().Repeat, 20);
    page.Find(kKeyboardRepeatTestBox)->SetText(L"xx");
    // Clearing the test box changes no setting, so no follow-up is due although the row did its
    // work.
    EXPECT_EQ(keyboard().RunSettingRow(DeviceSettingRow::ResetRepeatTestBox, 0), SettingRowFollowUp::None);
    EXPECT_EQ(page.Find(kKeyboardRepeatTestBox)->GetText().str(), L"");
    // The mouse's rows are not the keyboard's.
    EXPECT_EQ(keyboard().RunSettingRow(DeviceSettingRow::PollingRateOption, 1), SettingRowFollowUp::None);
}

}  // namespace
