#pragma once
// The 34 bytes a device returns for CMD_GET_DEVICE_INFO. The host reads meaning only into the key count
// (byte 5) and the macro area size (byte 6, in 128-byte units); the rest is kept as read.
#include <cstdint>

constexpr int DEVICE_INFO_SIZE = 34;
constexpr int DEVICE_INFO_VALUE_OFFSET = 32;

struct DeviceInfoBlock {
    uint8_t bytes[DEVICE_INFO_VALUE_OFFSET];
    uint16_t value;  // bytes 32-33 on the wire, low byte first

    uint8_t KeyCount() const { return bytes[5]; }
    uint8_t MacroAreaUnits() const { return bytes[6]; }
};
static_assert(sizeof(DeviceInfoBlock) == DEVICE_INFO_SIZE, "the device information block is 34 bytes");

// Byte by byte from and to the wire image, so the layout never depends on the compiler's padding.
void DeviceInfoFromBytes(DeviceInfoBlock& block, const uint8_t (&raw)[DEVICE_INFO_SIZE]);
void DeviceInfoToBytes(const DeviceInfoBlock& block, uint8_t (&raw)[DEVICE_INFO_SIZE]);
