/*
 * A device is first put into a settled silence by GoSilent, then a WaitCount measures one user
 * action as the difference from the tally it took when made. Make the WaitCount after GoSilent and
 * right before the action, or other transfers are counted with it.
 */
#include "e2e/SilentDevice.h"

#include <windows.h>

#include "app/discovery/DeviceOptionUI.h"
#include "devices/TavrinUSBDevice.h"

namespace e2e {

namespace {

constexpr DWORD kWiredTimeoutMs = 150;
constexpr DWORD kReceiverTimeoutMs = 250;
constexpr uint64_t kStillClockMs = 1000000;

}  // namespace

const sim::SimFirmwareFault kNoReplies{sim::SimFaultKind::NoReply, -1, -1, -1, 0};

void CutReplyTimeouts(CHidCommandChannel& channel) {
    channel.SetReplyTimeouts(kWiredTimeoutMs, kReceiverTimeoutMs);
}

void GoSilent(CTavrinUSBDevice& device, sim::SimVendorDevice& sim) {
    CutReplyTimeouts(device.GetCommandChannel());
    // Two readings never differ, so no interval measured on this clock grows.
    device.Silence().SetClock([] { return kStillClockMs; });
    const CHidCommandChannel::AnswerTally tally = device.GetCommandChannel().Answers();
    device.Silence().Observe(tally.answered, tally.openings);
    device.Silence().PassUnanswered(kPowerPollPeriod);
    sim.ArmFault(kNoReplies);
}

// The channel is kept by reference and has to outlive this object; the tally is a copy, the zero
// point of both counts.
WaitCount::WaitCount(const CHidCommandChannel& channel, const sim::SimFirmware& firmware)
    : m_channel(channel), m_before(channel.Answers()), m_watch(firmware) {}

uint32_t WaitCount::Unanswered() const { return m_channel.Answers().unanswered - m_before.unanswered; }

uint32_t WaitCount::Answered() const { return m_channel.Answers().answered - m_before.answered; }

std::vector<DeviceFrame> WaitCount::Frames() const { return m_watch.Frames(); }

void ExpectWaitedOnce(const WaitCount& count, const char* framesSeen) {
    const std::vector<DeviceFrame> frames = count.Frames();
    // Adds the captured frames to the message of each check that fails below.
    SCOPED_TRACE(::testing::Message() << "frames: " << frames);
    EXPECT_EQ(count.Unanswered(), 1u) << "transfers that waited out their time-out";
    EXPECT_EQ(count.Answered(), 0u);
    EXPECT_EQ(Without(frames, {CMD_END}).size(), 1u) << framesSeen;
}

void ExpectOneBox(const MessageBoxSeam& boxes, const wchar_t* text) {
    // A fatal failure leaves only this function. It keeps the index below in range, and the caller
    // has to check for it to stop as well.
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, text);
}

}  // namespace e2e
