#pragma once
// One group of device commands (begin, transfer, end) as the keyboard and the mouse send it. Through the
// receiver every step first checks that the channel is open and the wireless link is up, so a mouse that
// went out of range stops the group at once rather than after a long time-out per step.
#include <functional>
#include <initializer_list>

#include "hid/HidCommandChannel.h"

using DeviceStep = std::function<HidResult()>;

// Runs the steps in order and stops at the first that fails. HID_OK when every step succeeded; otherwise
// the failing step's result, or HID_FAILED for a failed link check (no further command is sent, the end
// command included).
HidResult RunGuardedSteps(CHidCommandChannel& channel, std::initializer_list<DeviceStep> steps);

// True by cable; through the receiver only when the channel is open and the link check succeeds.
bool ReceiverLinkReady(CHidCommandChannel& channel);
