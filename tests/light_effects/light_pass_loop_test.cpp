// How the light loop waits between passes and what a wait is credited with, case by case.
#include <gtest/gtest.h>

#include "devices/light/LightPassLoop.h"

namespace {

constexpr uint32_t kNow = 5000;

TEST(LightPassLoop, TheWaitAfterAPass) {
    struct Case {
        const char* name;
        LightPass pass;
        LightPassCounter counter;
        bool batching;
        uint32_t wait;
    };
    const Case cases[] = {
        {"away: until a wake", LightPass::Idle, {kNow, 0, 7, false}, true, kLightWaitForever},
        {"away, one by one", LightPass::Idle, {kNow, 0, 7, false}, false, kLightIdleMs},
        {"held: until a wake", LightPass::Held, {kNow, 0, 7, false}, true, kLightWaitForever},
        {"held, one by one", LightPass::Held, {kNow, 0, 7, false}, false, 1},
        {"unwatched", LightPass::Unwatched, {kNow, 0, 7, false}, true, kLightWaitForever},
        {"stepped: a whole step's passes", LightPass::Stepped, {kNow, 0, 7, false}, true, 14},
        {"counted just now", LightPass::Counted, {kNow, 3, 7, false}, true, 8},
        {"counted a millisecond ago", LightPass::Counted, {kNow - 1, 3, 7, false}, true, 7},
        {"step due at the next pass", LightPass::Counted, {kNow - 1, 6, 7, false}, true, 1},
        {"counter past the threshold", LightPass::Counted, {kNow, 9, 7, false}, true, 1},
        {"steady after its step", LightPass::Stepped, {kNow, 0, 28, true}, true, kLightWaitForever},
        {"steady before its step", LightPass::Counted, {kNow, 27, 28, true}, true, 2},
        {"a step at every pass", LightPass::Stepped, {kNow, 40, 0, false}, true, 1},
        {"one by one", LightPass::Stepped, {kNow, 0, 7, false}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LightWaitAfter(c.pass, c.counter, kNow, c.batching), c.wait);
    }
}

TEST(LightPassLoop, AWaitIsCreditedWithThePassesItStoodFor) {
    struct Case {
        const char* name;
        LightPass before;
        LightPassCounter counter;
        uint32_t now;
        int count;
        uint32_t last;
    };
    const Case cases[] = {
        // Passes at 5001..5013 count at 5002, 5004, ..., 5012.
        {"a step's quiet passes", LightPass::Stepped, {kNow, 0, 7, false}, kNow + 14, 6, kNow + 12},
        {"woken early", LightPass::Counted, {kNow, 2, 7, false}, kNow + 5, 4, kNow + 4},
        {"nothing to credit", LightPass::Counted, {kNow, 2, 7, false}, kNow + 2, 2, kNow},
        {"longer than asked", LightPass::Counted, {kNow, 2, 7, false}, kNow + 100, 7, kNow + 98},
        // The repeated steps of a steady effect leave only the counter's place.
        {"steady", LightPass::Stepped, {kNow, 0, 7, true}, kNow + 1001, 500 % 7, kNow + 1000},
        {"after a hold", LightPass::Held, {kNow, 2, 7, false}, kNow + 100, 2, kNow},
        {"away", LightPass::Idle, {kNow, 2, 7, false}, kNow + 100, 2, kNow},
        {"a step at every pass", LightPass::Stepped, {kNow, 3, 0, false}, kNow + 10, 3, kNow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LightPassCounter counter = c.counter;
        CreditWaitedPasses(c.before, counter, c.now);
        EXPECT_EQ(counter.count, c.count);
        EXPECT_EQ(counter.last, c.last);
    }
}

}  // namespace
