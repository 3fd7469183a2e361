// What each device event code means for each device kind.
#include <gtest/gtest.h>

#include "base/DeviceKind.h"
#include "devices/DeviceEventCode.h"

namespace {

using A = DeviceEventAction;

TEST(DeviceEventCodes, EachKindActsOnTheCodesItKnows) {
    struct Case {
        uint16_t code;
        A keyboardAndMouse;
        A padAndHeadset;
    };
    // The edges of the profile range are covered from both sides: 0x1000 and 0x11FF give
    // ProfileChanged for a keyboard or mouse, while 0x0F10 below and 0x1200 above give None.
    // 0x0401 is the one code here that the pad and the headset act on too.
    const Case cases[] = {
        {0x0401, A::Sync, A::Sync},           {0x0404, A::None, A::None},
        {0x1000, A::ProfileChanged, A::None}, {0x1003, A::ProfileChanged, A::None},
        {0x1123, A::ProfileChanged, A::None}, {0x11FF, A::ProfileChanged, A::None},
        {0x1200, A::None, A::None},           {0x0F10, A::None, A::None},
        {0x0000, A::None, A::None},           {0xFFFF, A::None, A::None},
    };
    for (const Case& c : cases) {
        for (int kind : {KindKeyboard, KindKeyboardReceiver, KindMouse, KindMouseReceiver}) {
            SCOPED_TRACE(testing::Message() << std::hex << c.code << " kind " << kind);
            EXPECT_EQ(DeviceEventActionOf(kind, c.code), c.keyboardAndMouse);
        }
        for (int kind : {KindMousePad, KindUsbHeadset}) {
            SCOPED_TRACE(testing::Message() << std::hex << c.code << " kind " << kind);
            EXPECT_EQ(DeviceEventActionOf(kind, c.code), c.padAndHeadset);
        }
    }
}

TEST(DeviceEventCodes, TheProfileNumberIsTheLowNibble) {
    EXPECT_EQ(EventProfileNumber(0x1123), 3);
    EXPECT_EQ(EventProfileNumber(0x1005), 5);
    // Higher bits are dropped: 0x10FA keeps 0xA, which is 10, and the F beside it does not count.
    EXPECT_EQ(EventProfileNumber(0x10FA), 10);
    EXPECT_EQ(EventProfileNumber(0x1130), 0);
}

TEST(DeviceEventCodes, AnUnopenedObjectDecodesToNoCode) {
    CHidDevice device;
    // Starts non-zero, so the check for 0 below proves that a failed read also overwrites its
    // output.
    uint16_t code = 0x1234;
    EXPECT_FALSE(ReadDeviceEventCode(device, code));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(DecodeDeviceEventCode(device, 8), 0);
}

}  // namespace
