/*
 * Turns arrival times into reply times by counting whole intervals since the clock was created.
 */
#include "sim/SimWireClock.h"

#include <algorithm>

namespace sim {

SimWireClock::Clock::time_point SimWireClock::ReplyTime(Clock::time_point arrival) {
    std::lock_guard<std::mutex> hold(m_lock);
    const int64_t arrived =
        std::chrono::duration_cast<std::chrono::microseconds>(arrival - m_epoch).count() / kInterval.count();
    // Reports arriving at 5.2 and 5.6 ms take OUT intervals 5 and 6, so their replies are due at 6
    // and 7 ms.
    m_lastOut = std::max(arrived, m_lastOut + 1);
    m_lastIn = std::max(m_lastOut + 1, m_lastIn + 1);
    return m_epoch + kInterval * m_lastIn;
}

}  // namespace sim
