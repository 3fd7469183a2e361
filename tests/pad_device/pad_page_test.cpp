// The pad's page built from the skin's layout as the main window builds it: its 15 light buttons lie on
// the pad picture and are bound in zone order, the profile and light panels are bound, the layout has room
// for its controls and uses only names the library knows.
#include <memory>
#include <string>

#include "PadTestSupport.h"
#include "common/DetachedTree.h"
#include "common/LayoutCheck.h"
#include "controls/DeviceKeyButtonUI.h"
#include "controls/SelectPanelUI.h"
#include "devices/headset/TavrinHS9170Device.h"
#include "panels/DeviceProfileUI.h"
#include "panels/LightControlUI.h"
#include "panels/PanelControls.h"
#include "ui/UISkinLog.h"

using namespace padtest;

namespace {

// The device page area of the main window.
constexpr int kPageWidth = 998;
constexpr int kPageHeight = 517;

class PadBuilder : public DuiLib::IDialogBuilderCallback {
public:
    DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override {
        if (_wcsicmp(pstrClass, kTavrinMousePadDeviceElement) == 0) return new TestPad;
        return nullptr;
    }
};

class PadPage : public ::testing::Test {
protected:
    void SetUp() override {
        DuiLib::CPaintManagerUI::SetResourcePath(GetProgramFolder() + L"skin\\");
        ASSERT_TRUE(DuiLib::CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml"));
        RegisterPanelControls();
        DuiLib::CControlFactory* factory = DuiLib::CControlFactory::GetInstance();
        factory->RegistControl(L"CDeviceKeyButtonUI", CDeviceKeyButtonUI::CreateControl);
        factory->RegistControl(L"CSelectPanelUI", CSelectPanelUI::CreateControl);
        DuiLib::ForgetReportedSkinNames();
        testsupport::BuildAt(tree, kMousePadPageLayout, kPageWidth, kPageHeight, 96, &builder);
        ASSERT_NE(tree.root, nullptr);
        ASSERT_STREQ(tree.root->GetClass(), kTavrinMousePadDeviceElement);
        pad = static_cast<TestPad*>(tree.root);
        DeviceSlot slot;
        slot.deviceType = KindMousePad;
        pad->SetPageXml(kMousePadPageLayout);
        pad->SetKeyCount(0);
        pad->SetZoneCount(kMousePadZoneCount);
        pad->SetModelName(L"MousePad");
        pad->SetDeviceSlot(slot);
        pad->SetDeviceIndex(2);
        pad->SetLightConfigName(L"nimra_light");
        pad->InitPage();
    }
    void TearDown() override {
        DuiLib::ForgetReportedSkinNames();
        DuiLib::CResourceManager::Release();
    }

    DataRoots roots;
    PadBuilder builder;
    testsupport::DetachedTree tree;
    TestPad* pad = nullptr;
};

TEST_F(PadPage, EveryZoneHasItsButtonOnThePicture) {
    DuiLib::CControlUI* picture = tree.Find(kMousePadLightPanel);
    ASSERT_NE(picture, nullptr);
    const RECT area = picture->GetPos();
    for (int zone = 0; zone < kMousePadZoneCount; ++zone) {
        SCOPED_TRACE(zone);
        CDeviceKeyButtonUI* button = pad->GetLightButton(zone);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button, tree.Find((L"light_" + std::to_wstring(zone)).c_str()));
        const RECT rc = button->GetPos();
        EXPECT_GE(rc.left, area.left);
        EXPECT_GE(rc.top, area.top);
        EXPECT_LE(rc.right, area.right);
        EXPECT_LE(rc.bottom, area.bottom);
        EXPECT_GT(rc.right - rc.left, 0);
        EXPECT_GT(rc.bottom - rc.top, 0);
    }
    EXPECT_EQ(pad->GetLightButton(kMousePadZoneCount), nullptr);
    EXPECT_EQ(pad->GetKeyButton(0), nullptr);
}

TEST_F(PadPage, ThePictureIsTheSelectPanelAndBothPanelsAreBound) {
    EXPECT_EQ(static_cast<DuiLib::CControlUI*>(pad->GetSelectPanel()), tree.Find(kMousePadLightPanel));
    ASSERT_NE(pad->GetProfilePanel(), nullptr);
    ASSERT_NE(pad->GetLightPanel(), nullptr);
    EXPECT_EQ(static_cast<DuiLib::CControlUI*>(pad->GetLightPanel()), tree.Find(L"LightControlItem"));
    EXPECT_EQ(static_cast<DuiLib::CControlUI*>(pad->GetProfilePanel()), tree.Find(L"DeviceProfileItem"));
}

TEST_F(PadPage, TheLayoutHasRoomAndKnownNamesOnly) {
    EXPECT_EQ(testsupport::Describe(testsupport::CheckLayout(tree.root)), "");
    for (const std::wstring& line : DuiLib::ReportedSkinNames())
        ADD_FAILURE() << std::string(line.begin(), line.end());
}

// The zones of each mirrored pair face each other across the pad; zone 0 is off the ring.
TEST_F(PadPage, MirroredZonesFaceEachOther) {
    const RECT pictureRect = tree.Find(kMousePadLightPanel)->GetPos();
    const int middle = (pictureRect.left + pictureRect.right) / 2;
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const RECT a = pad->GetLightButton(n)->GetPos();
        const RECT b = pad->GetLightButton(15 - n)->GetPos();
        EXPECT_EQ(a.top, b.top);
        EXPECT_NEAR(middle - (a.left + a.right) / 2, (b.left + b.right) / 2 - middle, 2);
    }
}

// A light frame shows the zone colours on the buttons of the page.
TEST_F(PadPage, TheLightOutputTintsTheZoneButtons) {
    for (int zone = 0; zone < kMousePadZoneCount; ++zone)
        pad->SetZoneColor(zone, MakeZoneWord(static_cast<uint8_t>(zone), 0x80, 0x40, 255));
    FakeLightClock clock;
    pad->LightEngine().SetClock(&clock);
    pad->OutputLightFrame();  // no pad: nothing is sent, the page still shows the colours
    EXPECT_EQ(pad->GetLightButton(7)->GetLightColor() & 0xFFFFFF, 0x804007u);
    EXPECT_EQ(pad->GetLightButton(7)->GetLightLevel(), 255);
    pad->LightEngine().SetClock(nullptr);
}

}  // namespace

namespace {

// The headset shares the pad's record and light but is no pad: a cast to the pad never finds it.
TEST(PadClass, TheHeadsetSharesTheBaseButIsNoPad) {
    std::unique_ptr<DuiLib::CControlUI> headset(CreateTavrinHS9170Device());
    std::unique_ptr<DuiLib::CControlUI> pad(CreateTavrinMousePadDevice());
    EXPECT_EQ(dynamic_cast<CTavrinMousePadDevice*>(headset.get()), nullptr);
    EXPECT_NE(dynamic_cast<CTavrinRecordLightDevice*>(headset.get()), nullptr);
    EXPECT_NE(dynamic_cast<CTavrinRecordLightDevice*>(pad.get()), nullptr);
    EXPECT_STREQ(pad->GetClass(), kTavrinMousePadDeviceElement);
    EXPECT_NE(pad->GetInterface(DevicePageNames::Class), nullptr) << "the page builder finds it as a device";
    EXPECT_EQ(static_cast<CTavrinUSBDevice*>(pad.get())->GetDeviceKind(), KindMousePad);
    EXPECT_EQ(static_cast<CTavrinUSBDevice*>(headset.get())->GetDeviceKind(), KindUsbHeadset);
}

}  // namespace
