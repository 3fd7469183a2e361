// Connecting the mouse, its button map and reading its current profile back, by cable and through the
// receiver.
#include <gtest/gtest.h>

#include "MousePageSupport.h"
#include "MouseTestSupport.h"
#include "devices/WirelessDeviceState.h"
#include "panels/MpDevicePowerUI.h"
#include "panels/PowerControls.h"

namespace {

using mousetest::MouseBench;

// Runs the mouse object against the simulated mouse and checks both what it takes in and which
// frames it sends. Connect opens the channel, reads the device and loads the profile; a test then
// plants a record or a fault in the simulator and calls ReadProfileRecord, which updates the mouse
// object and its profile file. The fixture's tests run once by cable and once through the
// receiver. The later tests build their own bench, because they need one way only or expect
// different results for each, and the power tests open just the channel.
class MouseConnect : public ::testing::TestWithParam<int> {
protected:
    MouseBench bench{GetParam()};
};

TEST_P(MouseConnect, FindsEachButtonByItsDefaultFunction) {
    ASSERT_TRUE(bench.Connect());
    EXPECT_EQ(bench.mouse.GetCommandChannel().keyTableSize, 48);  // 16 keys
    const std::vector<uint8_t> layout = sim::SimMouseKeyLayout();
    // Compares only as many bytes as the simulated layout has; what the image holds after them is
    // not checked.
    EXPECT_TRUE(std::equal(layout.begin(), layout.end(), bench.mouse.KeyTableImage()));
    for (int p = 0; p < kMouseButtonCount; ++p) {
        EXPECT_EQ(DeviceKeyOf(bench.mouse.KeyIndexMap(), p), sim::kSimMouseButtonKeys[p]) << "position " << p;
    }
    // The whole connect runs in a single session: one begin and one end, however many chunks are
    // read between them.
    EXPECT_EQ(bench.Firmware().BeginCount(), 1);
    EXPECT_EQ(bench.Firmware().EndCount(), 1);
    EXPECT_TRUE(bench.Firmware().ProtocolErrors().empty());
}

// Keys 11, 12, 14 and 15 hold the defaults of positions 8, 4, 6 and 9; a device of 10 keys has none of them.
TEST_P(MouseConnect, ButtonsBeyondTheKeyCountHaveNoKey) {
    // Must come before Connect, which reads the device information and sizes the key table from
    // it.
    bench.rig.mouse.SetDeviceInfo(10, 8);
    ASSERT_TRUE(bench.Connect());
    // Three bytes per key: 10 keys give 30, as 16 keys give 48.
    EXPECT_EQ(bench.mouse.GetCommandChannel().keyTableSize, 30);
    for (int p = 0; p < kMouseButtonCount; ++p) {
        const int key = sim::kSimMouseButtonKeys[p];
        // Position 8, for example, sits on key 11, which is not below 10, so its lookup must give
        // kNoDeviceKey.
        EXPECT_EQ(DeviceKeyOf(bench.mouse.KeyIndexMap(), p), key < 10 ? key : kNoDeviceKey)
            << "position " << p;
    }
    EXPECT_EQ(DeviceKeyOf(bench.mouse.KeyIndexMap(), 11), kNoDeviceKey);  // no such button
}

TEST_P(MouseConnect, TooManyKeysStopTheConnectBeforeTheKeyTable) {
    // At three bytes per key, 200 keys would need 600 bytes, more than the 512 found in
    // keyTableSize below.
    bench.rig.mouse.SetDeviceInfo(200, 8);
    // Connect still returns true, since it reports only whether the channel opened; the stop shows
    // in the frames and the empty button map.
    ASSERT_TRUE(bench.Connect());
    EXPECT_TRUE(bench.Firmware().FramesOf(CMD_READ_KEY_TABLE).empty());
    EXPECT_EQ(bench.Firmware().EndCount(), 0);
    EXPECT_EQ(bench.mouse.GetCommandChannel().keyTableSize, 512);
    for (int p = 0; p < kMouseButtonCount; ++p)
        EXPECT_EQ(DeviceKeyOf(bench.mouse.KeyIndexMap(), p), kNoDeviceKey);
}

TEST_P(MouseConnect, ReadsTheRecordOfTheCurrentProfile) {
    ASSERT_TRUE(bench.Connect());
    bench.rig.mouse.SetCurrentProfile(2);
    std::vector<uint8_t> record(128, 0);
    record[1] = 3;     // mode
    record[2] = 2;     // brightness
    record[3] = 4;     // speed byte 4: index 0
    record[4] = 1;     // direction: not taken
    record[5] = 1;     // multicolour
    record[6] = 0x10;  // red, green, blue
    record[7] = 0x20;
    record[8] = 0x30;
    record[14] = 2;  // polling rate
    record[25] = 4;  // active stage
    record[42] = 9;  // FWguanggan
    bench.rig.mouse.SetRecord(2, record);
    // Drops the connect's frames so that the list below holds only those of the read. The begin
    // count survives this, so it is still 1 further down.
    bench.Firmware().ClearRecords();
    // Set beforehand so that the check for 0 proves the read cleared it.
    bench.mouse.GetCommandChannel().lightSync = 1;

    // A value that is not the expected profile number, so finding 2 shows that the read filled it
    // in.
    uint8_t profile = 0xEE;
    ASSERT_EQ(bench.mouse.ReadProfileRecord(profile), 1);
    EXPECT_EQ(profile, 2);
    EXPECT_EQ(bench.mouse.GetDeviceProfileNumber(), 2);
    EXPECT_EQ(bench.mouse.GetCommandChannel().lightSync.load(), 0);
    // One byte at 0, then 74 bytes at 2 x 128, with no session around them.
    const std::vector<sim::SimFrameRecord> reads = bench.Firmware().FramesOf(CMD_READ_SETTINGS);
    ASSERT_GE(reads.size(), 2u);
    EXPECT_EQ(reads[0].request.Offset(), 0);
    EXPECT_EQ(reads[0].request.Length(), 1);
    size_t total = 0;
    // The number of chunks depends on the way, so the loop checks only that each starts where the
    // last ended. In chunks of the bench's Chunk() size, the 74 bytes would go as 56 and 18 by
    // cable, or as 24, 24, 24 and 2 through the receiver.
    for (size_t i = 1; i < reads.size(); ++i) {
        EXPECT_EQ(static_cast<size_t>(reads[i].request.Offset()), 256 + total);
        total += reads[i].request.Length();
    }
    EXPECT_EQ(total, 74u);
    EXPECT_EQ(bench.Firmware().BeginCount(), 1);  // the connect's

    const LightSettings light = bench.mouse.GetLightSettings();
    EXPECT_EQ(light.Mode, 3);
    EXPECT_EQ(light.Brightness, 2);
    // The index runs against the record's byte: byte 4 gives 0 here, and byte 1 gives 3 in the
    // next test.
    EXPECT_EQ(light.Speed, 0);
    EXPECT_EQ(light.MultiColor, 1);
    EXPECT_EQ(light.Red, 0x10);
    EXPECT_EQ(light.Blue, 0x30);
    EXPECT_EQ(bench.mouse.GetDeviceLight().mode, 3);
    EXPECT_EQ(bench.mouse.GetDeviceLight().speed, 0);
    EXPECT_EQ(bench.mouse.ProfileData().GetStageActive(), 4);
    EXPECT_EQ(bench.mouse.GetSystemStages().PollingRate, 2);
    EXPECT_EQ(bench.mouse.GetSystemStages().FwSetting, 9);

    // The light and the active stage reached the profile file.
    CMouseProfiledata reread;
    reread.SetDeviceIndex(0);
    // A separate object loads the profile by name, so values held only in the mouse's memory would
    // not pass.
    reread.LoadProfile(bench.mouse.GetProfileName());
    EXPECT_EQ(reread.GetLightInfo().Mode, 3);
    // The active stage is loaded together with the stages, so this call has to come before
    // GetStageActive.
    reread.GetDpiStages();
    EXPECT_EQ(reread.GetStageActive(), 4);
}

// Each light byte of the record lands in its own field, the extra byte in the first reserved one; the
// record's direction byte is never taken: the direction stays what the host had, in the file too.
TEST_P(MouseConnect, EveryLightByteButTheDirectionIsTaken) {
    ASSERT_TRUE(bench.Connect());
    // Both directions are tried, so a direction that merely fell back to a fixed value would fail
    // one of the rounds.
    for (uint8_t hostDirection : {0, 1}) {
        SCOPED_TRACE(int(hostDirection));
        LightSettings before = bench.mouse.GetLightSettings();
        before.Direction = hostDirection;
        // The record has no byte for OldMode; a read that rebuilt the settings instead of updating
        // them would lose this 6.
        before.OldMode = 6;
        bench.mouse.SetLightSettings(before);
        std::vector<uint8_t> record(128, 0);
        record[MouseRecordLightMode] = 2;
        record[MouseRecordBrightness] = 3;
        record[MouseRecordSpeed] = 1;  // speed index 3
        // The opposite of the host's direction, so taking the byte by mistake would show.
        record[MouseRecordDirection] = hostDirection ? 0 : 1;
        record[MouseRecordMultiColor] = 1;
        record[MouseRecordRed] = 0x10;
        record[MouseRecordGreen] = 0x5C;
        record[MouseRecordBlue] = 0x30;
        record[MouseRecordExtraLight] = 0xA7;
        // No current profile is chosen in this test, so the read goes to record 0.
        bench.rig.mouse.SetRecord(0, record);

        uint8_t profile = 0xEE;
        ASSERT_EQ(bench.mouse.ReadProfileRecord(profile), 1);
        const LightSettings light = bench.mouse.GetLightSettings();
        EXPECT_EQ(light.Mode, 2);
        EXPECT_EQ(light.Brightness, 3);
        EXPECT_EQ(light.Speed, 3);
        EXPECT_EQ(light.MultiColor, 1);
        EXPECT_EQ(light.Red, 0x10);
        EXPECT_EQ(light.Green, 0x5C);
        EXPECT_EQ(light.Blue, 0x30);
        EXPECT_EQ(light.Reserved[0], 0xA7);
        EXPECT_EQ(light.Direction, hostDirection);
        EXPECT_EQ(light.OldMode, 6);
        CMouseProfiledata reread;
        reread.SetDeviceIndex(0);
        reread.LoadProfile(bench.mouse.GetProfileName());
        // The profile file has no place for the extra byte; the device keeps it.
        EXPECT_EQ(reread.GetLightInfo().Green, 0x5C);
        EXPECT_EQ(reread.GetLightInfo().Direction, hostDirection);
    }
}

// The device knows stages 0-4: a record naming another keeps the profile's active stage, in the file too.
TEST_P(MouseConnect, AnActiveStageAboveFourIsNotTaken) {
    ASSERT_TRUE(bench.Connect());
    const int before = bench.mouse.ProfileData().GetStageActive();
    // 5 is the first value past the range and 0xFF the largest a byte can hold.
    for (uint8_t stage : {uint8_t{5}, uint8_t{0xFF}}) {
        SCOPED_TRACE(static_cast<int>(stage));
        std::vector<uint8_t> record(128, 0);
        record[MouseRecordActiveStage] = stage;
        record[MouseRecordLightMode] = 2;  // the rest of the record is still taken
        bench.rig.mouse.SetRecord(0, record);
        uint8_t profile = 0xEE;
        ASSERT_EQ(bench.mouse.ReadProfileRecord(profile), 1);
        EXPECT_EQ(bench.mouse.GetLightSettings().Mode, 2);
        EXPECT_EQ(bench.mouse.ProfileData().GetStageActive(), before);
        CMouseProfiledata reread;
        reread.SetDeviceIndex(0);
        reread.LoadProfile(bench.mouse.GetProfileName());
        reread.GetDpiStages();
        EXPECT_EQ(reread.GetStageActive(), before);
    }
    // A stage the device knows is taken.
    std::vector<uint8_t> record(128, 0);
    // Picks a valid stage that differs from the current one, so the check cannot pass on an
    // unchanged value: 3 becomes 2, anything else becomes 3.
    record[MouseRecordActiveStage] = static_cast<uint8_t>(before == 3 ? 2 : 3);
    bench.rig.mouse.SetRecord(0, record);
    uint8_t profile = 0xEE;
    ASSERT_EQ(bench.mouse.ReadProfileRecord(profile), 1);
    EXPECT_EQ(bench.mouse.ProfileData().GetStageActive(), before == 3 ? 2 : 3);
}

TEST_P(MouseConnect, AFailedReadChangesNothing) {
    ASSERT_TRUE(bench.Connect());
    const LightSettings before = bench.mouse.GetLightSettings();
    // Armed after the connect, so the fault meets the settings read of ReadProfileRecord.
    bench.Firmware().ArmFault({sim::SimFaultKind::StatusFF, CMD_READ_SETTINGS, -1, 2});
    uint8_t profile = 0xEE;
    EXPECT_EQ(bench.mouse.ReadProfileRecord(profile), 0);
    // On failure the caller's variable keeps its old value too, so only the return value tells
    // whether it may be used.
    EXPECT_EQ(profile, 0xEE);
    EXPECT_EQ(bench.mouse.GetLightSettings().Mode, before.Mode);
    EXPECT_EQ(bench.mouse.GetLightSettings().Speed, before.Speed);
}

// Connect is left out on purpose: with no open channel, both the record read and InitDevice must
// return without sending a frame.
TEST_P(MouseConnect, AClosedChannelReadsNothing) {
    uint8_t profile = 0xEE;
    EXPECT_EQ(bench.mouse.ReadProfileRecord(profile), 0);
    bench.mouse.InitDevice();
    EXPECT_EQ(bench.Firmware().FrameCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(CableAndReceiver, MouseConnect,
                         ::testing::Values(HID_INTERFACE_WIRED, HID_INTERFACE_RECEIVER),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The way's name becomes the end of the test name, which GoogleTest
                             // requires to be unique within the suite.
                             return std::string(mousetest::WayName(info.param));
                         });

// The link is down before the connect starts. Opening the channel still succeeds, because it needs
// only the receiver, but neither the connect nor the read gets past the link check.
TEST(MouseConnectReceiver, ALostLinkStopsTheConnectAndTheRead) {
    MouseBench bench(HID_INTERFACE_RECEIVER);
    bench.rig.mouse.SetLinkUp(false);
    ASSERT_TRUE(bench.Connect());
    EXPECT_EQ(bench.Firmware().BeginCount(), 0);
    uint8_t profile = 0;
    EXPECT_EQ(bench.mouse.ReadProfileRecord(profile), 0);
    for (const sim::SimFrameRecord& frame : bench.Firmware().Frames())
        EXPECT_EQ(frame.request.Command(), CMD_LINK_CHECK);
}

TEST(MouseWireless, LinkCountsOnlyThroughTheReceiver) {
    struct Case {
        int way;
        bool linkUp;
        bool linked;
    };
    // The cable case has the link up and still expects false, so the answer must depend on the way
    // and not on the link alone.
    for (const Case& c : {Case{HID_INTERFACE_WIRED, true, false}, Case{HID_INTERFACE_RECEIVER, true, true},
                          Case{HID_INTERFACE_RECEIVER, false, false}}) {
        SCOPED_TRACE(testing::Message() << mousetest::WayName(c.way) << " link " << c.linkUp);
        MouseBench bench(c.way);
        EXPECT_FALSE(bench.mouse.IsWirelessLinked());  // not connected
        bench.rig.mouse.SetLinkUp(c.linkUp);
        // Opens the channel without InitDevice, so the link state is asked of a mouse that has
        // read nothing yet.
        ASSERT_TRUE(bench.rig.mouse.OpenChannel(bench.mouse.GetCommandChannel(), c.way));
        EXPECT_EQ(bench.mouse.IsWirelessLinked(), c.linked);
    }
}

// The owner window is told the report's byte 4 after each power read.
class OwnerWindow {
public:
    OwnerWindow() {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = &OwnerWindow::Proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"RX7KAMouseOwnerTest";
        // The class stays registered after the window is destroyed, so a second OwnerWindow finds
        // it already there. The result is not checked, and creating the window works from the
        // first registration.
        RegisterClassW(&wc);
        // A message-only window: it is not shown and gets no broadcasts, but it receives messages
        // sent to its handle.
        wnd =
            CreateWindowW(wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    }
    ~OwnerWindow() { DestroyWindow(wnd); }
    // Windows calls this without an object, which is why the value and the count are static and
    // shared by all instances.
    static LRESULT CALLBACK Proc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (msg == WM_DEVICE_INFO_MSG) {
            lastValue = static_cast<int>(wParam);
            ++count;
            return 7;
        }
        return DefWindowProcW(wnd, msg, wParam, lParam);
    }
    HWND wnd = nullptr;
    static int lastValue;
    static int count;
};
// Outside the range of a report byte, so it cannot be mistaken for a value received.
int OwnerWindow::lastValue = -1;
int OwnerWindow::count = 0;

TEST(MousePower, EachReadTellsTheOwnerWindow) {
    for (int way : {HID_INTERFACE_WIRED, HID_INTERFACE_RECEIVER}) {
        SCOPED_TRACE(mousetest::WayName(way));
        MouseBench bench(way);
        OwnerWindow owner;
        ASSERT_NE(owner.wnd, nullptr);
        bench.mouse.SetOwnerWindow(owner.wnd);
        // The count is static and would otherwise carry over from the cable round into the
        // receiver round.
        OwnerWindow::count = 0;
        bench.mouse.ReadPowerState();
        EXPECT_EQ(OwnerWindow::count, 0);  // not connected
        ASSERT_TRUE(bench.rig.mouse.OpenChannel(bench.mouse.GetCommandChannel(), way));
        bench.rig.mouse.SetPowerReport({55, 1, 0, 0, 0x2A, 0});
        bench.mouse.ReadPowerState();
        // The test runs no message loop, so the owner must have been told by the time
        // ReadPowerState returns.
        EXPECT_EQ(OwnerWindow::count, 1);
        EXPECT_EQ(OwnerWindow::lastValue, 0x2A);
        const std::vector<sim::SimFrameRecord> reads = bench.Firmware().FramesOf(CMD_READ_POWER_STATE);
        ASSERT_EQ(reads.size(), 1u);
        EXPECT_EQ(reads[0].request.Length(), 6);
    }
}

// The power panel shows the wireless logo by the way the host reaches the mouse, whatever the device put
// in the report's wireless byte.
TEST(MousePower, TheWirelessByteIsTheWayTheHostReachesTheMouse) {
    for (int way : {HID_INTERFACE_WIRED, HID_INTERFACE_RECEIVER}) {
        SCOPED_TRACE(mousetest::WayName(way));
        const bool receiver = way == HID_INTERFACE_RECEIVER;
        MouseBench bench(way);
        // The resource path and the control classes must be in place before Build, which looks up
        // the layout file and creates the panel from its class name.
        DuiLib::CPaintManagerUI::SetResourcePath(mousetest::SkinFolder());
        mousetest::RegisterPageControls();
        testsupport::DetachedTree tree;
        tree.Build(PowerPanelNames::LayoutFile, 400, 100);
        ASSERT_NE(tree.root, nullptr);
        auto* panel = static_cast<CMpDevicePowerUI*>(tree.root->GetInterface(PowerPanelNames::Class));
        ASSERT_NE(panel, nullptr);
        panel->SetDeviceKind(KindMouse, 0);
        bench.mouse.SetHasPowerReport(1);
        bench.mouse.SetPowerPanel(panel);
        ASSERT_TRUE(bench.rig.mouse.OpenChannel(bench.mouse.GetCommandChannel(), way));
        DuiLib::CControlUI* logo = tree.Find(PowerPanelNames::WirelessLogo);
        ASSERT_NE(logo, nullptr);
        // The device's byte says the other way each time.
        bench.rig.mouse.SetPowerReport({55, 2, 0, static_cast<uint8_t>(receiver ? 0 : 1), 0, 0});
        bench.mouse.ReadPowerState();
        // With the receiver the report says 0 and the logo must show; by cable it says 1 and the
        // logo must stay hidden.
        EXPECT_EQ(logo->IsVisible(), receiver);
        // The tree is declared after the bench and so destroyed first; clearing the pointer keeps
        // the mouse from holding a panel that is gone.
        bench.mouse.SetPowerPanel(nullptr);
    }
}

}  // namespace
