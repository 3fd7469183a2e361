// What the power display shows for a report.
#include <gtest/gtest.h>

#include <string>

#include "base/DeviceKind.h"
#include "panels/PowerReport.h"

namespace {

// Gives fixed reports to ComputePowerDisplay and compares the returned state field by field,
// without building a panel. The result comes from the bytes, their length and the device kind
// alone, so the rows of the table are independent and can stand in any order. One loop runs the
// whole table, and a missing buffer has its own test.
constexpr PowerShow Shown = PowerShow::Shown;
constexpr PowerShow Hidden = PowerShow::Hidden;
constexpr PowerShow Keep = PowerShow::Keep;

// In the reports byte 0 is the level, byte 1 the charge state, byte 3 the wireless link and byte 5
// the phone type; bytes 2 and 4 are 0 in every row.
struct Case {
    const char* name;
    int kind;
    uint8_t bytes[6];
    // Bytes from this index on count as 0, whatever the array holds. With length 2 the phone type
    // 3 is ignored and the result is Phone_type_no_device.
    int length;
    // Capped at 100, so a reported 250 is expected as 100.
    int level;
    // Keep means that the report does not decide this part. The logo is decided for the mouse
    // only, and an unknown charge state leaves the bar undecided.
    PowerShow logo, bar;
    const wchar_t* status;  // null: kept
    const wchar_t* phone;   // null: no phone display
};

// Charging shows what the link does: state 1 with byte 3 set hides the bar and takes the wireless
// image, while the same state with byte 3 at 0 keeps the bar and takes the wired one.
const Case kCases[] = {
    {"mouse on battery",
     KindMouse,
     {50, 2, 0, 0, 0, 0},
     6,
     50,
     Hidden,
     Shown,
     L"file='power/power.png'",
     nullptr},
    {"mouse charging through the receiver",
     KindMouse,
     {100, 1, 0, 1, 0, 0},
     6,
     100,
     Shown,
     Hidden,
     L"file='power/wuxian_powering.png'",
     nullptr},
    {"mouse charging wired",
     KindMouse,
     {30, 1, 0, 0, 0, 0},
     6,
     30,
     Hidden,
     Shown,
     L"file='power/powering.png'",
     nullptr},
    {"mouse powered",
     KindMouse,
     {100, 0, 0, 0, 0, 0},
     6,
     100,
     Hidden,
     Shown,
     L"file='power/powered.png'",
     nullptr},
    {"unknown charge state", KindMouse, {80, 7, 0, 0, 0, 0}, 6, 80, Hidden, Keep, nullptr, nullptr},
    {"level above 100",
     KindMouse,
     {250, 2, 0, 0, 0, 0},
     6,
     100,
     Hidden,
     Shown,
     L"file='power/power.png'",
     nullptr},
    {"keyboard shows no logo",
     KindKeyboard,
     {40, 2, 0, 1, 0, 0},
     6,
     40,
     Keep,
     Shown,
     L"file='power/power.png'",
     nullptr},
    {"keyboard charging wireless",
     KindKeyboard,
     {40, 1, 0, 1, 0, 0},
     6,
     40,
     Keep,
     Hidden,
     L"file='power/wuxian_powering.png'",
     nullptr},
    {"pad iphone",
     KindMousePad,
     {90, 0, 0, 0, 0, 1},
     6,
     90,
     Keep,
     Shown,
     L"file='power/powered.png'",
     L"Phone_type_iphone"},
    {"pad samsung",
     KindMousePad,
     {90, 0, 0, 0, 0, 2},
     6,
     90,
     Keep,
     Shown,
     L"file='power/powered.png'",
     L"Phone_type_samsung"},
    {"pad other",
     KindMousePad,
     {90, 0, 0, 0, 0, 3},
     6,
     90,
     Keep,
     Shown,
     L"file='power/powered.png'",
     L"Phone_type_other"},
    {"pad unknown phone",
     KindMousePad,
     {90, 0, 0, 0, 0, 9},
     6,
     90,
     Keep,
     Shown,
     L"file='power/powered.png'",
     L"Phone_type_no_device"},
    {"short report",
     KindMousePad,
     {70, 2, 0, 0, 0, 3},
     2,
     70,
     Keep,
     Shown,
     L"file='power/power.png'",
     L"Phone_type_no_device"},
    {"empty report",
     KindMouse,
     {70, 2, 0, 1, 0, 0},
     0,
     0,
     Hidden,
     Shown,
     L"file='power/powered.png'",
     nullptr},
};

TEST(PowerDisplay, EdgeCases) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const PowerDisplayState s = ComputePowerDisplay(c.bytes, c.length, c.kind);
        EXPECT_EQ(s.level, c.level);
        EXPECT_EQ(s.logo, c.logo);
        EXPECT_EQ(s.bar, c.bar);
        if (c.status) {
            ASSERT_NE(s.statusImage, nullptr);
            EXPECT_STREQ(s.statusImage, c.status);
        } else {
            EXPECT_EQ(s.statusImage, nullptr);
        }
        if (c.phone) {
            ASSERT_NE(s.phoneTooltip, nullptr);
            EXPECT_STREQ(s.phoneTooltip, c.phone);
            // The image is named after the tooltip key: Phone_type_iphone gives
            // file='power/Phone_type_iphone.png'.
            EXPECT_EQ(std::wstring(s.phoneImage), std::wstring(L"file='power/") + c.phone + L".png'");
        } else {
            EXPECT_EQ(s.phoneTooltip, nullptr);
        }
    }
}

// The length claims 6 bytes, yet nothing may be read. The outcome matches an empty report: level
// 0, no logo, and state 0 with its powered image.
TEST(PowerDisplay, NullBufferReadsAsZeros) {
    const PowerDisplayState s = ComputePowerDisplay(nullptr, 6, KindMouse);
    EXPECT_EQ(s.level, 0);
    EXPECT_EQ(s.logo, Hidden);
    EXPECT_STREQ(s.statusImage, L"file='power/powered.png'");
}

}  // namespace
