// The simulated device shapes every kind builds on: one firmware behind the cable only, or behind the cable
// and a receiver; the kind's ids decide what the HID class lists and how events are reported.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "hid/HidCommandChannel.h"
#include "sim/SimHidBackend.h"
#include "sim/SimOneWayDevice.h"
#include "sim/SimTwoWayDevice.h"

namespace {

// Both ways share the vendor id and differ in the product id, which is how Listed tells them
// apart. Records are 64 bytes apart.
sim::SimDeviceIds KindIds() {
    sim::SimDeviceIds ids;
    ids.cable = {0x1A2B, 0x0101};
    ids.receiver = {0x1A2B, 0x0102};
    ids.recordSize = 64;
    return ids;
}

// Collections of the kind's vid and `pid` that enumeration lists (present).
size_t Listed(sim::SimHidBackend& backend, uint16_t pid) {
    size_t n = 0;
    // Collections can include absent ones, so presence is checked; each match adds 1 to the count.
    for (const auto& c : backend.Collections())
        n += c->IsPresent() && c->Desc().vid == 0x1A2B && c->Desc().pid == pid;
    return n;
}

// Calls that name the missing receiver have to fail quietly: opening returns false, an event
// reaches nobody and unplugging does nothing.
TEST(SimDeviceShapes, OneWayDeviceHasOnlyItsCable) {
    // The backend is declared first, so it is destroyed last, after the device that was built on
    // it.
    sim::SimHidBackend backend;
    sim::ScopedHidBackend use(backend);
    sim::SimOneWayDevice pad(backend, KindIds());  // the receiver's ids are not taken
    CHidCommandChannel channel;

    EXPECT_FALSE(pad.HasReceiver());
    EXPECT_EQ(Listed(backend, 0x0101), 2u) << "vendor and event collections";
    EXPECT_EQ(Listed(backend, 0x0102), 0u);
    EXPECT_FALSE(pad.OpenChannel(channel, HID_INTERFACE_RECEIVER));
    EXPECT_EQ(pad.SendEvent(sim::SimPort::Receiver, 0x0401), 0u);
    pad.Plug(sim::SimPort::Receiver, false);  // nothing to unplug

    ASSERT_TRUE(pad.OpenChannel(channel, HID_INTERFACE_WIRED));
    const std::vector<uint8_t> record = {1, 2, 3, 4};
    pad.SetRecord(2, record);
    uint8_t read[4] = {};
    // Record 2 starts at 2 * 64 = 128, so reading there through the channel finds what SetRecord
    // stored.
    ASSERT_EQ(channel.ReadSettings(read, sizeof(read), 2 * 64), HID_OK);
    EXPECT_EQ(std::vector<uint8_t>(read, read + 4), record) << "records sit at profile x the kind's size";
    sim::SimDevice::CloseChannel(channel);
}

// Two channels are open at once, one on each way. Bytes written through the cable come back
// through the receiver, which works only if both reach the same memory.
TEST(SimDeviceShapes, TwoWayDeviceIsOneFirmwareOnBothWays) {
    sim::SimHidBackend backend;
    sim::ScopedHidBackend use(backend);
    sim::SimTwoWayDevice keyboard(backend, KindIds());
    CHidCommandChannel wired;
    CHidCommandChannel receiver;

    ASSERT_TRUE(keyboard.HasReceiver());
    EXPECT_EQ(Listed(backend, 0x0102), 2u);
    ASSERT_TRUE(keyboard.OpenChannel(wired, HID_INTERFACE_WIRED));
    ASSERT_TRUE(keyboard.OpenChannel(receiver, HID_INTERFACE_RECEIVER));
    const uint8_t written[3] = {7, 8, 9};
    ASSERT_EQ(wired.WriteSettings(written, sizeof(written), 0x40), HID_OK);
    uint8_t read[3] = {};
    ASSERT_EQ(receiver.ReadSettings(read, sizeof(read), 0x40), HID_OK);
    EXPECT_EQ(std::vector<uint8_t>(read, read + 3), std::vector<uint8_t>(written, written + 3));
    EXPECT_EQ(keyboard.Record(1).size(), 64u);

    // A lost link and an unplugged receiver are different states: first the link check fails on an
    // open channel, then the receiver's collections vanish from the list while the cable's two
    // stay.
    keyboard.SetLinkUp(false);
    EXPECT_FALSE(receiver.CheckReceiverLink());
    keyboard.PlugReceiver(false);
    EXPECT_EQ(Listed(backend, 0x0102), 0u) << "both collections of the way go";
    EXPECT_EQ(Listed(backend, 0x0101), 2u);
    sim::SimDevice::CloseChannel(wired);
    sim::SimDevice::CloseChannel(receiver);
}

TEST(SimDeviceShapes, EventsCarryTheKindsReportId) {
    sim::SimHidBackend backend;
    sim::ScopedHidBackend use(backend);
    sim::SimDeviceIds ids = KindIds();
    // The id is set before the device is built, because the constructor takes the ids.
    ids.eventReportId = 0x05;
    sim::SimOneWayDevice headset(backend, ids);
    EXPECT_EQ(headset.EventsOf(sim::SimPort::Wired)->Desc().inputReportId, 0x05);
    // The return value counts deliveries, so 0 is right while nobody has the event collection
    // open.
    EXPECT_EQ(headset.SendEvent(0x1101), 0u) << "no handle is open: the report is lost, as on a device";
}

}  // namespace
