// The harness reaches a device through its kind: the simulated mouse by either of its kinds, the window's
// object of it, and what the window shows of it as it comes in through the receiver.
#include <gtest/gtest.h>

#include "base/DeviceKind.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "e2e/AppHarness.h"
#include "hid/HidCommandChannel.h"

namespace {

TEST(DeviceByKind, TheMouseComesInThroughItsReceiver) {
    e2e::AppHarness app;
    ASSERT_TRUE(app.StartShown());
    e2e::KindDevice mouse = app.Device(KindMouse);
    ASSERT_NE(mouse.Sim(), nullptr);
    EXPECT_EQ(app.Device(KindMouseReceiver).Sim(), mouse.Sim()) << "one device, reached two ways";
    EXPECT_EQ(&mouse.Firmware(), &app.Firmware());
    EXPECT_EQ(mouse.Object<CTavrinMouseDevice>(), app.Mouse());
    EXPECT_TRUE(app.View(app.Mouse()).NothingListed()) << app.View(app.Mouse());

    mouse.Plug(sim::SimPort::Receiver);
    ASSERT_TRUE(app.AdvanceUntil([&] { return app.View(app.Mouse()).Listed(); }, 30000, 8000))
        << app.View(app.Mouse());
    const e2e::DeviceView view = app.View(app.Mouse());
    EXPECT_TRUE(view.open);
    EXPECT_NE(view.receiverMode, 0);
    EXPECT_EQ(view.chunk, HID_RECEIVER_CHUNK);

    mouse.Unplug(sim::SimPort::Receiver);
    EXPECT_TRUE(app.AdvanceUntil([&] { return app.View(app.Mouse()).NothingListed(); }, 30000, 8000))
        << app.View(app.Mouse());
}

}  // namespace
