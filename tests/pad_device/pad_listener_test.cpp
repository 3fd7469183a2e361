// The pad's one event listener (kind 3) on its consumer collection, the device base's: a sync request
// reaches the UI thread's hand-off once; every other report does nothing.
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "common/DebugLogCapture.h"
#include "common/HandOffRecorder.h"
#include "PadTestSupport.h"

using namespace padtest;

namespace {

using Requests = testsupport::HandOffRecorder;

class PadListenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        bench.pad.SetEventHandOff(requests.HandOff());
        ASSERT_TRUE(bench.Connect());
    }
    std::wstring EventsPath() { return bench.rig.pad.EventsOf(sim::SimPort::Wired)->Path(); }
    bool Open() { return bench.pad.OpenEventListener(EventsPath().c_str(), KindMousePad); }

    Requests requests;
    PadBench bench;
};

TEST_F(PadListenerTest, ListensOnItsOwnKindOnly) {
    for (int other : {int(KindKeyboard), int(KindMouse), int(KindMouseReceiver), int(KindUsbHeadset), 0})
        EXPECT_FALSE(bench.pad.OpenEventListener(EventsPath().c_str(), other)) << other;
    ASSERT_TRUE(Open());
    EXPECT_TRUE(bench.pad.IsEventListenerOpen(KindMousePad));
    EXPECT_EQ(bench.pad.EventThreadCount(KindMousePad), 1);
}

// Reports read in order: a sync request after each case shows the case before it was passed over.
TEST_F(PadListenerTest, OnlyASyncRequestReachesTheUIThread) {
    struct Case {
        const char* name;
        uint16_t code;  // 0: an empty report
    };
    const Case cases[] = {{"sync request", EventSyncRequest},
                          {"0x0404", 0x0404},
                          {"empty report", 0},
                          {"profile event", 0x1002},
                          {"unknown code", 0x7777}};
    ASSERT_TRUE(Open());
    size_t syncs = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(bench.rig.pad.SendEvent(c.code), 1u);
        bench.rig.pad.SendEvent(EventSyncRequest);
        syncs += c.code == EventSyncRequest ? 2 : 1;
        ASSERT_TRUE(requests.WaitFor(syncs, 3000));
        EXPECT_EQ(requests.Taken().size(), syncs);
    }
    for (DeviceEventRequest r : requests.Taken()) EXPECT_EQ(r, DeviceEventRequest::Sync);
}

// Every report read is logged, and a sync request once more after it, as the keyboard's listeners do.
TEST_F(PadListenerTest, EveryReportIsLoggedAndASyncRequestOnceMore) {
    testsupport::DebugLogCapture log;
    ASSERT_TRUE(Open());
    for (uint16_t code : {uint16_t(0x0404), uint16_t(0), uint16_t(0x1002), uint16_t(EventSyncRequest)})
        ASSERT_EQ(bench.rig.pad.SendEvent(code), 1u);
    ASSERT_TRUE(requests.WaitFor(1, 3000));
    const std::vector<std::wstring> expected = {kEventReportLogLine, kEventReportLogLine, kEventReportLogLine,
                                                kEventReportLogLine, kSyncRequestLogLine};
    EXPECT_EQ(log.LinesAmong({kEventReportLogLine, kSyncRequestLogLine}), expected);
}

// Unplugged while its read waits: the read ends, the thread keeps to its loop and stops when closed.
TEST_F(PadListenerTest, UnpluggingMidReadEndsTheReadAndTheListenerStopsWhenClosed) {
    ASSERT_TRUE(Open());
    Sleep(50);
    bench.rig.pad.PlugCable(false);
    Sleep(50);
    EXPECT_TRUE(requests.Taken().empty());
    bench.pad.CloseEventListener(KindMousePad);
    EXPECT_FALSE(bench.pad.IsEventListenerOpen(KindMousePad));
    EXPECT_EQ(bench.pad.EventThreadCount(KindMousePad), 0);
    EXPECT_NE(bench.pad.LastEventThreadEnding(KindMousePad), CWorkerThread::Ending::Terminated);
}

TEST_F(PadListenerTest, OpeningTwiceLeavesOneThread) {
    ASSERT_TRUE(Open());
    EXPECT_TRUE(bench.pad.ReopenEventListener(EventsPath().c_str(), KindMousePad));
    EXPECT_EQ(bench.pad.EventThreadCount(KindMousePad), 1);
    bench.rig.pad.SendEvent(EventSyncRequest);
    ASSERT_TRUE(requests.WaitFor(1, 3000));
    Sleep(100);
    EXPECT_EQ(requests.Taken().size(), 1u) << "one reader for the one report";
    bench.pad.StopDeviceThreads();
    EXPECT_EQ(bench.pad.EventThreadCount(KindMousePad), 0);
}

// A failed open leaves no listener behind.
TEST_F(PadListenerTest, AFailedOpenLeavesItClosed) {
    bench.rig.pad.PlugCable(false);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(bench.pad.IsEventListenerOpen(KindMousePad));
    EXPECT_EQ(bench.pad.EventThreadCount(KindMousePad), 0);
}

}  // namespace
