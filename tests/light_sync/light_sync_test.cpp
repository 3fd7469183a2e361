// The shared effect on a clock the test moves: the steps' colours, the ticks between steps, which devices
// keep the thread running and which receive the colour, and the flags the window tells each kind.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/window/LightSyncEngine.h"
#include "app/window/MainWnd.h"
#include "devices/TavrinUSBDevice.h"
#include "devices/light/LightTables.h"
#include "sim/SimVendorRig.h"

namespace {

// Moves only when told or when a wait runs out; a set stop event ends a wait at once.
class PassClock : public ILightClock {
public:
    uint32_t NowMs() override { return now; }
    void SleepMs(uint32_t ms) override { now += ms; }
    // Each wait is recorded before the stop event is looked at, so the wait that ends a run is in
    // the list too, though it moves no time and no pass follows it. The wake handle goes unused: a
    // wait here ends by its time or by the stop event.
    LightWake WaitMs(HANDLE stop, HANDLE, uint32_t ms) override {
        waits.push_back(ms);
        if (stopAfterWaits != 0 && waits.size() >= stopAfterWaits) ::SetEvent(stop);
        if (stop && ::WaitForSingleObject(stop, 0) == WAIT_OBJECT_0) return LightWake::Stopped;
        now += ms;
        return LightWake::Elapsed;
    }
    // Far enough from zero that a new engine's first flash toggle is already due; the period at
    // speed 4 is only 7 * 200 = 1400 ms.
    uint32_t now = 100000;
    std::vector<uint32_t> waits;
    // Zero leaves the stop event alone; n sets it during the nth wait, which is how the tests end
    // a Run.
    size_t stopAfterWaits = 0;
};

constexpr int kZones = 4;
const std::vector<CTavrinUSBDevice*> kNone;

// Brightness 4 shows as level 255, and direction 1 runs breathing forward, so tests need to change
// these fields only where they matter.
LightSyncSettings Settings(uint8_t effect, uint8_t speed, bool multiColor = false) {
    return LightSyncSettings{effect, 4, speed, 1, static_cast<uint8_t>(multiColor), 10, 20, 30};
}

// The expected colour comes from the same wheel function the engine's header side offers, so a
// comparison checks the position reached and not the wheel's own colours.
ZoneColor WheelAt(int position, uint8_t level) {
    const RgbColor c = ColorWheel(position);
    return ZoneColor{c.red, c.green, c.blue, level};
}

// A device object of a kind with its zones; open when it has a simulated device behind its channel.
struct SyncDevice {
    SyncDevice(int kind, bool open, bool flagged) {
        device.SetKindAndRole(kind, 0);
        device.SetZoneCount(kZones);
        if (open) {
            // An ASSERT cannot be used in a constructor, as it returns; EXPECT records the failure
            // and the object is still built.
            EXPECT_TRUE(rig.OpenChannel(device.GetCommandChannel(), HID_INTERFACE_WIRED));
        }
        device.SetLightSync(flagged ? 1 : 0);
    }
    std::vector<ZoneColor> Zones() {
        std::vector<ZoneColor> zones;
        for (int i = 0; i < kZones; ++i) zones.push_back(device.GetZoneColor(i));
        return zones;
    }
    // Declared before the device, so it is destroyed after it and the channel's other end outlives
    // the device.
    sim::SimVendorRig rig;
    CTavrinUSBDevice device;
};

std::vector<ZoneColor> AllZones(ZoneColor color) { return std::vector<ZoneColor>(kZones, color); }

class LightSyncTest : public ::testing::Test {
protected:
    LightSyncTest() : engine(clock) {}
    // The settings are shared by the whole process, so they go back to their defaults before the
    // next test.
    ~LightSyncTest() override { SetLightSyncSettings(LightSyncSettings{}); }
    // Built anew for each call, so a test can change the vectors between passes and the next pass
    // sees it.
    LightSyncLists Lists() { return LightSyncLists{mice, keyboards, pads, headsets}; }
    // Passes with the clock moving stepMs before each, until the next step; the passes it took.
    int PassesToNextStep(uint32_t stepMs, int bound = 1000) {
        // Counting from 1 includes the pass that made the step.
        for (int passes = 1; passes <= bound; ++passes) {
            clock.now += stepMs;
            if (engine.RunPass(Lists()) == LightSyncPass::Stepped) return passes;
        }
        // No step within the bound.
        return -1;
    }

    // Must stay before the engine, which is constructed with it and has to be destroyed first.
    PassClock clock;
    CLightSyncEngine engine;
    std::vector<CTavrinUSBDevice*> mice, keyboards, pads, headsets;
};

// Neighbouring fields hold different values, so two of them swapped on the way would show in the
// byte comparison.
TEST_F(LightSyncTest, SettingsAreOneWordReadBackWhole) {
    const LightSyncSettings s{3, 2, 1, 0, 1, 0xAA, 0xBB, 0xCC};
    SetLightSyncSettings(s);
    const LightSyncSettings read = GetLightSyncSettings();
    EXPECT_EQ(memcmp(&read, &s, sizeof s), 0);
}

TEST_F(LightSyncTest, MulticolourBreathingMovesTheColourBy16AtPhasesZeroAndOne) {
    const LightSyncSettings s = Settings(SyncEffectBreathing, 4, true);
    std::vector<int> positions;
    // A breath is 128 phases, so seven breaths with two moves each give the 14 positions expected
    // below. That is enough to pass the wheel's end: the twelfth move takes 176 + 16 = 192 back to
    // 0.
    for (int step = 0; step < 128 * 7; ++step) {
        const uint8_t before = engine.State().breathingColor;
        const ZoneColor color = engine.NextBreathing(s);
        const LightSyncState& state = engine.State();
        if (state.breathingColor != before) positions.push_back(state.breathingColor);
        // The colour is compared with the position after the move, so a step that moves the colour
        // must already show the new one. The product is taken before the shift: the level is (255
        // * curve) >> 8.
        ASSERT_EQ(color, WheelAt(state.breathingColor,
                                 static_cast<uint8_t>(255 * BreathingCurve(state.breathingPhase) >> 8)))
            << "step " << step;
    }
    // Two moves a breath: the first breath starts at phase 1.
    const std::vector<int> expected = {16, 32, 48, 64, 80, 96, 112, 128, 144, 160, 176, 0, 16, 32};
    EXPECT_EQ(positions, expected);
}

TEST_F(LightSyncTest, BreathingWithoutMulticolourKeepsTheFixedColourAndRunsEitherWay) {
    for (uint8_t direction : {0, 1}) {
        SCOPED_TRACE(int(direction));
        CLightSyncEngine fresh(clock);
        LightSyncSettings s = Settings(SyncEffectBreathing, 0);
        s.direction = direction;
        s.brightness = 1;
        const ZoneColor color = fresh.NextBreathing(s);
        // A new engine stands at phase 0: forward the first step goes to 1, backward it wraps to
        // 127.
        const int phase = direction ? 1 : 127;
        EXPECT_EQ(fresh.State().breathingPhase, phase);
        EXPECT_EQ(color, (ZoneColor{10, 20, 30,
                                    static_cast<uint8_t>(BrightnessLevel(1) * BreathingCurve(phase) >> 8)}));
        EXPECT_EQ(fresh.State().breathingColor, 0);
    }
}

TEST_F(LightSyncTest, EachEffectStepsAfterItsSpeedsTicks) {
    SyncDevice mouse(KindMouse, true, true);
    mice = {&mouse.device};
    // Each speed takes 5 ticks off the one before, except the last, which goes from 13 to 7.
    const int ticksBySpeed[] = {28, 23, 18, 13, 7};
    for (uint8_t effect = 0; effect < kLightSyncEffectCount; ++effect) {
        for (uint8_t speed = 0; speed < 5; ++speed) {
            SCOPED_TRACE(testing::Message() << "effect " << int(effect) << " speed " << int(speed));
            SetLightSyncSettings(Settings(effect, speed));
            // Drops the ticks counted so far, so the previous effect and speed cannot shorten this
            // count.
            engine.ResetTicks();
            // A tick counts only once the clock moved on by more than 1 ms.
            EXPECT_EQ(PassesToNextStep(2), ticksBySpeed[speed]);
            // With 1 ms a pass, the clock is more than 1 ms past the last tick only at every
            // second pass, so speed 4 needs 14 passes for its 7 ticks. There is no reset in
            // between: the step itself has to start the count again.
            EXPECT_EQ(PassesToNextStep(1), 2 * ticksBySpeed[speed]);
        }
    }
}

TEST_F(LightSyncTest, ColourCycleAtSpeed4MovesOnePositionEvery7Ticks) {
    SyncDevice mouse(KindMouse, true, true);
    mice = {&mouse.device};
    SetLightSyncSettings(Settings(SyncEffectColorCycle, 4));
    engine.ResetTicks();
    // 200 steps go once round the wheel's 192 positions: step 192 is back at 0 and step 200 ends
    // at 8. The position moves before it is shown, so the first step shows 1.
    for (int step = 1; step <= 200; ++step) {
        ASSERT_EQ(PassesToNextStep(2), 7);
        ASSERT_EQ(engine.State().cyclePosition, step % 192);
        ASSERT_EQ(mouse.Zones(), AllZones(WheelAt(step % 192, 255)));
    }
}

TEST_F(LightSyncTest, AnEffectTypeOutsideTheFiveNeverSteps) {
    SyncDevice mouse(KindMouse, true, true);
    mice = {&mouse.device};
    SetLightSyncSettings(Settings(5, 4));
    // 500 passes of 2 ms are far more than the 28 ticks of the slowest speed, so a step that could
    // come would have come.
    EXPECT_EQ(PassesToNextStep(2, 500), -1);
    EXPECT_EQ(mouse.Zones(), AllZones(ZoneColor{0, 0, 0, 0}));
}

TEST_F(LightSyncTest, FlashTogglesEveryPeriodAndMovesItsColourBy14) {
    for (bool multiColor : {false, true}) {
        SCOPED_TRACE(multiColor);
        CLightSyncEngine fresh(clock);
        const LightSyncSettings s = Settings(SyncEffectFlash, 4, multiColor);
        const uint32_t period = 7 * 200;
        const ZoneColor lit = multiColor ? WheelAt(14, 255) : ZoneColor{10, 20, 30, 255};
        EXPECT_EQ(fresh.NextFlash(s), lit);  // the first step finds the toggle long due
        const uint32_t toggled = clock.now;
        // One millisecond short of the period the light stays as it is; at exactly the period it
        // toggles.
        clock.now = toggled + period - 1;
        EXPECT_EQ(fresh.NextFlash(s), lit);
        clock.now = toggled + period;
        EXPECT_EQ(fresh.NextFlash(s), (ZoneColor{0, 0, 0, 0}));
        // The colour moves at each toggle, going dark included, and also when the fixed colour is
        // shown. So positions run 14 lit, 28 dark, 42 lit, and the relit colour below is 42.
        EXPECT_EQ(fresh.State().flashColor, 28);
        clock.now += period;
        const ZoneColor relit = fresh.NextFlash(s);
        EXPECT_EQ(relit, multiColor ? WheelAt(42, 255) : lit);
    }
}

TEST_F(LightSyncTest, FlashColourWrapsToZeroAtTheWheelsEnd) {
    const LightSyncSettings s = Settings(SyncEffectFlash, 0, true);
    std::vector<int> positions;
    for (int toggle = 0; toggle < 15; ++toggle) {
        // One whole period at speed 0, 28 ticks * 200 ms, so each call toggles once.
        clock.now += 28 * 200;
        engine.NextFlash(s);
        positions.push_back(engine.State().flashColor);
    }
    // The thirteenth move reaches 182; the next would be 196, past the wheel's end, and starts
    // over at 0 instead of carrying the 4 left over.
    const std::vector<int> expected = {14, 28, 42, 56, 70, 84, 98, 112, 126, 140, 154, 168, 182, 0, 14};
    EXPECT_EQ(positions, expected);
}

TEST_F(LightSyncTest, StaticAndOffShowTheirColoursOnEveryZone) {
    SyncDevice mouse(KindMouse, true, true);
    mice = {&mouse.device};
    LightSyncSettings s = Settings(SyncEffectStatic, 4);
    s.brightness = 2;
    SetLightSyncSettings(s);
    // Called directly, without a pass, so no ticks have to be counted first.
    engine.ShowStatic(Lists());
    EXPECT_EQ(mouse.Zones(), AllZones(ZoneColor{10, 20, 30, BrightnessLevel(2)}));
    engine.LightsOff(Lists());
    EXPECT_EQ(mouse.Zones(), AllZones(ZoneColor{0, 0, 0, 0}));
}

TEST_F(LightSyncTest, AClosedFlaggedDeviceGetsTheColourWhileAnOpenOneKeepsTheThreadRunning) {
    // The three devices separate the two conditions: one flagged but closed, one both flagged and
    // open, one open but not flagged. The keyboard stays out of the lists until the first pass has
    // shown that the closed device alone gives an idle thread.
    SyncDevice away(KindMouse, false, true);
    SyncDevice keyboard(KindKeyboard, true, true);
    SyncDevice unflagged(KindMousePad, true, false);
    mice = {&away.device};
    pads = {&unflagged.device};
    SetLightSyncSettings(Settings(SyncEffectStatic, 4));

    EXPECT_EQ(engine.RunPass(Lists()), LightSyncPass::Idle) << "a device that is away keeps nothing running";
    EXPECT_EQ(away.Zones(), AllZones(ZoneColor{0, 0, 0, 0}));

    keyboards = {&keyboard.device};
    engine.ResetTicks();
    EXPECT_EQ(PassesToNextStep(2), 7);
    const ZoneColor shown{10, 20, 30, 255};
    EXPECT_EQ(keyboard.Zones(), AllZones(shown));
    EXPECT_EQ(away.Zones(), AllZones(shown));
    EXPECT_EQ(unflagged.Zones(), AllZones(ZoneColor{0, 0, 0, 0}));
}

TEST_F(LightSyncTest, NothingFlaggedIdlesASecondAtATimeOnTheStopEvent) {
    SyncDevice mouse(KindMouse, true, false);
    mice = {&mouse.device};
    SetLightSyncSettings(Settings(SyncEffectColorCycle, 4));
    // A manual-reset event stays set after the clock has looked at it in WaitMs; an auto-reset one
    // would be cleared by that look.
    std::unique_ptr<void, decltype(&::CloseHandle)> stop(::CreateEventW(nullptr, TRUE, FALSE, nullptr),
                                                         &::CloseHandle);
    clock.stopAfterWaits = 7;
    // One pass at a time gives a fixed list of waits: 1 ms before each pass, then a second more
    // when the pass found nothing synced. The seventh wait sets the stop event, so three idle
    // passes have run.
    engine.SetBatching(false);
    engine.Run(stop.get(), Lists());
    EXPECT_EQ(clock.waits, (std::vector<uint32_t>{1, 1000, 1, 1000, 1, 1000, 1}));
    EXPECT_EQ(mouse.Zones(), AllZones(ZoneColor{0, 0, 0, 0}));
    EXPECT_EQ(engine.State().cyclePosition, 0);
}

TEST_F(LightSyncTest, TheThreadEndsOnItsStopEventWhileSyncing) {
    SyncDevice mouse(KindMouse, true, true);
    mice = {&mouse.device};
    SetLightSyncSettings(Settings(SyncEffectColorCycle, 4));
    std::unique_ptr<void, decltype(&::CloseHandle)> stop(::CreateEventW(nullptr, TRUE, FALSE, nullptr),
                                                         &::CloseHandle);
    // The hundredth wait stops the thread before its pass, which leaves 99.
    clock.stopAfterWaits = 100;
    engine.SetBatching(false);
    engine.Run(stop.get(), Lists());
    EXPECT_EQ(clock.waits, std::vector<uint32_t>(100, 1)) << "a synced thread waits 1 ms before each pass";
    // 99 passes, a tick every other one: seven steps of seven ticks.
    EXPECT_EQ(engine.State().cyclePosition, 7);
}

// The window's own operations walk its lists: a headset object of the base class takes part in the sync
// but is never told the host's light control or page activity.
TEST(LightSyncWindow, AHeadsetGetsTheColourButNeverTheHostsLightControl) {
    SyncDevice mouse(KindMouse, true, true);
    SyncDevice headset(KindUsbHeadset, true, true);
    CMainWnd wnd;  // after the devices: it goes first
    ASSERT_TRUE(wnd.Discovery().AddDevice(KindMouse, &mouse.device));
    ASSERT_TRUE(wnd.Discovery().AddDevice(KindUsbHeadset, &headset.device));
    // Makes sure the base class object really is in the window's headset list, or the checks below
    // would prove nothing about headsets.
    ASSERT_EQ(wnd.GetHeadsets(), (std::vector<CTavrinUSBDevice*>{&headset.device}));
    // The ASSERTs that can leave the test early stand before this line, so the reset at the end is
    // reached once the shared settings have changed.
    SetLightSyncSettings(Settings(SyncEffectStatic, 4));

    wnd.SyncShowStatic();
    EXPECT_EQ(headset.Zones(), AllZones(ZoneColor{10, 20, 30, 255}));
    EXPECT_EQ(mouse.Zones(), AllZones(ZoneColor{10, 20, 30, 255}));
    wnd.BroadcastSyncColor(1, 2, 3, 4);
    EXPECT_EQ(headset.Zones(), AllZones(ZoneColor{1, 2, 3, 4}));

    // What the headset reports before the broadcasts is what it must still report after each.
    const int headsetControl = headset.device.IsHostLightControl();
    const int headsetActive = headset.device.IsPageActive();
    // Both 1 and 0 are sent, so at least one differs from what the headset held and would show if
    // it got through.
    for (int flag : {1, 0, 1}) {
        SCOPED_TRACE(flag);
        wnd.BroadcastHostLightControl(flag);
        wnd.BroadcastPageActive(flag);
        EXPECT_EQ(mouse.device.IsHostLightControl(), flag);
        EXPECT_EQ(mouse.device.IsPageActive(), flag);
        EXPECT_EQ(headset.device.IsHostLightControl(), headsetControl);
        EXPECT_EQ(headset.device.IsPageActive(), headsetActive);
    }
    SetLightSyncSettings(LightSyncSettings{});
}

TEST(LightSyncWindow, TheStepsRunWithoutTheThread) {
    PassClock clock;
    SyncDevice keyboard(KindKeyboard, true, true);
    CMainWnd wnd;
    // The clock is declared before the window, so it outlives the engine that now uses it.
    wnd.LightSyncEngine().SetClock(clock);
    ASSERT_TRUE(wnd.Discovery().AddDevice(KindKeyboard, &keyboard.device));
    SetLightSyncSettings(Settings(SyncEffectColorCycle, 4));
    wnd.SyncStepColorCycle();
    // The clock stands still between the two calls: a step called directly moves at once, without
    // counting ticks.
    wnd.SyncStepColorCycle();
    EXPECT_EQ(keyboard.Zones(), AllZones(WheelAt(2, 255)));
    // The settings still name the colour cycle. Each of these calls runs its own effect whatever
    // type is set and takes the colour and brightness from the settings. The effects keep separate
    // state, so flash makes its first toggle and breathing its first phase here despite the steps
    // before them.
    wnd.SyncStepFlash();
    EXPECT_EQ(keyboard.Zones(), AllZones(ZoneColor{10, 20, 30, 255}));
    wnd.SyncLightsOff();
    EXPECT_EQ(keyboard.Zones(), AllZones(ZoneColor{0, 0, 0, 0}));
    wnd.SyncStepBreathing();
    EXPECT_EQ(keyboard.Zones(),
              AllZones(ZoneColor{10, 20, 30, static_cast<uint8_t>(255 * BreathingCurve(1) >> 8)}));
    SetLightSyncSettings(LightSyncSettings{});
}

}  // namespace
