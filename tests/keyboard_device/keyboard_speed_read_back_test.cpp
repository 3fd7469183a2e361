// A light speed changed on the keyboard itself, read back by a sync or a profile event, sets the pace of
// the page's preview even when the light mode stays the same; the running effect goes on.
#include <gtest/gtest.h>

#include <functional>

#include "KeyboardTestSupport.h"
#include "devices/keyboard/KeyboardProfileRecord.h"

using namespace keyboardtest;

namespace {

constexpr uint8_t kRowWave = 3;  // a mode of the standard tick row

std::vector<uint8_t> RecordOf(uint8_t mode, uint8_t speedIndex) {
    std::vector<uint8_t> record(kKeyboardRecordSize, 0);
    record[RecordLightMode] = mode;
    record[RecordSpeed] = static_cast<uint8_t>(4 - speedIndex);
    return record;
}

struct ReadBack {
    const char* what;
    std::function<void(CTavrinKeyboardDevice&)> read;
};

}  // namespace

TEST(KeyboardSpeedReadBack, TheSameModeAtANewSpeedChangesTheTickRowOnly) {
    const ReadBack ways[] = {
        {"profile read", [](CTavrinKeyboardDevice& k) { k.ReadCurrentProfile(nullptr); }},
        {"sync request", [](CTavrinKeyboardDevice& k) { k.SyncFromDevice(); }},
    };
    for (const ReadBack& way : ways) {
        SCOPED_TRACE(way.what);
        KeyboardBench bench(HID_INTERFACE_WIRED);
        ASSERT_TRUE(bench.Connect());
        bench.rig.keyboard.SetRecord(1, RecordOf(kRowWave, 1));
        bench.rig.keyboard.SetCurrentProfile(1);
        ASSERT_EQ(bench.keyboard.ReadCurrentProfile(nullptr), 1);
        CKeyboardLightEngine& light = bench.keyboard.KeyboardLight();
        ASSERT_EQ(light.PlanStep().mode, kRowWave);
        ASSERT_EQ(light.PlanStep().threshold, 12);

        light.StageCounter() = 7;  // the effect is under way
        bench.rig.keyboard.SetRecord(1, RecordOf(kRowWave, 4));
        way.read(bench.keyboard);
        EXPECT_EQ(bench.keyboard.GetLightSettings().Speed, 4);
        EXPECT_EQ(light.GetLightCopy().speed, 4);
        EXPECT_EQ(light.PlanStep().mode, kRowWave);
        EXPECT_EQ(light.PlanStep().threshold, 2);
        EXPECT_EQ(light.StageCounter(), 7) << "the same mode is not started again";

        bench.rig.keyboard.SetRecord(1, RecordOf(kRowWave, 0));
        way.read(bench.keyboard);
        EXPECT_EQ(light.PlanStep().threshold, 20);
    }
}
