// How the light loop measures a pass, which pass it waits for, and what a wait is credited with, case by
// case, on passes of 1 ms, about 1.5 ms and about 15.6 ms.
#include <gtest/gtest.h>

#include <vector>

#include "FakeLightClock.h"
#include "base/ScopedHandle.h"
#include "common/LightBatchingRuns.h"
#include "devices/light/LightPassLoop.h"

namespace {

constexpr uint32_t kNow = 5000;
constexpr LightPassRule kTickRule{false, 0};
constexpr LightPassRule kEveryPass{true, 1};

TEST(LightPassLoop, APassIsTheMedianOfTheTimedWaits) {
    struct Case {
        const char* name;
        std::vector<uint32_t> samples;
        uint32_t units;
    };
    const Case cases[] = {
        {"1 ms", std::vector<uint32_t>(16, 1), 16},
        {"1 and 2 in turn", {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}, 24},
        {"15 and 16 in turn", {15, 16, 15, 16, 15, 16, 15, 16, 15, 16, 15, 16, 15, 16, 15, 16}, 248},
        {"a stall among them", {2, 2, 2, 90, 2, 2, 2}, 32},
        {"a clock that stood still", std::vector<uint32_t>(16, 0), 16},
        {"nothing timed", {}, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MedianPassLength(c.samples), c.units);
    }
}

TEST(LightPassLoop, PassesFallOnTheMillisecondTheClockShowsThen) {
    const CLightPassLattice wine(kNow, 24);  // 1.5 ms
    const uint32_t ticks[] = {kNow, kNow + 1, kNow + 3, kNow + 4, kNow + 6};
    for (uint64_t pass = 0; pass < 5; ++pass) EXPECT_EQ(wine.TickOf(pass), ticks[pass]);
    EXPECT_EQ(wine.LastPassBy(kNow + 2), 1u);
    EXPECT_EQ(wine.FirstPassFrom(kNow + 2), 2u);
    EXPECT_EQ(wine.LastPassBy(kNow + 3), 2u);
    EXPECT_EQ(wine.FirstPassFrom(kNow + 3), 2u);
    EXPECT_EQ(wine.LastPassBy(kNow - 10), 0u) << "a time before the first pass";
    const CLightPassLattice windows(kNow, 248);  // 15.5 ms
    EXPECT_EQ(windows.TickOf(3), kNow + 46);
    EXPECT_EQ(windows.LastPassBy(kNow + 45), 2u);
    EXPECT_EQ(windows.FirstPassFrom(kNow + 32), 3u);
    // Past the 32-bit wrap of the tick count, and passes more than 24 days after the first.
    const CLightPassLattice wrapping(0xFFFFFFF0u, 16);
    EXPECT_EQ(wrapping.TickOf(20), 4u);
    EXPECT_EQ(wrapping.LastPassBy(4), 20u);
    const uint64_t month = 31ull * 24 * 3600 * 1000;
    EXPECT_EQ(wine.LastPassBy(wine.TickOf(month * 2 / 3) + 2, month * 2 / 3 - 5), month * 2 / 3 + 1);
    EXPECT_EQ(wine.FirstPassFrom(wine.TickOf(month * 2 / 3) + 2, month * 2 / 3 - 5), month * 2 / 3 + 2);
    // How far behind now a pass is; a pass run early at a wake is not behind.
    EXPECT_EQ(wine.PassesSince(2, kNow + 3 + 15), 10u);
    EXPECT_EQ(wine.PassesSince(2, kNow + 2), 0u);
    const CLightPassLattice restarted = wine.StartingBefore(kNow + 9000, 4096);
    EXPECT_EQ(restarted.TickOf(4096), kNow + 9000);
    EXPECT_EQ(restarted.LengthUnits(), 24u);
}

TEST(LightPassLoop, TheWaitAfterAPass) {
    struct Case {
        const char* name;
        LightPass pass;
        LightPassCounter counter;
        uint32_t length;
        LightPassRule rule;
        uint64_t due;  // passes after the one just run
    };
    constexpr uint64_t kNever = kLightNoPass;
    const Case cases[] = {
        {"away: until a wake", LightPass::Idle, {kNow, 0, 7, false}, 16, kTickRule, kNever},
        {"held: until a wake", LightPass::Held, {kNow, 0, 7, false}, 16, kTickRule, kNever},
        {"unwatched", LightPass::Unwatched, {kNow, 0, 7, false}, 16, kTickRule, kNever},
        {"stepped: a whole step's passes", LightPass::Stepped, {kNow, 0, 7, false}, 16, kTickRule, 14},
        {"counted just now", LightPass::Counted, {kNow, 3, 7, false}, 16, kTickRule, 8},
        {"counted a pass ago", LightPass::Counted, {kNow - 1, 3, 7, false}, 16, kTickRule, 7},
        {"step due at the next pass", LightPass::Counted, {kNow - 1, 6, 7, false}, 16, kTickRule, 1},
        {"counter past the threshold", LightPass::Counted, {kNow, 9, 7, false}, 16, kTickRule, 1},
        {"steady after its step", LightPass::Stepped, {kNow, 0, 28, true}, 16, kTickRule, kNever},
        {"steady before its step", LightPass::Counted, {kNow, 27, 28, true}, 16, kTickRule, 2},
        {"a step at every pass", LightPass::Stepped, {kNow, 40, 0, false}, 16, kTickRule, 1},
        // Passes at +1, +3, +4, +6, ...: every second one counts, as 1 ms passes.
        {"1.5 ms passes", LightPass::Stepped, {kNow, 0, 7, false}, 24, kTickRule, 14},
        // Every pass moves the clock on by more than 1 ms.
        {"15.5 ms passes", LightPass::Stepped, {kNow, 0, 7, false}, 248, kTickRule, 7},
        {"2 ms passes", LightPass::Stepped, {kNow, 0, 7, false}, 32, kTickRule, 7},
        {"every pass counts", LightPass::Stepped, {kNow, 0, 7, false}, 16, kEveryPass, 7},
        {"every pass counts, 3 ms passes", LightPass::Counted, {kNow, 5, 7, false}, 48, kEveryPass, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CLightPassLattice lattice(kNow, c.length);
        const uint64_t due = NextChangingPass(c.pass, c.counter, lattice, 0, c.rule);
        EXPECT_EQ(due, c.due);
    }
}

// A kind's pass for the loop: its step every threshold counts, a note of every step's time.
struct StepRecorder {
    int threshold = 7;
    bool steady = false;
    std::vector<uint32_t> steps;
    LightPassHooks Hooks(LightPassRule rule) {
        return LightPassHooks{rule, [] { return LightPass::Counted; },
                              [this](LightPassCounter& counter) {
                                  counter.threshold = threshold;
                                  counter.steady = steady;
                                  if (threshold > 0 && counter.count < threshold) return LightPass::Counted;
                                  if (threshold > 0) counter.count = 0;
                                  steps.push_back(counter.passMs);
                                  return LightPass::Stepped;
                              }};
    }
};

TEST(LightPassLoop, AWaitIsCreditedWithThePassesItStoodFor) {
    struct Case {
        const char* name;
        LightPass before;
        LightPassCounter counter;
        uint32_t length;
        LightPassRule rule;
        uint64_t end;  // the pass about to run; passes 1 to end - 1 are credited
        int count;
        uint32_t last;
        std::vector<uint32_t> steps;
    };
    const Case cases[] = {
        // Passes at 5001..5013 count at 5002, 5004, ..., 5012.
        {"a step's quiet passes",
         LightPass::Stepped,
         {kNow, 0, 7, false},
         16,
         kTickRule,
         14,
         6,
         kNow + 12,
         {}},
        {"woken early", LightPass::Counted, {kNow, 2, 7, false}, 16, kTickRule, 5, 4, kNow + 4, {}},
        {"nothing to credit", LightPass::Counted, {kNow, 2, 7, false}, 16, kTickRule, 2, 2, kNow, {}},
        // A late wake-up runs every step its passes would have run, each at its own time.
        {"longer than asked",
         LightPass::Counted,
         {kNow, 2, 7, false},
         16,
         kTickRule,
         100,
         2,
         kNow + 98,
         {kNow + 10, kNow + 24, kNow + 38, kNow + 52, kNow + 66, kNow + 80, kNow + 94}},
        {"longer than asked, 15.5 ms passes",
         LightPass::Counted,
         {kNow, 2, 7, false},
         248,
         kTickRule,
         19,
         6,
         kNow + 279,
         {kNow + 77, kNow + 186}},
        {"longer than asked, every pass counting",
         LightPass::Counted,
         {kNow, 5, 7, false},
         48,
         kEveryPass,
         12,
         2,
         kNow + 33,
         {kNow + 6, kNow + 27}},
        // The repeated steps of a steady effect leave only the counter's place.
        {"steady", LightPass::Stepped, {kNow, 0, 7, true}, 16, kTickRule, 1001, 500 % 7, kNow + 1000, {}},
        {"after a hold", LightPass::Held, {kNow, 2, 7, false}, 16, kTickRule, 100, 2, kNow, {}},
        {"away", LightPass::Idle, {kNow, 2, 7, false}, 16, kTickRule, 100, 2, kNow, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StepRecorder kind;
        kind.steady = c.counter.steady;
        const CLightPassLattice lattice(kNow, c.length);
        LightPassCounter counter = c.counter;
        CreditWaitedPasses(c.before, counter, lattice, 1, c.end, kind.Hooks(c.rule));
        EXPECT_EQ(counter.count, c.count);
        EXPECT_EQ(counter.last, c.last);
        EXPECT_EQ(kind.steps, c.steps);
    }
}

// Something that changes at every pass runs at each of them; after a stall only the last passes up to the
// bound run, the earlier ones dropped as a pass-by-pass thread drops them.
TEST(LightPassLoop, ACatchUpRunsEveryPassUpToItsBound) {
    StepRecorder kind;
    kind.threshold = 0;
    const CLightPassLattice lattice(kNow, 16);
    LightPassCounter counter{kNow, 0, 0, false, kNow};
    EXPECT_EQ(CreditWaitedPasses(LightPass::Stepped, counter, lattice, 1, 6, kind.Hooks(kTickRule)),
              LightPass::Stepped);
    EXPECT_EQ(kind.steps, (std::vector<uint32_t>{kNow + 1, kNow + 2, kNow + 3, kNow + 4, kNow + 5}));
    kind.steps.clear();
    const uint64_t stall = 100000;
    CreditWaitedPasses(LightPass::Stepped, counter, lattice, 6, stall, kind.Hooks(kTickRule));
    ASSERT_EQ(kind.steps.size(), size_t(kLightCatchUpPasses));
    EXPECT_EQ(kind.steps.front(), lattice.TickOf(stall - kLightCatchUpPasses));
    EXPECT_EQ(kind.steps.back(), lattice.TickOf(stall - 1));
}

// The batched loop times its first passes on its own clock and counts on that length: a step every seven
// counted passes comes every seven passes where a pass takes 15-16 ms, every fourteen where it takes 1 ms or
// 1-2 ms, as one by one; and it waits once per step, not once per pass.
TEST(LightPassLoop, StepsKeepThePaceOfOnePassAtATimeOnEachSystem) {
    struct Case {
        std::vector<uint32_t> quanta;
        LightPassRule rule;
        uint32_t stepMs;  // between two steps
    };
    const Case cases[] = {
        {{1}, kTickRule, 14},        {{1, 2}, kTickRule, 21}, {{15, 16}, kTickRule, 108},  // 108 or 109
        {{1}, kEveryPass, 14},  // a wait and a sleep per pass
        {{15, 16}, kEveryPass, 217},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.quanta.size() << " quanta from " << c.quanta[0] << " ms"
                                          << (c.rule.everyPass ? ", every pass counting" : ""));
        std::vector<uint32_t> steps[2];
        size_t waits[2] = {0, 0};
        for (bool batching : {false, true}) {
            lightbatch::ScriptedClock clock(c.quanta);
            clock.end = clock.now + 3000;
            StepRecorder kind;
            CScopedHandle stop(CreateEventW(nullptr, TRUE, FALSE, nullptr));
            RunLightPassLoop(clock, stop.Get(), nullptr, batching, kind.Hooks(c.rule));
            steps[batching] = kind.steps;
            waits[batching] = clock.waitCount;
        }
        EXPECT_EQ(steps[true], steps[false]);
        ASSERT_GE(steps[true].size(), 10u);
        for (size_t i = 1; i < steps[true].size(); ++i) {
            const uint32_t gap = steps[true][i] - steps[true][i - 1];
            EXPECT_GE(gap, c.stepMs);
            EXPECT_LE(gap, c.stepMs + 1);
        }
        EXPECT_LT(waits[true], size_t(kLightMeasuredPasses) + steps[true].size() + 2);
    }
}

// One by one, every pass follows a 1 ms wait on the stop event alone, an away device's after a further
// 100 ms; the kind's further sleep comes only on passes that run, before they count.
TEST(LightPassLoop, OneByOneEachPassWaitsOneMillisecond) {
    FakeLightClock clock;
    CScopedHandle stop(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    const LightPass holds[] = {LightPass::Idle, LightPass::Held, LightPass::Unwatched, LightPass::Counted};
    size_t pass = 0;
    int counted = 0;
    LightPassHooks hooks{kEveryPass,
                         [&] {
                             const LightPass hold = holds[pass % 4];
                             if (++pass == 8) SetEvent(stop.Get());
                             return hold;
                         },
                         [&](LightPassCounter& counter) {
                             counted = counter.count;
                             return LightPass::Counted;
                         }};
    RunLightPassLoop(clock, stop.Get(), nullptr, false, hooks);
    // The last wait finds the stop event set.
    EXPECT_EQ(clock.waits, (std::vector<uint32_t>{1, kLightIdleMs, 1, 1, 1, 1, kLightIdleMs, 1, 1, 1, 1}));
    EXPECT_EQ(clock.sleeps, (std::vector<uint32_t>{1, 1}));
    EXPECT_EQ(counted, 2);
}

}  // namespace
