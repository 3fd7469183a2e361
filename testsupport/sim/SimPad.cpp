/*
 * Sets up a cable-only device with five factory records and reads back what the host has written
 * to its settings and light frame. The constructor hands the ids to the base class first, then
 * fills the firmware that the base provides.
 */
#include "sim/SimPad.h"

namespace sim {

namespace {

constexpr int kRgb = 3;

}  // namespace

SimDeviceIds SimPadIds() {
    SimDeviceIds ids;
    ids.cable.zeroIds = true;
    ids.interfaceNumber = kSimPadInterface;
    ids.vendorCollection = kSimPadVendorCollection;
    ids.eventCollection = kSimPadEventCollection;
    ids.eventReportId = kSimPadEventReportId;
    ids.recordSize = kSimPadRecordStride;
    return ids;
}

std::vector<uint8_t> SimPadFactoryRecord(int profile) {
    // Zone wave in many colours at full brightness, device speed byte 2; white as the fixed colour.
    std::vector<uint8_t> record = {static_cast<uint8_t>(profile), 0, 4, 2, 0x5A, 1, 0xFF, 0xFF, 0xFF};
    // The list above fills bytes 0 to 8, so this starts at 9. Each filler depends on position and
    // profile: byte 9 of profile 2 is 0xA0 + 9 + 2 = 0xAB.
    for (uint32_t b = static_cast<uint32_t>(record.size()); b < kSimPadRecordSize; ++b)
        record.push_back(static_cast<uint8_t>(0xA0 + b + profile));
    return record;
}

SimPad::SimPad(SimHidBackend& backend) : SimOneWayDevice(backend, SimPadIds()) { InstallFirmware(); }

void SimPad::InstallFirmware() {
    SetDeviceInfo(0, 0);
    for (int profile = 0; profile < kSimPadProfileCount; ++profile)
        SetRecord(profile, SimPadFactoryRecord(profile));
    SetCurrentProfile(0);
}

std::vector<uint8_t> SimPad::PadRecord(int profile) const {
    // Records lie 25 bytes apart but only 21 are returned: profile 2 gives bytes 50 to 70.
    return device.firmware.settings.Bytes(static_cast<uint32_t>(profile) * kSimPadRecordStride,
                                          kSimPadRecordSize);
}

std::vector<uint8_t> SimPad::LightFrame() const {
    return device.firmware.lightFrame.Bytes(0, kSimPadLightFrameSize);
}

std::array<uint8_t, 3> SimPad::ZoneColor(int zone) const {
    std::array<uint8_t, 3> color = {};
    // A zone outside 0 to 14 reads as black, the same as an unlit zone.
    if (zone < 0 || zone >= kSimPadZoneCount) return color;
    const std::vector<uint8_t> bytes =
        device.firmware.lightFrame.Bytes(static_cast<uint32_t>(zone) * kRgb, kRgb);
    for (int c = 0; c < kRgb; ++c) color[c] = bytes[c];
    return color;
}

}  // namespace sim
