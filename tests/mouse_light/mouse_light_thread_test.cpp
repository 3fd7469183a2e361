// The mouse light thread as it runs: it idles on its stop event while the device is away, steps once it
// is there, and always ends by itself when stopped.
#include "MouseLightSupport.h"

#include "common/DebugLogCapture.h"

namespace {

using mouselight::Light;

// Waits up to ms for the condition, polling.
template <class Condition>
bool WaitFor(Condition condition, DWORD ms) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > ms) return false;
        Sleep(5);
    }
    return true;
}

class MouseLightThread : public ::testing::Test {
protected:
    MouseLightThread() { mouse.SetZoneCount(6); }
    void Apply(const LightSettings& light) {
        mouse.SetLightSettings(light);
        mouse.ApplyLightSettings();
    }

    sim::SimMouseRig rig;
    CTavrinMouseDevice mouse;
};

TEST_F(MouseLightThread, IdlesWhileTheDeviceIsAwayAndStopsAtOnce) {
    testsupport::DebugLogCapture log;
    Apply(Light(2, 4));
    mouse.StartLightThread();
    EXPECT_TRUE(mouse.IsLightThreadRunning());
    Sleep(150);  // well inside an idle wait
    EXPECT_EQ(uint32_t(mouse.GetZoneColor(0)), 0u);
    mouse.StopLightThread();
    EXPECT_FALSE(mouse.IsLightThreadRunning());
    EXPECT_EQ(mouse.LastLightThreadEnding(), CWorkerThread::Ending::ByItself);
    EXPECT_EQ(log.Count(L"mouse light thread: stop event set"), 1);
}

TEST_F(MouseLightThread, StepsOnceTheChannelIsOpenAndARestartKeepsOneThread) {
    Apply(Light(2, 4));
    mouse.StartLightThread();
    ASSERT_TRUE(rig.mouse.OpenChannel(mouse.GetCommandChannel(), HID_INTERFACE_WIRED));
    const uint32_t lit = MakeZoneWord(10, 20, 30, 255);
    EXPECT_TRUE(WaitFor([&] { return uint32_t(mouse.GetZoneColor(5)) == lit; }, 3000));

    testsupport::DebugLogCapture log;
    mouse.StartLightThread();  // a new connect: the running thread is stopped first
    EXPECT_EQ(log.Count(L"mouse light thread: stop event set"), 1);
    EXPECT_EQ(mouse.LastLightThreadEnding(), CWorkerThread::Ending::ByItself);
    Apply(Light(4, 4));
    EXPECT_TRUE(WaitFor([&] { return uint32_t(mouse.GetZoneColor(5)) == 0; }, 3000));
    // Nothing of the preview reaches the device.
    EXPECT_EQ(rig.mouse.device.firmware.LightChunkCount(), 0);
    mouse.StopLightThread();
    EXPECT_EQ(mouse.LastLightThreadEnding(), CWorkerThread::Ending::ByItself);
}

// A steady colour is shown once and the thread then sleeps; a new setting wakes it at once.
TEST_F(MouseLightThread, ASteadyColourWakesForANewSetting) {
    ASSERT_TRUE(rig.mouse.OpenChannel(mouse.GetCommandChannel(), HID_INTERFACE_WIRED));
    Apply(Light(2, 0));
    mouse.StartLightThread();
    EXPECT_TRUE(
        WaitFor([&] { return uint32_t(mouse.GetZoneColor(5)) == MakeZoneWord(10, 20, 30, 255); }, 3000));
    LightSettings red = Light(2, 0, 2);
    red.Red = 250;
    Apply(red);
    EXPECT_TRUE(
        WaitFor([&] { return uint32_t(mouse.GetZoneColor(5)) == MakeZoneWord(250, 20, 30, 135); }, 3000));
    mouse.StopLightThread();
    EXPECT_EQ(mouse.LastLightThreadEnding(), CWorkerThread::Ending::ByItself);
}

}  // namespace
