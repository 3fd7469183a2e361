// Every write of the mouse reports a device that refused, did not answer or went away in the middle of the
// transfer as a failure, never as success, and the next write after it works again. Also the writes on a
// closed channel and through a receiver that lost its mouse.
#include <gtest/gtest.h>

#include "MouseTestSupport.h"

namespace {

using mousetest::MouseBench;

struct WriteKind {
    const char* name;
    uint8_t command;
    int (*run)(CTavrinMouseDevice& mouse);
    int success;
    int failure;  // what a lost link or a closed channel gives; a settings write gives the failing result
};

const WriteKind kWrites[] = {
    {"settings", CMD_WRITE_SETTINGS,
     [](CTavrinMouseDevice& m) { return m.WriteDeviceSettings(0, 0, 1, 1920, 1080); }, 1, 0},
    {"key table", CMD_WRITE_KEY_TABLE, [](CTavrinMouseDevice& m) { return m.WriteCurrentKeyAssignments(); },
     1, 0},
    {"macros", CMD_WRITE_MACROS,
     [](CTavrinMouseDevice& m) {
         return m.WriteMacros({1, 0});
     },
     0, -1},
    {"shoot data", CMD_WRITE_SHOOT_DATA, [](CTavrinMouseDevice& m) { return m.WriteShootData(); }, 1, 0},
};

struct FaultKind {
    const char* name;
    sim::SimFaultKind kind;
};

const FaultKind kFaults[] = {
    {"status error", sim::SimFaultKind::StatusFE},
    {"no reply", sim::SimFaultKind::NoReply},
    {"unplug mid-transfer", sim::SimFaultKind::Unplug},
};

// A bench with macros and shoot data big enough for several frames of every write.
class FaultBench : public MouseBench {
public:
    explicit FaultBench(int way) : MouseBench(way) {
        mousetest::WriteMacros(roots, {40, 25});
        mousetest::WriteShootFiles(roots, 30);
    }
};

// The frame a fault should hit: the write's second frame when it has several, so the device is left in the
// middle of the transfer.
int TargetFrame(const std::vector<sim::SimFrameRecord>& frames) {
    return frames.size() > 1 ? frames[1].number : frames.front().number;
}

class MouseWriteFaults : public ::testing::TestWithParam<int> {};

TEST_P(MouseWriteFaults, AFailedTransferIsNeverSuccessAndTheNextWriteWorks) {
    for (const WriteKind& write : kWrites) {
        for (const FaultKind& fault : kFaults) {
            SCOPED_TRACE(testing::Message() << write.name << ", " << fault.name);
            FaultBench bench(GetParam());
            ASSERT_TRUE(bench.Connect());
            sim::SimFirmware& fw = bench.Firmware();
            fw.ClearRecords();
            ASSERT_EQ(write.run(bench.mouse), write.success);
            const std::vector<sim::SimFrameRecord> clean = fw.FramesOf(write.command);
            ASSERT_FALSE(clean.empty());
            const int ends = fw.EndCount();

            fw.ClearRecords();
            bench.rig.mouse.device.ArmFault({fault.kind, write.command, TargetFrame(clean), 1});
            const int result = write.run(bench.mouse);
            EXPECT_NE(result, write.success);
            if (write.command == CMD_WRITE_SETTINGS) {
                EXPECT_EQ(result,
                          fault.kind == sim::SimFaultKind::StatusFE ? HID_REPLY_STATUS_FE : HID_FAILED);
            } else {
                EXPECT_EQ(result, write.failure);
            }
            EXPECT_EQ(fw.EndCount(), ends);  // a broken transfer is not ended

            if (fault.kind == sim::SimFaultKind::Unplug) {
                bench.rig.mouse.device.WaitUntilDelivered(1000);
                bench.Vendor().Replug();
                ASSERT_TRUE(bench.rig.mouse.OpenChannel(bench.mouse.GetCommandChannel(), GetParam()));
            }
            fw.ClearRecords();
            EXPECT_EQ(write.run(bench.mouse), write.success);
            EXPECT_EQ(fw.FramesOf(write.command).size(), clean.size());
            EXPECT_EQ(fw.EndCount(), ends + 1);
        }
    }
}

TEST_P(MouseWriteFaults, AClosedChannelWritesNothing) {
    FaultBench bench(GetParam());
    ASSERT_TRUE(bench.Connect());
    sim::SimMouse::CloseChannel(bench.mouse.GetCommandChannel());
    bench.Firmware().ClearRecords();
    for (const WriteKind& write : kWrites) {
        SCOPED_TRACE(write.name);
        EXPECT_EQ(write.run(bench.mouse), write.failure);
    }
    EXPECT_EQ(bench.Firmware().FrameCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(CableAndReceiver, MouseWriteFaults,
                         ::testing::Values(HID_INTERFACE_WIRED, HID_INTERFACE_RECEIVER),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(mousetest::WayName(info.param));
                         });

TEST(MouseReceiverWrites, ALostLinkEndsEveryWriteAtTheLinkCheck) {
    FaultBench bench(HID_INTERFACE_RECEIVER);
    ASSERT_TRUE(bench.Connect());
    bench.rig.mouse.SetLinkUp(false);
    bench.Firmware().ClearRecords();
    for (const WriteKind& write : kWrites) {
        SCOPED_TRACE(write.name);
        EXPECT_EQ(write.run(bench.mouse), write.failure);
    }
    for (const sim::SimFrameRecord& frame : bench.Firmware().Frames())
        EXPECT_EQ(frame.request.Command(), CMD_LINK_CHECK);

    // The link drops in the middle of a write: the next step's link check ends it.
    bench.rig.mouse.SetLinkUp(true);
    for (const WriteKind& write : kWrites) {
        SCOPED_TRACE(write.name);
        bench.Firmware().ClearRecords();
        bench.rig.mouse.device.firmware.SetHandler(CMD_BEGIN, [](sim::SimFirmware& d, const HidReportFrame&,
                                                                 HidReportFrame&) { d.SetLinkUp(false); });
        EXPECT_EQ(write.run(bench.mouse), write.failure);
        EXPECT_TRUE(bench.Firmware().FramesOf(write.command).empty());
        bench.rig.mouse.SetLinkUp(true);
    }
}

}  // namespace
