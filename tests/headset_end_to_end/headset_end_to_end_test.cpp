// The headset in the real main window on the simulated headset and the audio library's stand-in: plugged by
// its cable it is listed, its page comes up at a click on its entry with its zones and the library's values
// on its audio panels, the light timer sends whole bursts of light reports, a sync request reads it once
// after the entry's delay, and unplugging it stops both the bursts and its listener.
#include "HeadsetApp.h"

namespace {

constexpr int kSyncDelayMs = 500;

using headset_e2e::HeadsetApp;
class HeadsetEndToEnd : public HeadsetApp {};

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
