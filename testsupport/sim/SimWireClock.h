#pragma once
// Pacing of a USB full-speed interrupt endpoint pair: one report per 1 ms interval in each direction.
// An output report takes the first free OUT interval at or after its arrival; its reply goes out at the
// start of the interval that follows, or later when an earlier reply already holds that IN interval.
#include <chrono>
#include <cstdint>
#include <mutex>

namespace sim {

class SimWireClock {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::microseconds kInterval{1000};

    SimWireClock() : m_epoch(Clock::now()) {}

    // When the reply to an output report that arrived at `arrival` reaches the host.
    Clock::time_point ReplyTime(Clock::time_point arrival);

private:
    Clock::time_point m_epoch;
    std::mutex m_lock;
    int64_t m_lastOut = -1;
    int64_t m_lastIn = -1;
};

}  // namespace sim
