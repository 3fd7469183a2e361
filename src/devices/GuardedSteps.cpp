/*
 * Runs a group of device commands strictly in order, checking the receiver link again before each
 * one because it can drop between two steps.
 */
#include "devices/GuardedSteps.h"

bool ReceiverLinkReady(CHidCommandChannel& channel) {
    if (!channel.ReceiverMode()) return true;
    // The open test comes first, so no link check is sent on a closed channel.
    return channel.IsOpen() && channel.CheckReceiverLink();
}

HidResult RunGuardedSteps(CHidCommandChannel& channel, std::initializer_list<DeviceStep> steps) {
    for (const DeviceStep& step : steps) {
        if (!ReceiverLinkReady(channel)) return HID_FAILED;
        const HidResult result = step();
        if (result != HID_OK) return result;
    }
    // An empty list also ends here, without any link check.
    return HID_OK;
}
