// The mouse pad in the real main window on the simulated devices: plugged after both of the keyboard's
// ways, as its ids require, it is listed, its page comes up at a click on its entry and shows its zones,
// the light timer sends its frames, a sync request from the pad reads it once after the entry's delay, and
// unplugging it stops both the frames and its listener.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/discovery/DeviceOptionNames.h"
#include "app/discovery/DeviceOptionUI.h"
#include "base/DeviceKind.h"
#include "devices/pad/TavrinMousePadDevice.h"
#include "e2e/AppHarness.h"
#include "e2e/DeviceFrames.h"
#include "e2e/DeviceView.h"
#include "e2e/UserInput.h"

namespace {

constexpr int kSyncDelayMs = 500;

class PadEndToEnd : public ::testing::Test {
protected:
    e2e::KindDevice Pad() { return app.Device(KindMousePad); }
    CTavrinMousePadDevice* PadObject() { return Pad().Object<CTavrinMousePadDevice>(); }
    CTavrinUSBDevice* KeyboardObject() { return app.Device(KindKeyboard).BaseObject(); }

    bool PadConnected() {
        CTavrinMousePadDevice* pad = PadObject();
        return pad && pad->GetCommandChannel().IsOpen() && pad->IsLightThreadRunning() &&
               pad->IsEventListenerOpen(KindMousePad) && app.View(pad).entryShown;
    }

    // The keyboard's cable and receiver first: they hold the zero-id slots the pad would otherwise take.
    ::testing::AssertionResult PlugKeyboardThenPad() {
        ::testing::AssertionResult shown = app.StartShown();
        if (!shown) return shown;
        app.Device(KindKeyboard).Plug(sim::SimPort::Wired);
        app.Device(KindKeyboard).Plug(sim::SimPort::Receiver);
        const bool keyboard = app.AdvanceUntil(
            [&] {
                CTavrinUSBDevice* k = KeyboardObject();
                return k && k->GetCommandChannel().IsOpen() && k->IsEventListenerOpen(KindKeyboard) &&
                       k->IsEventListenerOpen(KindKeyboardReceiver);
            },
            8000, 8000);
        if (!keyboard) return ::testing::AssertionFailure() << "the keyboard did not come in both ways";
        Pad().Plug(sim::SimPort::Wired);
        if (!app.AdvanceUntil([&] { return PadConnected(); }, 8000, 8000))
            return ::testing::AssertionFailure() << "the pad did not connect: " << app.View(PadObject());
        if (!Pad().Sim()->EventsOf(sim::SimPort::Wired)->WaitForPendingReadCount(1, 2000))
            return ::testing::AssertionFailure() << "the pad's listener does not wait";
        app.Settle();
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult ClickPadEntry() {
        CDeviceOptionUI* entry = e2e::EntryOf(app.wnd, PadObject());
        if (!entry) return ::testing::AssertionFailure() << "the pad has no entry";
        DuiLib::CControlUI* option = app.Pm().FindSubControlByName(entry, DeviceOptionNames::SelectOption);
        ::testing::AssertionResult clicked = e2e::Click(option);
        if (!clicked) return clicked;
        if (app.PumpUntil([&] { return app.View(PadObject()).Listed(); }, 2000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the pad's page is not shown: " << app.View(PadObject());
    }

    e2e::AppHarness app;
};

TEST_F(PadEndToEnd, ThePadsPageComesUpAtAClickOnItsEntry) {
    ASSERT_TRUE(PlugKeyboardThenPad());
    CTavrinMousePadDevice* pad = PadObject();
    EXPECT_TRUE(pad->GetDeviceSlot().Equals(DeviceSlotTable[8])) << "the pad's own slot";
    EXPECT_TRUE(app.View(KeyboardObject()).entryShown);
    ASSERT_TRUE(ClickPadEntry());
    for (int zone = 0; zone < kMousePadZoneCount; ++zone) {
        CDeviceKeyButtonUI* button = pad->GetLightButton(zone);
        ASSERT_NE(button, nullptr) << zone;
        EXPECT_TRUE(button->IsVisible()) << zone;
    }
    app.AdvanceTimers(200);
    app.Settle();
    EXPECT_TRUE(app.Screenshot(L"mousepad_page.png"));
}

// Each frame is the 15 zones in two chunks, 24 and 21 bytes; the pad shows what the page shows.
TEST_F(PadEndToEnd, TheLightTimerSendsTheZonesAsFrames) {
    ASSERT_TRUE(PlugKeyboardThenPad());
    ASSERT_TRUE(ClickPadEntry());
    e2e::FrameWatch watch(Pad().Firmware());
    app.AdvanceTimers(100);
    const std::vector<e2e::DeviceFrame> frames = e2e::Only(watch.Frames(), {CMD_LIGHT_FRAME});
    ASSERT_GE(frames.size(), 4u) << watch.Frames();
    for (size_t i = 0; i + 1 < frames.size(); i += 2) {
        EXPECT_EQ(frames[i].length, 24) << frames;
        EXPECT_EQ(frames[i].offset, 0) << frames;
        EXPECT_EQ(frames[i + 1].length, 21) << frames;
        EXPECT_EQ(frames[i + 1].offset, 24) << frames;
    }
    EXPECT_TRUE(e2e::Only(watch.Frames(), {CMD_WRITE_SETTINGS}).empty()) << watch.Frames();
}

// The request arms the entry's sync timer; the read runs when it fires, once, and writes nothing.
TEST_F(PadEndToEnd, ASyncRequestReadsThePadOnceAfterTheEntrysDelay) {
    ASSERT_TRUE(PlugKeyboardThenPad());
    Pad().Sim()->SetCurrentProfile(2);
    e2e::FrameWatch watch(Pad().Firmware());
    const uint64_t sent = app.timers.NowMs();
    // At least the listener's handle: the window's device scan opens the pad's event collection every
    // 100 ms to see that it is still there, and a report sent meanwhile is queued on that handle too.
    // "Once" is checked on the reads below.
    ASSERT_GE(Pad().SendEvent(EventSyncRequest), 1u);
    const auto profileReads = [&] { return e2e::ProfileNumberReads(watch.Frames()); };
    ASSERT_TRUE(app.AdvanceUntil([&] { return !profileReads().empty(); }, 8000, 8000)) << watch.Frames();
    EXPECT_GE(app.timers.NowMs() - sent, static_cast<uint64_t>(kSyncDelayMs));
    app.AdvanceTimers(1000);
    app.Settle();
    EXPECT_EQ(profileReads().size(), 1u) << watch.Frames();
    EXPECT_TRUE(e2e::HasSettingsReadAt(watch.Frames(), 2 * sim::kSimPadRecordStride)) << watch.Frames();
    EXPECT_EQ(PadObject()->GetDeviceRecord()[0], 2);
    EXPECT_TRUE(e2e::Only(watch.Frames(), {CMD_WRITE_SETTINGS}).empty()) << watch.Frames();
}

TEST_F(PadEndToEnd, UnpluggingStopsTheFramesAndTheListener) {
    ASSERT_TRUE(PlugKeyboardThenPad());
    ASSERT_TRUE(ClickPadEntry());
    CTavrinMousePadDevice* pad = PadObject();
    Pad().Unplug(sim::SimPort::Wired);
    ASSERT_TRUE(app.AdvanceUntil(
        [&] { return !pad->GetCommandChannel().IsOpen() && !pad->IsEventListenerOpen(KindMousePad); }, 8000,
        8000));
    EXPECT_EQ(pad->EventThreadCount(KindMousePad), 0);
    EXPECT_FALSE(app.View(pad).entryShown);
    e2e::FrameWatch watch(Pad().Firmware());
    app.AdvanceTimers(200);
    app.Settle();
    EXPECT_TRUE(watch.Frames().empty()) << watch.Frames();
    EXPECT_TRUE(app.View(KeyboardObject()).entryShown) << "the keyboard stays";
}

}  // namespace
