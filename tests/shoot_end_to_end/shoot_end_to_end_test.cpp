// The shoot editor in the real main window on the simulated mouse, by cable and through the receiver: a
// user picks a gun and a bullet, types the moves and the pause, leaves the box, ticks a direction and saves;
// the mouse's shoot area then holds the image of the four gun files, sent in 56-byte chunks either way.
// Import, export and reset go through the file dialogs, and a refused write shows its message once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../mouse_end_to_end/MouseAppSupport.h"
#include "app/discovery/DeviceOptionNames.h"
#include "common/TempDir.h"
#include "e2e/DeviceView.h"
#include "e2e/UserInput.h"
#include "macro/EventBlockArea.h"
#include "macro/MacroFiles.h"
#include "panels/ShootControlUI.h"
#include "panels/ShootControls.h"

using mouse_e2e::Way;
using namespace ShootPanelNames;

namespace {

constexpr wchar_t kWriteFailedMessage[] = L"message_text_7";
constexpr uint8_t kShootChunk = 56;

std::wstring Gun(const wchar_t* prefix, int n) { return prefix + std::to_wstring(n); }

class ShootEndToEnd : public ::testing::TestWithParam<Way>, public mouse_e2e::MouseApp {
protected:
    const Way& way() const { return GetParam(); }

    std::wstring UserGunFile(int gun) {
        return Mouse().GetUserDataFolder().str() + L"ShootData_" + std::to_wstring(gun) + L".Shoot";
    }
    std::wstring DefaultGunFile(int gun) {
        return Mouse().GetDefaultDataFolder().str() + L"ShootData_" + std::to_wstring(gun) + L".Shoot";
    }

    ::testing::AssertionResult OpenShootTab() {
        ::testing::AssertionResult clicked = app.Click(NotifyNames::CursorTab);
        if (!clicked) return clicked;
        return app.WaitForControl(
            Gun(GunOptionPrefix, 2).c_str(), [](const e2e::ControlState& s) { return s.visible; }, 1000);
    }

    // The block area the mouse should hold: the four files as they are on disk now.
    std::vector<uint8_t> ImageOfTheFiles() {
        std::vector<EventBlock> blocks;
        for (int gun = 0; gun < GunCount; ++gun)
            blocks.push_back(EventsToPackets(e2e::ReadJsonFile(UserGunFile(gun))["Events"]));
        std::vector<uint8_t> area;
        EXPECT_TRUE(BuildEventBlockArea(blocks, area));
        return area;
    }

    std::wstring Text(const wchar_t* name) { return app.State(name).text; }
};

TEST_P(ShootEndToEnd, AnEditedBulletReachesTheMouseWithTheOtherGuns) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_TRUE(OpenShootTab());
    ASSERT_TRUE(app.Click(Gun(GunOptionPrefix, 2).c_str()));
    ASSERT_TRUE(app.Click(Gun(BulletOptionPrefix, 5).c_str()));
    EXPECT_EQ(Text(BulletIndexLabel), L"6");
    ASSERT_TRUE(app.SetChecked(XCheck, true));
    ASSERT_TRUE(app.TypeText(XEdit, L"12"));
    ASSERT_TRUE(app.TypeText(YEdit, L"40"));
    ASSERT_TRUE(app.TypeText(DelayEdit, L"300000"));
    ASSERT_TRUE(app.FocusAway());
    app.Settle();
    const Json::Value events = e2e::ReadJsonFile(UserGunFile(2))["Events"];
    ASSERT_EQ(events.size(), 180u);
    EXPECT_EQ(events[32]["Action"], "down");
    EXPECT_EQ(events[32]["Button"], 12);
    EXPECT_EQ(events[33]["Button"], 40);
    EXPECT_EQ(events[33]["Delay"], 65535);
    EXPECT_EQ(Text(DelayEdit), L"65535");
    // A tick alone shows its direction; the file keeps the stored one until the next edit is left.
    const std::string yAction = events[33]["Action"].asString();
    ASSERT_TRUE(app.SetChecked(YCheck, yAction != "down"));
    EXPECT_EQ(e2e::ReadJsonFile(UserGunFile(2))["Events"][33]["Action"], yAction);

    e2e::FrameWatch watch(app.Firmware());
    ASSERT_TRUE(app.Click(SaveButton));
    app.Settle();
    const std::vector<uint8_t> image = ImageOfTheFiles();
    const std::vector<e2e::DeviceFrame> writes = e2e::Only(watch.Frames(), {CMD_WRITE_SHOOT_DATA});
    ASSERT_FALSE(writes.empty()) << watch.Frames();
    for (size_t i = 0; i < writes.size(); ++i) {
        EXPECT_EQ(writes[i].offset, i * kShootChunk) << writes;
        if (i + 1 < writes.size()) {
            EXPECT_EQ(writes[i].length, kShootChunk) << writes;
        }
    }
    EXPECT_EQ(e2e::JoinedData(writes), image);
    EXPECT_EQ(app.Firmware().shootArea.Bytes(0, static_cast<uint32_t>(image.size())), image);
    const auto bracket = e2e::Only(e2e::WithoutPolls(watch.Frames()), {CMD_BEGIN, CMD_END});
    EXPECT_EQ(e2e::Commands(bracket), (std::vector<uint8_t>{CMD_BEGIN, CMD_END})) << watch.Frames();
    EXPECT_TRUE(app.boxes.Boxes().empty());
    app.Screenshot(way().port == sim::SimPort::Wired ? L"mouse_shoot_tab.png"
                                                     : L"mouse_shoot_tab_receiver.png");
}

// The page sets the editor up with the mouse: every gun from its default copy, gun 1's first bullet shown.
TEST_P(ShootEndToEnd, ThePageStartsOnTheFirstBulletOfTheFirstGun) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_TRUE(OpenShootTab());
    for (int gun = 0; gun < GunCount; ++gun)
        EXPECT_EQ(testsupport::ReadBytes(UserGunFile(gun)), testsupport::ReadBytes(DefaultGunFile(gun)))
            << gun;
    EXPECT_TRUE(app.State(Gun(GunOptionPrefix, 0).c_str()).selected);
    EXPECT_TRUE(app.State(Gun(BulletOptionPrefix, 0).c_str()).selected);
    EXPECT_EQ(Text(BulletIndexLabel), L"1");
    const Json::Value moveY = e2e::ReadJsonFile(UserGunFile(0))["Events"][3];
    EXPECT_EQ(Text(YEdit), std::to_wstring(moveY["Button"].asInt()));
    // A pick of another gun: the option that lost the selection is notified too and must not win.
    ASSERT_TRUE(app.Click(Gun(GunOptionPrefix, 3).c_str()));
    app.Settle();
    EXPECT_TRUE(app.State(Gun(GunOptionPrefix, 3).c_str()).selected);
    EXPECT_FALSE(app.State(Gun(GunOptionPrefix, 0).c_str()).selected);
    EXPECT_EQ(app.State(ImageSwitch).curSel, 3) << app.State(ImageSwitch);
    const Json::Value gun3 = e2e::ReadJsonFile(UserGunFile(3))["Events"][3];
    EXPECT_EQ(Text(YEdit), std::to_wstring(gun3["Button"].asInt()));
    // What the library sends for options that lost their selection changes nothing.
    app.wnd.OnShootGunOption(0);
    app.wnd.OnShootBulletOption(7);
    app.Settle();
    EXPECT_EQ(Mouse().GetShootPanel()->GetCurrentGun(), 3);
    EXPECT_EQ(Mouse().GetShootPanel()->GetCurrentBullet(), 0);
    EXPECT_TRUE(app.State(Gun(GunOptionPrefix, 3).c_str()).selected);
    EXPECT_TRUE(app.State(Gun(BulletOptionPrefix, 0).c_str()).selected);
}

// A gun file spoilt behind the program's back is kept aside and replaced by its default before sending.
TEST_P(ShootEndToEnd, ASpoiltFileIsPutRightBeforeTheSave) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_TRUE(OpenShootTab());
    testsupport::WriteBytes(UserGunFile(3), "{\"Events\": 3}");
    e2e::FrameWatch watch(app.Firmware());
    ASSERT_TRUE(app.Click(SaveButton));
    app.Settle();
    EXPECT_EQ(testsupport::ReadBytes(UserGunFile(3) + L".bak"), "{\"Events\": 3}");
    EXPECT_EQ(testsupport::ReadBytes(UserGunFile(3)), testsupport::ReadBytes(DefaultGunFile(3)));
    const std::vector<uint8_t> image = ImageOfTheFiles();
    EXPECT_EQ(e2e::JoinedData(e2e::Only(watch.Frames(), {CMD_WRITE_SHOOT_DATA})), image);
}

TEST_P(ShootEndToEnd, ARefusedWriteShowsItsMessageOnce) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_TRUE(OpenShootTab());
    app.rig.mouse.device.ArmFault({sim::SimFaultKind::StatusFE, CMD_WRITE_SHOOT_DATA});
    ASSERT_TRUE(app.Click(SaveButton));
    app.Settle();
    ASSERT_EQ(app.boxes.Boxes().size(), 1u);
    EXPECT_EQ(app.boxes.Boxes()[0].text, kWriteFailedMessage);
}

TEST_P(ShootEndToEnd, ImportExportAndResetGoThroughTheDialogs) {
    testsupport::TempDir files;
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_TRUE(OpenShootTab());
    ASSERT_TRUE(app.Click(Gun(GunOptionPrefix, 1).c_str()));

    // Export: the gun's file, byte for byte.
    const std::wstring exported = files.File(L"gun1.shoot");
    app.dialogs.Choose(exported);
    ASSERT_TRUE(app.Click(ExportButton));
    app.Settle();
    ASSERT_EQ(app.dialogs.Count(), 1u);
    EXPECT_EQ(app.dialogs.Requests()[0].kind, FileDialogKind::Save);
    EXPECT_NE(app.dialogs.Requests()[0].filter.find(L"Shoot Files(*.shoot)"), std::wstring::npos);
    EXPECT_EQ(testsupport::ReadBytes(exported), testsupport::ReadBytes(UserGunFile(1)));

    // Import: gun 3's default pattern becomes gun 1's; a file that is no gun file is refused.
    const std::string other = testsupport::ReadBytes(DefaultGunFile(3));
    const std::wstring picked = files.File(L"picked.shoot");
    testsupport::WriteBytes(picked, "{\"Events\": []}");
    app.dialogs.Choose(picked);
    ASSERT_TRUE(app.Click(ImportButton));
    app.Settle();
    EXPECT_EQ(testsupport::ReadBytes(UserGunFile(1)), testsupport::ReadBytes(DefaultGunFile(1)));
    testsupport::WriteBytes(picked, other);
    app.dialogs.Choose(picked);
    ASSERT_TRUE(app.Click(ImportButton));
    app.Settle();
    EXPECT_EQ(testsupport::ReadBytes(UserGunFile(1)), other);
    EXPECT_EQ(app.dialogs.Requests().back().kind, FileDialogKind::Open);
    // A cancelled dialog changes nothing.
    app.dialogs.Cancel();
    ASSERT_TRUE(app.Click(ImportButton));
    app.Settle();
    EXPECT_EQ(testsupport::ReadBytes(UserGunFile(1)), other);

    // Reset: the default copy again.
    ASSERT_TRUE(app.Click(ResetButton));
    app.Settle();
    EXPECT_EQ(testsupport::ReadBytes(UserGunFile(1)), testsupport::ReadBytes(DefaultGunFile(1)));
    EXPECT_TRUE(app.boxes.Boxes().empty());
}

TEST_P(ShootEndToEnd, PreviousAndNextWalkTheBullets) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_TRUE(OpenShootTab());
    ASSERT_TRUE(app.Click(PrevBulletButton));
    EXPECT_EQ(Text(BulletIndexLabel), L"1");
    ASSERT_TRUE(app.Click(NextBulletButton));
    ASSERT_TRUE(app.Click(NextBulletButton));
    EXPECT_EQ(Text(BulletIndexLabel), L"3");
    EXPECT_TRUE(app.State(Gun(BulletOptionPrefix, 2).c_str()).selected);
    EXPECT_FALSE(app.State(Gun(BulletOptionPrefix, 0).c_str()).selected);
}

INSTANTIATE_TEST_SUITE_P(Ways, ShootEndToEnd,
                         ::testing::Values(mouse_e2e::kByCable, mouse_e2e::kThroughReceiver),
                         [](const ::testing::TestParamInfo<Way>& info) {
                             return info.param.port == sim::SimPort::Wired ? "ByCable" : "ThroughReceiver";
                         });

// With the keyboard's page shown, the shoot commands find no editor: no file, frame, box or dialog.
TEST(ShootOnAnotherKind, ShootRowsDoNothing) {
    mouse_e2e::MouseApp on;
    e2e::AppHarness& app = on.app;
    ASSERT_TRUE(on.PlugAndConnect(mouse_e2e::kByCable));
    const std::wstring gun0 = on.Mouse().GetUserDataFolder().str() + L"ShootData_0.Shoot";
    const std::string before = testsupport::ReadBytes(gun0);
    app.Device(KindKeyboard).Plug(sim::SimPort::Wired);
    CTavrinUSBDevice* keyboard = nullptr;
    ASSERT_TRUE(app.AdvanceUntil(
        [&] {
            keyboard = app.Device(KindKeyboard).BaseObject();
            return keyboard && keyboard->GetCommandChannel().IsOpen() && app.View(keyboard).entryShown;
        },
        8000, 8000));
    CDeviceOptionUI* entry = e2e::EntryOf(app.wnd, keyboard);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(e2e::Click(app.Pm().FindSubControlByName(entry, DeviceOptionNames::SelectOption)));
    ASSERT_TRUE(app.PumpUntil([&] { return app.wnd.GetCurrentDevice() == keyboard; }, 2000));
    e2e::FrameWatch mouseFrames(app.Firmware());
    e2e::FrameWatch keyboardFrames(app.Device(KindKeyboard).Firmware());
    app.dialogs.Choose(L"C:\\nowhere.shoot");
    app.wnd.OnShootSave();
    app.wnd.OnShootReset();
    app.wnd.OnShootImport();
    app.wnd.OnShootExport();
    app.wnd.OnShootGunOption(1);
    app.wnd.OnShootBulletOption(3);
    app.wnd.OnShootBulletStep(1);
    app.wnd.OnShootXDirectionCheck();
    app.wnd.OnShootYDirectionCheck();
    app.wnd.OnShootBulletEdited();
    app.Settle();
    EXPECT_EQ(app.dialogs.Count(), 0u);
    EXPECT_TRUE(app.boxes.Boxes().empty());
    EXPECT_TRUE(e2e::Only(mouseFrames.Frames(), {CMD_WRITE_SHOOT_DATA}).empty());
    EXPECT_TRUE(e2e::Only(keyboardFrames.Frames(), {CMD_WRITE_SHOOT_DATA}).empty());
    EXPECT_EQ(testsupport::ReadBytes(gun0), before);
}

}  // namespace
