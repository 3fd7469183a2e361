#pragma once
// Command codes of the vendor protocol (request byte 3, echoed in reply byte 3).
#include <cstdint>

enum HidCommand : uint8_t {
    CMD_BEGIN = 0x01,
    CMD_END = 0x02,
    CMD_GET_DEVICE_INFO = 0x03,
    CMD_READ_SETTINGS = 0x05,
    CMD_WRITE_SETTINGS = 0x06,
    CMD_READ_KEY_TABLE = 0x07,
    CMD_WRITE_KEY_TABLE = 0x09,
    CMD_WRITE_KEY_COLORS = 0x0B,
    CMD_LIGHT_FRAME = 0x12,
    CMD_WRITE_MACROS = 0x15,
    CMD_WRITE_SHOOT_DATA = 0x17,
    CMD_READ_POWER_STATE = 0x1A,
    CMD_READ_KEY_LIGHT_MAP = 0x1B,
    CMD_HOST_LIGHT_CONTROL = 0x1C,
    CMD_LINK_CHECK = 0xAA,
};
