// Reading a mouse pad's or a headset's current profile from the device takes it out of synchronised
// lighting, whether or not the device answers: its own light thread drives its zones again and the sync's
// colours pass it by.
#include <gtest/gtest.h>

#include <vector>

#include "app/window/LightSyncEngine.h"
#include "app/window/LightSyncSettings.h"
#include "devices/headset/TavrinHS9170Device.h"
#include "devices/pad/TavrinMousePadDevice.h"
#include "sim/SimHeadset.h"
#include "sim/SimPad.h"

namespace {

constexpr int kZones = 4;
const std::vector<CTavrinUSBDevice*> kNone;

LightSyncSettings Static(uint8_t red, uint8_t green, uint8_t blue) {
    return LightSyncSettings{SyncEffectStatic, 4, 4, 1, 0, red, green, blue};
}

// The device flagged as the window flags it when a sync starts; then its profile is read.
void ExpectTheReadEndsTheSync(CTavrinRecordLightDevice& device, const std::vector<CTavrinUSBDevice*>& pads,
                              const std::vector<CTavrinUSBDevice*>& headsets, bool open) {
    const LightSyncLists lists{kNone, kNone, pads, headsets};
    CLightSyncEngine engine;
    device.SetZoneCount(kZones);
    device.SetLightSync(1);
    SetLightSyncSettings(Static(10, 20, 30));
    engine.ShowStatic(lists);
    const ZoneColor synced{10, 20, 30, 255};
    for (int z = 0; z < kZones; ++z) ASSERT_EQ(device.GetZoneColor(z), synced) << z;
    EXPECT_EQ(FindSyncedDevice(lists), open ? &device : nullptr);

    int profile = -1;
    device.ReadCurrentProfile(profile);

    EXPECT_FALSE(IsLightSynced(device));
    EXPECT_EQ(FindSyncedDevice(lists), nullptr);
    SetLightSyncSettings(Static(40, 50, 60));
    engine.ShowStatic(lists);
    for (int z = 0; z < kZones; ++z) EXPECT_EQ(device.GetZoneColor(z), synced) << z;
    SetLightSyncSettings(LightSyncSettings{});
}

TEST(LightSyncProfileRead, ReadingAPadsProfileEndsItsSync) {
    for (bool open : {true, false}) {
        SCOPED_TRACE(open ? "channel open" : "channel closed");
        sim::SimPadRig rig;
        CTavrinMousePadDevice pad;  // after the rig: it lets go of its handles first
        pad.GetCommandChannel().SetReplyTimeouts(300, 500);
        if (open) {
            ASSERT_TRUE(rig.pad.OpenChannel(pad.GetCommandChannel()));
        }
        ExpectTheReadEndsTheSync(pad, {&pad}, kNone, open);
    }
}

TEST(LightSyncProfileRead, ReadingAHeadsetsProfileEndsItsSync) {
    for (bool open : {true, false}) {
        SCOPED_TRACE(open ? "channel open" : "channel closed");
        sim::SimHeadsetRig rig;
        CTavrinHS9170Device headset;  // after the rig: it lets go of its handles first
        headset.GetCommandChannel().SetReplyTimeouts(300, 500);
        if (open) {
            ASSERT_TRUE(rig.headset.OpenChannel(headset.GetCommandChannel()));
        }
        ExpectTheReadEndsTheSync(headset, kNone, {&headset}, open);
    }
}

}  // namespace
