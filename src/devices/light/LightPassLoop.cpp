#include "devices/light/LightPassLoop.h"

namespace {

bool Ran(LightPass pass) { return pass == LightPass::Counted || pass == LightPass::Stepped; }

}  // namespace

void CountLightPass(LightPassCounter& counter, uint32_t now) {
    if (now - counter.last < kLightCountMs) return;
    counter.last = now;
    ++counter.count;
}

uint32_t LightWaitAfter(LightPass pass, const LightPassCounter& counter, uint32_t now, bool batching) {
    switch (pass) {
        // Away or held, the thread computes nothing until a channel or the sync flag changes, and both wake
        // it.
        case LightPass::Idle:
            return batching ? kLightWaitForever : kLightIdleMs;
        case LightPass::Held:
            return batching ? kLightWaitForever : kLightPassMs;
        case LightPass::Unwatched:
            return batching ? kLightWaitForever : kLightPassMs;
        default:
            break;
    }
    if (!batching || counter.threshold <= 0) return kLightPassMs;
    if (pass == LightPass::Stepped && counter.steady) return kLightWaitForever;
    if (counter.count >= counter.threshold) return kLightPassMs;
    // The step comes at the pass whose count reaches the threshold.
    const uint32_t due =
        counter.last + kLightCountMs * static_cast<uint32_t>(counter.threshold - counter.count);
    const int32_t wait = static_cast<int32_t>(due - now);
    return wait > static_cast<int32_t>(kLightPassMs) ? static_cast<uint32_t>(wait) : kLightPassMs;
}

void CreditWaitedPasses(LightPass before, LightPassCounter& counter, uint32_t now) {
    if (!Ran(before) || counter.threshold <= 0) return;
    const int32_t span = static_cast<int32_t>(now - 1 - counter.last);
    if (span < static_cast<int32_t>(kLightCountMs)) return;
    const uint32_t counts = static_cast<uint32_t>(span) / kLightCountMs;
    counter.last += counts * kLightCountMs;
    const uint32_t threshold = static_cast<uint32_t>(counter.threshold);
    if (before == LightPass::Stepped && counter.steady && counter.count >= 0 &&
        static_cast<uint32_t>(counter.count) < threshold) {
        counter.count = static_cast<int>((static_cast<uint32_t>(counter.count) + counts) % threshold);
        return;
    }
    // A wait longer than asked for still runs the step at the pass after it, not several.
    const uint32_t room =
        counter.count < counter.threshold ? threshold - static_cast<uint32_t>(counter.count) : 0;
    counter.count += static_cast<int>(counts < room ? counts : room);
}

void RunLightPassLoop(ILightClock& clock, HANDLE stop, HANDLE wake, bool batching,
                      const std::function<LightPass(LightPassCounter&)>& pass) {
    LightPassCounter counter{clock.NowMs(), 0, 0, false};
    LightPass last = LightPass::Idle;
    uint32_t wait = kLightPassMs;
    while (clock.WaitMs(stop, wake, wait) != LightWake::Stopped) {
        if (batching) CreditWaitedPasses(last, counter, clock.NowMs());
        last = pass(counter);
        wait = LightWaitAfter(last, counter, clock.NowMs(), batching);
    }
}
