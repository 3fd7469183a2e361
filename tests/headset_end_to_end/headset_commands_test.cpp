// The headset's EQ, microphone and voice-effect controls as a user works them in the real main window: each
// change reaches the audio library's stand-in and the headset's profile file, a group's option that loses
// its selection changes nothing, a taken custom EQ name is refused with a message, and with another kind of
// device shown the headset's rows do nothing at all.
#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "HeadsetApp.h"
#include "app/MsgWnd.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "panels/MagicControls.h"
#include "panels/Voice9170Controls.h"
#include "profile/ProfileKeys.h"
#include "ui/UIOption.h"

namespace {

namespace Voice = VoicePanelNames;
namespace Magic = MagicPanelNames;
using Bands = std::vector<int>;

// Preset 3 as the EQ's table has it, written out here so the test does not read the program's own copy.
const Bands kPreset3 = {10, 4, 0, -3, -4, -3, -2, -1, 0, 0};

std::wstring Indexed(const wchar_t* prefix, int n) { return prefix + std::to_wstring(n); }

std::string ReadBytes(const std::wstring& path) {
    std::string bytes;
    if (FILE* file = _wfopen(path.c_str(), L"rb")) {
        char chunk[4096];
        for (size_t got; (got = fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, got);
        fclose(file);
    }
    return bytes;
}

class HeadsetCommands : public headset_e2e::HeadsetApp {
protected:
    // The headset's page on the tab of its EQ and microphone panel, as a user gets there.
    ::testing::AssertionResult OpenVoiceTab() {
        ::testing::AssertionResult step = PlugHeadset();
        if (step) step = ClickHeadsetEntry();
        if (step) step = ClickTab(NotifyNames::VoiceTab, FunctionPageHeadsetVoice);
        return step;
    }

    std::wstring ProfileFile() { return HeadsetObject()->ProfileData().GetProfilePath().str(); }
    Json::Value Entry() { return e2e::ReadJsonFile(ProfileFile())["Device"][0]; }
    int Stage(const char* key) { return Entry()[ProfileKey::SystemSetStages][key].asInt(); }
    static Bands BandsOf(const Json::Value& table, int row) {
        Bands bands;
        for (const Json::Value& band : table[row]) bands.push_back(band[ProfileKey::Value].asInt());
        return bands;
    }
    std::vector<std::string> CustomNames() {
        std::vector<std::string> names;
        const Json::Value entry = Entry();
        for (const Json::Value& name : entry[ProfileKey::CustomEQNameInfo])
            names.push_back(name[ProfileKey::Name].asString());
        return names;
    }

    // What the library holds for the ten bands of the headset's output.
    Bands LibraryBands() {
        Bands bands;
        for (int i = 1; i <= Voice::EqBandCount; ++i)
            bands.push_back(
                std::wcstol(Library(headset_e2e::kOutput, Indexed(L"EQ_Slider", i), 0).c_str(), nullptr, 10));
        return bands;
    }
    std::wstring Library(const testsupport::Identity& id, const std::wstring& name, int channel) {
        return audio.standIn.Value(id, name.c_str(), channel);
    }
    std::wstring Capture(const wchar_t* name, int channel = 0) {
        return Library(headset_e2e::kCapture, name, channel);
    }
    // How many sets of this property the library was asked for after the call numbered `from`.
    int SetsSince(size_t from, const std::wstring& property) {
        const std::vector<std::wstring> calls = audio.standIn.Calls();
        int sets = 0;
        for (size_t i = from; i < calls.size(); ++i)
            if (calls[i].rfind(L"set ", 0) == 0 &&
                calls[i].find(L" " + property + L" ") != std::wstring::npos)
                ++sets;
        return sets;
    }
    size_t CallCount() { return audio.standIn.Calls().size(); }

    Bands PanelBands() {
        Bands bands;
        for (int i = 0; i < Voice::EqBandCount; ++i)
            bands.push_back(HeadsetObject()->GetVoicePanel()->GetEqBandValue(i));
        return bands;
    }
    bool Selected(const std::wstring& name) { return app.State(name.c_str()).selected; }

    ::testing::AssertionResult SaveCustomEq(const wchar_t* name) {
        ::testing::AssertionResult step = app.EnterText(Voice::CustomEqNameEdit, name);
        if (step) step = app.Click(Voice::SaveButton);
        app.Settle();
        return step;
    }
};

// Preset, band, two custom EQs saved, one refused, one picked and one deleted: the library takes what the
// user hears, the profile keeps what the user saved.
TEST_F(HeadsetCommands, TheEqReachesTheLibraryAndTheProfile) {
    ASSERT_TRUE(OpenVoiceTab());
    CVoice9170ControlUI* panel = HeadsetObject()->GetVoicePanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Selected(Indexed(Voice::EqOptionPrefix, 5)));  // the default profile's preset

    // The preset picked is applied once: the option it replaces reports too and is left alone.
    size_t mark = CallCount();
    ASSERT_TRUE(app.Click(Indexed(Voice::EqOptionPrefix, 3).c_str()));
    app.Settle();
    EXPECT_EQ(SetsSince(mark, L"Enable_EQ_GFX"), 1);
    EXPECT_EQ(SetsSince(mark, L"EQ_Slider1"), 1);
    EXPECT_EQ(Library(headset_e2e::kOutput, L"Enable_EQ_GFX", 0), L"1");
    EXPECT_EQ(LibraryBands(), kPreset3);
    EXPECT_EQ(PanelBands(), kPreset3);
    EXPECT_EQ(Stage(ProfileKey::EqType), 3);
    EXPECT_EQ(BandsOf(Entry()[ProfileKey::EQHzValueInfo], 3), kPreset3);
    EXPECT_FALSE(app.State(Voice::CustomEqLayout).enabled);

    // A band moved is heard at once and makes the EQ a custom one, stored only with the next save.
    ASSERT_TRUE(app.DragSlider(Indexed(Voice::EqBandSliderPrefix, 2).c_str(), 5));
    app.Settle();
    Bands mine = kPreset3;
    mine[2] = 5;
    EXPECT_EQ(LibraryBands(), mine);
    EXPECT_TRUE(Selected(Indexed(Voice::EqOptionPrefix, 13)));
    EXPECT_TRUE(app.State(Voice::CustomEqLayout).enabled);
    EXPECT_EQ(Stage(ProfileKey::EqType), 3);

    ASSERT_TRUE(SaveCustomEq(L"Mine"));
    EXPECT_EQ(app.boxes.Count(), 0u);
    EXPECT_EQ(CustomNames(), (std::vector<std::string>{"Mine"}));
    EXPECT_EQ(BandsOf(Entry()[ProfileKey::CustomEQHzValueInfo], 0), mine);
    EXPECT_EQ(Stage(ProfileKey::EqType), 13);
    EXPECT_EQ(Stage(ProfileKey::CustomEqSeletIndex), 0);

    // The same name in other letters is taken: a message, and nothing saved.
    const std::string before = ReadBytes(ProfileFile());
    ASSERT_TRUE(SaveCustomEq(L"MINE"));
    ASSERT_EQ(app.boxes.Count(), 1u);
    EXPECT_EQ(app.boxes.Boxes()[0].text, L"message_text_5");
    EXPECT_EQ(app.boxes.Boxes()[0].isKey, 1);
    EXPECT_NE(app.boxes.Boxes()[0].shownText, L"message_text_5");  // the language file's words
    EXPECT_EQ(app.boxes.Boxes()[0].mode, CMsgWnd::kConfirmOnly);
    EXPECT_EQ(ReadBytes(ProfileFile()), before);
    EXPECT_EQ(panel->GetCustomEqCount(), 1);

    ASSERT_TRUE(app.DragSlider(Indexed(Voice::EqBandSliderPrefix, 0).c_str(), -4));
    app.Settle();
    Bands other = mine;
    other[0] = -4;
    ASSERT_TRUE(SaveCustomEq(L"Other"));
    EXPECT_EQ(CustomNames(), (std::vector<std::string>{"Mine", "Other"}));
    EXPECT_EQ(BandsOf(Entry()[ProfileKey::CustomEQHzValueInfo], 1), other);
    EXPECT_EQ(Stage(ProfileKey::CustomEqSeletIndex), 1);

    // Picking a saved EQ plays it.
    ASSERT_TRUE(app.PickComboItem(Voice::CustomEqNameCombo, 0));
    app.Settle();
    EXPECT_EQ(LibraryBands(), mine);
    EXPECT_EQ(PanelBands(), mine);
    EXPECT_EQ(Stage(ProfileKey::CustomEqSeletIndex), 0);

    // Deleting it keeps names and tables paired and shows the one left; the library keeps what it plays.
    ASSERT_TRUE(app.Click(Voice::DeleteButton));
    app.Settle();
    EXPECT_EQ(CustomNames(), (std::vector<std::string>{"Other"}));
    EXPECT_EQ(BandsOf(Entry()[ProfileKey::CustomEQHzValueInfo], 0), other);
    EXPECT_EQ(panel->GetCustomEqCount(), 1);
    EXPECT_EQ(panel->GetCustomEqCurSel(), 0);
    EXPECT_EQ(PanelBands(), other);
    EXPECT_EQ(LibraryBands(), mine);
    EXPECT_EQ(app.boxes.Count(), 1u);
    EXPECT_TRUE(app.Screenshot(L"headset_eq_commands.png"));
}

// Only a taken name earns a message: a save with nothing to save or with the list full is silent.
TEST_F(HeadsetCommands, ASaveRefusedForAnotherReasonSaysNothing) {
    struct Case {
        const char* what;
        const wchar_t* name;
        int storedNames;  // custom EQs the headset holds before the save
    };
    const Case cases[] = {
        {"no name and no custom EQ picked", L"", 0},
        {"a new name with the list full", L"One more", CHeadsetAudio::kMaxCustomEqs},
    };
    ASSERT_TRUE(OpenVoiceTab());
    ASSERT_TRUE(app.DragSlider(Indexed(Voice::EqBandSliderPrefix, 1).c_str(), 3));  // opens the custom EQ
    app.Settle();
    CTavrinHS9170Device* headset = HeadsetObject();
    CVoice9170ControlUI* panel = headset->GetVoicePanel();
    for (const Case& c : cases) {
        while (static_cast<int>(headset->Audio().CustomEqNames().size()) < c.storedNames) {
            const DuiLib::CDuiString name(
                (L"Stored " + std::to_wstring(headset->Audio().CustomEqNames().size())).c_str());
            headset->Audio().CustomEqNames().push_back(name);
            panel->AddCustomEqItem(name);
        }
        panel->SelectCustomEqItem(-1);
        app.Settle();
        const std::string file = ReadBytes(ProfileFile());
        if (*c.name) {
            ASSERT_TRUE(app.EnterText(Voice::CustomEqNameEdit, c.name)) << c.what;
        }
        ASSERT_TRUE(app.Click(Voice::SaveButton)) << c.what;
        app.Settle();
        EXPECT_EQ(app.boxes.Count(), 0u) << c.what;
        EXPECT_EQ(ReadBytes(ProfileFile()), file) << c.what;
        EXPECT_EQ(static_cast<int>(headset->Audio().CustomEqNames().size()), c.storedNames) << c.what;
    }
}

TEST_F(HeadsetCommands, TheMicrophoneAndTheMonitorSwitchAndLevel) {
    ASSERT_TRUE(OpenVoiceTab());
    ASSERT_TRUE(Selected(Voice::MicInOption));        // the library answers "not muted"
    ASSERT_FALSE(Selected(Voice::MicMoniterOption));  // and the monitor muted

    ASSERT_TRUE(app.Click(Voice::MicInOption));
    app.Settle();
    EXPECT_EQ(Capture(L"MuteControl"), L"1");
    EXPECT_FALSE(Selected(Voice::MicInOption));
    EXPECT_EQ(Stage(ProfileKey::MicInSelect), 0);

    ASSERT_TRUE(app.DragSlider(Voice::MicInSlider, 40));
    app.Settle();
    EXPECT_EQ(Capture(L"VolumeScalarControl", -1), L"0.4");
    EXPECT_EQ(Stage(ProfileKey::MicInValue), 40);

    ASSERT_TRUE(app.Click(Voice::MicMoniterOption));
    app.Settle();
    EXPECT_EQ(Capture(L"AAMuteControl"), L"0");
    EXPECT_TRUE(Selected(Voice::MicMoniterOption));
    EXPECT_EQ(Stage(ProfileKey::MicMoniterSelect), 1);

    ASSERT_TRUE(app.DragSlider(Voice::MicMoniterSlider, 70));
    app.Settle();
    EXPECT_EQ(Capture(L"AAVolumeScalarControl", 0), L"0.7");
    EXPECT_EQ(Stage(ProfileKey::MicMoniterValue), 70);
    // The microphone's own values stay as the user left them.
    EXPECT_EQ(Stage(ProfileKey::MicInSelect), 0);
    EXPECT_EQ(Stage(ProfileKey::MicInValue), 40);
    EXPECT_EQ(app.boxes.Count(), 0u);
}

// The effect switched on opens its types; the type picked is set once, the type it replaces not at all.
TEST_F(HeadsetCommands, TheVoiceEffectSwitchAndType) {
    ASSERT_TRUE(OpenVoiceTab());
    ASSERT_TRUE(ClickTab(NotifyNames::MagicTab, FunctionPageHeadsetVoiceEffects));
    ASSERT_TRUE(Selected(Indexed(Magic::OptionPrefix, 1)));  // the default profile's type
    EXPECT_FALSE(app.State(Magic::OptionLayout).enabled);

    ASSERT_TRUE(app.Click(Magic::EnableOption));
    app.Settle();
    EXPECT_EQ(Capture(L"Enable_MAGICVOICE"), L"1");
    EXPECT_EQ(Capture(L"Enable_MICECHO"), L"0");
    EXPECT_EQ(Stage(ProfileKey::MagicEnable), 1);
    EXPECT_TRUE(app.State(Magic::OptionLayout).enabled);

    const size_t mark = CallCount();
    ASSERT_TRUE(app.Click(Indexed(Magic::OptionPrefix, 3).c_str()));
    app.Settle();
    EXPECT_EQ(SetsSince(mark, L"MagicVoice_Selection"), 1);
    EXPECT_EQ(Capture(L"MagicVoice_Selection"), L"2");
    EXPECT_EQ(Stage(ProfileKey::MagicType), 3);
    EXPECT_TRUE(Selected(Indexed(Magic::OptionPrefix, 3)));
    EXPECT_FALSE(Selected(Indexed(Magic::OptionPrefix, 1)));
    EXPECT_TRUE(app.Screenshot(L"headset_voice_effect_commands.png"));

    ASSERT_TRUE(app.Click(Magic::EnableOption));
    app.Settle();
    EXPECT_EQ(Capture(L"Enable_MAGICVOICE"), L"0");
    EXPECT_EQ(Stage(ProfileKey::MagicEnable), 0);
    EXPECT_FALSE(app.State(Magic::OptionLayout).enabled);
}

// Every headset row, raised by the headset's own control as its page would raise it, while the mouse is
// the device shown: the library hears nothing, the headset's file and page stay as they were, no message.
TEST_F(HeadsetCommands, HeadsetRowsOnAnotherKindDoNothing) {
    ASSERT_TRUE(OpenVoiceTab());
    CTavrinHS9170Device* headset = HeadsetObject();
    ASSERT_TRUE(app.DragSlider(Indexed(Voice::EqBandSliderPrefix, 1).c_str(), 3));  // opens the custom EQ
    app.Settle();
    ASSERT_TRUE(SaveCustomEq(L"Mine"));
    // Each row would act if it reached the headset: a taken name to refuse, options picked, a combo pick.
    headset->GetVoicePanel()->SetCustomEqName(L"mine");
    app.Settle();

    app.PlugWiredMouse();
    ASSERT_TRUE(
        app.AdvanceUntil([&] { return app.Mouse() && app.View(app.Mouse()).entryShown; }, 8000, 8000));
    CDeviceOptionUI* entry = e2e::EntryOf(app.wnd, app.Mouse());
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(e2e::Click(app.Pm().FindSubControlByName(entry, DeviceOptionNames::SelectOption)));
    ASSERT_TRUE(app.PumpUntil([&] { return app.View(app.Mouse()).Listed(); }, 2000));
    ASSERT_EQ(app.wnd.GetCurrentDevice(), app.Mouse());

    struct Row {
        std::wstring control;
        const wchar_t* type;
        bool pick;  // the option is made the selected one first, as a user's pick would leave it
    };
    const Row rows[] = {
        {Indexed(Voice::EqOptionPrefix, 7), DUI_MSGTYPE_SELECTCHANGED, true},
        {Indexed(Voice::EqBandSliderPrefix, 4), DUI_MSGTYPE_VALUECHANGED, false},
        {Voice::CustomEqNameCombo, DUI_MSGTYPE_ITEMSELECT, false},
        {Voice::SaveButton, DUI_MSGTYPE_CLICK, false},
        {Voice::DeleteButton, DUI_MSGTYPE_CLICK, false},
        {Voice::MicInOption, DUI_MSGTYPE_SELECTCHANGED, false},
        {Voice::MicInSlider, DUI_MSGTYPE_VALUECHANGED, false},
        {Voice::MicMoniterOption, DUI_MSGTYPE_SELECTCHANGED, false},
        {Voice::MicMoniterSlider, DUI_MSGTYPE_VALUECHANGED, false},
        {Magic::EnableOption, DUI_MSGTYPE_SELECTCHANGED, false},
        {Indexed(Magic::OptionPrefix, 2), DUI_MSGTYPE_SELECTCHANGED, true},
    };
    const std::string file = ReadBytes(ProfileFile());
    const HeadsetSystemSetStages stages = headset->Audio().SystemSetStages();
    const std::vector<DuiLib::CDuiString> names = headset->Audio().CustomEqNames();
    const size_t calls = CallCount();
    for (const Row& row : rows) {
        DuiLib::CControlUI* control = app.Pm().FindSubControlByName(headset, row.control.c_str());
        ASSERT_NE(control, nullptr) << std::string(row.control.begin(), row.control.end());
        if (row.pick)
            static_cast<DuiLib::COptionUI*>(control->GetInterface(L"Option"))->Selected(true, false);
        DuiLib::TNotifyUI msg;
        msg.sType = row.type;
        msg.pSender = control;
        app.wnd.Notify(msg);
        app.Settle();
        const std::string name(row.control.begin(), row.control.end());
        EXPECT_EQ(CallCount(), calls) << name;
        EXPECT_EQ(ReadBytes(ProfileFile()), file) << name;
        EXPECT_EQ(app.boxes.Count(), 0u) << name;
    }
    EXPECT_EQ(headset->Audio().CustomEqNames(), names);
    EXPECT_EQ(headset->Audio().SystemSetStages().EqType, stages.EqType);
    EXPECT_EQ(headset->Audio().SystemSetStages().MagicType, stages.MagicType);
    EXPECT_EQ(headset->Audio().SystemSetStages().MicInSelect, stages.MicInSelect);
    EXPECT_EQ(headset->GetVoicePanel()->GetCustomEqCount(), 1);
}

}  // namespace
