/*
 * Keeps one growing wait for a silent device: PassUnanswered lengthens it and sets the due time,
 * IsDue compares the clock with that time, and Observe clears both when a count moves.
 */
#include "base/SilenceBackoff.h"

#include <windows.h>

#include <algorithm>
#include <utility>

namespace {

constexpr uint32_t kDueToleranceMs = 50;

// In 64 bits, so that no period overflows on its way to the longest wait.
uint32_t Doubled(uint32_t ms) {
    // A period of 0 counts as 1, since doubling 0 would never grow.
    const uint64_t wait = 2 * static_cast<uint64_t>(std::max<uint32_t>(ms, 1));
    return static_cast<uint32_t>(std::min<uint64_t>(wait, CSilenceBackoff::kLongestWaitMs));
}

}  // namespace

CSilenceBackoff::CSilenceBackoff(Clock clock) { SetClock(std::move(clock)); }

void CSilenceBackoff::SetClock(Clock clock) {
    m_clock = clock ? std::move(clock) : Clock([] { return static_cast<uint64_t>(::GetTickCount64()); });
}

uint64_t CSilenceBackoff::Now() const { return m_clock(); }

void CSilenceBackoff::Observe(uint32_t answers, uint32_t openings) {
    if (answers != m_answersSeen || openings != m_openingsSeen) Reset();
    m_answersSeen = answers;
    m_openingsSeen = openings;
}

bool CSilenceBackoff::IsDue(uint32_t periodMs) const {
    if (!IsSilent()) return true;
    // A 60 ms period gives 30 ms of tolerance, a 1000 ms period 50 ms.
    return Now() + std::min(periodMs / 2, kDueToleranceMs) >= m_dueAt;
}

void CSilenceBackoff::PassUnanswered(uint32_t periodMs) {
    // IsSilent is read before the count rises, so the first pass doubles its period and later ones
    // the wait: 1000 gives 2000, 4000, up to 32000, then 60000.
    m_waitMs = Doubled(IsSilent() ? m_waitMs : periodMs);
    if (m_unansweredPasses < UINT32_MAX) ++m_unansweredPasses;
    m_dueAt = Now() + m_waitMs;
}

void CSilenceBackoff::Reset() {
    m_unansweredPasses = 0;
    m_waitMs = 0;
    m_dueAt = 0;
}
