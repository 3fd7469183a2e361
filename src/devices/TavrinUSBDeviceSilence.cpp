// The periodic work's side of a device that stopped answering: whatever talked to the device last, an answer
// or a new opening of its channel ends the back-off before the next pass is weighed. A pass to a device
// known to be silent waits a short while for its first answer; an answer within it ends the back-off.
#include "devices/TavrinUSBDevice.h"

bool CTavrinUSBDevice::RunPeriodicPass(uint32_t periodMs, const std::function<void()>& pass) {
    const CHidCommandChannel::AnswerTally before = m_commandChannel.Answers();
    m_silence.Observe(before.answered, before.openings);
    if (!m_silence.IsDue(periodMs)) return false;
    const DWORD replyWait =
        m_silence.IsSilent() ? CSilenceBackoff::kSilentReplyWaitMs : CHidCommandChannel::kNoReplyWaitLimit;
    {
        CHidCommandChannel::QuietPass quiet(m_commandChannel, replyWait);
        pass();
    }
    const CHidCommandChannel::AnswerTally after = m_commandChannel.Answers();
    m_silence.Observe(after.answered, after.openings);
    const bool heardNothing = after.answered == before.answered && after.unanswered != before.unanswered;
    if (heardNothing) m_silence.PassUnanswered(periodMs);
    return true;
}
