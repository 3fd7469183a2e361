#include "hid/DeviceInfoBlock.h"

#include <cstring>

void DeviceInfoFromBytes(DeviceInfoBlock& block, const uint8_t (&raw)[DEVICE_INFO_SIZE]) {
    std::memcpy(block.bytes, raw, sizeof(block.bytes));
    block.value = static_cast<uint16_t>(raw[32] | (raw[33] << 8));
}

void DeviceInfoToBytes(const DeviceInfoBlock& block, uint8_t (&raw)[DEVICE_INFO_SIZE]) {
    std::memcpy(raw, block.bytes, sizeof(block.bytes));
    raw[32] = static_cast<uint8_t>(block.value & 0xFF);
    raw[33] = static_cast<uint8_t>(block.value >> 8);
}
