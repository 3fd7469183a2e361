// A frame the keyboard answers twice after the host sent it again: the answer to the second copy, still on
// its way when the next frame goes out, is never that frame's answer, whatever its command. The reads of a
// sync and of a connect either get the device's own values or fail and keep nothing; the stored profile
// holds the user's values in every case.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "KeyboardTestSupport.h"
#include "devices/keyboard/KeyboardProfileRecord.h"
#include "common/TestLight.h"
#include "sim/SimLateAnswer.h"
#include "sim/SimLateAnswerRows.h"

using namespace keyboardtest;

namespace {

constexpr uint8_t kDeviceProfile = 2;

// The light and system values that the profile and the device's current record both hold.
struct ProfileValues {
    testsupport::UserLight light;
    uint16_t winFlag;
    bool operator==(const ProfileValues& o) const { return light == o.light && winFlag == o.winFlag; }
};

const ProfileValues kUsers = {{3, 4, 2, 0x12, 0x34, 0x56}, 1};

ProfileValues ValuesOf(CKeyboardProfiledata& document) {
    return {testsupport::UserLightOf(document.GetLightInfo()), document.GetSystemStages().WinFlag};
}

::testing::AssertionResult HoldsUsersValues(CKeyboardProfiledata& document, const char* what) {
    const ProfileValues v = ValuesOf(document);
    if (v == kUsers) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " holds " << v.light << ", WinFlag " << v.winFlag;
}

// The user's values saved in the profile, and the device on another profile whose record holds the same.
void PrepareProfiles(KeyboardBench& bench) {
    CTavrinKeyboardDevice& keyboard = bench.keyboard;
    keyboard.LoadProfile();
    keyboard.SetLightSettings(testsupport::WithUserLight(keyboard.GetLightSettings(), kUsers.light));
    keyboard.SetSystemStages(0, 0, kUsers.winFlag << 16);
    keyboard.SaveProfile();
    KeyboardProfileRecord record;
    BuildKeyboardProfileRecord(0, keyboard.ProfileData().GetLightInfo(),
                               keyboard.ProfileData().GetSystemStages(), record);
    bench.rig.keyboard.SetRecord(kDeviceProfile,
                                 std::vector<uint8_t>(record.bytes, record.bytes + kKeyboardRecordSize));
    bench.rig.keyboard.SetCurrentProfile(kDeviceProfile);
}

// What a connect reads into the keyboard object.
struct Connected {
    std::vector<uint8_t> info;
    std::map<int, int> keys;
    std::map<int, int> leds;
};

Connected ConnectedOf(CTavrinKeyboardDevice& keyboard) {
    const DeviceInfoBlock& block = keyboard.GetDeviceInfo();
    const uint8_t* raw = reinterpret_cast<const uint8_t*>(&block);
    return {std::vector<uint8_t>(raw, raw + sizeof(block)), keyboard.KeyIndexMap(), keyboard.LedIndexMap()};
}

// A read that failed keeps what it would have read: no key map at all (device information or key table),
// or no key with an LED (the light map).
bool ReadsFailed(const Connected& got, const Connected& clean) {
    if (got.keys.empty()) return true;
    if (got.info != clean.info || got.keys != clean.keys) return false;
    for (const auto& led : got.leds) {
        if (led.second != kKeyboardNoKey) return false;
    }
    return true;
}

struct Path {
    const char* name;
    bool connect;  // the connect from an object that has read nothing yet, else a sync request
};

// Runs the path on a fresh bench; `late` is the frame answered late, -1 for none. Returns the frames sent.
int RunPath(int way, const Path& path, int late, Connected* clean) {
    KeyboardBench bench(way);
    EXPECT_TRUE(path.connect ? bench.Open() : bench.Connect());
    PrepareProfiles(bench);
    bench.Firmware().ClearRecords();
    if (late >= 0) {
        sim::AnswerOneFrameLate(bench.rig.keyboard,
                                way == HID_INTERFACE_RECEIVER ? sim::SimPort::Receiver : sim::SimPort::Wired,
                                late);
    }
    CTavrinKeyboardDevice& keyboard = bench.keyboard;
    if (path.connect) {
        keyboard.InitPage();  // no page layout: the connect runs without one
        keyboard.OnDeviceConnected();
        keyboard.StopDeviceThreads();
    } else {
        keyboard.SyncFromDevice();
    }
    const int frames = bench.Firmware().FrameCount();

    EXPECT_TRUE(HoldsUsersValues(keyboard.ProfileData(), "the keyboard's document"));
    CKeyboardProfiledata file;
    file.LoadProfile(keyboard.GetProfileName());
    EXPECT_TRUE(HoldsUsersValues(file, "the profile file"));
    const LightSettings shown = keyboard.GetLightSettings();
    EXPECT_EQ(shown.Mode, kUsers.light.mode);
    EXPECT_EQ(shown.Red, kUsers.light.red);
    const uint8_t number = keyboard.GetDeviceProfileNumber();
    EXPECT_TRUE(number == kDeviceProfile || number == 0) << int(number);
    if (path.connect) {
        const Connected got = ConnectedOf(keyboard);
        if (late < 0) {
            *clean = got;
        } else {
            const bool same = got.info == clean->info && got.keys == clean->keys && got.leds == clean->leds;
            EXPECT_TRUE(same || ReadsFailed(got, *clean))
                << "the connect read values the device does not hold";
        }
    }
    EXPECT_TRUE(bench.Firmware().ProtocolErrors().empty());
    return frames;
}

}  // namespace

// Every frame of the read in turn: through the receiver the link check, the profile number and each chunk
// of the record (sync), or the begin, each chunk of the device information, the key table and the light
// map, and the end (connect).
TEST(KeyboardLateAnswer, EachFrameAnsweredLateLeavesTheUsersProfile) {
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
