// Reset to defaults on the headset page: only the light goes back to the shipped profile's, and the user's
// profile file keeps it; the EQ, microphone and voice-effect controls keep what they showed, a custom EQ
// included.
#include <cstring>
#include <vector>

#include "HeadsetTestSupport.h"
#include "common/LayoutCheck.h"
#include "common/TestLight.h"
#include "dlls/osConfLib/OsConfLibStandIn.h"
#include "panels/MagicControlUI.h"
#include "panels/Voice9170ControlUI.h"
#include "profile/BasicProfiledata.h"

namespace headsettest {
namespace {

constexpr int kPageWidth = 998;
constexpr int kPageHeight = 517;

LightSettings LightInFile(const DuiLib::CDuiString& path) {
    CBasicProfiledata reader;
    reader.SetDeviceIndex(0);
    reader.LoadProfile(path);
    return reader.GetLightInfo();
}

// The eight light values; the bytes after them are the device's own.
bool SameLight(const LightSettings& a, const LightSettings& b) {
    return std::memcmp(&LightParamsOf(a), &LightParamsOf(b), sizeof(LightParams)) == 0;
}

// What the audio panels show.
struct AudioControls {
    int preset;
    bool customLayoutEnabled;
    int customCount;
    int customSelected;
    std::wstring firstCustomName;
    std::vector<int> bands;
    bool micIn;
    int micInValue;
    bool monitor;
    int monitorValue;
    bool magic;
    int magicOption;
};

void ExpectSameControls(const AudioControls& now, const AudioControls& before) {
    EXPECT_EQ(now.preset, before.preset);
    EXPECT_EQ(now.customLayoutEnabled, before.customLayoutEnabled);
    EXPECT_EQ(now.customCount, before.customCount);
    EXPECT_EQ(now.customSelected, before.customSelected);
    EXPECT_EQ(now.firstCustomName, before.firstCustomName);
    EXPECT_EQ(now.bands, before.bands);
    EXPECT_EQ(now.micIn, before.micIn);
    EXPECT_EQ(now.micInValue, before.micInValue);
    EXPECT_EQ(now.monitor, before.monitor);
    EXPECT_EQ(now.monitorValue, before.monitorValue);
    EXPECT_EQ(now.magic, before.magic);
    EXPECT_EQ(now.magicOption, before.magicOption);
}

class HeadsetReset : public ::testing::Test {
protected:
    void SetUp() override {
        DuiLib::CPaintManagerUI::SetResourcePath(SkinFolder());
        ASSERT_TRUE(DuiLib::CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml"));
        RegisterPageControls();
        testsupport::BuildAt(tree, HeadsetPageNames::LayoutFile, kPageWidth, kPageHeight, 96, &builder);
        headset = AsHeadset(tree.root);
        ASSERT_NE(headset, nullptr);
        SetUpHeadset(*headset, HeadsetPageNames::LayoutFile);
        headset->InitPage();
        voice = headset->GetVoicePanel();
        magic = headset->GetMagicPanel();
        ASSERT_NE(voice, nullptr);
        ASSERT_NE(magic, nullptr);
    }
    // The audio library stays loaded for the next test: it gets the stand-in's own values back.
    void TearDown() override {
        if (headset && headset->Audio().Library().IsLoaded())
            testsupport::StandIn(headset->Audio().Library().Handle()).Reset();
        DuiLib::CResourceManager::Release();
    }

    AudioControls Shown() {
        AudioControls c{};
        c.preset = voice->GetSelectedEqPreset();
        c.customLayoutEnabled = tree.Find(VoicePanelNames::CustomEqLayout)->IsEnabled();
        c.customCount = voice->GetCustomEqCount();
        c.customSelected = voice->GetCustomEqCurSel();
        c.firstCustomName = voice->GetCustomEqItemText(0).GetData();
        for (int band = 0; band < VoicePanelNames::EqBandCount; ++band)
            c.bands.push_back(voice->GetEqBandValue(band));
        c.micIn = voice->IsMicInSelected();
        c.micInValue = voice->GetMicInValue();
        c.monitor = voice->IsMicMoniterSelected();
        c.monitorValue = voice->GetMicMoniterValue();
        c.magic = magic->IsMagicEnabled();
        c.magicOption = magic->GetSelectedMagicOption();
        return c;
    }

    DataRoots roots;  // before the tree: the page's files live in it
    HeadsetBuilder builder;
    testsupport::DetachedTree tree;
    CTavrinHS9170Device* headset = nullptr;
    CVoice9170ControlUI* voice = nullptr;
    CMagicControlUI* magic = nullptr;
};

TEST_F(HeadsetReset, ResetWithACustomEqShownRevertsTheLightAndKeepsTheAudioControls) {
    headset->LoadProfile();
    headset->RefreshPage();
    // The user moves a band, which brings up the custom EQ, and keeps it under a name; then changes the
    // microphone level and the voice effect, and picks a light of their own.
    voice->SetEqBandValue(2, 7);
    headset->SetEqBand(2);
    voice->SetCustomEqName(L"Mine");
    ASSERT_EQ(headset->SaveCustomEq(), 1);
    voice->SetMicInValue(33);
    headset->ApplyMicInVolume();
    magic->SetMagicEnabled(true);
    headset->ToggleMagicVoice();
    headset->SetMagicVoiceType(3);
    headset->SetLightSettings(testsupport::TestLight(RecordModeFlash, 1, 3, 0, 1));
    headset->ApplyLightSettings();
    headset->SaveProfile();
    const AudioControls before = Shown();
    ASSERT_EQ(before.preset, VoicePanelNames::CustomEqPreset);
    ASSERT_TRUE(before.customLayoutEnabled);
    ASSERT_EQ(before.customSelected, 0);
    ASSERT_EQ(before.firstCustomName, L"Mine");
    ASSERT_EQ(before.bands[2], 7);
    const LightSettings shipped = LightInFile(headset->GetDefaultProfilePath());
    ASSERT_FALSE(SameLight(headset->GetLightSettings(), shipped))
        << "the user's light differs from the shipped one";

    headset->ResetToDefaultProfile();

    EXPECT_TRUE(SameLight(headset->GetLightSettings(), shipped));
    EXPECT_EQ(headset->GetRecordLight().mode, shipped.Mode);
    EXPECT_TRUE(SameLight(LightInFile(headset->GetProfileName()), shipped))
        << "the reset is kept in the user's file";
    ExpectSameControls(Shown(), before);
}

}  // namespace
}  // namespace headsettest
