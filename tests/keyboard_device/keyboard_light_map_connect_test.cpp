// The LEDs of the keys at connect: a connect whose LED map cannot be read keeps nothing of the map an
// earlier connect read, since that map may be another keyboard's.
#include <gtest/gtest.h>

#include "KeyboardTestSupport.h"

using namespace keyboardtest;

namespace {

struct MapFault {
    const char* what;
    sim::SimFaultKind kind;
    int chunk;  // which chunk of the map read it hits
};

// The frame numbers of one connect, counted from a cleared record as the firmware counts them.
int LightMapFrame(KeyboardBench& bench, int chunk) {
    bench.Firmware().ClearRecords();
    bench.keyboard.InitDevice();
    const auto reads = bench.Firmware().FramesOf(CMD_READ_KEY_LIGHT_MAP);
    return chunk < static_cast<int>(reads.size()) ? reads[static_cast<size_t>(chunk)].number : -1;
}

}  // namespace

TEST(KeyboardLightMapAtConnect, AMapThatCannotBeReadLeavesEveryKeyWithoutAnLed) {
    const MapFault faults[] = {
        {"refused", sim::SimFaultKind::StatusFF, 0},
        {"no reply", sim::SimFaultKind::NoReply, 0},
        {"refused halfway", sim::SimFaultKind::StatusFE, 1},
    };
    for (const MapFault& f : faults) {
        SCOPED_TRACE(f.what);
        KeyboardBench bench(HID_INTERFACE_WIRED);
        ASSERT_TRUE(bench.Connect());
        const int a = sim::SimKeyboardDeviceKeyOf(64);
        ASSERT_EQ(bench.keyboard.LedIndexMap()[64], sim::SimKeyboardLedOf(a));

        const int frame = LightMapFrame(bench, f.chunk);
        ASSERT_GE(frame, 0);
        bench.Firmware().ClearRecords();
        bench.rig.keyboard.device.ArmFault({f.kind, CMD_READ_KEY_LIGHT_MAP, frame, 1});
        bench.keyboard.InitDevice();
        ASSERT_FALSE(bench.Firmware().FramesOf(CMD_READ_KEY_LIGHT_MAP).empty());

        std::map<int, int>& keys = bench.keyboard.KeyIndexMap();
        std::map<int, int>& leds = bench.keyboard.LedIndexMap();
        for (int r = 0; r < kKeyboardKeyCount; ++r) {
            EXPECT_EQ(keys[r], sim::SimKeyboardDeviceKeyOf(r)) << "key " << r << ": the key table was read";
            EXPECT_EQ(leds[r], kKeyboardNoKey) << "key " << r;
        }

        // The next connect that reads the map has every LED again.
        bench.keyboard.InitDevice();
        EXPECT_EQ(bench.keyboard.LedIndexMap()[64], sim::SimKeyboardLedOf(a));
    }
}
