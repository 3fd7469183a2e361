/*
 * Converts the device information between its 34 wire bytes and the host's block, whose last two
 * bytes become one number, low byte first.
 */
#include "hid/DeviceInfoBlock.h"

#include <cstring>

#include "base/LittleEndian.h"

void DeviceInfoFromBytes(DeviceInfoBlock& block, const uint8_t (&raw)[DEVICE_INFO_SIZE]) {
    std::memcpy(block.bytes, raw, sizeof(block.bytes));
    block.value = GetLe16<DEVICE_INFO_VALUE_OFFSET>(raw);
}

void DeviceInfoToBytes(const DeviceInfoBlock& block, uint8_t (&raw)[DEVICE_INFO_SIZE]) {
    std::memcpy(raw, block.bytes, sizeof(block.bytes));
    PutLe16<DEVICE_INFO_VALUE_OFFSET>(raw, block.value);
}
