#pragma once
// Sends the zone colours to the headset as one burst of light reports.
//
// Threads: the UI thread (the device list entry's light output timer). The reports go on the HID object of
// the command channel's cable way without the channel's locks: the HID object itself keeps a close from
// pulling the handle from under a report, and a report may come between a transaction's frames.
#include "devices/light/ZoneLightEngine.h"
#include "hid/HidDevice.h"

// The twelve reports one after the other; a report the headset refuses is neither retried nor reported
// (the next tick sends a whole new burst). Returns how many reports the headset took.
int SendHeadsetLedBurst(const CZoneLightEngine& engine, CHidDevice& device);
