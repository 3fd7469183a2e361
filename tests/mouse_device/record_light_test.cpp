// The light values of the mouse's record reach the device's light settings at connect: all of them but the
// direction, which stays what the host had, and the extra light byte lands in the first reserved byte.
#include <gtest/gtest.h>

#include "MouseTestSupport.h"
#include "devices/mouse/MouseProfileRecord.h"

namespace {

TEST(MouseRecordLight, EveryLightByteButTheDirectionIsTaken) {
    mousetest::MouseBench bench{HID_INTERFACE_WIRED};
    ASSERT_TRUE(bench.Connect());
    for (uint8_t hostDirection : {0, 1}) {
        SCOPED_TRACE(int(hostDirection));
        LightSettings before{};
        before.Direction = hostDirection;
        before.OldMode = 6;
        bench.mouse.SetLightSettings(before);

        std::vector<uint8_t> record(kMouseRecordSize, 0);
        record[MouseRecordLightMode] = 2;
        record[MouseRecordBrightness] = 3;
        record[MouseRecordSpeed] = 1;  // speed index 3
        record[MouseRecordDirection] = hostDirection ? 0 : 1;
        record[MouseRecordMultiColor] = 1;
        record[MouseRecordRed] = 0x51;
        record[MouseRecordGreen] = 0x52;
        record[MouseRecordBlue] = 0x53;
        record[MouseRecordExtraLight] = 0x54;
        bench.rig.mouse.SetRecord(0, record);

        uint8_t profile = 0xEE;
        ASSERT_EQ(bench.mouse.ReadProfileRecord(profile), 1);
        const LightSettings light = bench.mouse.GetLightSettings();
        EXPECT_EQ(light.Mode, 2);
        EXPECT_EQ(light.Brightness, 3);
        EXPECT_EQ(light.Speed, 3);
        EXPECT_EQ(light.Direction, hostDirection);
        EXPECT_EQ(light.MultiColor, 1);
        EXPECT_EQ(light.Red, 0x51);
        EXPECT_EQ(light.Green, 0x52);
        EXPECT_EQ(light.Blue, 0x53);
        EXPECT_EQ(light.Reserved[0], 0x54);
        EXPECT_EQ(light.OldMode, 6);
    }
}

}  // namespace
