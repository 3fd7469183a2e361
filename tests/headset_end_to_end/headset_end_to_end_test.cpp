// The headset in the real main window on the simulated headset and the audio library's stand-in: plugged by
// its cable it is listed, its page comes up at a click on its entry with its zones and the library's values
// on its audio panels, the light timer sends whole bursts of light reports, a sync request reads it once
// after the entry's delay, and unplugging it stops both the bursts and its listener.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/discovery/DeviceOptionNames.h"
#include "app/discovery/DeviceOptionUI.h"
#include "app/dispatch/MainWndNotifyNames.h"
#include "base/DeviceKind.h"
#include "base/ProgramFolder.h"
#include "devices/headset/TavrinHS9170Device.h"
#include "e2e/AppHarness.h"
#include "e2e/DeviceFrames.h"
#include "e2e/DeviceView.h"
#include "e2e/UserInput.h"
#include "dlls/osConfLib/OsConfLibStandIn.h"
#include "panels/MagicControlUI.h"
#include "panels/Voice9170ControlUI.h"

namespace {

constexpr int kSyncDelayMs = 500;
// The stand-in's capture endpoint.
const testsupport::Identity kCapture = {0x20, 2, 0, 0};

// The audio library the program loads at start-up, by the same full path, so the test plays the machine's
// audio settings in the very copy the program uses.
class AudioStandIn {
public:
    AudioStandIn() {
        m_module = LoadLibraryW((GetProgramFolder().str() + L"SDK\\x64\\vista\\osConfLib.dll").c_str());
        standIn = testsupport::StandIn(m_module);
    }
    ~AudioStandIn() {
        if (m_module) FreeLibrary(m_module);
    }
    bool Loaded() const { return m_module != nullptr; }

    testsupport::StandIn standIn;

private:
    HMODULE m_module = nullptr;
};

class HeadsetEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(audio.Loaded());
        audio.standIn.Reset();
        audio.standIn.SetValue(kCapture, L"MuteControl", 0, L"0");
        audio.standIn.SetValue(kCapture, L"VolumeScalarControl", -1, L"0.57");
    }

    e2e::KindDevice Headset() { return app.Device(KindUsbHeadset); }
    sim::SimHeadset& Sim() { return app.rig.headset; }
    CTavrinHS9170Device* HeadsetObject() { return Headset().Object<CTavrinHS9170Device>(); }

    bool HeadsetConnected() {
        CTavrinHS9170Device* headset = HeadsetObject();
        return headset && headset->GetCommandChannel().IsOpen() && headset->IsLightThreadRunning() &&
               headset->IsEventListenerOpen(KindUsbHeadset) && app.View(headset).entryShown;
    }

    ::testing::AssertionResult PlugHeadset() {
        ::testing::AssertionResult shown = app.StartShown();
        if (!shown) return shown;
        Headset().Plug(sim::SimPort::Wired);
        if (!app.AdvanceUntil([&] { return HeadsetConnected(); }, 8000, 8000))
            return ::testing::AssertionFailure()
                   << "the headset did not connect: " << app.View(HeadsetObject());
        if (!Sim().VendorOf(sim::SimPort::Wired)->WaitForPendingReadCount(1, 2000))
            return ::testing::AssertionFailure() << "the headset's listener does not wait";
        app.Settle();
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult ClickHeadsetEntry() {
        CDeviceOptionUI* entry = e2e::EntryOf(app.wnd, HeadsetObject());
        if (!entry) return ::testing::AssertionFailure() << "the headset has no entry";
        DuiLib::CControlUI* option = app.Pm().FindSubControlByName(entry, DeviceOptionNames::SelectOption);
        ::testing::AssertionResult clicked = e2e::Click(option);
        if (!clicked) return clicked;
        if (app.PumpUntil([&] { return app.View(HeadsetObject()).Listed(); }, 2000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the headset's page is not shown: " << app.View(HeadsetObject());
    }

    // The user's click on an operation tab of the profile bar.
    ::testing::AssertionResult ClickTab(const wchar_t* name, int page) {
        CTavrinHS9170Device* headset = HeadsetObject();
        ::testing::AssertionResult clicked = e2e::Click(app.Pm().FindSubControlByName(headset, name));
        if (!clicked) return clicked;
        if (!app.PumpUntil([&] { return headset->GetFunctionPage() == page; }, 2000))
            return ::testing::AssertionFailure() << "the tab did not show its page " << page;
        app.AdvanceTimers(100);
        app.Settle();
        return ::testing::AssertionSuccess();
    }

    AudioStandIn audio;  // before the program: it must find the library as the test set it up
    e2e::AppHarness app;
};

TEST_F(HeadsetEndToEnd, TheHeadsetsPageComesUpAtAClickWithTheLibrarysValues) {
    ASSERT_TRUE(PlugHeadset());
    CTavrinHS9170Device* headset = HeadsetObject();
    ASSERT_TRUE(ClickHeadsetEntry());
    for (int zone = 0; zone < HeadsetPageNames::ZoneCount; ++zone) {
        CDeviceKeyButtonUI* button = headset->GetLightButton(zone);
        ASSERT_NE(button, nullptr) << zone;
        EXPECT_TRUE(button->IsVisible()) << zone;
    }
    ASSERT_NE(headset->GetVoicePanel(), nullptr);
    ASSERT_NE(headset->GetMagicPanel(), nullptr);
    EXPECT_EQ(headset->Audio().SystemSetStages().MicInValue, 56);
    EXPECT_EQ(headset->GetVoicePanel()->GetMicInValue(), 56);  // "0.57" as the library answers it
    EXPECT_TRUE(headset->GetVoicePanel()->IsMicInSelected());
    app.AdvanceTimers(200);
    app.Settle();
    EXPECT_TRUE(app.Screenshot(L"headset_page.png"));

    ASSERT_TRUE(ClickTab(NotifyNames::VoiceTab, FunctionPageHeadsetVoice));
    EXPECT_TRUE(headset->GetVoicePanel()->IsVisible());
    EXPECT_FALSE(headset->GetLightButton(0)->IsVisible());
    EXPECT_TRUE(app.Screenshot(L"headset_eq_tab.png"));
    ASSERT_TRUE(ClickTab(NotifyNames::MagicTab, FunctionPageHeadsetVoiceEffects));
    EXPECT_TRUE(headset->GetMagicPanel()->IsVisible());
    EXPECT_TRUE(app.Screenshot(L"headset_magic_tab.png"));
}

// Each tick is one whole burst of the 13 zones; no vendor frame carries the light.
TEST_F(HeadsetEndToEnd, TheLightTimerSendsWholeBursts) {
    ASSERT_TRUE(PlugHeadset());
    ASSERT_TRUE(ClickHeadsetEntry());
    Sim().ClearLightReports();
    e2e::FrameWatch watch(Headset().Firmware());
    app.AdvanceTimers(100);
    ASSERT_TRUE(Sim().WaitForLightReports(2 * sim::kSimHeadsetBurstReports, 2000));
    const std::vector<sim::SimHeadsetBurst> bursts = Sim().Bursts();
    ASSERT_GE(bursts.size(), 2u);
    for (size_t i = 0; i + 1 < bursts.size(); ++i) EXPECT_TRUE(bursts[i].Whole()) << i;
    EXPECT_TRUE(e2e::Only(watch.Frames(), {CMD_LIGHT_FRAME}).empty()) << watch.Frames();
    EXPECT_TRUE(e2e::Only(watch.Frames(), {CMD_WRITE_SETTINGS}).empty()) << watch.Frames();
}

// The request arms the entry's sync timer; the read runs when it fires, once, and writes nothing.
TEST_F(HeadsetEndToEnd, ASyncRequestReadsTheHeadsetOnceAfterTheEntrysDelay) {
    ASSERT_TRUE(PlugHeadset());
    Sim().SetCurrentProfile(2);
    e2e::FrameWatch watch(Headset().Firmware());
    const uint64_t sent = app.timers.NowMs();
    ASSERT_GE(Headset().SendEvent(EventSyncRequest), 1u);
    const auto profileReads = [&] { return e2e::ProfileNumberReads(watch.Frames()); };
    ASSERT_TRUE(app.AdvanceUntil([&] { return !profileReads().empty(); }, 8000, 8000)) << watch.Frames();
    EXPECT_GE(app.timers.NowMs() - sent, static_cast<uint64_t>(kSyncDelayMs));
    app.AdvanceTimers(1000);
    app.Settle();
    EXPECT_EQ(profileReads().size(), 1u) << watch.Frames();
    EXPECT_TRUE(e2e::HasSettingsReadAt(watch.Frames(), 2 * sim::kSimHeadsetRecordStride)) << watch.Frames();
    EXPECT_EQ(HeadsetObject()->GetDeviceRecord()[0], 2);
    EXPECT_TRUE(e2e::Only(watch.Frames(), {CMD_WRITE_SETTINGS}).empty()) << watch.Frames();
}

TEST_F(HeadsetEndToEnd, UnpluggingStopsTheBurstsAndTheListener) {
    ASSERT_TRUE(PlugHeadset());
    ASSERT_TRUE(ClickHeadsetEntry());
    CTavrinHS9170Device* headset = HeadsetObject();
    Headset().Unplug(sim::SimPort::Wired);
    ASSERT_TRUE(app.AdvanceUntil(
        [&] {
            return !headset->GetCommandChannel().IsOpen() && !headset->IsEventListenerOpen(KindUsbHeadset);
        },
        8000, 8000));
    EXPECT_EQ(headset->EventThreadCount(KindUsbHeadset), 0);
    EXPECT_FALSE(app.View(headset).entryShown);
    Sim().ClearLightReports();
    app.AdvanceTimers(200);
    app.Settle();
    EXPECT_EQ(Sim().LightReportCount(), 0u);
}

}  // namespace
