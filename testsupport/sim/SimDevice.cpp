/*
 * Builds a simulated device from backend collections: a vendor one that carries commands and an
 * events one that carries usage codes, for the cable and, when present, for the receiver. Both
 * vendor collections attach to the same `device`, so its firmware state is shared by the two ways.
 * Events may travel on the vendor collection itself, and then both pointers name one collection.
 * The setters write the firmware's memory directly, without a command frame.
 */
#include "sim/SimDevice.h"

namespace sim {

namespace {

constexpr uint16_t kEventReportLength = 5;  // report ID and two 16-bit usages

std::shared_ptr<SimCollection> AddIfPresent(SimHidBackend& backend, const SimWayIds& way,
                                            const SimCollectionDesc& desc) {
    return way.Present() ? backend.AddCollection(desc) : nullptr;
}

std::shared_ptr<SimCollection> EventsOfWay(SimHidBackend& backend, const SimDeviceIds& ids,
                                           const SimWayIds& way,
                                           const std::shared_ptr<SimCollection>& vendor) {
    // Null when the way is absent, just as the vendor collection is.
    if (ids.eventsOnVendorCollection) return vendor;
    return AddIfPresent(backend, way, SimEventDesc(ids, way));
}

}  // namespace

SimCollectionDesc SimVendorDesc(const SimDeviceIds& ids, const SimWayIds& way) {
    SimCollectionDesc desc;
    desc.vid = way.vid;
    desc.pid = way.pid;
    desc.interfaceNumber = ids.interfaceNumber;
    desc.collectionNumber = ids.vendorCollection;
    desc.usagePage = ids.vendorUsagePage;
    desc.usage = ids.vendorUsage;
    desc.inputReportLength = HID_FRAME_SIZE;
    desc.outputReportLength = HID_FRAME_SIZE;
    desc.ownLengthOutputReports = ids.ownLengthOutputReports;
    // Events sharing this collection need its button capability. The button usage page stays 0, so
    // ButtonUsagePage falls back to the vendor page.
    if (ids.eventsOnVendorCollection) {
        desc.inputReportId = ids.eventReportId;
        desc.buttonUsageMin = 0x0001;
        desc.buttonUsageMax = 0xFFFF;
    }
    return desc;
}

SimCollectionDesc SimEventDesc(const SimDeviceIds& ids, const SimWayIds& way) {
    SimCollectionDesc desc;
    desc.vid = way.vid;
    desc.pid = way.pid;
    desc.interfaceNumber = ids.interfaceNumber;
    desc.collectionNumber = ids.eventCollection;
    // Consumer page, usage 1 is the standard Consumer Control collection.
    desc.usagePage = 0x000C;
    desc.usage = 0x0001;
    desc.inputReportLength = kEventReportLength;
    desc.outputReportLength = 0;
    desc.inputReportId = ids.eventReportId;
    desc.buttonUsageMin = 0x0001;
    desc.buttonUsageMax = 0xFFFF;
    return desc;
}

// The events members are initialised from the vendor ones, so each vendor member must be declared
// before its events member.
SimDevice::SimDevice(SimHidBackend& backend, const SimDeviceIds& ids)
    : m_ids(ids),
      wiredVendor(backend.AddCollection(SimVendorDesc(ids, ids.cable))),
      wiredEvents(ids.eventsOnVendorCollection ? wiredVendor
                                               : backend.AddCollection(SimEventDesc(ids, ids.cable))),
      receiverVendor(AddIfPresent(backend, ids.receiver, SimVendorDesc(ids, ids.receiver))),
      receiverEvents(EventsOfWay(backend, ids, ids.receiver, receiverVendor)) {
    device.Attach(wiredVendor, SimPort::Wired);
    if (receiverVendor) device.Attach(receiverVendor, SimPort::Receiver);
}

SimCollection* SimDevice::VendorOf(SimPort port) const {
    return (port == SimPort::Receiver ? receiverVendor : wiredVendor).get();
}

SimCollection* SimDevice::EventsOf(SimPort port) const {
    return (port == SimPort::Receiver ? receiverEvents : wiredEvents).get();
}

void SimDevice::Plug(SimPort port, bool plugged) {
    SimCollection* vendor = VendorOf(port);
    SimCollection* events = EventsOf(port);
    // A shared collection is listed once, with null in the second place, so it is not unplugged or
    // replugged twice.
    for (SimCollection* c : {vendor, events == vendor ? nullptr : events}) {
        if (c) plugged ? c->Replug() : c->Unplug();
    }
}

bool SimDevice::OpenChannel(CHidCommandChannel& channel, int interfaceType) {
    // Any interface type other than the receiver's opens the wired collection.
    const bool viaReceiver = interfaceType == HID_INTERFACE_RECEIVER;
    SimCollection* vendor = VendorOf(viaReceiver ? SimPort::Receiver : SimPort::Wired);
    return vendor && channel.OpenWay(vendor->Path().c_str(), interfaceType);
}

void SimDevice::CloseChannel(CHidCommandChannel& channel) { channel.Close(); }

size_t SimDevice::SendEvent(SimPort port, uint16_t code) {
    SimCollection* events = EventsOf(port);
    if (!events) return 0;
    // The code goes low byte first and the second usage stays 0: code 0x1234 is sent as the report
    // ID, 34, 12, 00, 00. On a shared vendor collection, SendInputReport pads this to the full
    // frame size.
    const uint8_t report[kEventReportLength] = {m_ids.eventReportId, static_cast<uint8_t>(code & 0xFF),
                                                static_cast<uint8_t>(code >> 8), 0, 0};
    return events->SendInputReport(report, sizeof(report));
}

// The current profile number is the first byte of the settings memory.
void SimDevice::SetCurrentProfile(uint8_t profile) { device.firmware.settings.Set(0, {profile}); }

void SimDevice::SetRecord(int profile, const std::vector<uint8_t>& bytes) {
    // Records lie at multiples of the record size: with 128-byte records, profile 2 starts at 256.
    // Block 0 begins with the byte SetCurrentProfile writes.
    device.firmware.settings.Set(static_cast<uint32_t>(profile) * m_ids.recordSize, bytes);
}

std::vector<uint8_t> SimDevice::Record(int profile) const {
    return device.firmware.settings.Bytes(static_cast<uint32_t>(profile) * m_ids.recordSize,
                                          m_ids.recordSize);
}

void SimDevice::SetDeviceInfo(uint8_t keyCount, uint8_t macroUnits) {
    // The key count goes at offset 5 of the device info and the macro units right after it.
    device.firmware.deviceInfo.Set(5, {keyCount, macroUnits});
}

void SimDevice::SetPowerReport(const std::array<uint8_t, 6>& report) {
    device.firmware.powerReport.Set(0, std::vector<uint8_t>(report.begin(), report.end()));
}

}  // namespace sim
