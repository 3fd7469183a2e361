#pragma once
// The main window's device lists as light sync and the light broadcasts walk them. The lists are filled
// once at start-up, before the light-sync thread starts, and not changed while it runs.
#include <functional>
#include <vector>

#include "devices/light/ZoneColor.h"

class CTavrinUSBDevice;

struct LightSyncLists {
    const std::vector<CTavrinUSBDevice*>& mice;
    const std::vector<CTavrinUSBDevice*>& keyboards;
    const std::vector<CTavrinUSBDevice*>& mousePads;
    const std::vector<CTavrinUSBDevice*>& headsets;
};

bool IsLightSynced(CTavrinUSBDevice& device);
// The first flagged device whose channel is open: mice, keyboards, mouse pads, headsets. A flagged device
// that is away does not keep the thread running.
CTavrinUSBDevice* FindSyncedDevice(const LightSyncLists& lists);
// Every zone of every flagged device, open or not: mice, mouse pads, headsets, keyboards.
void BroadcastSyncColor(const LightSyncLists& lists, ZoneColor color);
// The devices that take the host's light control and page activity: mice, mouse pads, keyboards. A
// headset drives its lights by itself, so it is never told.
void ForEachLightControlledDevice(const LightSyncLists& lists,
                                  const std::function<void(CTavrinUSBDevice&)>& visit);
