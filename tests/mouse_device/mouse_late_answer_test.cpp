// A frame the mouse answers twice after the host sent it again: the answer to the second copy, still on its
// way when the next frame goes out, is never that frame's answer, whatever its command. The reads of a sync
// and of a connect either get the device's own values or fail and keep nothing; the stored profile holds
// the user's values in every case.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "MouseTestSupport.h"
#include "common/TestLight.h"
#include "sim/SimLateAnswer.h"
#include "sim/SimLateAnswerRows.h"

using namespace mousetest;

namespace {

constexpr uint8_t kDeviceProfile = 2;

// The light values and active stage that the profile and the device's current record both hold.
struct ProfileValues {
    testsupport::UserLight light;
    int activeStage;
    bool operator==(const ProfileValues& o) const { return light == o.light && activeStage == o.activeStage; }
};

const ProfileValues kUsers = {{3, 4, 2, 0x12, 0x34, 0x56}, 3};

ProfileValues ValuesOf(CMouseProfiledata& document) {
    const LightSettings light = document.GetLightInfo();
    document.GetDpiStages();  // the active stage comes with the stages
    return {testsupport::UserLightOf(light), document.GetStageActive()};
}

::testing::AssertionResult HoldsUsersValues(CMouseProfiledata& document, const char* what) {
    const ProfileValues v = ValuesOf(document);
    if (v == kUsers) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << what << " holds " << v.light << ", active stage " << v.activeStage;
}

// The user's values saved in the profile, and the device on another profile whose record holds the same
// (written by the mouse itself, then copied there).
void PrepareProfiles(MouseBench& bench) {
    CTavrinMouseDevice& mouse = bench.mouse;
    mouse.LoadProfile();
    mouse.SetLightSettings(testsupport::WithUserLight(mouse.GetLightSettings(), kUsers.light));
    mouse.SetActiveDpiStage(kUsers.activeStage);
    mouse.SaveProfile();
    ASSERT_EQ(mouse.WriteDeviceSettings(0, 0, 1, 1920, 1080), 1);
    bench.rig.mouse.SetRecord(kDeviceProfile, bench.rig.mouse.Record(0));
    bench.rig.mouse.SetCurrentProfile(kDeviceProfile);
}

// What a connect reads into the mouse object.
struct Connected {
    std::vector<uint8_t> info;
    std::vector<uint8_t> keyTable;
    std::map<int, int> buttons;
    bool operator==(const Connected& o) const {
        return info == o.info && keyTable == o.keyTable && buttons == o.buttons;
    }
};

Connected ConnectedOf(CTavrinMouseDevice& mouse) {
    const DeviceInfoBlock& block = mouse.GetDeviceInfo();
    const uint8_t* raw = reinterpret_cast<const uint8_t*>(&block);
    const uint8_t* table = mouse.KeyTableImage();
    return {std::vector<uint8_t>(raw, raw + sizeof(block)),
            std::vector<uint8_t>(table, table + kKeyTableImageSize), mouse.KeyIndexMap()};
}

struct Path {
    const char* name;
    bool connect;  // the connect from an object that has read nothing yet, else a sync request
};

// Runs the path on a fresh bench; `late` is the frame answered late, -1 for none. Returns the frames sent.
int RunPath(int way, const Path& path, int late, Connected* clean) {
    MouseBench bench(way);
    if (path.connect) {
        EXPECT_TRUE(bench.rig.mouse.OpenChannel(bench.mouse.GetCommandChannel(), way));
    } else {
        EXPECT_TRUE(bench.Connect());
    }
    const Connected before = ConnectedOf(bench.mouse);
    PrepareProfiles(bench);
    bench.Firmware().ClearRecords();
    if (late >= 0) sim::AnswerOneFrameLate(bench.rig.mouse, bench.Port(), late);
    CTavrinMouseDevice& mouse = bench.mouse;
    if (path.connect) {
        mouse.OnDeviceConnected();
        mouse.StopDeviceThreads();
    } else {
        mouse.SyncFromDevice();
    }
    const int frames = bench.Firmware().FrameCount();

    EXPECT_TRUE(HoldsUsersValues(mouse.ProfileData(), "the mouse's document"));
    CMouseProfiledata file;
    file.LoadProfile(mouse.GetProfileName());
    EXPECT_TRUE(HoldsUsersValues(file, "the profile file"));
    const LightSettings shown = mouse.GetLightSettings();
    EXPECT_EQ(shown.Mode, kUsers.light.mode);
    EXPECT_EQ(shown.Red, kUsers.light.red);
    const uint8_t number = mouse.GetDeviceProfileNumber();
    EXPECT_TRUE(number == kDeviceProfile || number == 0) << int(number);
    if (path.connect) {
        const Connected got = ConnectedOf(mouse);
        if (late < 0) {
            *clean = got;
        } else {
            // A failed read keeps what it would have read: the object holds what it held before.
            const bool failed = got.keyTable == before.keyTable && got.buttons == before.buttons &&
                                (got.info == before.info || got.info == clean->info);
            EXPECT_TRUE(got == *clean || failed) << "the connect read values the device does not hold";
        }
    }
    EXPECT_TRUE(bench.Firmware().ProtocolErrors().empty());
    return frames;
}

}  // namespace

// Every frame of the read in turn: through the receiver the link checks; the profile number and each chunk
// of the record (sync); and on a connect before them the begin, each chunk of the device information and
// the key table, and the end.
TEST(MouseLateAnswer, EachFrameAnsweredLateLeavesTheUsersProfile) {
    const Path paths[] = {{"sync request", false}, {"connect", true}};
    for (int way : {HID_INTERFACE_WIRED, HID_INTERFACE_RECEIVER}) {
        for (const Path& path : paths) {
            Connected clean;
            ASSERT_NO_FATAL_FAILURE(
                sim::ForEachFrameLate(std::string(WayName(way)) + ", " + path.name,
                                      [&](int late) { return RunPath(way, path, late, &clean); }));
        }
    }
}
