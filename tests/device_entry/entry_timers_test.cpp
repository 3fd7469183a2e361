// The entry as its device's clock, on the simulated mouse by cable and through the receiver: the link
// poll, the connect sequence it runs, the light, power and wireless timers and what they send the owner
// window. The tests fire the timers themselves and read the period each was armed with.
#include <gtest/gtest.h>

#include "../mouse_device/MouseTestSupport.h"
#include "EntryTestSupport.h"
#include "controls/DeviceKeyButtonUI.h"
#include "devices/WirelessDeviceState.h"
#include "ui/UIWindowTimers.h"

namespace {

constexpr WPARAM kIndex = 1;  // the mouse's entry in the list
using entrytest::Link;
using entrytest::Received;

constexpr UINT kAllTimers[] = {TIMER_DEVICE_LED_REFRESH,   TIMER_DEVICE_LINK_POLL, TIMER_DEVICE_READ_SETTINGS,
                               TIMER_DEVICE_SPARE1,        TIMER_DEVICE_SPARE2,    TIMER_DEVICE_READ_INFO,
                               TIMER_DEVICE_WIRELESS_CHECK};

// The mouse as the page builder sets it up, bound to the second entry of the list (table index 1), with its
// command channel opened on one way of the simulated mouse as an attach opens it.
class EntryBench {
public:
    explicit EntryBench(int interfaceType) : way(interfaceType) {
        mouse.SetModelName(L"mouse");
        mouse.SetLightConfigName(L"nimra_light");
        mouse.SetProfileName(L"profile_a");
        mouse.SetDeviceIndex(1);
        mouse.SetHasPowerReport(1);
        mouse.SetOwnerWindow(owner.hwnd);
        list.AddEntry(nullptr, KindKeyboard);  // another category's entry before it
        entry = list.AddEntry(&mouse);
        list.ActAsMainWindow(owner);
        rig.mouse.SetPowerReport({80, 2, 0, 0, 7, 0});
    }
    bool Attach() { return rig.mouse.OpenChannel(mouse.GetCommandChannel(), way); }
    // The removal as the main window handles it: the channel closed and the entry hidden.
    void Detach() {
        sim::SimMouse::CloseChannel(mouse.GetCommandChannel());
        entry->SetVisible(false);
    }
    bool Armed(UINT timer) const { return list.Armed(entry, timer); }
    UINT Period(UINT timer) const { return entry->GetTimerPeriod(timer); }
    bool Fire(UINT timer) { return list.Fire(entry, timer); }
    std::vector<UINT> ArmedTimers() const {
        std::vector<UINT> armed;
        for (UINT timer : kAllTimers) {
            if (Armed(timer)) armed.push_back(timer);
        }
        return armed;
    }
    sim::SimFirmware& Firmware() { return rig.mouse.device.firmware; }
    bool Connected() const { return mouse.GetDeviceInfo().KeyCount() == sim::kSimMouseKeyCount; }
    // Power reports that reached the owner window (the mouse sends one per report it read).
    size_t PowerReads() const { return owner.Of(WM_DEVICE_INFO_MSG).size(); }
    // Attaches, polls the link and connects with the wireless link up.
    void Connect() {
        ASSERT_TRUE(Attach());
        entry->StartLinkPoll();
        ASSERT_TRUE(Fire(TIMER_DEVICE_LINK_POLL));
        ASSERT_TRUE(Connected());
        owner.Clear();
    }

    const int way;
    mousetest::DataRoots roots;
    sim::SimMouseRig rig;
    entrytest::OwnerWindow owner;
    entrytest::CountingMouse mouse;  // after the rig: it lets go of its handles first
    entrytest::EntryList list;       // after the mouse: the entry goes first
    CDeviceOptionUI* entry = nullptr;
};

// A device whose light output is frames sent to it (the base output), on the simulated mouse's channel,
// bound to the second entry.
class FrameBench {
public:
    explicit FrameBench(int interfaceType) : way(interfaceType) {
        device.SetOwnerWindow(owner.hwnd);
        list.AddEntry(nullptr, KindKeyboard);
        entry = list.AddEntry(&device, KindMousePad);
        list.ActAsMainWindow(owner);
    }
    void Connect() {
        ASSERT_TRUE(rig.mouse.OpenChannel(device.GetCommandChannel(), way));
        entry->StartLinkPoll();
        ASSERT_TRUE(Fire(TIMER_DEVICE_LINK_POLL));
    }
    UINT Period(UINT timer) const { return entry->GetTimerPeriod(timer); }
    bool Fire(UINT timer) { return list.Fire(entry, timer); }

    const int way;
    sim::SimMouseRig rig;
    entrytest::OwnerWindow owner;
    entrytest::CountingDevice device{KindMousePad};
    entrytest::EntryList list;
    CDeviceOptionUI* entry = nullptr;
};

TEST(EntryTimers, WiredAttachConnectsAndStartsTheLightAndPowerPolls) {
    EntryBench bench(HID_INTERFACE_WIRED);
    ASSERT_NE(bench.entry, nullptr);
    ASSERT_TRUE(bench.Attach());
    bench.entry->StartLinkPoll();
    EXPECT_EQ(bench.Period(TIMER_DEVICE_LINK_POLL), 500u);

    ASSERT_TRUE(bench.Fire(TIMER_DEVICE_LINK_POLL));
    EXPECT_EQ(bench.owner.Links(), (std::vector<Received>{Link(kIndex, 1)}));
    EXPECT_TRUE(bench.entry->IsEntryVisible());  // shown by the owner
    EXPECT_TRUE(bench.Connected());
    EXPECT_EQ(bench.Firmware().BeginCount(), 1);
    EXPECT_EQ(bench.mouse.calls.refreshes, 1);
    EXPECT_EQ(bench.ArmedTimers(), (std::vector<UINT>{TIMER_DEVICE_LED_REFRESH, TIMER_DEVICE_READ_INFO}));
    EXPECT_EQ(bench.Period(TIMER_DEVICE_LED_REFRESH), 5u);
    EXPECT_EQ(bench.Period(TIMER_DEVICE_READ_INFO), 50u);

    // The power poll reads the report and goes on every 5000 ms (the light's period: FramesToADevice...).
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(bench.Fire(TIMER_DEVICE_READ_INFO));
        EXPECT_EQ(bench.PowerReads(), static_cast<size_t>(round));
        EXPECT_EQ(bench.Period(TIMER_DEVICE_READ_INFO), 5000u);
    }
    EXPECT_EQ(bench.owner.Of(WM_DEVICE_INFO_MSG)[0].wParam, 7u);
    EXPECT_EQ(bench.owner.Links().size(), 1u);  // no link message after the connect
    EXPECT_FALSE(bench.Armed(TIMER_DEVICE_WIRELESS_CHECK));
}

TEST(EntryTimers, ReceiverWithTheDeviceOffStaysHiddenUntilItWakes) {
    EntryBench bench(HID_INTERFACE_RECEIVER);
    bench.rig.mouse.SetLinkUp(false);
    ASSERT_TRUE(bench.Attach());
    bench.entry->StartLinkPoll();
    for (int poll = 1; poll <= 3; ++poll) {
        SCOPED_TRACE(poll);
        ASSERT_TRUE(bench.Fire(TIMER_DEVICE_LINK_POLL));
        EXPECT_FALSE(bench.entry->IsEntryVisible());
        EXPECT_TRUE(bench.owner.Links().empty());  // a hidden entry has no link to report lost
        EXPECT_EQ(bench.ArmedTimers(), (std::vector<UINT>{TIMER_DEVICE_LINK_POLL}));
        EXPECT_EQ(bench.Period(TIMER_DEVICE_LINK_POLL), 3000u);
    }
    EXPECT_FALSE(bench.Connected());
    EXPECT_EQ(bench.Firmware().BeginCount(), 0);

    bench.rig.mouse.SetLinkUp(true);
    ASSERT_TRUE(bench.Fire(TIMER_DEVICE_LINK_POLL));
    EXPECT_EQ(bench.owner.Links(), (std::vector<Received>{Link(kIndex, 1)}));
    EXPECT_TRUE(bench.entry->IsEntryVisible());
    EXPECT_TRUE(bench.Connected());
    EXPECT_EQ(bench.ArmedTimers(), (std::vector<UINT>{TIMER_DEVICE_LED_REFRESH, TIMER_DEVICE_READ_INFO,
                                                      TIMER_DEVICE_WIRELESS_CHECK}));
    EXPECT_EQ(bench.Period(TIMER_DEVICE_LED_REFRESH), 5u);
    EXPECT_EQ(bench.Period(TIMER_DEVICE_READ_INFO), 50u);
    EXPECT_EQ(bench.Period(TIMER_DEVICE_WIRELESS_CHECK), 2000u);
}

TEST(EntryTimers, LinkPollHidesAListedEntryWhoseLinkIsDown) {
    EntryBench bench(HID_INTERFACE_RECEIVER);
    bench.rig.mouse.SetLinkUp(false);
    ASSERT_TRUE(bench.Attach());
    bench.entry->SetVisible(true);
    bench.entry->StartLinkPoll();
    ASSERT_TRUE(bench.Fire(TIMER_DEVICE_LINK_POLL));
    EXPECT_FALSE(bench.entry->IsEntryVisible());
    EXPECT_EQ(bench.owner.Links(), (std::vector<Received>{Link(kIndex, 0)}));
    EXPECT_EQ(bench.Period(TIMER_DEVICE_LINK_POLL), 3000u);
}

// The check runs every 3000 ms whatever it finds; it reports only a change of what the list shows.
TEST(EntryTimers, WirelessCheckFollowsTheDeviceToSleepAndBack) {
    EntryBench bench(HID_INTERFACE_RECEIVER);
    bench.Connect();
    ASSERT_TRUE(bench.entry->IsEntryVisible());
    struct Step {
        const char* name;
        bool linkUp;
        std::vector<Received> links;
        bool visibleAfter;
        size_t powerReads;
    };
    const Step steps[] = {
        {"awake and listed", true, {}, true, 0}, {"goes to sleep", false, {Link(kIndex, 0)}, false, 0},
        {"still asleep", false, {}, false, 0},   {"wakes up", true, {Link(kIndex, 1)}, true, 1},
        {"awake again", true, {}, true, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        bench.owner.Clear();
        bench.rig.mouse.SetLinkUp(s.linkUp);
        ASSERT_TRUE(bench.Fire(TIMER_DEVICE_WIRELESS_CHECK));
        EXPECT_EQ(bench.owner.Links(), s.links);
        EXPECT_EQ(bench.entry->IsEntryVisible(), s.visibleAfter);
        EXPECT_EQ(bench.PowerReads(), s.powerReads);
        EXPECT_EQ(bench.Period(TIMER_DEVICE_WIRELESS_CHECK), 3000u);
    }
}

TEST(EntryTimers, StartWirelessCheckNeedsAnOpenChannel) {
    EntryBench bench(HID_INTERFACE_RECEIVER);
    bench.entry->StartWirelessCheck(1000);
    EXPECT_FALSE(bench.Armed(TIMER_DEVICE_WIRELESS_CHECK));
    ASSERT_TRUE(bench.Attach());
    bench.entry->StartWirelessCheck(1000);
    EXPECT_EQ(bench.Period(TIMER_DEVICE_WIRELESS_CHECK), 1000u);
}

// After the removal each timer that was running does its one call and stops; a link poll that comes after
// the channel closed (or an open that failed) connects nothing and reports nothing.
TEST(EntryTimers, NothingRunsOnAfterTheChannelClosed) {
    for (int way : {HID_INTERFACE_WIRED, HID_INTERFACE_RECEIVER}) {
        SCOPED_TRACE(mousetest::WayName(way));
        EntryBench bench(way);
        bench.Connect();
        bench.entry->StartLinkPoll();
        const std::vector<UINT> running = bench.ArmedTimers();
        EXPECT_EQ(running.size(), way == HID_INTERFACE_RECEIVER ? 4u : 3u);
        bench.Detach();
        bench.Firmware().ClearRecords();
        for (UINT timer : running) {
            SCOPED_TRACE(timer);
            EXPECT_TRUE(bench.Fire(timer));
            EXPECT_FALSE(bench.Armed(timer));
        }
        EXPECT_TRUE(bench.ArmedTimers().empty());
        EXPECT_TRUE(bench.owner.Links().empty());
        EXPECT_EQ(bench.PowerReads(), 0u);
        EXPECT_EQ(bench.Firmware().FrameCount(), 0);
        EXPECT_EQ(bench.mouse.calls.refreshes, 1);  // the connect's alone
    }
}

TEST(EntryTimers, LinkPollOnAChannelThatNeverOpenedDoesNothing) {
    for (int way : {HID_INTERFACE_WIRED, HID_INTERFACE_RECEIVER}) {
        SCOPED_TRACE(mousetest::WayName(way));
        EntryBench bench(way);
        bench.entry->StartLinkPoll();
        ASSERT_TRUE(bench.Fire(TIMER_DEVICE_LINK_POLL));
        EXPECT_TRUE(bench.ArmedTimers().empty());
        EXPECT_TRUE(bench.owner.received.empty());
        EXPECT_FALSE(bench.entry->IsEntryVisible());
        EXPECT_EQ(bench.mouse.calls.refreshes, 0);
    }
}

TEST(EntryTimers, PowerPollOnlyForADeviceWithAPowerReport) {
    EntryBench bench(HID_INTERFACE_WIRED);
    bench.mouse.SetHasPowerReport(0);
    bench.Connect();
    EXPECT_EQ(bench.ArmedTimers(), (std::vector<UINT>{TIMER_DEVICE_LED_REFRESH}));
    // A power poll armed before the report went away reads once and stops.
    bench.mouse.SetHasPowerReport(1);
    bench.Connect();
    bench.mouse.SetHasPowerReport(0);
    ASSERT_TRUE(bench.Fire(TIMER_DEVICE_READ_INFO));
    EXPECT_EQ(bench.PowerReads(), 1u);
    EXPECT_FALSE(bench.Armed(TIMER_DEVICE_READ_INFO));
}

TEST(EntryTimers, SettingsReadAndSpareTimersRunOnceEach) {
    EntryBench bench(HID_INTERFACE_WIRED);
    bench.Connect();
    auto* manager = bench.entry->GetManager();
    for (UINT timer : {TIMER_DEVICE_READ_SETTINGS, TIMER_DEVICE_SPARE1, TIMER_DEVICE_SPARE2})
        manager->SetTimer(bench.entry, timer, 10);
    for (UINT timer : {TIMER_DEVICE_READ_SETTINGS, TIMER_DEVICE_SPARE1, TIMER_DEVICE_SPARE2}) {
        SCOPED_TRACE(timer);
        EXPECT_TRUE(bench.Fire(timer));
        EXPECT_FALSE(bench.Armed(timer));
    }
    EXPECT_EQ(bench.mouse.calls.syncs, 1);
    EXPECT_EQ(bench.mouse.calls.refreshes, 2);  // the connect's and the re-read's
}

// The page is repainted after a light frame only where the user sees it: the selected entry, with its
// device's page active.
TEST(EntryTimers, LightTimerRepaintsOnlyTheVisiblePage) {
    struct Case {
        bool selected;
        bool pageActive;
        bool repainted;
    };
    const Case cases[] = {
        {true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    FrameBench bench(HID_INTERFACE_WIRED);
    bench.Connect();
    DuiLib::CControlUI* probe = bench.list.Find(entrytest::kRepaintName);
    bench.entry->SetRepaintControl(probe);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "selected " << c.selected << ", page active " << c.pageActive);
        bench.entry->SelectDevice(c.selected);
        bench.device.SetPageActive(c.pageActive ? 1 : 0);
        bench.list.pm.ClearInvalidRect();
        ASSERT_TRUE(bench.Fire(TIMER_DEVICE_LED_REFRESH));
        RECT hit = {};
        const RECT invalid = bench.list.pm.GetInvalidRect();
        EXPECT_EQ(IntersectRect(&hit, &invalid, &probe->GetPos()) != FALSE, c.repainted);
    }
}

// A device whose frame tints two light buttons with the colours the test sets.
class TintingDevice : public entrytest::CountingDevice {
public:
    TintingDevice() : CountingDevice(KindMousePad) {}
    void OutputLightFrame() override {
        for (size_t i = 0; i < buttons.size() && i < tints.size(); ++i)
            buttons[i]->SetLightColor(tints[i], 255, true);
    }
    std::vector<CDeviceKeyButtonUI*> buttons;
    std::vector<DWORD> tints;
};

// After a frame only the light buttons whose tint changed are repainted, and a change made while the page
// was not seen is repainted once it is.
TEST(EntryTimers, AFrameRepaintsOnlyTheLightsThatChanged) {
    TintingDevice device;
    entrytest::EntryList list;  // after the device: the entry goes first
    CDeviceOptionUI* entry = list.AddEntry(&device, KindMousePad);
    ASSERT_NE(entry, nullptr);
    auto* root = static_cast<DuiLib::CContainerUI*>(list.root->GetInterface(L"Container"));
    auto* panel = new DuiLib::CHorizontalLayoutUI;
    panel->SetFixedHeight(40);
    root->Add(panel);
    for (int i = 0; i < 2; ++i) {
        auto* button = new CDeviceKeyButtonUI;
        button->SetFixedWidth(40);
        panel->Add(button);
        device.buttons.push_back(button);
    }
    list.pm.UpdateLayout();
    entry->SetRepaintControl(panel);
    entry->SelectDevice(true);
    auto tick = [&](std::vector<DWORD> tints) {
        device.tints = std::move(tints);
        list.pm.ClearInvalidRect();
        list.pm.SetTimer(entry, TIMER_DEVICE_LED_REFRESH, kLightPeriodWired);
        return list.Fire(entry, TIMER_DEVICE_LED_REFRESH);
    };
    auto repainted = [&](int i) {
        RECT hit = {};
        const RECT invalid = list.pm.GetInvalidRect();
        return IntersectRect(&hit, &invalid, &device.buttons[static_cast<size_t>(i)]->GetPos()) != FALSE;
    };
    device.SetPageActive(1);
    ASSERT_TRUE(tick({0x0000FF, 0x00FF00}));
    EXPECT_TRUE(repainted(0));
    EXPECT_TRUE(repainted(1));
    ASSERT_TRUE(tick({0x0000FF, 0xFF0000}));
    EXPECT_FALSE(repainted(0));
    EXPECT_TRUE(repainted(1));
    ASSERT_TRUE(tick({0x0000FF, 0xFF0000}));
    EXPECT_FALSE(repainted(0));
    EXPECT_FALSE(repainted(1));
    device.SetPageActive(0);
    ASSERT_TRUE(tick({0x00FFFF, 0xFF0000}));
    EXPECT_FALSE(repainted(0));
    EXPECT_FALSE(repainted(1));
    device.SetPageActive(1);
    ASSERT_TRUE(tick({0x00FFFF, 0xFF0000}));
    EXPECT_TRUE(repainted(0));
    EXPECT_FALSE(repainted(1));
}

// Frames to a device keep their pace: every 5 ms by cable, every 500 ms through the receiver.
TEST(EntryTimers, FramesToADeviceKeepTheirPeriod) {
    struct Case {
        int way;
        UINT period;
    };
    for (const Case& c : {Case{HID_INTERFACE_WIRED, 5u}, Case{HID_INTERFACE_RECEIVER, 500u}}) {
        SCOPED_TRACE(mousetest::WayName(c.way));
        FrameBench bench(c.way);
        bench.Connect();
        EXPECT_EQ(bench.Period(TIMER_DEVICE_LED_REFRESH), 5u);
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE(round);
            ASSERT_TRUE(bench.Fire(TIMER_DEVICE_LED_REFRESH));
            EXPECT_EQ(bench.Period(TIMER_DEVICE_LED_REFRESH), c.period);
        }
    }
}

// Window timers that only count what the entry asks of them.
class CountingWindowTimers : public DuiLib::IWindowTimers {
public:
    bool Set(HWND, UINT_PTR, UINT) override {
        ++sets;
        return true;
    }
    void Kill(HWND, UINT_PTR) override { ++kills; }
    int sets = 0;
    int kills = 0;
};

// A device that takes frames gets one at every tick, its timer armed again after each frame (which restarts
// it, so the next frame comes a period after this one) but never killed and armed anew. The timer stops at
// the first tick after the channel closed.
TEST(EntryTimers, FramesGoOutEveryTickFromATimerReArmedWithoutAKill) {
    struct Case {
        int way;
        int framesPerTick;
        UINT period;
    };
    for (const Case& c : {Case{HID_INTERFACE_WIRED, 1, 5u}, Case{HID_INTERFACE_RECEIVER, 0, 500u}}) {
        SCOPED_TRACE(mousetest::WayName(c.way));
        CountingWindowTimers timers;
        DuiLib::ScopedWindowTimers installed(timers);
        FrameBench bench(c.way);
        bench.list.pm.Init(bench.owner.hwnd);  // timers now go through the window's
        bench.device.SetZoneCount(3);
        bench.device.SetHostLightControl(1);
        bench.Connect();
        sim::SimFirmware& firmware = bench.rig.mouse.device.firmware;
        for (int tick = 0; tick < 3; ++tick) {
            SCOPED_TRACE(tick);
            timers.sets = timers.kills = 0;
            firmware.ClearRecords();
            ASSERT_TRUE(bench.Fire(TIMER_DEVICE_LED_REFRESH));
            EXPECT_EQ(static_cast<int>(firmware.FramesOf(CMD_LIGHT_FRAME).size()), c.framesPerTick);
            EXPECT_EQ(timers.sets, 1);
            EXPECT_EQ(timers.kills, 0);
            EXPECT_EQ(bench.Period(TIMER_DEVICE_LED_REFRESH), c.period);
            EXPECT_TRUE(bench.list.Armed(bench.entry, TIMER_DEVICE_LED_REFRESH));
        }
        sim::SimMouse::CloseChannel(bench.device.GetCommandChannel());
        firmware.ClearRecords();
        ASSERT_TRUE(bench.Fire(TIMER_DEVICE_LED_REFRESH));
        EXPECT_FALSE(bench.list.Armed(bench.entry, TIMER_DEVICE_LED_REFRESH));
        EXPECT_EQ(timers.kills, 1);
        EXPECT_EQ(firmware.FrameCount(), 0);
    }
}

TEST(EntryTimers, AnEntryWithoutADeviceOnlyStopsItsTimers) {
    entrytest::EntryList list;
    CDeviceOptionUI* entry = list.AddEntry(nullptr);
    ASSERT_NE(entry, nullptr);
    entry->StartLinkPoll();
    entry->StartWirelessCheck(1000);  // no device: no open channel
    EXPECT_FALSE(list.Armed(entry, TIMER_DEVICE_WIRELESS_CHECK));
    for (UINT timer : kAllTimers) list.pm.SetTimer(entry, timer, 10);
    for (UINT timer : kAllTimers) {
        SCOPED_TRACE(timer);
        EXPECT_TRUE(list.Fire(entry, timer));
        EXPECT_FALSE(list.Armed(entry, timer));
    }
    EXPECT_FALSE(entry->IsEntryVisible());
}

// A timer of another id on the entry is none of its own: it runs on until its owner kills it.
TEST(EntryTimers, OtherTimerIdsAreLeftAlone) {
    entrytest::EntryList list;
    CDeviceOptionUI* entry = list.AddEntry(nullptr);
    list.pm.SetTimer(entry, 1006, 10);
    EXPECT_TRUE(list.Fire(entry, 1006));
    EXPECT_TRUE(list.Armed(entry, 1006));
}

}  // namespace
