/*
 * Copies the engine's zone colours, at most 13, into a local array, builds one burst from them and
 * sends its reports in order, counting those the headset accepts.
 */
#include "devices/headset/HeadsetLedOutput.h"

#include <algorithm>

#include "devices/headset/HeadsetLedReport.h"

int SendHeadsetLedBurst(const CZoneLightEngine& engine, CHidDevice& device) {
    ZoneColor zones[kHeadsetLedZones] = {};
    const int count = std::min(engine.GetZoneCount(), kHeadsetLedZones);
    for (int z = 0; z < count; ++z) zones[z] = engine.GetZoneColor(z);
    const HeadsetLedBurst burst = BuildHeadsetLedBurst(zones, count);
    int taken = 0;
    for (const HeadsetLedReport& report : burst) {
        if (device.SetOutputReport(report.data(), static_cast<ULONG>(report.size()))) ++taken;
    }
    return taken;
}
