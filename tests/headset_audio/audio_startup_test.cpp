// Setting up the audio library: the calls at start-up, the endpoints chosen, the features asked, and a
// library that is missing, incomplete or refuses to start.
#include "AudioTestSupport.h"

#include "devices/audio/AudioEndpoints.h"
#include "devices/audio/AudioPropertyNames.h"

namespace audiotest {
namespace {

// Builds a line as the log writes it, for example "get 32,2,0,0 VolumeControl -1", where the last
// part is the channel and "-" stands for none.
std::wstring Get(const wchar_t* id, const std::wstring& name, const wchar_t* channel) {
    return std::wstring(L"get ") + id + L" " + name + L" " + channel;
}

std::wstring Set(const wchar_t* id, const std::wstring& name, const wchar_t* channel, const wchar_t* value) {
    // The first three characters, "get", become "set" and the value is added at the end: "set
    // 32,2,0,0 VolumeControl -1 0".
    return Get(id, name, channel).replace(0, 3, L"set") + L" " + value;
}

// Every property whose get finds nothing at start-up is set to 0; the default machine answers the
// microphone's and monitor's mute and level, nothing else.
std::vector<std::wstring> ExpectedStartup() {
    const wchar_t* o = kOutputText;
    const wchar_t* c = kCaptureText;
    // The outputs are counted twice: the first count decides whether the set-up goes on at all,
    // and the second starts the reading of the devices.
    std::vector<std::wstring> s = {L"ConfLibInit",
                                   L"CreateDeviceList",
                                   L"GetDeviceCount 0",
                                   L"GetDeviceCount 0",
                                   L"GetDeviceById 0 0",
                                   L"GetDeviceCount 1",
                                   L"GetDeviceById 1 0",
                                   Get(c, L"GetSupportFeature", L"-"),
                                   Get(o, L"GetSupportFeature", L"-")};
    // A get that finds nothing is followed at once by a set to 0 on the same endpoint and channel,
    // so each property checked this way adds two lines.
    const auto ensure = [&](const wchar_t* id, const std::wstring& name, const wchar_t* channel) {
        s.push_back(Get(id, name, channel));
        s.push_back(Set(id, name, channel, L"0"));
    };
    // The surround selector's whole block {4, -1, 0}; its last word is the cleared buffer's.
    ensure(o, L"VirtualSurroundEffectControl", L"4,-1");
    ensure(c, L"Enable_ENC_LFX", L"-");
    ensure(c, L"VolumeControl", L"-1");
    ensure(o, L"Enable_EQ_GFX", L"-");
    for (int band = 1; band <= 10; ++band) ensure(o, L"EQ_Slider" + std::to_wstring(band), L"-");
    ensure(o, L"Enable_RFX_GFX", L"-");
    ensure(o, L"RFX_ENVIRONMENT", L"-");
    ensure(o, L"RFX_ROOMSIZE", L"-");
    // Lone gets like this one are those the default machine answers, so no set follows.
    s.push_back(Get(c, L"MuteControl", L"-"));
    s.push_back(Get(c, L"VolumeScalarControl", L"-1"));
    ensure(c, L"AAVolumeControl", L"0");
    s.push_back(Get(c, L"AAMuteControl", L"-"));
    s.push_back(Get(c, L"AAVolumeScalarControl", L"0"));
    ensure(c, L"Enable_MAGICVOICE", L"-");
    ensure(c, L"MagicVoice_Selection", L"-");
    // The live values.
    for (const wchar_t* name : {L"GetMaxVol", L"GetMinVol", L"GetVolStep"}) s.push_back(Get(c, name, L"-"));
    // The same properties are asked again although the first pass has just read them: that pass
    // only makes sure they exist, and this one takes the values over.
    s.push_back(Get(c, L"VolumeControl", L"-1"));
    s.push_back(Get(c, L"MuteControl", L"-"));
    s.push_back(Get(c, L"VolumeScalarControl", L"-1"));
    for (const wchar_t* name : {L"GetAAMaxVol", L"GetAAMinVol", L"GetAAVolStep"})
        s.push_back(Get(c, name, L"-"));
    s.push_back(Get(c, L"AAVolumeControl", L"0"));
    s.push_back(Get(c, L"AAMuteControl", L"-"));
    s.push_back(Get(c, L"AAVolumeScalarControl", L"0"));
    // The bands come from the output endpoint, while the levels, mutes and voice effect around
    // them belong to the capture endpoint.
    for (int band = 1; band <= 10; ++band) s.push_back(Get(o, L"EQ_Slider" + std::to_wstring(band), L"-"));
    s.push_back(Get(c, L"Enable_MAGICVOICE", L"-"));
    s.push_back(Get(c, L"MagicVoice_Selection", L"-"));
    return s;
}

TEST_F(AudioTest, StartUpCallsTheLibraryInOrderAndTakesItsLiveValues) {
    Init();
    // The whole log is compared, so an added, dropped or moved call fails the test, and a
    // deliberate change to the start-up has to be made in ExpectedStartup() too.
    EXPECT_EQ(standIn.Calls(), ExpectedStartup());
    const HeadsetSystemSetStages& s = audio->SystemSetStages();
    EXPECT_EQ(s.MicInSelect, 1);
    // The level is cut to a whole percent and not rounded, so 57 would be wrong here.
    EXPECT_EQ(s.MicInValue, 56);  // "0.57" as a float lies just below 0.57
    EXPECT_EQ(s.MicMoniterSelect, 0);
    EXPECT_EQ(s.MicMoniterValue, 30);
    EXPECT_EQ(s.MagicEnable, 0);
    EXPECT_EQ(s.MagicType, 1);
    // Muted is the reverse of the switch: the microphone is on and not muted, the monitor is off
    // and muted.
    EXPECT_EQ(audio->MicInMuted(), 0);
    EXPECT_EQ(audio->MicMoniterMuted(), 1);
    // This is 131072 in the feature answer, the bit that the voice effect's switch depends on.
    EXPECT_EQ(audio->CaptureEndpoint().featureWord0, 0x20000);
    EXPECT_TRUE(ShownBoxes().empty());
    // Reading is not saving.
    EXPECT_EQ(saves, 0);
    // The file keeps the profile's 75 while memory holds the library's 56.
    EXPECT_EQ(Stored().MicInValue, 75);
}

TEST_F(AudioTest, EndpointsAreChosenByKindFlagAndOrder) {
    const Identity none = {0, 0, 0, 0};
    // In each endpoint the second word is the kind and the fourth the flag. An output needs a flag
    // of exactly 1, and kinds are tried in the order 1, 12, 7, 4 whatever their place in the list.
    // A capture is the first one of kind 2, whatever its flag. In the first case {3,1,9,1} wins:
    // {1,12,0,1} comes earlier but has a later kind, and {2,1,0,0} lacks the flag.
    struct Case {
        const char* what;
        std::vector<Identity> outputs;
        std::vector<Identity> captures;
        Identity output;
        Identity capture;
    } cases[] = {
        {"kind 1 with flag 1 beats an earlier kind 12",
         {{1, 12, 0, 1}, {2, 1, 0, 0}, {3, 1, 9, 1}},
         {{4, 2, 0, 0}},
         {3, 1, 9, 1},
         {4, 2, 0, 0}},
        {"12 without its flag is passed over; 7 before 4",
         {{1, 4, 0, 1}, {2, 12, 0, 0}, {3, 7, 0, 1}},
         {{5, 3, 0, 0}, {6, 2, 0, 7}, {7, 2, 0, 0}},
         {3, 7, 0, 1},
         {6, 2, 0, 7}},
        {"12 before 7 and 4", {{1, 4, 0, 1}, {2, 7, 0, 1}, {3, 12, 0, 1}}, {}, {3, 12, 0, 1}, none},
        {"4 last", {{1, 4, 0, 1}, {2, 2, 0, 1}}, {{3, 1, 0, 0}}, {1, 4, 0, 1}, none},
        {"no flag, no output", {{1, 1, 0, 0}, {2, 4, 0, 2}}, {{3, 2, 0, 1}}, none, {3, 2, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        standIn.Reset();
        standIn.SetEndpoints(kAudioFlowOutput, c.outputs);
        standIn.SetEndpoints(kAudioFlowCapture, c.captures);
        // A new object for each case keeps endpoints chosen earlier from showing through, and its
        // empty callback leaves the fixture's save count alone.
        CHeadsetAudio fresh(doc, [] {});
        fresh.SetLibraryFolder(ProgramFolder());
        fresh.InitAudio(nullptr);
        const AudioEndpointId out = fresh.OutputEndpoint().identity;
        const AudioEndpointId in = fresh.CaptureEndpoint().identity;
        EXPECT_EQ(Identity({out.word[0], out.word[1], out.word[2], out.word[3]}), c.output);
        EXPECT_EQ(Identity({in.word[0], in.word[1], in.word[2], in.word[3]}), c.capture);
    }
}

TEST_F(AudioTest, WithoutAnOutputDeviceTheSetUpStopsAfterCounting) {
    // An empty list makes the first count answer 0, and the captures are then not even counted.
    standIn.SetEndpoints(kAudioFlowOutput, {});
    Init();
    EXPECT_EQ(standIn.Calls(),
              (std::vector<std::wstring>{L"ConfLibInit", L"CreateDeviceList", L"GetDeviceCount 0"}));
    // Neither the library nor the profile has been read into the stages, so the level is still 0.
    EXPECT_EQ(audio->SystemSetStages().MicInValue, 0);
}

// A library's count is not trusted: at most 64 devices of a flow are read, and the endpoints are chosen
// among them.
TEST_F(AudioTest, AtMost64DevicesOfAFlowAreReadWhateverTheCountReported) {
    // 64 is the last count taken as it is and 65 the first one cut. 0xFFFFFFFF would be -1 in a
    // signed 32-bit integer, so it also shows that the limit does not fail on a wrapped count.
    const struct {
        int64_t reported;
        size_t read;
    } cases[] = {{64, 64}, {65, 64}, {100000, 64}, {0xFFFFFFFFll, 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reported);
        standIn.Reset();
        standIn.SetReportedCount(kAudioFlowOutput, c.reported);
        standIn.SetReportedCount(kAudioFlowCapture, c.reported);
        CHeadsetAudio fresh(doc, [] {});
        fresh.SetLibraryFolder(ProgramFolder());
        fresh.InitAudio(nullptr);
        const std::vector<std::wstring> calls = standIn.Calls();
        // One call is logged for each device read, and the number after the name is the flow: 0
        // for outputs, 1 for captures.
        EXPECT_EQ(CallsStartingWith(calls, L"GetDeviceById 0 ").size(), c.read);
        EXPECT_EQ(CallsStartingWith(calls, L"GetDeviceById 1 ").size(), c.read);
        // The usual endpoints must still be found when the count reported is larger than the list.
        EXPECT_EQ(fresh.OutputEndpoint().identity.word[0], kOutput[0]);
        EXPECT_EQ(fresh.CaptureEndpoint().identity.word[0], kCapture[0]);
    }
}

TEST(FeatureList, SplitsAtEveryRunOfSeparatorsDroppingEmptyPieces) {
    struct Case {
        const wchar_t* text;
        std::vector<std::wstring> pieces;
    } cases[] = {
        {L"1,2,3", {L"1", L"2", L"3"}}, {L",,a,,b,", {L"a", L"b"}}, {L"", {}}, {L",,,", {}},
        {L"single", {L"single"}},
    };
    for (const Case& c : cases) {
        // The trace names a case by its number of pieces, so the two cases with no pieces look
        // alike in a failure.
        SCOPED_TRACE(testing::Message() << c.pieces.size());
        EXPECT_EQ(SplitFeatureList(c.text, L','), c.pieces);
    }
}

TEST_F(AudioTest, AFeatureAnswerOfSixFieldsShowsTheBoxAndChangesNothing) {
    // Six fields are one short of the seven needed, so even the valid first field, 131072, is not
    // taken.
    standIn.SetValue(kCapture, L"GetSupportFeature", 0, L"131072,1,2,3,4,5");
    // Split up this gives 7, 1, 2, 3, 44, 5, 66. If the empty piece counted, field 4 would be 3
    // and field 6 would be 5.
    standIn.SetValue(kOutput, L"GetSupportFeature", 0, L"7,,1,2,3,44,5,66");
    Init();
    // There is one box, not two: the capture's short answer does not stop the output's from being
    // read.
    EXPECT_EQ(ShownBoxes(), std::vector<std::wstring>{kUpdateApoFailedText});
    EXPECT_EQ(audio->CaptureEndpoint().featureWord0, 0);
    // Runs of commas count as one: fields 0, 4 and 6 of the output's answer.
    EXPECT_EQ(audio->OutputEndpoint().featureWord0, 7);
    EXPECT_EQ(audio->OutputEndpoint().featureWord4, 44);
    EXPECT_EQ(audio->OutputEndpoint().featureWord6, 66);
}

TEST_F(AudioTest, TheVoiceEffectSwitchIsReadOnlyWithItsFeatureBit) {
    const struct {
        const wchar_t* feature;
        int magicEnable;
    } cases[] = {{L"131072,0,0,0,0,0,0", 1}, {L"131071,0,0,0,0,0,0", 0}, {L"393216,0,0,0,0,0,0", 1}};
    // The bit is 0x20000. 131072 is that bit alone, 131071 is 0x1FFFF with every lower bit but not
    // this one, and 393216 is 0x60000, which has another bit beside it. The last shows that the
    // bit is tested and the number not compared.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.magicEnable);
        standIn.Reset();
        standIn.SetValue(kCapture, L"GetSupportFeature", 0, c.feature);
        // The library answers 1 in all three cases, so a 0 can only mean that the switch was not
        // taken over.
        standIn.SetValue(kCapture, L"Enable_MAGICVOICE", 0, L"1");
        CHeadsetAudio fresh(doc, [] {});
        fresh.SetLibraryFolder(ProgramFolder());
        fresh.InitAudio(nullptr);
        EXPECT_EQ(fresh.SystemSetStages().MagicEnable, c.magicEnable);
    }
}

TEST_F(AudioTest, ConfLibInitFailingShowsItsBoxAndTheSetUpGoesOn) {
    // 5 stands for any result that is not success. The microphone level read afterwards, 56,
    // proves that the set-up went on.
    standIn.SetInitResult(5);
    Init();
    EXPECT_EQ(ShownBoxes(), std::vector<std::wstring>{kConfLibInitFailedText});
    EXPECT_EQ(audio->SystemSetStages().MicInValue, 56);
}

TEST_F(AudioTest, WithoutTheLibraryEverythingRunsAsOnFailures) {
    testsupport::TempDir empty;
    // The folder has to be changed before Init(), which is what loads the library.
    audio->SetLibraryFolder(empty.Path() + L"\\");
    BuildPanels();
    Init();
    EXPECT_FALSE(audio->Library().IsLoaded());
    // The fixture keeps its own copy loaded, so a call that reached it by mistake would show up in
    // this log.
    EXPECT_TRUE(standIn.Calls().empty());
    EXPECT_TRUE(ShownBoxes().empty());
    // A switch the library cannot take goes back; an EQ preset is kept whatever the library says.
    voice->SetMicInSelected(false);
    audio->ToggleMicIn();
    // The panel's switch was turned off, but the call failed, so the microphone still counts as
    // not muted and nothing is saved.
    EXPECT_EQ(audio->MicInMuted(), 0);
    EXPECT_EQ(saves, 0);
    audio->SelectEqPreset(2);
    EXPECT_EQ(Stored().EqType, 2);
    EXPECT_TRUE(standIn.Calls().empty());
}

TEST_F(AudioTest, ALibraryWithoutPropertyControlIsNotUsed) {
    testsupport::TempDir folder;
    const std::wstring sdk = folder.Path() + L"\\SDK";
    // CreateDirectoryW makes one level at a time, so the folders are created from the outside in.
    ASSERT_TRUE(CreateDirectoryW(sdk.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW((sdk + L"\\x64").c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW((sdk + L"\\x64\\vista").c_str(), nullptr));
    const std::wstring copy = sdk + L"\\x64\\vista\\osConfLib.dll";
    // The copy is given the name the audio object looks for; only its exports differ.
    ASSERT_TRUE(
        CopyFileW((ProgramFolder() + L"osConfLibNoPropertyControl.dll").c_str(), copy.c_str(), FALSE));
    {
        // The object lives in an inner block so that it is gone before its library file is
        // deleted.
        CHeadsetAudio fresh(doc, [] {});
        fresh.SetLibraryFolder(folder.Path() + L"\\");
        fresh.InitAudio(nullptr);
        EXPECT_FALSE(fresh.Library().IsLoaded());
        // The file was found and loaded but is not used: the handle is kept although IsLoaded()
        // says no. It must differ from the fixture's module, or the checks below would look at the
        // wrong library.
        ASSERT_NE(fresh.Library().Handle(), nullptr);
        EXPECT_NE(fresh.Library().Handle(), module);
        EXPECT_EQ(GetProcAddress(fresh.Library().Handle(), "PropertyControl"), nullptr);
        EXPECT_TRUE(StandIn(fresh.Library().Handle()).Calls().empty());
        EXPECT_EQ(fresh.SystemSetStages().MicInValue, 0);
        // The library stays for the life of the process; the test hands it back so its folder can go.
        FreeLibrary(fresh.Library().Handle());
    }
    // Windows does not delete a DLL that is still loaded, so this works only after the FreeLibrary
    // above.
    DeleteFileW(copy.c_str());
    // RemoveDirectoryW takes only empty folders, so they go from the inside out.
    RemoveDirectoryW((sdk + L"\\x64\\vista").c_str());
    RemoveDirectoryW((sdk + L"\\x64").c_str());
    RemoveDirectoryW(sdk.c_str());
}

TEST_F(AudioTest, BeforeVistaTheLibraryComesFromTheXpFolder) {
    // The system version decides the path when the library is loaded, so it is set before Init().
    audio->SetVistaOrLater(false);
    Init();
    ASSERT_TRUE(audio->Library().IsLoaded());
    // The path is asked from the loaded module itself, which shows where it really came from and
    // not just what AudioLibraryPath() answers.
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(audio->Library().Handle(), path, MAX_PATH);
    EXPECT_NE(std::wstring(path).find(L"\\SDK\\x64\\xp\\osConfLib.dll"), std::wstring::npos);
    EXPECT_EQ(AudioLibraryPath(L"C:\\p\\", true), L"C:\\p\\SDK\\x64\\vista\\osConfLib.dll");
    EXPECT_EQ(AudioLibraryPath(L"C:\\p\\", false), L"C:\\p\\SDK\\x64\\xp\\osConfLib.dll");
    // The fixture frees only the module it loaded from the vista folder, so this one is handed
    // back here.
    FreeLibrary(audio->Library().Handle());
}

}  // namespace
}  // namespace audiotest
