// The library's answers as the headset takes them, and the microphone, monitor and voice effect as the
// user changes them.
#include <climits>
#include <cwchar>

#include "AudioTestSupport.h"

namespace audiotest {
namespace {

// The library's mute text is inverted into the option, so L"1" gives MicInSelect 0, and its level
// text becomes a whole percentage, so L"0.25" gives 25.
TEST_F(AudioTest, AnswersAreParsedAsTheLibraryWritesThem) {
    struct Case {
        const char* what;
        const wchar_t* mute;
        const wchar_t* level;
        // Handed to SetAnswerFill for what follows the text in the answer. With L'0' the level
        // reads as 0.57000 and so on and the mute as a run of zeros, so the values hold only if
        // parsing stops at the end of the buffer.
        wchar_t fill;
        int micInSelect;
        int micInValue;
    } cases[] = {
        {"muted", L"1", L"0.57", 0, 0, 56},
        {"on, full", L"0", L"1", 0, 1, 100},
        {"1024 bytes without a terminator", L"0", L"0.57", L'0', 1, 56},
        {"spaces to the end", L"0", L"0.25", L' ', 1, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        standIn.Reset();
        standIn.SetValue(kCapture, L"MuteControl", 0, c.mute);
        standIn.SetValue(kCapture, L"VolumeScalarControl", -1, c.level);
        standIn.SetAnswerFill(c.fill);
        // A new object for each case, so a value cached from the case before cannot pass for a
        // parsed one.
        CHeadsetAudio fresh(doc, [] {});
        fresh.SetLibraryFolder(ProgramFolder());
        fresh.InitAudio(nullptr);
        EXPECT_EQ(fresh.SystemSetStages().MicInSelect, c.micInSelect);
        EXPECT_EQ(fresh.SystemSetStages().MicInValue, c.micInValue);
        EXPECT_EQ(fresh.MicInMuted(), c.micInSelect ? 0 : 1);
    }
}

TEST_F(AudioTest, AMutedMicrophoneShowsItsOptionOff) {
    standIn.SetValue(kCapture, L"MuteControl", 0, L"1");
    BuildPanels();
    Init();
    audio->ShowOnPanels();
    EXPECT_FALSE(voice->IsMicInSelected());
    EXPECT_EQ(voice->GetMicInValue(), 56);
}

TEST_F(AudioTest, VoiceEffectSelectionsZeroToThreeShowTypesOneToFour) {
    const struct {
        const wchar_t* answer;
        // Answers 0 to 3 become the type one higher, and the others leave the profile's type 2. No
        // case answers 1, which would also give 2, so a 2 here can only mean that the answer was
        // refused.
        int type;
    } cases[] = {{L"0", 1}, {L"3", 4}, {L"4", 2}, {L"7", 2}, {L"-1", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "answer " << c.answer);
        standIn.Reset();
        standIn.SetValue(kCapture, L"MagicVoice_Selection", 0, c.answer);
        CHeadsetAudio fresh(doc, [] {});
        fresh.LoadFromProfile();  // type 2
        fresh.SetLibraryFolder(ProgramFolder());
        fresh.InitAudio(nullptr);
        EXPECT_EQ(fresh.SystemSetStages().MagicType, c.type);
    }
}

TEST_F(AudioTest, AFailedReadKeepsTheCachedValue) {
    audio->LoadFromProfile();
    standIn.SetFailure(L"VolumeScalarControl", false, true);
    standIn.SetFailure(L"GetAAMaxVol", false, true);
    Init();
    // 75 is the profile's level, loaded before Init; a read that worked would have put 56 here.
    EXPECT_EQ(audio->SystemSetStages().MicInValue, 75);
    // Without the monitor's range the monitor is not read.
    EXPECT_EQ(audio->SystemSetStages().MicMoniterValue, 40);
    EXPECT_EQ(audio->SystemSetStages().MicMoniterSelect, 0);
}

// Microphone and monitor: the mute is an int without a block, the levels floats with their channel;
// the monitor's level is read back on channel 1.
TEST_F(AudioTest, MicrophoneAndMonitorUseTheirTypesAndChannels) {
    BuildPanels();
    Init();
    audio->LoadFromProfile();
    audio->ShowOnPanels();
    // Init makes calls of its own, so the count is taken after the set-up and CallsFrom compares
    // only what the four actions send.
    const size_t before = standIn.Calls().size();
    voice->SetMicInValue(40);
    audio->ApplyMicInVolume();
    voice->SetMicMoniterValue(70);
    audio->ApplyMicMoniterVolume();
    voice->SetMicInSelected(false);
    audio->ToggleMicIn();
    voice->SetMicMoniterSelected(true);
    audio->ToggleMicMoniter();
    const std::wstring c = kCaptureText;
    // Order and number of calls are exact. A level goes out as a fraction, 40 as 0.4, and is
    // followed by a read; a switch sends its mute and reads nothing back. The mutes are the
    // options inverted: microphone off sends 1, monitor on sends 0.
    EXPECT_EQ(CallsFrom(standIn.Calls(), before),
              (std::vector<std::wstring>{
                  L"set " + c + L" VolumeScalarControl -1 0.4", L"get " + c + L" VolumeControl -1",
                  L"set " + c + L" AAVolumeScalarControl 0 0.7", L"get " + c + L" AAVolumeControl 1",
                  L"set " + c + L" MuteControl - 1", L"set " + c + L" AAMuteControl - 0"}));
    const HeadsetSystemSetStages s = Stored();
    EXPECT_EQ(s.MicInValue, 40);
    EXPECT_EQ(s.MicMoniterValue, 70);
    EXPECT_EQ(s.MicInSelect, 0);
    EXPECT_EQ(s.MicMoniterSelect, 1);
    EXPECT_EQ(audio->MicInMuted(), 1);
    EXPECT_EQ(audio->MicMoniterMuted(), 0);
    EXPECT_EQ(saves, 4);
}

TEST_F(AudioTest, AFailedSetRestoresOptionCacheAndProfile) {
    BuildPanels();
    Init();
    audio->LoadFromProfile();
    audio->ShowOnPanels();
    const HeadsetSystemSetStages before = Stored();
    for (const wchar_t* property :
         {L"MuteControl", L"AAMuteControl", L"VolumeScalarControl", L"AAVolumeScalarControl"})
        standIn.SetFailure(property, true, true);
    // The option changes before the toggle runs, as after a click, because ToggleMicIn takes the
    // wanted state from it. When the set fails the toggle has to put the option back, or the page
    // would show off while the microphone is still on.
    voice->SetMicInSelected(false);  // the user switches the microphone off
    audio->ToggleMicIn();
    EXPECT_TRUE(voice->IsMicInSelected());
    EXPECT_EQ(audio->MicInMuted(), 0);
    voice->SetMicMoniterSelected(true);
    audio->ToggleMicMoniter();
    EXPECT_FALSE(voice->IsMicMoniterSelected());
    EXPECT_EQ(audio->MicMoniterMuted(), 1);
    voice->SetMicInValue(10);
    audio->ApplyMicInVolume();
    voice->SetMicMoniterValue(90);
    audio->ApplyMicMoniterVolume();
    // A failed set must not reach the profile, so none of the four actions saves.
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(audio->SystemSetStages().MicInValue, 75);
    EXPECT_EQ(audio->SystemSetStages().MicMoniterValue, 40);
    const HeadsetSystemSetStages after = Stored();
    EXPECT_EQ(after.MicInSelect, before.MicInSelect);
    EXPECT_EQ(after.MicInValue, before.MicInValue);
    EXPECT_EQ(after.MicMoniterSelect, before.MicMoniterSelect);
    EXPECT_EQ(after.MicMoniterValue, before.MicMoniterValue);
}

// A profile switch shows the profile's switch, not the library's: the user's click is what counts.
TEST_F(AudioTest, AToggleAfterAProfileSwitchFollowsTheOptionTheUserLeft) {
    standIn.SetValue(kCapture, L"MuteControl", 0, L"0");
    BuildPanels();
    Init();
    ASSERT_EQ(audio->MicInMuted(), 0);
    std::string other = HeadsetProfileText();
    // 15 is the length of the replaced text. If the profile no longer held that text, find would
    // return npos and replace would throw, so the test cannot go on with an unchanged profile.
    other.replace(other.find("\"MicInSelect\":1"), 15, "\"MicInSelect\":0");
    ReloadProfile(other);
    audio->LoadFromProfile();
    audio->ShowOnPanels();
    ASSERT_FALSE(voice->IsMicInSelected());
    voice->SetMicInSelected(true);  // the user's click turns the microphone on
    audio->ToggleMicIn();
    // The click asks for on, which is mute 0. Flipping the cached mute of 0 would have sent 1 and
    // silenced the microphone the user had just turned on.
    EXPECT_EQ(standIn.Value(kCapture, L"MuteControl", 0), L"0");
    EXPECT_EQ(audio->MicInMuted(), 0);
    EXPECT_TRUE(voice->IsMicInSelected());
    EXPECT_EQ(Stored().MicInSelect, 1);
}

TEST_F(AudioTest, LevelsWithoutASliderAreNotSentAndOthersAreBounded) {
    // A slider reaching beyond the library's range, and no monitor slider at all.
    BuildPanels(
        L"<VerticalLayout><Voice9170Control name=\"Voice9170ControlItem\">"
        L"<Option name=\"9170_MicIn_option\"/><Slider name=\"9170_MicIn_slider\" min=\"0\" max=\"150\"/>"
        L"</Voice9170Control></VerticalLayout>");
    Init();
    const size_t before = standIn.Calls().size();
    audio->ApplyMicMoniterVolume();
    // Without a slider there is no level to take, so the library is neither set nor read.
    EXPECT_EQ(standIn.Calls().size(), before);
    tree->pm.FindControl(L"9170_MicIn_slider")->SetAttribute(L"value", L"150");
    audio->ApplyMicInVolume();
    // 150 is cut to 100 before it is sent, so the library gets 1 and not 1.5, and the cache holds
    // the bounded level.
    EXPECT_EQ(standIn.Value(kCapture, L"VolumeScalarControl", -1), L"1");
    EXPECT_EQ(audio->SystemSetStages().MicInValue, 100);
}

TEST_F(AudioTest, TheVoiceEffectFollowsItsSwitchAndType) {
    BuildPanels();
    Init();
    audio->LoadFromProfile();
    audio->ShowOnPanels();
    const size_t before = standIn.Calls().size();
    tree->pm.FindControl(MagicPanelNames::EnableOption)->SetAttribute(L"selected", L"true");
    audio->ToggleMagicVoice();
    audio->SetMagicVoiceType(3);
    audio->SetMagicVoiceType(0);
    tree->pm.FindControl(MagicPanelNames::EnableOption)->SetAttribute(L"selected", L"false");
    audio->ToggleMagicVoice();
    const std::wstring c = kCaptureText;
    // Switching on also turns the microphone echo off; switching off sends a single call. Type 3
    // goes out as selection 2, the reverse of the step made when reading, and type 0 sends
    // nothing.
    EXPECT_EQ(CallsFrom(standIn.Calls(), before),
              (std::vector<std::wstring>{
                  L"set " + c + L" Enable_MAGICVOICE - 1", L"set " + c + L" Enable_MICECHO - 0",
                  L"set " + c + L" MagicVoice_Selection - 2", L"set " + c + L" Enable_MAGICVOICE - 0"}));
    EXPECT_EQ(magic->GetSelectedMagicOption(), 3);
    EXPECT_FALSE(tree->pm.FindControl(MagicPanelNames::OptionLayout)->IsEnabled());
    EXPECT_EQ(Stored().MagicEnable, 0);
    EXPECT_EQ(Stored().MagicType, 3);
    // Switching on, type 3 and switching off save once each; the ignored type 0 does not.
    EXPECT_EQ(saves, 3);
}

}  // namespace
}  // namespace audiotest

namespace audiotest {
namespace {

// The leading number counts and text without one gives 0. The comma ends the number, so 0,5 reads
// as 0 in both forms. Integers out of range stop at INT_MAX or INT_MIN and do not wrap.
TEST(AudioAnswers, NumbersAreReadInTheCLocale) {
    const struct {
        const wchar_t* text;
        int integer;
        float real;
    } cases[] = {
        {L"1", 1, 1.0f},
        {L"0.57", 0, 0.57f},
        {L" -12", -12, -12.0f},
        {L"0,5", 0, 0.0f},
        {L"abc", 0, 0.0f},
        {L"", 0, 0.0f},
        {L"99999999999", INT_MAX, 99999999999.0f},
        {L"-99999999999", INT_MIN, -99999999999.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text, c.text + wcslen(c.text)));
        EXPECT_EQ(ParseAudioInt(c.text), c.integer);
        EXPECT_FLOAT_EQ(ParseAudioFloat(c.text), c.real);
    }
    // The float nearest to 0.57 is slightly smaller, so a hundred times it lies just under 57 and
    // dropping the fraction gives 56. Multiplying in float precision would round up to 57 first,
    // so the precision of the product matters here.
    EXPECT_EQ(AudioLevelFromScalar(0.57f), 56);
    EXPECT_EQ(AudioLevelFromScalar(1.0f), 100);
    EXPECT_EQ(AudioLevelFromScalar(-0.01f), 0);
}

}  // namespace
}  // namespace audiotest
