#include "sim/SimMouse.h"

namespace sim {

namespace {

constexpr int kKeyEntrySize = 3;

// The firmware's own default functions, button position by position: left, right, middle, forward, back,
// DPI cycle, special key 0x32, wheel up and down, horizontal wheel one way and the other.
constexpr uint8_t kDefaultFunctions[kSimMouseButtonCount][kKeyEntrySize] = {
    {0x10, 0x01, 0x00}, {0x10, 0x02, 0x00}, {0x10, 0x04, 0x00}, {0x10, 0x10, 0x00},
    {0x10, 0x08, 0x00}, {0x13, 0x03, 0x00}, {0xA0, 0x32, 0x00}, {0x12, 0x00, 0x01},
    {0x12, 0x00, 0xFF}, {0x11, 0x00, 0x01}, {0x11, 0x00, 0xFF},
};

}  // namespace

// Out of button order, with filler keys (1, 4, 6, 10, 13) between them.
const int kSimMouseButtonKeys[kSimMouseButtonCount] = {5, 2, 9, 0, 12, 7, 14, 3, 11, 15, 8};

std::vector<uint8_t> SimMouseKeyLayout() {
    std::vector<uint8_t> layout(kSimMouseKeyCount * kKeyEntrySize, 0);
    // Fillers are keyboard keys A, B, C, ... so no filler looks like a button's default.
    for (int key = 0; key < kSimMouseKeyCount; ++key) {
        layout[key * kKeyEntrySize] = 0x20;
        layout[key * kKeyEntrySize + 2] = static_cast<uint8_t>(0x04 + key);
    }
    for (int p = 0; p < kSimMouseButtonCount; ++p) {
        for (int b = 0; b < kKeyEntrySize; ++b)
            layout[kSimMouseButtonKeys[p] * kKeyEntrySize + b] = kDefaultFunctions[p][b];
    }
    return layout;
}

SimDeviceIds SimMouseIds() {
    SimDeviceIds ids;
    ids.cable = {kSimMouseWiredVid, kSimMouseWiredPid};
    ids.receiver = {kSimMouseReceiverVid, kSimMouseReceiverPid};
    ids.interfaceNumber = kSimMouseInterface;
    ids.vendorCollection = kSimMouseVendorCollection;
    ids.eventCollection = kSimMouseEventCollection;
    ids.eventReportId = kSimMouseEventReportId;
    ids.recordSize = kSimMouseRecordSize;
    return ids;
}

SimCollectionDesc SimMouseVendorDesc(uint16_t vid, uint16_t pid) {
    return SimVendorDesc(SimMouseIds(), {vid, pid});
}

SimCollectionDesc SimMouseEventDesc(uint16_t vid, uint16_t pid) {
    return SimEventDesc(SimMouseIds(), {vid, pid});
}

SimMouse::SimMouse(SimHidBackend& backend) : SimTwoWayDevice(backend, SimMouseIds()) { InstallFirmware(); }

void SimMouse::InstallFirmware() {
    SetDeviceInfo(kSimMouseKeyCount, kSimMouseMacroUnits);
    m_layout->Set(0, SimMouseKeyLayout());
    // A read always reports the device's own layout, whatever the host wrote since.
    device.firmware.SetHandler(
        CMD_READ_KEY_TABLE,
        [layout = m_layout](SimFirmware& d, const HidReportFrame& request, HidReportFrame& reply) {
            if (!layout->Read(request.Offset(), reply.bytes + HID_FRAME_DATA_OFFSET, request.Length()))
                d.AddProtocolError(SimProtocolError::OutOfRange);
        });
    SetPowerReport({80, 2, 0, 0, 0, 0});
    for (int profile = 0; profile < kSimMouseProfileCount; ++profile)
        SetRecord(profile, SimMouseFactoryRecord());
    SetCurrentProfile(0);
}

std::vector<uint8_t> SimMouse::WrittenKeyTable() const {
    const std::vector<uint8_t> info = device.firmware.deviceInfo.Bytes(5, 1);
    const uint32_t length = info.empty() ? 0 : info[0] * static_cast<uint32_t>(kKeyEntrySize);
    return device.firmware.keyTable.Bytes(0, length);
}

}  // namespace sim
