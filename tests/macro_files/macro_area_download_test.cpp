/*
 * Builds a macro area from two generated macro files and sends it through a command channel to a
 * simulated device, once over the wired interface and once over the receiver. SetUp does the
 * shared work: it writes the files, builds the area and opens the channel for the test's
 * parameter. The tests then compare what the firmware stored and recorded with the area, or arm a
 * fault and check where the download ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/TempDir.h"
#include "macro/EventBlockArea.h"
#include "sim/SimVendorRig.h"

namespace {

using testsupport::TempDir;
using testsupport::WriteBytes;

// Two macros of 30 and 50 key events: 16 + 12 + 320 = 348 bytes.
class MacroDownloadTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        for (int m = 0; m < 2; ++m) {
            std::string text = "{\"Events\":[";
            for (int i = 0; i < (m ? 50 : 30); ++i) {
                text += std::string(i ? "," : "") + "{\"Type\":10,\"Button\":" + std::to_string(4 + i % 20) +
                        ",\"Action\":\"down\",\"Delay\":\"" + std::to_string(10 * i) + "\"}";
            }
            WriteBytes(dir.File(L"g" + std::to_wstring(m) + L".mac"), text + "]}");
            list.push_back({L"m" + std::to_wstring(m), L"g" + std::to_wstring(m)});
        }
        // Macro 1 goes first, so the block order differs from the list order. The capacity of 8
        // units is 1024 bytes, well above the 348 needed.
        ASSERT_EQ(BuildMacroArea(folder, list, {1, 0}, 8 * kMacroMemoryUnit, area), kMacroAreaBuilt);
        ASSERT_EQ(area.size(), 348u);
        ASSERT_TRUE(rig.OpenChannel(channel, GetParam()));
    }
    // Data bytes carried by one frame, which depends on the interface under test.
    size_t Chunk() const { return GetParam() == HID_INTERFACE_RECEIVER ? 24 : 56; }

    TempDir dir;
    CMacroFolder folder{dir.Path() + L"\\"};
    std::vector<MacroListEntry> list;
    std::vector<uint8_t> area;
    sim::SimVendorRig rig;
    CHidCommandChannel channel;
};

TEST_P(MacroDownloadTest, DeviceReceivesTheAreaByteForByte) {
    ASSERT_EQ(channel.WriteMacroData(area.data(), static_cast<uint32_t>(area.size())), HID_OK);
    EXPECT_EQ(rig.device.firmware.macroArea.Bytes(0, static_cast<uint32_t>(area.size())), area);
    const std::vector<sim::SimFrameRecord> frames = rig.device.firmware.FramesOf(0x15);
    // Rounded up, since the last frame may be partly filled: 348 bytes take 7 frames of 56 or 15
    // frames of 24.
    ASSERT_EQ(frames.size(), (area.size() + Chunk() - 1) / Chunk());
    EXPECT_EQ(frames[1].request.Offset(), static_cast<int>(Chunk()));
    EXPECT_TRUE(rig.device.firmware.ProtocolErrors().empty());
}

TEST_P(MacroDownloadTest, StatusErrorStopsTheDownload) {
    sim::SimFirmwareFault fault;
    fault.kind = sim::SimFaultKind::StatusFE;
    fault.command = 0x15;
    fault.frame = 2;
    rig.device.firmware.ArmFault(fault);
    EXPECT_EQ(channel.WriteMacroData(area.data(), static_cast<uint32_t>(area.size())), HID_REPLY_STATUS_FE);
    // Frames count from 0, so the fault hits the third one. Exactly three records show that the
    // frame is not sent again and none follows it.
    EXPECT_EQ(rig.device.firmware.FramesOf(0x15).size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(WiredAndReceiver, MacroDownloadTest,
                         ::testing::Values(HID_INTERFACE_WIRED, HID_INTERFACE_RECEIVER));

}  // namespace
