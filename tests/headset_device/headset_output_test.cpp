// The headset's light output on the simulated headset: one burst of twelve light reports per tick, nothing
// while the host does not drive the lights or the channel is closed, and a refused report not retried.
#include "HeadsetTestSupport.h"
#include "devices/headset/HeadsetLedReport.h"

namespace headsettest {
namespace {

class HeadsetOutput : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bench.Open());
        // Zone z: red 20 z, green 255, blue 0, at full level but zone 12 at half.
        for (int z = 0; z < HeadsetPageNames::ZoneCount; ++z)
            bench.headset.SetZoneColor(z, MakeZoneWord(uint8_t(20 * z), 255, 0, z == 12 ? 128 : 255));
    }
    HeadsetBench bench;
};

TEST_F(HeadsetOutput, OneTickSendsOneWholeBurstOfTheZoneColours) {
    bench.headset.OutputLightFrame();
    EXPECT_EQ(bench.headset.LastBurstReportsTaken(), kHeadsetBurstReports);
    const std::vector<sim::SimHeadsetBurst> bursts = bench.rig.headset.Bursts();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_TRUE(bursts[0].Whole());
    for (uint8_t target : {uint8_t(0x22), uint8_t(0x44)}) {
        for (int z = 0; z < 12; ++z) {
            const std::array<uint8_t, 3> want = {HeadsetLedValue(uint8_t(20 * z), 255), 0xF7, 0};
            EXPECT_EQ(bursts[0].Zone(z, target), want) << z;
        }
        const std::array<uint8_t, 3> half = {120, 127, 0};
        EXPECT_EQ(bursts[0].Zone(12, target), half);
    }
    // No vendor frame goes with the light: the reports are the headset's own.
    EXPECT_EQ(bench.rig.headset.device.firmware.FrameCount(), 0);
}

TEST_F(HeadsetOutput, NothingIsSentWhileTheHostDoesNotDriveTheLights) {
    bench.headset.SetHostLightControl(0);
    bench.headset.OutputLightFrame();
    EXPECT_EQ(bench.rig.headset.LightReportCount(), 0u);
    EXPECT_EQ(bench.headset.LastBurstReportsTaken(), 0);
    bench.headset.SetHostLightControl(1);
    bench.headset.OutputLightFrame();
    EXPECT_EQ(bench.rig.headset.LightReportCount(), size_t(kHeadsetBurstReports));
}

TEST_F(HeadsetOutput, ARefusedReportIsNotRetriedAndTheNextTickSendsAWholeBurst) {
    bench.Collection().FailWrites(1);
    bench.headset.OutputLightFrame();
    EXPECT_EQ(bench.headset.LastBurstReportsTaken(), kHeadsetBurstReports - 1);
    EXPECT_EQ(bench.rig.headset.LightReportCount(), size_t(kHeadsetBurstReports - 1));
    bench.headset.OutputLightFrame();
    EXPECT_EQ(bench.headset.LastBurstReportsTaken(), kHeadsetBurstReports);
    const std::vector<sim::SimHeadsetBurst> bursts = bench.rig.headset.Bursts();
    ASSERT_EQ(bursts.size(), 2u);
    EXPECT_FALSE(bursts[0].Whole());
    EXPECT_TRUE(bursts[1].Whole());
}

TEST_F(HeadsetOutput, AClosedChannelSendsNothing) {
    sim::SimDevice::CloseChannel(bench.headset.GetCommandChannel());
    bench.headset.OutputLightFrame();
    EXPECT_EQ(bench.headset.LastBurstReportsTaken(), 0);
    EXPECT_EQ(bench.rig.headset.LightReportCount(), 0u);
}

}  // namespace
}  // namespace headsettest
