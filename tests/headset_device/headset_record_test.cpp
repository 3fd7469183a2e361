// The headset's settings record on the simulated headset: read at connect from the current profile's
// place, written at address 0, the speed in the device's form.
#include "HeadsetTestSupport.h"
#include "common/TestLight.h"

namespace headsettest {
namespace {

// A record whose every byte tells its place: byte i = base + i, speed byte 2 (index 2).
std::vector<uint8_t> MarkedRecord(uint8_t base) {
    std::vector<uint8_t> bytes(sim::kSimHeadsetRecordSize);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(base + i);
    bytes[1] = RecordModeBreathing;
    bytes[3] = 2;
    return bytes;
}

LightSettings Light(uint8_t mode, uint8_t speed) { return testsupport::TestLight(mode, speed, 3, 0, 1); }

TEST(HeadsetRecord, ConnectReadsTheCurrentProfilesRecordAndAWriteGoesToAddressZero) {
    HeadsetBench bench;
    bench.rig.headset.SetCurrentProfile(2);
    bench.rig.headset.SetRecord(2, MarkedRecord(100));
    const std::vector<uint8_t> zeroBefore = bench.rig.headset.HeadsetRecord(0);
    ASSERT_TRUE(bench.Open());
    bench.headset.OnDeviceConnected();

    const DeviceRecord record = bench.headset.GetDeviceRecord();
    EXPECT_EQ(record[0], 2);
    // The bytes only the device sets come from profile 2's record at 50.
    EXPECT_EQ(record[4], 104);
    for (int i = 9; i < 21; ++i) EXPECT_EQ(record[i], 100 + i) << i;

    EXPECT_EQ(bench.headset.WriteDeviceSettings(0, 0, 1, 1920, 1080), 1);
    const std::vector<uint8_t> written = bench.rig.headset.HeadsetRecord(0);
    EXPECT_EQ(written, std::vector<uint8_t>(record.begin(), record.end()));
    EXPECT_NE(written, zeroBefore);
    EXPECT_EQ(bench.rig.headset.HeadsetRecord(2), MarkedRecord(100));  // profile 2's place untouched
    bench.headset.StopLightThread();
}

TEST(HeadsetRecord, SpeedIndexOneIsStoredAsThreeAndReadBackAsOne) {
    HeadsetBench bench;
    ASSERT_TRUE(bench.Open());
    bench.headset.OnDeviceConnected();
    bench.headset.StopLightThread();
    bench.headset.SetLightSettings(Light(RecordModeFlash, 1));
    bench.headset.ApplyLightSettings();
    EXPECT_EQ(bench.headset.GetRecordLight().speed, 1);
    EXPECT_EQ(bench.headset.GetRecordLight().mode, RecordModeFlash);

    ASSERT_EQ(bench.headset.WriteDeviceSettings(0, 0, 1, 1920, 1080), 1);
    const std::vector<uint8_t> written = bench.rig.headset.HeadsetRecord(0);
    EXPECT_EQ(written[1], RecordModeFlash);
    EXPECT_EQ(written[2], 3);
    EXPECT_EQ(written[3], 3);
    EXPECT_EQ(written[5], 1);
    EXPECT_EQ(written[6], 10);
    EXPECT_EQ(written[7], 20);
    EXPECT_EQ(written[8], 30);

    bench.headset.SetLightSettings(Light(RecordModeStatic, 4));
    bench.headset.ApplyLightSettings();
    int profile = -1;
    EXPECT_EQ(bench.headset.ReadCurrentProfile(profile), HID_OK);
    EXPECT_EQ(profile, 0);
    EXPECT_EQ(bench.headset.GetRecordLight().speed, 1);
    EXPECT_EQ(bench.headset.GetRecordLight().mode, RecordModeFlash);
    // The page keeps what the user chose; only the light thread follows the device.
    EXPECT_EQ(bench.headset.GetLightSettings().Speed, 4);
}

TEST(HeadsetRecord, ConnectLoadsTheHeadsetsProfileIntoTheAudioCaches) {
    HeadsetBench bench;
    ASSERT_TRUE(bench.Open());
    bench.headset.OnDeviceConnected();
    bench.headset.StopLightThread();
    EXPECT_EQ(bench.headset.Audio().EqBands().size(), 10u);
    EXPECT_FALSE(bench.headset.GetProfileName().IsEmpty());
    EXPECT_TRUE(bench.headset.IsLightThreadRunning() == false);
}

}  // namespace
}  // namespace headsettest
