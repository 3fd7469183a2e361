#include "devices/light/LightPassLoop.h"

#include <algorithm>

namespace {

bool Ran(LightPass pass) { return pass == LightPass::Counted || pass == LightPass::Stepped; }

// A pass as the pass-by-pass thread runs it, after its wait: the hold test, the kind's further sleep, the
// count and the kind's step. Timing passes take the sleep even while held, so the time is a whole pass.
LightPass RunOneByOnePass(ILightClock& clock, const LightPassHooks& hooks, LightPassCounter& counter,
                          bool timing) {
    const LightPass hold = hooks.hold();
    if (hooks.rule.sleepMs != 0 && (hold == LightPass::Counted || timing)) clock.SleepMs(hooks.rule.sleepMs);
    if (hold != LightPass::Counted) return hold;
    counter.passMs = clock.NowMs();
    CountLightPass(counter, counter.passMs, hooks.rule);
    return hooks.run(counter);
}

void RunOneByOne(ILightClock& clock, HANDLE stop, const LightPassHooks& hooks) {
    const uint32_t start = clock.NowMs();
    LightPassCounter counter{start, 0, 0, false, start};
    for (;;) {
        if (clock.WaitMs(stop, nullptr, kLightPassMs) == LightWake::Stopped) return;
        if (RunOneByOnePass(clock, hooks, counter, false) != LightPass::Idle) continue;
        if (clock.WaitMs(stop, nullptr, kLightIdleMs) == LightWake::Stopped) return;
    }
}

uint32_t WaitUntil(ILightClock& clock, const CLightPassLattice& lattice, uint64_t due) {
    if (due == kLightNoPass) return kLightWaitForever;
    const int32_t wait = static_cast<int32_t>(lattice.TickOf(due) - clock.NowMs());
    return wait > 0 ? static_cast<uint32_t>(wait) : 0;
}

void RunBatched(ILightClock& clock, HANDLE stop, HANDLE wake, const LightPassHooks& hooks) {
    const uint32_t start = clock.NowMs();
    LightPassCounter counter{start, 0, 0, false, start};
    LightPass last = LightPass::Idle;
    // The first passes run one by one while they are timed, so nothing of them is lost. A wake meanwhile
    // only spoils its wait: the pass comes after a whole wait, as one by one.
    std::vector<uint32_t> samples;
    for (int tries = 0; tries < kLightMeasureTries && samples.size() < size_t(kLightMeasuredPasses);
         ++tries) {
        const uint32_t before = clock.NowMs();
        const LightWake woke = clock.WaitMs(stop, wake, kLightPassMs);
        if (woke == LightWake::Stopped) return;
        if (woke == LightWake::Woken) continue;
        last = RunOneByOnePass(clock, hooks, counter, true);
        samples.push_back(clock.NowMs() - before);
    }
    CLightPassLattice lattice(clock.NowMs(), MedianPassLength(samples));
    uint64_t pass = 0;
    for (;;) {
        const uint64_t due = NextChangingPass(last, counter, lattice, pass, hooks.rule);
        const LightWake woke = clock.WaitMs(stop, wake, WaitUntil(clock, lattice, due));
        if (woke == LightWake::Stopped) return;
        const uint32_t now = clock.NowMs();
        // Only the catch-up's bound of the passes missed can run: after a longer stall or wait the passes
        // start again that many before now, so the lattice stays nearPass the clock.
        if (lattice.PassesSince(pass, now) > kLightCatchUpPasses) {
            lattice = lattice.StartingBefore(now, kLightCatchUpPasses);
            pass = 0;
        }
        // A wake is seen by the first pass from its time on, as one by one; a wait that ran out stands for
        // every pass up to now, however late it returned.
        uint64_t next =
            woke == LightWake::Woken ? lattice.FirstPassFrom(now, pass) : lattice.LastPassBy(now, pass);
        if (next <= pass) next = pass + 1;
        last = CreditWaitedPasses(last, counter, lattice, pass + 1, next, hooks);
        pass = next;
        const LightPass hold = hooks.hold();
        if (hold != LightPass::Counted) {
            last = hold;
            continue;
        }
        counter.passMs = lattice.TickOf(pass);
        CountLightPass(counter, counter.passMs, hooks.rule);
        last = hooks.run(counter);
    }
}

}  // namespace

void CountLightPass(LightPassCounter& counter, uint32_t now) {
    if (now - counter.last < kLightCountMs) return;
    counter.last = now;
    ++counter.count;
    ++counter.counted;
}

void CountLightPass(LightPassCounter& counter, uint32_t now, const LightPassRule& rule) {
    if (!rule.everyPass) return CountLightPass(counter, now);
    counter.last = now;
    ++counter.count;
    ++counter.counted;
}

uint32_t MedianPassLength(std::vector<uint32_t> samplesMs) {
    if (samplesMs.empty()) return kLightPassUnits;
    std::sort(samplesMs.begin(), samplesMs.end());
    const size_t half = samplesMs.size() / 2;
    const uint64_t units = samplesMs.size() % 2 != 0
                               ? uint64_t(samplesMs[half]) * kLightPassUnits
                               : (uint64_t(samplesMs[half - 1]) + samplesMs[half]) * kLightPassUnits / 2;
    return static_cast<uint32_t>(std::min<uint64_t>(std::max<uint64_t>(units, kLightPassUnits), UINT32_MAX));
}

CLightPassLattice::CLightPassLattice(uint32_t anchorMs, uint32_t lengthUnits)
    : m_anchor(anchorMs), m_length(std::max(lengthUnits, kLightPassUnits)) {}

uint32_t CLightPassLattice::TickOf(uint64_t pass) const {
    return m_anchor + static_cast<uint32_t>(pass * m_length / kLightPassUnits);
}

// now as a place on the lattice, measured from a pass nearPass it, so the tick count's 32-bit wrap never
// matters; a time before the first pass counts as the first pass's.
uint64_t CLightPassLattice::Units(uint32_t now, uint64_t nearPass) const {
    const int64_t base = int64_t(nearPass * m_length / kLightPassUnits) * kLightPassUnits;
    const int64_t since = int64_t(static_cast<int32_t>(now - TickOf(nearPass))) * kLightPassUnits;
    return base + since > 0 ? uint64_t(base + since) : 0;
}

uint64_t CLightPassLattice::LastPassBy(uint32_t now, uint64_t nearPass) const {
    return (Units(now, nearPass) + kLightPassUnits - 1) / m_length;
}

uint64_t CLightPassLattice::FirstPassFrom(uint32_t now, uint64_t nearPass) const {
    return (Units(now, nearPass) + m_length - 1) / m_length;
}

uint64_t CLightPassLattice::PassesSince(uint64_t pass, uint32_t now) const {
    const uint32_t since = now - TickOf(pass);
    // A pass run early, at a wake before its own time, is not behind now.
    if (since > UINT32_MAX - kLightEarlyPassMs) return 0;
    return uint64_t(since) * kLightPassUnits / m_length;
}

CLightPassLattice CLightPassLattice::StartingBefore(uint32_t now, uint64_t passes) const {
    return CLightPassLattice(now - static_cast<uint32_t>(passes * m_length / kLightPassUnits), m_length);
}

uint64_t NextChangingPass(LightPass last, const LightPassCounter& counter, const CLightPassLattice& lattice,
                          uint64_t pass, const LightPassRule& rule) {
    if (!Ran(last)) return kLightNoPass;
    if (counter.threshold <= 0 || counter.count >= counter.threshold) return pass + 1;
    if (last == LightPass::Stepped && counter.steady) return kLightNoPass;
    // A pass is at least a millisecond, so a count comes at least every second pass.
    LightPassCounter ahead = counter;
    const uint64_t bound = pass + 2 * uint64_t(counter.threshold - counter.count) + 2;
    for (uint64_t next = pass + 1; next <= bound; ++next) {
        CountLightPass(ahead, lattice.TickOf(next), rule);
        if (ahead.count >= ahead.threshold) return next;
    }
    return bound;
}

LightPass CreditWaitedPasses(LightPass last, LightPassCounter& counter, const CLightPassLattice& lattice,
                             uint64_t first, uint64_t end, const LightPassHooks& hooks) {
    if (!Ran(last) || end <= first) return last;
    if (end - first > kLightCatchUpPasses) first = end - kLightCatchUpPasses;
    // After a steady step the steps those passes would have run repeat its colours, so only the count's
    // place is kept: the settings may have changed since (that change woke the thread), and the passes
    // before it must not show them.
    const bool repeats = last == LightPass::Stepped && counter.steady;
    for (uint64_t pass = first; pass < end; ++pass) {
        const uint32_t tick = lattice.TickOf(pass);
        CountLightPass(counter, tick, hooks.rule);
        if (counter.threshold > 0 && counter.count < counter.threshold) continue;
        if (repeats) {
            counter.count = 0;
            continue;
        }
        counter.passMs = tick;
        last = hooks.run(counter);
    }
    return last;
}

void RunLightPassLoop(ILightClock& clock, HANDLE stop, HANDLE wake, bool batching,
                      const LightPassHooks& hooks) {
    if (batching)
        RunBatched(clock, stop, wake, hooks);
    else
        RunOneByOne(clock, stop, hooks);
}
