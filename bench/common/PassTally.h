#pragma once
// What a light thread did, counted from outside its code: the waits that returned (through its clock),
// the passes its counter counted, those credited after a long wait included, and the steps it ran.
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <functional>

#include "devices/light/LightClock.h"
#include "devices/light/LightPassLoop.h"

namespace bench {

// The system clock, counting every wait that ended before the stop event.
class TallyClock : public ILightClock {
public:
    uint32_t NowMs() override { return SystemLightClock().NowMs(); }
    void SleepMs(uint32_t ms) override { SystemLightClock().SleepMs(ms); }
    LightWake WaitMs(HANDLE stop, HANDLE wake, uint32_t ms) override {
        const LightWake woke = SystemLightClock().WaitMs(stop, wake, ms);
        if (woke != LightWake::Stopped) ++wakes;
        return woke;
    }
    std::atomic<long long> wakes{0};
};

struct PassTally {
    std::atomic<long long> counted{0};
    std::atomic<long long> steps{0};
};

// A pass of the shared loop wrapped so the tally sees the counter before and after it. The loop credits
// the passes a wait stood for just before the next pass, so they show as a move of the counter's clock.
class TallyPass {
public:
    using Pass = std::function<LightPass(LightPassCounter&)>;
    TallyPass(PassTally& tally, Pass pass) : m_tally(&tally), m_pass(std::move(pass)) {}

    LightPass operator()(LightPassCounter& counter) {
        if (m_started) Credit(counter);
        const uint32_t last = counter.last;
        const LightPass result = m_pass(counter);
        const bool ran = result == LightPass::Counted || result == LightPass::Stepped;
        if (ran && counter.last != last) ++m_tally->counted;
        if (result == LightPass::Stepped) ++m_tally->steps;
        m_started = true;
        m_before = result;
        m_count = counter.count;
        m_last = counter.last;
        return result;
    }

private:
    // After a steady step the counter keeps only its place within the threshold; every pass still counted.
    void Credit(const LightPassCounter& counter) {
        if (counter.last == m_last) return;
        const long long spans = static_cast<long long>((counter.last - m_last) / kLightCountMs);
        const bool placeOnly =
            m_before == LightPass::Stepped && counter.steady && m_count >= 0 && m_count < counter.threshold;
        m_tally->counted += placeOnly ? spans : static_cast<long long>(counter.count - m_count);
    }

    PassTally* m_tally;
    Pass m_pass;
    bool m_started = false;
    LightPass m_before = LightPass::Idle;
    int m_count = 0;
    uint32_t m_last = 0;
};

}  // namespace bench
