#pragma once
// Results of the command channel. Callers treat everything but HID_OK as failure.

enum HidResult : int {
    HID_OK = 1,
    HID_FAILED = 0,         // channel not open, or the reply read failed or timed out
    HID_WRITE_FAILED = -1,  // the report write failed or timed out
    HID_LINK_LOST = -101,   // receiver mode: the receiver answered 0xAA, it has lost its device
    HID_REPLY_STATUS_FF = -102,
    HID_REPLY_STATUS_FE = -103,
    HID_BAD_TABLE_INDEX = -201,
};
