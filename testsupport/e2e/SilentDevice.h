#pragma once
// A device that stops answering while the user acts on its page, and what one action then waited for. The
// reply time-outs are cut short (only the count of transfers matters), and the page's periodic work has
// already met the silence, its back-off held on a still clock, so what is counted is the action's own.
//
//   e2e::GoSilent(Mouse(), app.rig.mouse.device);
//   e2e::WaitCount count(Mouse().GetCommandChannel(), app.Firmware());
//   ASSERT_TRUE(e2e::ClickIn(app.Mouse(), NotifyNames::KeyProSaveBtn));
//   e2e::ExpectWaitedOnce(count, "frames the device saw");
//   ASSERT_NO_FATAL_FAILURE(e2e::ExpectOneBox(app.boxes, L"message_text_7"));
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "e2e/DeviceFrames.h"
#include "e2e/MessageBoxSeam.h"
#include "hid/HidCommandChannel.h"
#include "sim/SimVendorDevice.h"

class CTavrinUSBDevice;

namespace e2e {

// The device gives no reply to any frame.
extern const sim::SimFirmwareFault kNoReplies;

void CutReplyTimeouts(CHidCommandChannel& channel);
// The device stops answering, after the page's periodic work met its silence: with the back-off's clock
// held still, no periodic pass talks to the device again while the test runs.
void GoSilent(CTavrinUSBDevice& device, sim::SimVendorDevice& sim);

// The transfers and frames from its making on.
class WaitCount {
public:
    WaitCount(const CHidCommandChannel& channel, const sim::SimFirmware& firmware);
    // Transfers that waited out their time-out, and those answered.
    uint32_t Unanswered() const;
    uint32_t Answered() const;
    std::vector<DeviceFrame> Frames() const;

private:
    const CHidCommandChannel& m_channel;
    const CHidCommandChannel::AnswerTally m_before;
    FrameWatch m_watch;
};

// One transfer waited out its time-out, none was answered, and the device saw one frame besides the end.
void ExpectWaitedOnce(const WaitCount& count, const char* framesSeen);
// Exactly one message box came, saying `text`.
void ExpectOneBox(const MessageBoxSeam& boxes, const wchar_t* text);

}  // namespace e2e
