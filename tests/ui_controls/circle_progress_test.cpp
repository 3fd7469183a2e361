// The progress ring: the part of the ring the value covers, from the bottom turning clockwise, inside a disc
// of the background colour with a white middle.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ImageTestSupport.h"
#include "common/MainElementCallback.h"
#include "controls/CircleProgressUI.h"
#include "ui/UIImage.h"

using namespace DuiLib;
using imagetest::Canvas;

namespace {

// With a side of 100 the centre is pixel 50,50, which both Middle and RingAt measure from.
constexpr int kSide = 100;
// These colours carry no alpha. Paint adds 0xFF000000 before handing them to the control, and the
// samplers mask the top byte off again, so the two sides compare equal.
constexpr DWORD kBack = 0x202020;
constexpr DWORD kFore = 0x3C6FD1;
constexpr DWORD kWhite = 0xFFFFFF;

// The expected angle is (value - minimum) / (maximum - minimum) * 360, held within 0 to 360. So
// 150 in 100..200 is 50 / 100 of a turn, 180 degrees, while 250 in 0..100 stops at 360 and -10
// stops at 0. A range that is empty (50..50) or reversed (20..10) has no share to compute and
// gives 0.
TEST(CircleProgressSweep, CoversTheValuesShareOfTheRangeWithinAFullTurn) {
    const struct {
        int value, minimum, maximum;
        float degrees;
    } cases[] = {
        {25, 0, 100, 90.0f},    {100, 0, 100, 360.0f}, {0, 0, 100, 0.0f},      {150, 100, 200, 180.0f},
        {125, 100, 200, 90.0f}, {50, 50, 50, 0.0f},    {10, 20, 10, 0.0f},     {-10, 0, 100, 0.0f},
        {250, 0, 100, 360.0f},  {1, 0, 3, 120.0f},     {-50, -100, 0, 180.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in " << c.minimum << ".." << c.maximum);
        EXPECT_FLOAT_EQ(CCircleProgressUI::SweepAngle(c.value, c.minimum, c.maximum), c.degrees);
    }
}

// The colour at an angle (clockwise from the right, as the screen turns) on the middle of the ring.
DWORD RingAt(const std::vector<DWORD>& pixels, double degrees) {
    // Half the side less half the ring's width is the radius of the band's centre line, so a
    // sample stays clear of the blended pixels at both edges of the ring.
    const double r = kSide / 2.0 - CCircleProgressUI::kRingWidth / 2.0;
    const double a = degrees * 3.14159265358979 / 180.0;
    const int x = static_cast<int>(std::lround(kSide / 2.0 + r * std::cos(a)));
    // Screen y grows downwards, so a positive sine lies below the centre: 90 degrees is the bottom
    // and 180 the left.
    const int y = static_cast<int>(std::lround(kSide / 2.0 + r * std::sin(a)));
    return pixels[y * kSide + x] & 0xFFFFFF;
}

DWORD Middle(const std::vector<DWORD>& pixels) { return pixels[(kSide / 2) * kSide + kSide / 2] & 0xFFFFFF; }

std::vector<DWORD> Paint(int minimum, int maximum, int value) {
    // GDI+ has to be running before the control draws or the canvas is used.
    EnsureGdiplus();
    CCircleProgressUI ring;
    ring.SetBkColor(0xFF000000 | kBack);
    ring.SetForeColor(0xFF000000 | kFore);
    // No such picture is provided, yet the tests expect kFore on the covered part, so the ring
    // must come from the colour and not from this image.
    ring.SetForeImage(L"never_drawn.png");
    ring.SetMinValue(minimum);
    ring.SetMaxValue(maximum);
    ring.SetValue(value);
    const RECT rc = {0, 0, kSide, kSide};
    ring.SetPos(rc);
    Canvas canvas(kSide, kSide);
    ring.DoPaint(canvas.dc(), rc);
    return canvas.Pixels();
}

// A quarter sweeps from 90 degrees (bottom) to 180 (left). The samples sit at the middle of each
// quadrant, well away from the ends of the arc.
TEST(CircleProgressPaint, AQuarterFillsTheBottomLeftOfTheRing) {
    const std::vector<DWORD> pixels = Paint(0, 100, 25);
    EXPECT_EQ(RingAt(pixels, 135), kFore);  // between the bottom and the left
    for (double degrees : {45.0, 225.0, 315.0}) EXPECT_EQ(RingAt(pixels, degrees), kBack) << degrees;
    EXPECT_EQ(Middle(pixels), kWhite);
}

TEST(CircleProgressPaint, TheFullValueFillsTheWholeRing) {
    const std::vector<DWORD> pixels = Paint(0, 100, 100);
    for (double degrees : {0.0, 45.0, 135.0, 225.0, 315.0})
        EXPECT_EQ(RingAt(pixels, degrees), kFore) << degrees;
    EXPECT_EQ(Middle(pixels), kWhite);
}

// Half of 100..200 covers 90 to 270 degrees, so 180 is the middle of the filled half and 0 the
// middle of the bare one. Taking 150 / 200 instead would sweep 270 degrees and end right at 0.
TEST(CircleProgressPaint, TheRangeStartsAtItsMinimum) {
    const std::vector<DWORD> pixels = Paint(100, 200, 150);
    EXPECT_EQ(RingAt(pixels, 180), kFore);  // half a turn from the bottom, through the left
    EXPECT_EQ(RingAt(pixels, 0), kBack);
}

TEST(CircleProgressPaint, AnEmptyRangeLeavesTheWholeDiscInTheBackground) {
    const std::vector<DWORD> pixels = Paint(50, 50, 50);
    for (double degrees : {0.0, 90.0, 180.0, 270.0}) EXPECT_EQ(RingAt(pixels, degrees), kBack) << degrees;
    // Unlike the other painted cases, an empty range shows no white middle either: the centre
    // keeps the background colour.
    EXPECT_EQ(Middle(pixels), kBack);
}

TEST(CircleProgressFactory, CreatesTheRingUnderItsClassName) {
    std::unique_ptr<CControlUI> control(CCircleProgressUI::CreateControl());
    EXPECT_STREQ(control->GetClass(), kCircleProgressClass);
    EXPECT_NE(control->GetInterface(L"Progress"), nullptr) << "it is a progress control to the library";
}

TEST(CircleProgressElement, TheMainWindowsCallbackMakesTheRingForItsElementInAnyCase) {
    testsupport::MainElementCallback callback;
    // The spelling of the element may vary, but the class name reported by the control stays the
    // same.
    for (const wchar_t* element : {L"CircleProgress", L"circleprogress", L"CIRCLEPROGRESS"}) {
        std::unique_ptr<CControlUI> control(callback.CreateControl(element));
        ASSERT_NE(control, nullptr);
        EXPECT_STREQ(control->GetClass(), kCircleProgressClass);
    }
}

}  // namespace
