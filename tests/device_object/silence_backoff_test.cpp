// How the periodic work backs off from a device that does not answer, counted on a fake clock: each step
// of a case either moves the clock, records a pass that heard nothing, or shows the device's counts as its
// channel would after an answer or a new opening, and then says whether a pass of the given period is due.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/SilenceBackoff.h"

namespace {

enum class Op {
    Advance,     // the clock moves by `value` ms
    Unanswered,  // a pass of period `value` heard nothing
    Answer,      // the device answered something: a pass, or a write the user asked for
    Replug,      // the channel opened again
};

struct Step {
    Op op;
    uint32_t value;
    uint32_t waitAfter;  // WaitMs() after the step
    bool dueAfter;       // IsDue(period) after the step
};

struct Case {
    const char* name;
    uint32_t period;  // of the pass asked about in dueAfter
    std::vector<Step> steps;
};

TEST(SilenceBackoff, StepTable) {
    const Case cases[] = {
        {"silent passes double the power poll's period up to 60 s",
         5000,
         {{Op::Unanswered, 5000, 10000, false},
          {Op::Unanswered, 5000, 20000, false},
          {Op::Unanswered, 5000, 40000, false},
          {Op::Unanswered, 5000, 60000, false},
          {Op::Unanswered, 5000, 60000, false}}},
        {"and the link poll's, from 3 s",
         3000,
         {{Op::Unanswered, 3000, 6000, false},
          {Op::Unanswered, 3000, 12000, false},
          {Op::Unanswered, 3000, 24000, false},
          {Op::Unanswered, 3000, 48000, false},
          {Op::Unanswered, 3000, 60000, false}}},
        {"a pass is due once its wait has passed, a tick up to 50 ms early being as good",
         5000,
         {{Op::Unanswered, 5000, 10000, false},
          {Op::Advance, 5000, 10000, false},
          {Op::Advance, 4949, 10000, false},
          {Op::Advance, 1, 10000, true},
          {Op::Advance, 60000, 10000, true}}},
        {"work ticking faster than 100 ms is early by half its period at most",
         20,
         {{Op::Unanswered, 3000, 6000, false},
          {Op::Advance, 5989, 6000, false},
          {Op::Advance, 1, 6000, true}}},
        {"the passes of every kind of work share the one wait",
         3000,
         {{Op::Unanswered, 3000, 6000, false},
          {Op::Unanswered, 5000, 12000, false},
          {Op::Advance, 11949, 12000, false},
          {Op::Advance, 1, 12000, true}}},
        {"a device that answers is never held back",
         5000,
         {{Op::Advance, 1, 0, true}, {Op::Answer, 0, 0, true}, {Op::Advance, 100, 0, true}}},
        {"a reply resets: due at once, and the next silence starts from the normal period",
         5000,
         {{Op::Unanswered, 5000, 10000, false},
          {Op::Unanswered, 5000, 20000, false},
          {Op::Unanswered, 5000, 40000, false},
          {Op::Answer, 0, 0, true},
          {Op::Unanswered, 5000, 10000, false}}},
        {"a replug resets",
         5000,
         {{Op::Unanswered, 5000, 10000, false},
          {Op::Unanswered, 5000, 20000, false},
          {Op::Replug, 0, 0, true},
          {Op::Unanswered, 3000, 6000, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uint64_t now = 1000000;
        CSilenceBackoff backoff([&now] { return now; });
        uint32_t answers = 7, openings = 2;  // counts the channel had before the case
        backoff.Observe(answers, openings);
        int index = 0;
        for (const Step& s : c.steps) {
            SCOPED_TRACE(index++);
            switch (s.op) {
                case Op::Advance:
                    now += s.value;
                    break;
                case Op::Unanswered:
                    backoff.PassUnanswered(s.value);
                    break;
                case Op::Answer:
                    backoff.Observe(++answers, openings);
                    break;
                case Op::Replug:
                    backoff.Observe(answers, ++openings);
                    break;
            }
            // Looking again at counts that did not move changes nothing.
            backoff.Observe(answers, openings);
            EXPECT_EQ(backoff.WaitMs(), s.waitAfter);
            EXPECT_EQ(backoff.IsDue(c.period), s.dueAfter);
            EXPECT_EQ(backoff.IsSilent(), s.waitAfter != 0);
        }
    }
}

// The system clock stands in when none is given, and a silent device waits on it.
TEST(SilenceBackoff, WithoutAClockTheSystemTickCountIsUsed) {
    CSilenceBackoff backoff;
    EXPECT_TRUE(backoff.IsDue(5000));
    backoff.PassUnanswered(5000);
    EXPECT_FALSE(backoff.IsDue(5000));
}

}  // namespace
