#include "sim/SimMouse.h"

namespace sim {

namespace {

constexpr int kKeyEntrySize = 3;
constexpr uint16_t kEventReportLength = 5;  // report ID and two 16-bit usages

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

SimCollectionDesc SimMouseVendorDesc(uint16_t vid, uint16_t pid) {
    SimCollectionDesc desc;
    desc.vid = vid;
    desc.pid = pid;
    desc.interfaceNumber = kSimMouseInterface;
    desc.collectionNumber = kSimMouseVendorCollection;
    desc.usagePage = 0xFF1C;
    desc.usage = 0x0092;
    desc.inputReportLength = HID_FRAME_SIZE;
    desc.outputReportLength = HID_FRAME_SIZE;
    return desc;
}

SimCollectionDesc SimMouseEventDesc(uint16_t vid, uint16_t pid) {
    SimCollectionDesc desc;
    desc.vid = vid;
    desc.pid = pid;
    desc.interfaceNumber = kSimMouseInterface;
    desc.collectionNumber = kSimMouseEventCollection;
    desc.usagePage = 0x000C;
    desc.usage = 0x0001;
    desc.inputReportLength = kEventReportLength;
    desc.outputReportLength = 0;
    desc.inputReportId = kSimMouseEventReportId;
    desc.buttonUsageMin = 0x0001;
    desc.buttonUsageMax = 0xFFFF;
    return desc;
}

SimMouse::SimMouse(SimHidBackend& backend)
    : wiredVendor(backend.AddCollection(SimMouseVendorDesc(kSimMouseWiredVid, kSimMouseWiredPid))),
      wiredEvents(backend.AddCollection(SimMouseEventDesc(kSimMouseWiredVid, kSimMouseWiredPid))),
      receiverVendor(backend.AddCollection(SimMouseVendorDesc(kSimMouseReceiverVid, kSimMouseReceiverPid))),
      receiverEvents(backend.AddCollection(SimMouseEventDesc(kSimMouseReceiverVid, kSimMouseReceiverPid))) {
    InstallFirmware();
    device.Attach(wiredVendor, SimPort::Wired);
    device.Attach(receiverVendor, SimPort::Receiver);
}

void SimMouse::InstallFirmware() {
    SetDeviceInfo(kSimMouseKeyCount, kSimMouseMacroUnits);
    m_layout.Set(0, SimMouseKeyLayout());
    // A read always reports the device's own layout, whatever the host wrote since.
    device.firmware.SetHandler(
        CMD_READ_KEY_TABLE, [this](SimFirmware& d, const HidReportFrame& request, HidReportFrame& reply) {
            if (!m_layout.Read(request.Offset(), reply.bytes + HID_FRAME_DATA_OFFSET, request.Length()))
                d.AddProtocolError(SimProtocolError::OutOfRange);
        });
    SetPowerReport({80, 2, 0, 0, 0, 0});
}

void SimMouse::PlugCable(bool plugged) {
    for (SimCollection* c : {wiredVendor.get(), wiredEvents.get()}) plugged ? c->Replug() : c->Unplug();
}

void SimMouse::PlugReceiver(bool plugged) {
    for (SimCollection* c : {receiverVendor.get(), receiverEvents.get()}) plugged ? c->Replug() : c->Unplug();
}

bool SimMouse::OpenChannel(CHidCommandChannel& channel, int interfaceType) {
    const bool viaReceiver = interfaceType == HID_INTERFACE_RECEIVER;
    return channel.OpenWay((viaReceiver ? receiverVendor : wiredVendor)->Path().c_str(), interfaceType);
}

void SimMouse::CloseChannel(CHidCommandChannel& channel) { channel.Close(); }

SimCollection* SimMouse::EventsOf(SimPort port) const {
    return (port == SimPort::Receiver ? receiverEvents : wiredEvents).get();
}

size_t SimMouse::SendEvent(SimPort port, uint16_t code) {
    const uint8_t report[kEventReportLength] = {kSimMouseEventReportId, static_cast<uint8_t>(code & 0xFF),
                                                static_cast<uint8_t>(code >> 8), 0, 0};
    return EventsOf(port)->SendInputReport(report, sizeof(report));
}

void SimMouse::SetCurrentProfile(uint8_t profile) { device.firmware.settings.Set(0, {profile}); }

void SimMouse::SetRecord(int profile, const std::vector<uint8_t>& bytes) {
    device.firmware.settings.Set(static_cast<uint32_t>(profile) * kSimMouseRecordSize, bytes);
}

std::vector<uint8_t> SimMouse::Record(int profile) const {
    return device.firmware.settings.Bytes(static_cast<uint32_t>(profile) * kSimMouseRecordSize,
                                          kSimMouseRecordSize);
}

void SimMouse::SetDeviceInfo(uint8_t keyCount, uint8_t macroUnits) {
    device.firmware.deviceInfo.Set(5, {keyCount, macroUnits});
}

void SimMouse::SetPowerReport(const std::array<uint8_t, 6>& report) {
    device.firmware.powerReport.Set(0, std::vector<uint8_t>(report.begin(), report.end()));
}

std::vector<uint8_t> SimMouse::WrittenKeyTable() const {
    const std::vector<uint8_t> info = device.firmware.deviceInfo.Bytes(5, 1);
    const uint32_t length = info.empty() ? 0 : info[0] * static_cast<uint32_t>(kKeyEntrySize);
    return device.firmware.keyTable.Bytes(0, length);
}

}  // namespace sim
