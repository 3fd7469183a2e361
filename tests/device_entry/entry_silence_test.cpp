// A plugged device that stops answering: the entry's periodic work (power poll, link poll through the
// receiver, light frames) backs off while it stays silent, so the transfers it attempts fall as the ticks
// go on, and comes back to its normal period at the first answer or a replug. The tests fire the timers
// themselves and move the device's back-off clock by each timer's period per tick; the channel's reply
// time-outs are cut short, since only the count of transfers matters here.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../mouse_device/MouseTestSupport.h"
#include "EntryTestSupport.h"

namespace {

constexpr DWORD kWiredTimeoutMs = 30;
constexpr DWORD kReceiverTimeoutMs = 40;
const sim::SimFirmwareFault kSilent{sim::SimFaultKind::NoReply, -1, -1, -1, 0};
constexpr int kWriteDone = 1;  // what a device's settings write answers when every step succeeded

// The mouse, noting how long its channel would wait for the first reply each time its power is read.
class WaitNotingMouse : public entrytest::CountingMouse {
public:
    void ReadPowerState() override {
        waits.push_back(GetCommandChannel().ReplyWaitMs());
        CountingMouse::ReadPowerState();
    }
    std::vector<DWORD> waits;
};

// The mouse as the page builder sets it up, bound to the second entry, on one way of the simulated mouse,
// with its back-off on a clock the test moves.
class SilenceBench {
public:
    explicit SilenceBench(int interfaceType) : way(interfaceType) {
        mouse.SetModelName(L"mouse");
        mouse.SetLightConfigName(L"nimra_light");
        mouse.SetProfileName(L"profile_a");
        mouse.SetDeviceIndex(1);
        mouse.SetHasPowerReport(1);
        mouse.SetOwnerWindow(owner.hwnd);
        mouse.GetCommandChannel().SetReplyTimeouts(kWiredTimeoutMs, kReceiverTimeoutMs);
        mouse.Silence().SetClock([this] { return now; });
        list.AddEntry(nullptr, KindKeyboard);
        entry = list.AddEntry(&mouse);
        list.ActAsMainWindow(owner);
    }
    bool Attach() { return rig.mouse.OpenChannel(mouse.GetCommandChannel(), way); }
    void Detach() {
        sim::SimMouse::CloseChannel(mouse.GetCommandChannel());
        entry->SetVisible(false);
    }
    void Connect() {
        ASSERT_TRUE(Attach());
        entry->StartLinkPoll();
        ASSERT_TRUE(list.Fire(entry, TIMER_DEVICE_LINK_POLL));
        ASSERT_EQ(mouse.GetDeviceInfo().KeyCount(), sim::kSimMouseKeyCount);
    }
    sim::SimFirmware& Firmware() { return rig.mouse.device.firmware; }
    // Fires `timer` once per tick, the clock moved by `periodMs` before each; the frames each tick sent.
    std::vector<size_t> Ticks(UINT timer, uint32_t periodMs, int ticks) {
        std::vector<size_t> frames;
        for (int i = 0; i < ticks; ++i) {
            now += periodMs;
            const size_t before = Firmware().FrameCount();
            EXPECT_TRUE(list.Fire(entry, timer)) << "tick " << i + 1;
            frames.push_back(Firmware().FrameCount() - before);
        }
        return frames;
    }

    const int way;
    uint64_t now = 1000000;
    mousetest::DataRoots roots;
    sim::SimMouseRig rig;
    entrytest::OwnerWindow owner;
    WaitNotingMouse mouse;
    entrytest::EntryList list;
    CDeviceOptionUI* entry = nullptr;
};

// The ticks (counted from 1) at which a transfer went out.
std::vector<int> TicksThatSent(const std::vector<size_t>& frames) {
    std::vector<int> ticks;
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames[i] != 0) ticks.push_back(static_cast<int>(i + 1));
    }
    return ticks;
}

size_t Sum(const std::vector<size_t>& frames) {
    size_t sum = 0;
    for (size_t n : frames) sum += n;
    return sum;
}

// By cable, the power poll every 5 s: the first silent read waits 10 s, then 20, 40 and 60 s, so 40 ticks
// (200 s) send 6 reads instead of 40, one frame each.
TEST(EntrySilence, ThePowerPollOfASilentMouseBacksOffToAMinute) {
    SilenceBench bench(HID_INTERFACE_WIRED);
    bench.Connect();
    ASSERT_TRUE(bench.list.Fire(bench.entry, TIMER_DEVICE_READ_INFO));  // the first read, answered
    bench.rig.mouse.device.ArmFault(kSilent);
    const std::vector<size_t> frames = bench.Ticks(TIMER_DEVICE_READ_INFO, kPowerPollPeriod, 40);
    EXPECT_EQ(TicksThatSent(frames), (std::vector<int>{1, 3, 7, 15, 27, 39}));
    EXPECT_EQ(Sum(frames), 6u);
    EXPECT_EQ(bench.entry->GetTimerPeriod(TIMER_DEVICE_READ_INFO), kPowerPollPeriod);
    EXPECT_EQ(bench.mouse.Silence().WaitMs(), CSilenceBackoff::kLongestWaitMs);
}

// The first answer, to a write the user asked for, ends the back-off: the next tick reads, and so does
// every tick after it.
TEST(EntrySilence, AReplyBringsThePollBackToItsPeriod) {
    SilenceBench bench(HID_INTERFACE_WIRED);
    bench.Connect();
    bench.rig.mouse.device.ArmFault(kSilent);
    bench.Ticks(TIMER_DEVICE_READ_INFO, kPowerPollPeriod, 16);
    ASSERT_TRUE(bench.mouse.Silence().IsSilent());

    bench.Firmware().ClearFaults();
    EXPECT_EQ(bench.mouse.GetCommandChannel().BeginSession(), HID_OK);
    const std::vector<size_t> frames = bench.Ticks(TIMER_DEVICE_READ_INFO, kPowerPollPeriod, 5);
    EXPECT_EQ(frames, (std::vector<size_t>{1, 1, 1, 1, 1}));
    EXPECT_FALSE(bench.mouse.Silence().IsSilent());
}

// A write the user asks for is no periodic work: while the polls hold back it still goes out, once, and
// waits its time-out; going unanswered it leaves the back-off as it was.
TEST(EntrySilence, AUserWriteStillRunsOnceWhileThePollHoldsBack) {
    SilenceBench bench(HID_INTERFACE_WIRED);
    bench.Connect();
    bench.rig.mouse.device.ArmFault(kSilent);
    bench.Ticks(TIMER_DEVICE_READ_INFO, kPowerPollPeriod, 3);
    const uint32_t wait = bench.mouse.Silence().WaitMs();
    ASSERT_GT(wait, kPowerPollPeriod);
    ASSERT_FALSE(bench.mouse.Silence().IsDue(kPowerPollPeriod));

    const size_t before = bench.Firmware().FrameCount();
    EXPECT_NE(bench.mouse.WriteDeviceSettings(0, 0, 1, 1920, 1080), kWriteDone);
    EXPECT_EQ(bench.Firmware().FrameCount() - before, 1u);  // its first command, unanswered, ends it
    EXPECT_EQ(bench.mouse.Silence().WaitMs(), wait);
}

// Unplugged and plugged again, the device is asked at once: the connect runs, and gives up at its first
// unanswered command instead of waiting a time-out for each. That command was the begin: its end still goes
// out, unawaited.
TEST(EntrySilence, AReplugConnectsAtOnceAndGivesUpAtTheFirstSilence) {
    SilenceBench bench(HID_INTERFACE_WIRED);
    bench.Connect();
    bench.rig.mouse.device.ArmFault(kSilent);
    bench.Ticks(TIMER_DEVICE_READ_INFO, kPowerPollPeriod, 7);
    ASSERT_TRUE(bench.mouse.Silence().IsSilent());

    bench.Detach();
    ASSERT_TRUE(bench.Attach());
    bench.entry->StartLinkPoll();
    const size_t before = bench.Firmware().FrameCount();
    ASSERT_TRUE(bench.list.Fire(bench.entry, TIMER_DEVICE_LINK_POLL));
    const std::vector<sim::SimFrameRecord> frames = bench.Firmware().Frames();
    ASSERT_EQ(frames.size() - before, 2u);
    EXPECT_EQ(frames[before].request.Command(), CMD_BEGIN);
    EXPECT_EQ(frames[before + 1].request.Command(), CMD_END);
    EXPECT_EQ(bench.mouse.Silence().WaitMs(), 2 * kLinkPollRetry);
}

// Through a receiver that does not answer, the link poll retries at 3 s, then 6, 12, 24 and 48 s apart: 40
// ticks send 5 link checks instead of 40. A receiver that answers "link down" is polled every 3 s as before.
TEST(EntrySilence, TheLinkPollOfASilentReceiverBacksOff) {
    struct Case {
        const char* name;
        bool answers;
        std::vector<int> ticksThatSent;
    };
    std::vector<int> every;
    for (int i = 1; i <= 40; ++i) every.push_back(i);
    const Case cases[] = {
        {"silent receiver", false, {1, 3, 7, 15, 31}},
        {"receiver answering link down", true, every},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SilenceBench bench(HID_INTERFACE_RECEIVER);
        bench.rig.mouse.SetLinkUp(false);
        if (!c.answers) bench.rig.mouse.device.ArmFault(kSilent);
        ASSERT_TRUE(bench.Attach());
        bench.entry->StartLinkPoll();
        const std::vector<size_t> frames = bench.Ticks(TIMER_DEVICE_LINK_POLL, kLinkPollRetry, 40);
        EXPECT_EQ(TicksThatSent(frames), c.ticksThatSent);
        EXPECT_EQ(bench.entry->GetTimerPeriod(TIMER_DEVICE_LINK_POLL), kLinkPollRetry);
        EXPECT_FALSE(bench.entry->IsEntryVisible());
    }
}

// A mouse that connected and then fell silent: the first silent power read waits the whole time-out, each
// later one only a short while. Once the device answers within it, the poll is back at its period with the
// whole time-out at once. Outside the periodic passes (a user's write) the wait is always the whole one.
TEST(EntrySilence, ASilentDeviceIsAskedWithAShortWaitUntilItAnswers) {
    // Longer than the short wait, so that the two can be told apart.
    constexpr DWORD kWired = 600;
    constexpr DWORD kReceiver = 800;
    constexpr DWORD kShort = CSilenceBackoff::kSilentReplyWaitMs;
    for (int way : {HID_INTERFACE_WIRED, HID_INTERFACE_RECEIVER}) {
        SCOPED_TRACE(mousetest::WayName(way));
        SilenceBench bench(way);
        CHidCommandChannel& channel = bench.mouse.GetCommandChannel();
        channel.SetReplyTimeouts(kWired, kReceiver);
        const DWORD full = way == HID_INTERFACE_RECEIVER ? kReceiver : kWired;
        bench.Connect();
        bench.mouse.waits.clear();

        bench.rig.mouse.device.ArmFault(kSilent);
        const std::vector<size_t> silent = bench.Ticks(TIMER_DEVICE_READ_INFO, kPowerPollPeriod, 8);
        EXPECT_EQ(TicksThatSent(silent), (std::vector<int>{1, 3, 7}));
        EXPECT_EQ(bench.mouse.waits, (std::vector<DWORD>{full, kShort, kShort}));
        EXPECT_EQ(channel.ReplyWaitMs(), full);

        bench.Firmware().ClearFaults();
        bench.mouse.waits.clear();
        const std::vector<size_t> back = bench.Ticks(TIMER_DEVICE_READ_INFO, kPowerPollPeriod, 12);
        const std::vector<int> sent = TicksThatSent(back);
        ASSERT_FALSE(sent.empty());
        std::vector<int> everyTickFromTheAnswer;
        for (int tick = sent.front(); tick <= 12; ++tick) everyTickFromTheAnswer.push_back(tick);
        EXPECT_EQ(sent, everyTickFromTheAnswer);
        std::vector<DWORD> waits(everyTickFromTheAnswer.size(), full);
        waits.front() = kShort;
        EXPECT_EQ(bench.mouse.waits, waits);
        EXPECT_FALSE(bench.mouse.Silence().IsSilent());
    }
}

// A device whose light output is frames sent to it, on the simulated mouse's cable, bound to the second
// entry.
class FrameSilenceBench {
public:
    FrameSilenceBench() {
        device.SetOwnerWindow(owner.hwnd);
        device.SetZoneCount(3);
        device.SetHostLightControl(1);
        device.GetCommandChannel().SetReplyTimeouts(kWiredTimeoutMs, kReceiverTimeoutMs);
        device.Silence().SetClock([this] { return now; });
        list.AddEntry(nullptr, KindKeyboard);
        entry = list.AddEntry(&device, KindMousePad);
        list.ActAsMainWindow(owner);
    }

    uint64_t now = 1000000;
    sim::SimMouseRig rig;
    entrytest::OwnerWindow owner;
    entrytest::CountingDevice device{KindMousePad};
    entrytest::EntryList list;
    CDeviceOptionUI* entry = nullptr;
};

// Frames to a device that stopped taking them: one every 5 ms tick while it answers; silent, the next goes
// out 6 s after the first unanswered one, then 12, 24 and 48 s apart (a connect retry's back-off; each at
// the first tick at most 50 ms before its due time). Over 60 s of ticks that is 4 frames instead of 12000.
TEST(EntrySilence, LightFramesToASilentDeviceBackOff) {
    FrameSilenceBench bench;
    ASSERT_TRUE(bench.rig.mouse.OpenChannel(bench.device.GetCommandChannel(), HID_INTERFACE_WIRED));
    bench.entry->StartLinkPoll();
    ASSERT_TRUE(bench.list.Fire(bench.entry, TIMER_DEVICE_LINK_POLL));
    sim::SimFirmware& firmware = bench.rig.mouse.device.firmware;

    size_t sent = 0;
    for (int tick = 0; tick < 10; ++tick) {
        const size_t before = firmware.FramesOf(CMD_LIGHT_FRAME).size();
        bench.now += kLightPeriodWired;
        ASSERT_TRUE(bench.list.Fire(bench.entry, TIMER_DEVICE_LED_REFRESH));
        sent += firmware.FramesOf(CMD_LIGHT_FRAME).size() - before;
    }
    EXPECT_EQ(sent, 10u);

    bench.rig.mouse.device.ArmFault(kSilent);
    std::vector<uint64_t> sentAt;
    const uint64_t start = bench.now;
    constexpr int kTicks = 60000 / kLightPeriodWired;
    for (int tick = 0; tick < kTicks; ++tick) {
        const size_t before = firmware.FramesOf(CMD_LIGHT_FRAME).size();
        bench.now += kLightPeriodWired;
        ASSERT_TRUE(bench.list.Fire(bench.entry, TIMER_DEVICE_LED_REFRESH));
        if (firmware.FramesOf(CMD_LIGHT_FRAME).size() != before) sentAt.push_back(bench.now - start);
        if (sentAt.size() > 8) break;  // not backing off: each frame waits its time-out
    }
    EXPECT_EQ(sentAt, (std::vector<uint64_t>{5, 5955, 17905, 41855}));
}

}  // namespace
