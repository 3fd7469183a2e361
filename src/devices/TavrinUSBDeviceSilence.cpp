// The periodic work's side of a device that stopped answering: whatever talked to the device last, an answer
// or a new opening of its channel ends the back-off before the next pass is weighed.
#include "devices/TavrinUSBDevice.h"

bool CTavrinUSBDevice::RunPeriodicPass(uint32_t periodMs, const std::function<void()>& pass) {
    const CHidCommandChannel::AnswerTally before = m_commandChannel.Answers();
    m_silence.Observe(before.answered, before.openings);
    if (!m_silence.IsDue(periodMs)) return false;
    {
        CHidCommandChannel::QuietPass quiet(m_commandChannel);
        pass();
    }
    const CHidCommandChannel::AnswerTally after = m_commandChannel.Answers();
    m_silence.Observe(after.answered, after.openings);
    const bool heardNothing = after.answered == before.answered && after.unanswered != before.unanswered;
    if (heardNothing) m_silence.PassUnanswered(periodMs);
    return true;
}
