#include <cstring>

#include "devices/TavrinUSBDevice.h"

bool CTavrinUSBDevice::ReadKeyTableAtConnect(DeviceInfoBlock& info, uint8_t (&image)[kKeyTableImageSize]) {
    CHidCommandChannel& channel = m_commandChannel;
    if (!channel.IsOpen()) return false;
    if (channel.ReceiverMode() && !channel.CheckReceiverLink()) return false;
    channel.BeginSession();
    if (channel.ReadDeviceInfo(info) != HID_OK) return false;
    if (!channel.SetKeyTableSize(static_cast<uint16_t>(info.KeyCount() * kKeyTableEntrySize))) return false;
    uint8_t table[kKeyTableImageSize] = {};
    if (channel.ReadKeyTable(table) != HID_OK) return false;
    std::memcpy(image, table, sizeof(image));
    return true;
}
