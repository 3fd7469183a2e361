#include <cstring>

#include "devices/TavrinUSBDevice.h"

// A read that failed ends the session it began, so the device is not left waiting in it. A refused key
// table size is the one stop that sends nothing more: the device is left as connects have always left it.
bool CTavrinUSBDevice::ReadKeyTableAtConnect(DeviceInfoBlock& info, uint8_t (&image)[kKeyTableImageSize]) {
    CHidCommandChannel& channel = m_commandChannel;
    if (!channel.IsOpen()) return false;
    if (channel.ReceiverMode() && !channel.CheckReceiverLink()) return false;
    channel.BeginSession();
    if (channel.ReadDeviceInfo(info) != HID_OK) {
        channel.EndSession();
        return false;
    }
    if (!channel.SetKeyTableSize(static_cast<uint16_t>(info.KeyCount() * kKeyTableEntrySize))) return false;
    uint8_t table[kKeyTableImageSize] = {};
    if (channel.ReadKeyTable(table) != HID_OK) {
        channel.EndSession();
        return false;
    }
    std::memcpy(image, table, sizeof(image));
    return true;
}
