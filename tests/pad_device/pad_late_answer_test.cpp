// A frame the pad answers twice after the host sent it again: the answer to the second copy, still on its
// way when the next frame goes out, is never that frame's answer. The record the pad keeps after a sync or
// a connect is the device's own, or the one it held before when the read failed.
#include <gtest/gtest.h>

#include "PadTestSupport.h"
#include "sim/SimLateAnswer.h"
#include "sim/SimLateAnswerRows.h"

using namespace padtest;

namespace {

constexpr uint8_t kDeviceProfile = 2;

struct Path {
    const char* name;
    bool connect;  // the connect as the device list entry runs it, else a sync request
};

// Runs the path on a fresh bench; `late` is the frame answered late, -1 for none. Returns the frames sent.
int RunPath(const Path& path, int late, DeviceRecord* clean) {
    PadBench bench;
    EXPECT_TRUE(path.connect ? bench.Open() : bench.Connect());
    std::vector<uint8_t> record(kDeviceRecordReadLength);
    for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<uint8_t>(0x30 + i);
    record[1] = 3;  // mode
    record[2] = 4;  // brightness
    record[3] = 2;  // speed, in the device's form
    bench.rig.pad.SetRecord(kDeviceProfile, record);
    bench.rig.pad.SetCurrentProfile(kDeviceProfile);
    const DeviceRecord before = bench.pad.GetDeviceRecord();
    bench.Firmware().ClearRecords();
    if (late >= 0) sim::AnswerOneFrameLate(bench.rig.pad, sim::SimPort::Wired, late);
    if (path.connect) {
        bench.Connect();
    } else {
        bench.pad.SyncFromDevice();
    }
    const DeviceRecord got = bench.pad.GetDeviceRecord();
    if (late < 0) {
        *clean = got;
        EXPECT_EQ(got[0], kDeviceProfile);
        EXPECT_NE(got, before);
    } else {
        EXPECT_TRUE(got == *clean || got == before) << "the pad keeps a record the device does not hold";
    }
    EXPECT_TRUE(bench.Firmware().ProtocolErrors().empty());
    return bench.Firmware().FrameCount();
}

}  // namespace

TEST(PadLateAnswer, EachFrameAnsweredLateKeepsTheDevicesRecordOrTheOneBefore) {
    const Path paths[] = {{"sync request", false}, {"connect", true}};
    for (const Path& path : paths) {
        DeviceRecord clean{};
        ASSERT_NO_FATAL_FAILURE(
            sim::ForEachFrameLate(path.name, [&](int late) { return RunPath(path, late, &clean); }));
    }
}
