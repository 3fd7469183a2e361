/*
 * Walks the device lists for light sync. FindSyncedDevice needs a flagged device with an open
 * channel, while BroadcastSyncColor also colours flagged devices that are closed. Null entries are
 * skipped in each walk.
 */
#include "app/window/LightSyncLists.h"

#include "devices/TavrinUSBDevice.h"

namespace {

void SetAllZones(CTavrinUSBDevice& device, ZoneColor color) {
    bool changed = false;
    const int zones = device.GetZoneCount();
    for (int i = 0; i < zones; ++i) {
        // The old colour must be compared before SetZoneColor overwrites it. After the first
        // difference the comparison is skipped, but the remaining zones are still set.
        changed = changed || device.GetZoneColor(i) != color;
        device.SetZoneColor(i, color);
    }
    // The same colour again asks for no frame: a preview repaints only when something changed.
    if (changed) device.NoticeSyncedColors();
}

}  // namespace

// The flag is atomic and read afresh on each call, so a device can join or leave between two
// steps.
bool IsLightSynced(CTavrinUSBDevice& device) { return device.GetCommandChannel().lightSync.load() != 0; }

CTavrinUSBDevice* FindSyncedDevice(const LightSyncLists& lists) {
    for (const std::vector<CTavrinUSBDevice*>* list :
         {&lists.mice, &lists.keyboards, &lists.mousePads, &lists.headsets})
        for (CTavrinUSBDevice* device : *list)
            if (device && device->GetCommandChannel().IsOpen() && IsLightSynced(*device)) return device;
    return nullptr;
}

void BroadcastSyncColor(const LightSyncLists& lists, ZoneColor color) {
    for (const std::vector<CTavrinUSBDevice*>* list :
         {&lists.mice, &lists.mousePads, &lists.headsets, &lists.keyboards})
        for (CTavrinUSBDevice* device : *list)
            if (device && IsLightSynced(*device)) SetAllZones(*device, color);
}

void ForEachLightControlledDevice(const LightSyncLists& lists,
                                  const std::function<void(CTavrinUSBDevice&)>& visit) {
    for (const std::vector<CTavrinUSBDevice*>* list : {&lists.mice, &lists.mousePads, &lists.keyboards})
        for (CTavrinUSBDevice* device : *list)
            if (device) visit(*device);
}
