// Opening, closing and reopening the mouse's event listeners on the simulated mouse's consumer
// collections, and the event reports the simulated mouse sends there.
#include <gtest/gtest.h>

#include <memory>

#include "MouseTestSupport.h"

namespace {

using mousetest::MouseBench;

// The first usage of one report read from a listener's HID object, as a device event code.
uint16_t ReadEventCode(CHidDevice& listener) {
    DWORD read = 0;
    if (!listener.ReadReport(listener.inputReport.data(), listener.caps.InputReportByteLength, &read, 1000))
        return 0xFFFF;
    if (!UnpackHidReport(listener.inputItems.data(), listener.inputItemCount, listener.inputReport.data(),
                         read, HidP_Input, listener.preparsedData) ||
        listener.inputItems.empty() || listener.inputItems[0].usages.empty())
        return 0xFFFF;
    return static_cast<uint16_t>(listener.inputItems[0].usages[0]);
}

struct Way {
    int kind;
    sim::SimPort port;
};

class MouseListener : public ::testing::TestWithParam<Way> {
protected:
    sim::SimCollection& Events() {
        return GetParam().port == sim::SimPort::Receiver ? *bench.rig.mouse.receiverEvents
                                                         : *bench.rig.mouse.wiredEvents;
    }
    CHidDevice& Object() {
        CHidCommandChannel& events = bench.mouse.GetEventChannel();
        return GetParam().kind == kMouseListenerReceiver ? events.receiverDevice : events.wiredDevice;
    }
    MouseBench bench{GetParam().kind == kMouseListenerReceiver ? HID_INTERFACE_RECEIVER
                                                               : HID_INTERFACE_WIRED};
};

TEST_P(MouseListener, OpenReadsTheDeviceEvents) {
    const int kind = GetParam().kind;
    EXPECT_FALSE(bench.mouse.IsEventListenerOpen(kind));
    ASSERT_TRUE(bench.mouse.OpenEventListener(Events().Path().c_str(), kind));
    EXPECT_TRUE(bench.mouse.IsEventListenerOpen(kind));
    EXPECT_TRUE(Events().WaitForOpenHandleCount(1, 1000));
    // Only this kind's flag: the other listener stays closed.
    const int other = kind == kMouseListenerWired ? kMouseListenerReceiver : kMouseListenerWired;
    EXPECT_FALSE(bench.mouse.IsEventListenerOpen(other));

    struct Case {
        uint16_t code;
        uint16_t read;
    };
    for (const Case& c : {Case{0x0401, 0x0401}, Case{0x0404, 0x0404}, Case{0x1003, 0x1003},
                          Case{0x1123, 0x1123}, Case{0, 0}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.code);
        ASSERT_EQ(bench.rig.mouse.SendEvent(GetParam().port, c.code), 1u);
        EXPECT_EQ(ReadEventCode(Object()), c.read);  // an empty usage list gives no usage
    }
}

TEST_P(MouseListener, CloseAndReopenFollowTheObject) {
    const int kind = GetParam().kind;
    const std::wstring path = Events().Path();
    ASSERT_TRUE(bench.mouse.OpenEventListener(path.c_str(), kind));
    bench.mouse.CloseEventListener(kind);
    EXPECT_FALSE(bench.mouse.IsEventListenerOpen(kind));
    EXPECT_TRUE(Events().WaitForOpenHandleCount(0, 1000));
    bench.mouse.CloseEventListener(kind);  // closing a closed listener changes nothing

    ASSERT_TRUE(bench.mouse.ReopenEventListener(path.c_str(), kind));
    EXPECT_TRUE(bench.mouse.IsEventListenerOpen(kind));
    EXPECT_TRUE(Events().WaitForOpenHandleCount(1, 1000));

    // A reopen that fails leaves the listener closed, never flagged open on a closed object.
    Events().FailOpens(true);
    EXPECT_FALSE(bench.mouse.ReopenEventListener(path.c_str(), kind));
    EXPECT_FALSE(bench.mouse.IsEventListenerOpen(kind));
    EXPECT_TRUE(Events().WaitForOpenHandleCount(0, 1000));
    EXPECT_FALSE(bench.mouse.OpenEventListener(path.c_str(), kind));
    EXPECT_FALSE(bench.mouse.IsEventListenerOpen(kind));
    Events().FailOpens(false);
    EXPECT_TRUE(bench.mouse.OpenEventListener(path.c_str(), kind));
}

INSTANTIATE_TEST_SUITE_P(CableAndReceiver, MouseListener,
                         ::testing::Values(Way{kMouseListenerWired, sim::SimPort::Wired},
                                           Way{kMouseListenerReceiver, sim::SimPort::Receiver}),
                         [](const ::testing::TestParamInfo<Way>& info) {
                             return std::string(info.param.kind == kMouseListenerWired ? "cable"
                                                                                       : "receiver");
                         });

TEST(MouseListeners, UnknownKindsOpenNothingAndTheMouseClosesBothWhenItGoes) {
    sim::SimMouseRig rig;
    auto mouse = std::make_unique<CTavrinMouseDevice>();
    EXPECT_FALSE(mouse->OpenEventListener(rig.mouse.wiredEvents->Path().c_str(), KindKeyboard));
    EXPECT_FALSE(mouse->OpenEventListener(nullptr, kMouseListenerWired));
    EXPECT_TRUE(mouse->OpenEventListener(rig.mouse.wiredEvents->Path().c_str(), kMouseListenerWired));
    EXPECT_TRUE(mouse->OpenEventListener(rig.mouse.receiverEvents->Path().c_str(), kMouseListenerReceiver));
    EXPECT_TRUE(rig.mouse.wiredEvents->WaitForOpenHandleCount(1, 1000));
    EXPECT_TRUE(rig.mouse.receiverEvents->WaitForOpenHandleCount(1, 1000));
    mouse.reset();
    EXPECT_TRUE(rig.mouse.wiredEvents->WaitForOpenHandleCount(0, 1000));
    EXPECT_TRUE(rig.mouse.receiverEvents->WaitForOpenHandleCount(0, 1000));
}

TEST(SimulatedMouse, PlugsEachWayOnItsOwn) {
    sim::SimMouseRig rig;
    CHidCommandChannel channel;
    rig.mouse.PlugCable(false);
    EXPECT_FALSE(rig.mouse.OpenChannel(channel, HID_INTERFACE_WIRED));
    ASSERT_TRUE(rig.mouse.OpenChannel(channel, HID_INTERFACE_RECEIVER));
    EXPECT_EQ(channel.BeginSession(), HID_OK);
    rig.mouse.PlugReceiver(false);
    EXPECT_NE(channel.BeginSession(), HID_OK);
    rig.mouse.PlugCable(true);
    ASSERT_TRUE(rig.mouse.OpenChannel(channel, HID_INTERFACE_WIRED));
    EXPECT_EQ(channel.BeginSession(), HID_OK);
    // One firmware behind both ways.
    EXPECT_EQ(rig.mouse.device.firmware.BeginCount(), 2);
}

}  // namespace
