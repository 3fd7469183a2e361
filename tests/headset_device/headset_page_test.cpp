// The headset page built from the skin's layout as the main window builds it: known names only, its light
// buttons and panels bound, every operation tab with room for its controls, and the panels showing the
// profile's audio values.
#include <string>

#include "HeadsetTestSupport.h"
#include "common/LayoutCheck.h"
#include "panels/DeviceProfileUI.h"
#include "panels/LightControlUI.h"
#include "panels/MagicControlUI.h"
#include "panels/Voice9170ControlUI.h"
#include "panels/Voice9170Controls.h"
#include "ui/UISkinLog.h"

namespace headsettest {
namespace {

// The device page area of the main window.
constexpr int kPageWidth = 998;
constexpr int kPageHeight = 517;

class HeadsetPage : public ::testing::Test {
protected:
    // Each test calls this itself instead of SetUp, so it can pass its own layout. A failed ASSERT
    // here returns only from Build, so callers wrap it in ASSERT_NO_FATAL_FAILURE; otherwise the
    // test would go on with a null headset.
    void Build(const wchar_t* layout) {
        DuiLib::CPaintManagerUI::SetResourcePath(SkinFolder());
        ASSERT_TRUE(DuiLib::CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml"));
        RegisterPageControls();
        // The list of reported names outlives a single test, so it is emptied before the build
        // that fills it.
        DuiLib::ForgetReportedSkinNames();
        testsupport::BuildAt(tree, layout, kPageWidth, kPageHeight, 96, &builder);
        headset = AsHeadset(tree.root);
        ASSERT_NE(headset, nullptr);
        // Gets the standard layout's name even when the tree was built from inline XML.
        SetUpHeadset(*headset, HeadsetPageNames::LayoutFile);
        headset->InitPage();
    }
    // Runs while the tree member still exists; the tree is destroyed only afterwards, with the
    // fixture.
    void TearDown() override {
        DuiLib::ForgetReportedSkinNames();
        DuiLib::CResourceManager::Release();
    }

    DataRoots roots;  // before the tree: the page's files live in it
    HeadsetBuilder builder;
    testsupport::DetachedTree tree;
    // The tree's root seen as a headset, not owned here; null until Build has run.
    CTavrinHS9170Device* headset = nullptr;
};

TEST_F(HeadsetPage, TheLayoutUsesKnownNamesOnly) {
    ASSERT_NO_FATAL_FAILURE(Build(HeadsetPageNames::LayoutFile));
    for (const std::wstring& line : DuiLib::ReportedSkinNames())
        ADD_FAILURE() << std::string(line.begin(), line.end());
}

TEST_F(HeadsetPage, BindsThirteenLightButtonsAndEveryPanel) {
    ASSERT_NO_FATAL_FAILURE(Build(HeadsetPageNames::LayoutFile));
    for (int z = 0; z < HeadsetPageNames::ZoneCount; ++z) {
        CDeviceKeyButtonUI* button = headset->GetLightButton(z);
        ASSERT_NE(button, nullptr) << z;
        // The name ties the index to the control: zone 12 must be light_12, so buttons bound in
        // the wrong order fail too.
        EXPECT_EQ(button->GetName(), DuiLib::CDuiString((L"light_" + std::to_wstring(z)).c_str()));
    }
    // One past the last zone must give null, not a stray button.
    EXPECT_EQ(headset->GetLightButton(HeadsetPageNames::ZoneCount), nullptr);
    EXPECT_NE(headset->GetSelectPanel(), nullptr);
    EXPECT_NE(headset->GetProfilePanel(), nullptr);
    EXPECT_NE(headset->GetLightPanel(), nullptr);
    EXPECT_NE(headset->GetVoicePanel(), nullptr);
    EXPECT_NE(headset->GetMagicPanel(), nullptr);
}

// The page's set-up starts the audio library (the stand-in beside the test) and takes its live values.
TEST_F(HeadsetPage, InitPageStartsTheAudioLibrary) {
    ASSERT_NO_FATAL_FAILURE(Build(HeadsetPageNames::LayoutFile));
    EXPECT_TRUE(headset->Audio().Library().IsLoaded());
    // 56 and not 57 fits a percentage whose fraction is cut off: in double arithmetic 0.57 * 100
    // comes out just under 57.
    EXPECT_EQ(headset->Audio().SystemSetStages().MicInValue, 56);  // the stand-in's "0.57"
}

TEST_F(HeadsetPage, EachOperationTabHasRoomForItsControls) {
    ASSERT_NO_FATAL_FAILURE(Build(HeadsetPageNames::LayoutFile));
    for (int page : {FunctionPageLight, FunctionPageHeadsetVoice, FunctionPageHeadsetVoiceEffects,
                     FunctionPageVirtual71}) {
        headset->ShowFunctionPage(page);
        // Switching the tab changes which controls are shown, so positions are worked out anew
        // before they are checked.
        testsupport::Relayout(tree);
        EXPECT_EQ(testsupport::Describe(testsupport::CheckLayout(tree.root)), "") << page;
    }
}

TEST_F(HeadsetPage, EveryLightButtonLiesOnThePicture) {
    ASSERT_NO_FATAL_FAILURE(Build(HeadsetPageNames::LayoutFile));
    const RECT area = tree.Find(HeadsetPageNames::LightButtons)->GetPos();
    for (int z = 0; z < HeadsetPageNames::ZoneCount; ++z) {
        const RECT rc = headset->GetLightButton(z)->GetPos();
        // Touching the picture's edge is allowed; only crossing it fails.
        EXPECT_GE(rc.left, area.left) << z;
        EXPECT_GE(rc.top, area.top) << z;
        EXPECT_LE(rc.right, area.right) << z;
        EXPECT_LE(rc.bottom, area.bottom) << z;
    }
}

TEST_F(HeadsetPage, RefreshShowsTheProfilesAudioValuesOnThePanels) {
    ASSERT_NO_FATAL_FAILURE(Build(HeadsetPageNames::LayoutFile));
    headset->LoadProfile();
    // A reference, so the values below land in the headset's own cache. They are set after
    // LoadProfile, and 33 differs from the 56 taken at set-up, so the panel can show it only if
    // RefreshPage passes it on.
    HeadsetSystemSetStages& stages = headset->Audio().SystemSetStages();
    stages.MicInValue = 33;
    stages.MicMoniterValue = 44;
    stages.MagicEnable = 1;
    headset->RefreshPage();
    EXPECT_EQ(headset->GetVoicePanel()->GetMicInValue(), 33);
    EXPECT_EQ(headset->GetVoicePanel()->GetMicMoniterValue(), 44);
    EXPECT_TRUE(headset->GetMagicPanel()->IsMagicEnabled());
}

// A page without the two audio panels: everything that would show on them skips them.
TEST_F(HeadsetPage, APageWithoutTheAudioPanelsConnectsAndRefreshes) {
    // Only light_0 is present, so the other twelve zones have no button either.
    ASSERT_NO_FATAL_FAILURE(Build(
        L"<TavrinHS9170Device><VerticalLayout>"
        L"<Include source=\"XML\\CustomControlXML\\DeviceProfile.xml\"/>"
        L"<SelectPanel name=\"hs9170_device_key_light\"><DeviceKeyButton name=\"light_0\"/></SelectPanel>"
        L"<Include source=\"XML\\CustomControlXML\\LightControl.xml\"/>"
        L"</VerticalLayout></TavrinHS9170Device>"));
    EXPECT_EQ(headset->GetVoicePanel(), nullptr);
    EXPECT_EQ(headset->GetMagicPanel(), nullptr);
    EXPECT_NE(headset->GetLightButton(0), nullptr);
    // From here on there is nothing to compare: the test passes if each call gets through with
    // both panels null. Connecting starts the light thread, which is stopped before the page is
    // refreshed and later destroyed.
    headset->OnDeviceConnected();
    headset->StopLightThread();
    headset->RefreshPage();
    headset->Audio().ReadAudioState();
}

}  // namespace
}  // namespace headsettest
