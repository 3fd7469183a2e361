// A kind reached by its cable only goes through the same discovery as the mouse, by its kind's row: its
// command collection opens its channel without an interface type (the channel keeps its starting chunk
// size) and its removal closes it. The headset's slot, with a plain device object of the base class and the
// simulated vendor collection standing in for the headset's; the window is never created.
#include <gtest/gtest.h>

#include "app/window/MainWnd.h"
#include "app/discovery/DeviceTables.h"
#include "devices/TavrinUSBDevice.h"
#include "devices/headset/TavrinHS9170Device.h"
#include "sim/SimHeadset.h"
#include "sim/SimVendorRig.h"

namespace {

constexpr int kHeadsetSlot = 10;

class Headset : public CTavrinUSBDevice {
public:
    Headset() { SetKindAndRole(KindUsbHeadset, 0); }
};

DeviceSlot HeadsetCandidate(const std::wstring& path) {
    DeviceSlot candidate = DeviceSlotTable[kHeadsetSlot];
    candidate.devicePath = path.c_str();
    return candidate;
}

TEST(OneWayKind, TheHeadsetsSlotOpensAndClosesItsChannel) {
    sim::SimVendorRig rig;
    Headset headset;
    CMainWnd wnd;  // after the device: it goes first
    CDeviceDiscovery& discovery = wnd.Discovery();
    ASSERT_TRUE(discovery.MakeSlots());
    EXPECT_FALSE(discovery.MakeSlots());
    headset.SetDeviceSlot(DeviceSlotTable[kHeadsetSlot]);
    ASSERT_TRUE(discovery.AddDevice(KindUsbHeadset, &headset));

    DeviceSlot candidate = HeadsetCandidate(rig.wired->Path());
    int slot = -1;
    ASSERT_TRUE(discovery.ClaimSlot(candidate, slot));
    ASSERT_EQ(slot, kHeadsetSlot);
    EXPECT_TRUE(wnd.OnDeviceArrived(slot));
    CHidCommandChannel& channel = headset.GetCommandChannel();
    EXPECT_EQ(channel.IsOpen(), 1);
    EXPECT_EQ(channel.ReceiverMode(), 0);
    EXPECT_EQ(channel.ChunkSize(), HID_RECEIVER_CHUNK);
    EXPECT_TRUE(channel.IsWayOpen(HID_INTERFACE_WIRED));
    EXPECT_EQ(channel.BeginSession(), HID_OK);

    // Offered again while it holds its slot: nothing more is claimed.
    DeviceSlot again = HeadsetCandidate(rig.wired->Path());
    EXPECT_FALSE(discovery.HasFreeSlotFor(again));

    discovery.FreeSlot(slot);
    wnd.OnDeviceRemoved(slot);
    EXPECT_EQ(channel.IsOpen(), 0);
    EXPECT_FALSE(channel.IsWayOpen(HID_INTERFACE_WIRED));
}

// The headset has no report collection: its one listener opens on the command collection's path as that
// arrives, beside the channel, and closes at its removal.
TEST(OneWayKind, TheHeadsetsListenerFollowsItsCommandCollection) {
    sim::SimHeadsetRig rig;
    CTavrinHS9170Device headset;
    CMainWnd wnd;  // after the device: it goes first
    CDeviceDiscovery& discovery = wnd.Discovery();
    ASSERT_TRUE(discovery.MakeSlots());
    headset.SetDeviceSlot(DeviceSlotTable[kHeadsetSlot]);
    ASSERT_TRUE(discovery.AddDevice(KindUsbHeadset, &headset));

    const std::wstring path = rig.headset.VendorOf(sim::SimPort::Wired)->Path();
    DeviceSlot candidate = HeadsetCandidate(path);
    int slot = -1;
    ASSERT_TRUE(discovery.ClaimSlot(candidate, slot));
    ASSERT_EQ(slot, kHeadsetSlot);
    EXPECT_TRUE(wnd.OnDeviceArrived(slot));
    EXPECT_EQ(headset.GetCommandChannel().IsOpen(), 1);
    EXPECT_TRUE(headset.IsEventListenerOpen(KindUsbHeadset));
    EXPECT_EQ(headset.EventThreadCount(KindUsbHeadset), 1);
    EXPECT_TRUE(rig.headset.VendorOf(sim::SimPort::Wired)->WaitForPendingReadCount(1, 2000))
        << "the listener reads the command collection";

    // The same arrival seen twice keeps the one listener.
    EXPECT_TRUE(discovery.Attach(slot));
    EXPECT_EQ(headset.EventThreadCount(KindUsbHeadset), 1);

    discovery.FreeSlot(slot);
    wnd.OnDeviceRemoved(slot);
    EXPECT_EQ(headset.GetCommandChannel().IsOpen(), 0);
    EXPECT_FALSE(headset.IsEventListenerOpen(KindUsbHeadset));
    EXPECT_EQ(headset.EventThreadCount(KindUsbHeadset), 0);
}

// A collection whose open fails is not taken: the scan frees the slot and offers it again next pass.
TEST(OneWayKind, AFailedOpenIsNotTaken) {
    sim::SimVendorRig rig;
    Headset headset;
    CMainWnd wnd;
    CDeviceDiscovery& discovery = wnd.Discovery();
    ASSERT_TRUE(discovery.MakeSlots());
    headset.SetDeviceSlot(DeviceSlotTable[kHeadsetSlot]);
    ASSERT_TRUE(discovery.AddDevice(KindUsbHeadset, &headset));
    DeviceSlot candidate = HeadsetCandidate(rig.wired->Path());
    int slot = -1;
    ASSERT_TRUE(discovery.ClaimSlot(candidate, slot));
    rig.wired->Unplug();
    EXPECT_FALSE(wnd.OnDeviceArrived(slot));
    EXPECT_EQ(headset.GetCommandChannel().IsOpen(), 0);
}

}  // namespace
