// The pointer rows of the mouse's system page as a user works them: pointer speed, precision, wheel lines
// and double-click speed, each changed by a drag or a click, are the mouse profile's own. The profile file
// keeps them, the page shows them again after an unplug and after a restart, and the computer's own pointer,
// wheel and double-click settings stay as they were: the program stores these values, it does not apply
// them. The fixture puts the computer's settings back whatever happens, so no other suite meets a change.
#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>
#include <vector>

#include "WholeApp.h"
#include "devices/mouse/MouseSettingNames.h"

namespace whole {
namespace {

// The computer's pointer settings that the page's rows are named after.
struct SystemPointer {
    int speed = 0;
    int acceleration[3] = {};  // thresholds and level: "enhance pointer precision"
    UINT wheelLines = 0;
    UINT doubleClickMs = 0;

    static SystemPointer Now() {
        SystemPointer now;
        ::SystemParametersInfoW(SPI_GETMOUSESPEED, 0, &now.speed, 0);
        ::SystemParametersInfoW(SPI_GETMOUSE, 0, now.acceleration, 0);
        ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &now.wheelLines, 0);
        now.doubleClickMs = ::GetDoubleClickTime();
        return now;
    }
    void Apply() const {
        int acceleration3[3] = {acceleration[0], acceleration[1], acceleration[2]};
        ::SystemParametersInfoW(SPI_SETMOUSESPEED, 0, reinterpret_cast<void*>(static_cast<INT_PTR>(speed)),
                                SPIF_UPDATEINIFILE);
        ::SystemParametersInfoW(SPI_SETMOUSE, 0, acceleration3, SPIF_UPDATEINIFILE);
        ::SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, wheelLines, nullptr, SPIF_UPDATEINIFILE);
        ::SetDoubleClickTime(doubleClickMs);
    }
    bool operator==(const SystemPointer& other) const {
        return speed == other.speed && acceleration[0] == other.acceleration[0] &&
               acceleration[1] == other.acceleration[1] && acceleration[2] == other.acceleration[2] &&
               wheelLines == other.wheelLines && doubleClickMs == other.doubleClickMs;
    }
};

std::ostream& operator<<(std::ostream& os, const SystemPointer& s) {
    return os << "speed " << s.speed << ", acceleration " << s.acceleration[0] << "/" << s.acceleration[1]
              << "/" << s.acceleration[2] << ", wheel lines " << s.wheelLines << ", double click "
              << s.doubleClickMs << " ms";
}

// The user's values, none of them the default profile's (speed 10, precision on, 3 lines, position 5).
constexpr int kPointerSpeed = 16;
constexpr int kWheelLines = 7;
constexpr int kDoubleClickPosition = 8;

class MousePointer : public WholeApp, public ::testing::Test {
protected:
    void SetUp() override { m_before = SystemPointer::Now(); }
    void TearDown() override {
        if (!(SystemPointer::Now() == m_before)) m_before.Apply();
    }

    ::testing::AssertionResult OpenSystemTab() {
        return OpenTab(KindMouse, NotifyNames::SystemTab, kPointerSpeedSlider);
    }
    int Stage(const char* key) { return IntOf(Entry(KindMouse)[ProfileKey::SystemStages][key]); }
    // The page as the user left it.
    void ExpectShown() {
        EXPECT_EQ(PageState(KindMouse, kPointerSpeedSlider).value, kPointerSpeed);
        EXPECT_FALSE(PageState(KindMouse, kPointerPrecisionCheck).selected);
        EXPECT_EQ(PageState(KindMouse, kScrollSpeedSlider).value, kWheelLines);
        EXPECT_FALSE(PageState(KindMouse, kScrollsPageCheck).selected);
        EXPECT_EQ(PageState(KindMouse, kDoubleClickSlider).value, kDoubleClickPosition);
    }
    void ExpectSystemUnchanged() { EXPECT_EQ(SystemPointer::Now(), m_before); }

    SystemPointer m_before;
};

TEST_F(MousePointer, TheRowsAreKeptInTheProfileAndLeaveTheComputersSettingsAlone) {
    ASSERT_TRUE(app.StartShown());
    ASSERT_TRUE(Plug(KindMouse, sim::SimPort::Wired, HID_WIRED_CHUNK));
    ASSERT_TRUE(Select(KindMouse));
    ASSERT_TRUE(OpenSystemTab());
    ASSERT_NE(PageState(KindMouse, kPointerSpeedSlider).value, kPointerSpeed);
    ASSERT_TRUE(PageState(KindMouse, kPointerPrecisionCheck).selected);

    e2e::FrameWatch watch(Firmware(KindMouse));
    ASSERT_TRUE(e2e::DragSlider(Pm(), kPointerSpeedSlider, kPointerSpeed));
    app.Settle();
    EXPECT_EQ(Stage(ProfileKey::MouseSpeed), kPointerSpeed);
    ASSERT_TRUE(SetOption(KindMouse, kPointerPrecisionCheck, false));
    EXPECT_EQ(Stage(ProfileKey::PointerPrecision), 0);
    ASSERT_TRUE(e2e::DragSlider(Pm(), kScrollSpeedSlider, kWheelLines));
    app.Settle();
    EXPECT_EQ(Stage(ProfileKey::WheelScorlllinse), kWheelLines);
    EXPECT_EQ(Stage(ProfileKey::ScorllPage), 0);
    ASSERT_TRUE(e2e::DragSlider(Pm(), kDoubleClickSlider, kDoubleClickPosition));
    app.Settle();
    EXPECT_EQ(Stage(ProfileKey::DoubleClickTime), kDoubleClickPosition);
    // Stored, not sent: the mouse's record holds none of them.
    EXPECT_TRUE(e2e::Only(watch.Frames(), {CMD_WRITE_SETTINGS}).empty()) << watch.Frames();
    ExpectSystemUnchanged();
    ExpectShown();
    EXPECT_TRUE(app.Screenshot(L"whole_mouse_pointer.png"));

    ASSERT_TRUE(Unplug(KindMouse, sim::SimPort::Wired));
    ASSERT_TRUE(Plug(KindMouse, sim::SimPort::Wired, HID_WIRED_CHUNK));
    ASSERT_TRUE(Select(KindMouse));
    ASSERT_TRUE(OpenSystemTab());
    ExpectShown();
    ExpectSystemUnchanged();

    SecondWindow second;
    ASSERT_TRUE(ExitAndStartAgain(second, {KindMouse}));
    ASSERT_TRUE(Select(KindMouse));
    ASSERT_TRUE(OpenSystemTab());
    ExpectShown();
    EXPECT_EQ(Stage(ProfileKey::MouseSpeed), kPointerSpeed);
    ExpectSystemUnchanged();
    EXPECT_EQ(app.boxes.Count(), 0u);
}

}  // namespace
}  // namespace whole
