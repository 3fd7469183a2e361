#include "devices/mouse/DpiStepRule.h"

#include <algorithm>

namespace {

// The three spans of the rule: from their first step and DPI, so many DPI a step.
struct DpiSpan {
    int firstStep;
    int firstDpi;
    int dpiPerStep;
};

constexpr DpiSpan kSpans[] = {{0, 608, 38}, {48, 2432, 76}, {80, 4864, 152}};
constexpr int kRoundUp = 99;

}  // namespace

int DpiOfStep(int step) {
    step = std::clamp(step, kDpiStepLowest, kDpiStepHighest);
    const DpiSpan* span = &kSpans[0];
    for (const DpiSpan& s : kSpans) {
        if (step > s.firstStep) span = &s;
    }
    return span->firstDpi + span->dpiPerStep * (step - span->firstStep);
}

int ShownDpiOfStep(int step) { return DpiOfStep(step) / 100 * 100; }

int DpiStepOfTyped(int dpi) {
    // Typed values come clamped, but the sum stays within int for any value a caller can pass.
    const long long t = static_cast<long long>(dpi) + kRoundUp;
    if (t < kDpiLowest) return kDpiStepLowest;
    if (t > kDpiHighest) return kDpiStepHighest;
    const DpiSpan* span = &kSpans[0];
    for (const DpiSpan& s : kSpans) {
        if (t > s.firstDpi) span = &s;
    }
    return span->firstStep + static_cast<int>((t - span->firstDpi) / span->dpiPerStep);
}
