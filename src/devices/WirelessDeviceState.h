#pragma once
// The power state and the wireless link of the devices that can be reached through a receiver (keyboard
// and mouse): one body for both.
#include <windows.h>

#include <cstdint>

class CTavrinUSBDevice;
class CHidCommandChannel;

// Sent to the owner window after every power report read, with the report's byte 4 as wParam.
constexpr UINT WM_DEVICE_INFO_MSG = 0xD01;
constexpr uint32_t kPowerReportLength = 6;

// Reads the power report; on success marks its wireless byte (1 through the receiver), shows it on the
// device's power panel and sends WM_DEVICE_INFO_MSG to the owner window. Returns the owner window's
// answer, 0 when nothing was read or no owner window is set.
LRESULT ReadWirelessPowerReport(CTavrinUSBDevice& device);

// True only when the channel is open, reaches the device through the receiver and the link check
// succeeds; false by cable.
bool IsReceiverLinked(CHidCommandChannel& channel);
