#pragma once
// How often the periodic work for one device (power poll, link and wireless checks, connect retries, light
// frames) talks to it while it does not answer. Each such transfer waits out its whole time-out on the UI
// thread (1 s by cable, 5 s through the receiver), so while the device stays silent a pass of that work
// runs only when due. The first unanswered pass puts the next off by twice its own normal period, each
// further one in a row doubles that wait, up to 60 s: after k of them the wait is period x 2^k. The passes
// of all the device's work share the one wait. The first answer, or the device plugged again, ends the
// back-off: every pass is due again at its normal period. While silent, a pass also waits only a short
// while for the device's first answer (kSilentReplyWaitMs).
//
// The clock is injected, so tests count passes instead of waiting. UI thread only.
#include <cstdint>
#include <functional>

class CSilenceBackoff {
public:
    // Milliseconds from any origin, never going back.
    using Clock = std::function<uint64_t()>;
    static constexpr uint32_t kLongestWaitMs = 60000;
    // Once silent, a pass asks the device with this wait for its first answer instead of the whole
    // time-out: a device that answers does so well within it, and one that stays silent blocks the thread
    // that long only.
    static constexpr uint32_t kSilentReplyWaitMs = 250;

    // No clock: the system's tick count.
    explicit CSilenceBackoff(Clock clock = nullptr);
    void SetClock(Clock clock);

    // The counts of the device's answers and of its channel's openings so far (counts that only grow). One
    // that moved since the last look means the device answered, or was plugged again, meanwhile, whoever
    // talked to it: the back-off ends.
    void Observe(uint32_t answers, uint32_t openings);
    // Whether a pass of work whose normal period is periodMs talks to the device now. A tick may read the
    // clock a little before its period is up (the tick count's own steps), so one that comes at most 50 ms,
    // and at most half a period, before the due time counts as due.
    bool IsDue(uint32_t periodMs) const;
    // A pass that sent something and heard nothing back.
    void PassUnanswered(uint32_t periodMs);
    void Reset();

    bool IsSilent() const { return m_unansweredPasses > 0; }
    uint32_t UnansweredPasses() const { return m_unansweredPasses; }
    // How long after the last unanswered pass the next is due; 0 while the device answers.
    uint32_t WaitMs() const { return m_waitMs; }

private:
    uint64_t Now() const;

    Clock m_clock;
    uint32_t m_unansweredPasses = 0;
    uint32_t m_waitMs = 0;
    uint64_t m_dueAt = 0;
    uint32_t m_answersSeen = 0;
    uint32_t m_openingsSeen = 0;
};
