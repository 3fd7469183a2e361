// The rule between a DPI stage's step and its DPI, both ways, on the ends of its three spans.
#include <gtest/gtest.h>

#include "devices/mouse/DpiStepRule.h"

namespace {

struct StepCase {
    int step;
    int dpi;
    int shown;
};

TEST(DpiStepRule, StepsShowTheirDpiCutToHundreds) {
    const StepCase cases[] = {
        {0, 608, 600},    {1, 646, 600},    {2, 684, 600},    {47, 2394, 2300},
        {48, 2432, 2400}, {49, 2508, 2500}, {79, 4788, 4700}, {80, 4864, 4800},
        {81, 5016, 5000}, {95, 7144, 7100}, {96, 7296, 7200},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(DpiOfStep(c.step), c.dpi);
        EXPECT_EQ(ShownDpiOfStep(c.step), c.shown);
    }
}

// A step the rule has no DPI for shows the DPI of the nearer end.
TEST(DpiStepRule, StepsOutsideTheRangeShowTheNearerEnd) {
    for (int step : {-1, -1000, -2147483647 - 1}) EXPECT_EQ(ShownDpiOfStep(step), 600) << step;
    for (int step : {97, 255, 2147483647}) EXPECT_EQ(ShownDpiOfStep(step), 7200) << step;
}

struct TypedCase {
    int typed;  // as the edit box gives it: already clamped to 608-7296, or 0 without the box
    int step;
};

TEST(DpiStepRule, TypedDpiGivesTheStepShowingIt) {
    const TypedCase cases[] = {
        {0, 0},    // no edit box
        {608, 2},  // empty, "100", "400" or not a number: clamped up to 608
        {1000, 12}, {2333, 48}, {2400, 48},       {2432, 49},           {3200, 59},
        {4765, 80}, {4800, 80}, {5000, 81},       {6500, 91},           {7000, 94},
        {7100, 95}, {7196, 95}, {7197, 96},       {7296, 96},  // "9000" and "10000" clamped down
        {509, 0},   {547, 1},   {2147483647, 96}, {-2147483647 - 1, 0},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(DpiStepOfTyped(c.typed), c.step);
    }
}

// Typing what the page shows for a step gives a step that shows the same.
TEST(DpiStepRule, EveryShownDpiTypedBackGivesItsStep) {
    for (int step = kDpiStepLowest; step <= kDpiStepHighest; ++step) {
        const int shown = ShownDpiOfStep(step);
        const int typed = shown < kDpiLowest ? kDpiLowest : shown;
        // Steps that share a shown value give the last step showing it.
        const int back = DpiStepOfTyped(typed);
        EXPECT_EQ(ShownDpiOfStep(back), shown) << step;
        EXPECT_GE(back, step) << step;
    }
}

}  // namespace
