// The mouse's event listeners on the simulated mouse's consumer collections, by cable and through the
// receiver: the events they hand to the UI thread, their threads across open, close and reopen, and how
// they end when the device goes or a stop comes while a read waits.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/HandOffRecorder.h"
#include "MouseTestSupport.h"
#include "common/DebugLogCapture.h"

namespace {

using mousetest::MouseBench;

using HandOffRecorder = testsupport::HandOffRecorder;

struct Way {
    int kind;
    sim::SimPort port;
};

class MouseListener : public ::testing::TestWithParam<Way> {
protected:
    MouseListener() { bench.mouse.SetEventHandOff(recorder.HandOff()); }
    int Kind() const { return GetParam().kind; }
    int OtherKind() const {
        return Kind() == kMouseListenerWired ? kMouseListenerReceiver : kMouseListenerWired;
    }
    sim::SimCollection& Events() {
        return GetParam().port == sim::SimPort::Receiver ? *bench.rig.mouse.receiverEvents
                                                         : *bench.rig.mouse.wiredEvents;
    }
    bool Open() { return bench.mouse.OpenEventListener(Events().Path().c_str(), Kind()); }
    void Unplug() {
        if (GetParam().port == sim::SimPort::Receiver) {
            bench.rig.mouse.PlugReceiver(false);
        } else {
            bench.rig.mouse.PlugCable(false);
        }
    }

    HandOffRecorder recorder;
    MouseBench bench{GetParam().kind == kMouseListenerReceiver ? HID_INTERFACE_RECEIVER
                                                               : HID_INTERFACE_WIRED};
};

TEST_P(MouseListener, EachEventReachesTheUiThreadAsItsCodeSays) {
    ASSERT_TRUE(bench.Connect());
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Events().WaitForPendingReadCount(1, 2000));
    const int frames = bench.Firmware().FrameCount();

    using R = DeviceEventRequest;
    struct Case {
        uint16_t code;
        std::vector<R> requests;
        int profile;  // -1: unchanged
    };
    const Case cases[] = {
        {0x0401, {R::Sync}, -1},    {0x0404, {}, -1},
        {0x1123, {R::Refresh}, 3},  {0x1005, {R::Refresh}, 5},
        {0x10FA, {R::Refresh}, 10}, {0x1200, {}, -1},
        {0x0400, {}, -1},           {0, {}, -1},  // an empty usage list gives no code
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.code);
        const uint8_t before = bench.mouse.GetDeviceProfileNumber();
        ASSERT_EQ(bench.rig.mouse.SendEvent(GetParam().port, c.code), 1u);
        // A sync request after every case: once it arrives, the case's report has been handled.
        ASSERT_EQ(bench.rig.mouse.SendEvent(GetParam().port, 0x0401), 1u);
        ASSERT_TRUE(recorder.WaitFor(c.requests.size() + 1, 2000));
        std::vector<R> expected = c.requests;
        expected.push_back(R::Sync);
        EXPECT_EQ(recorder.Take(), expected);
        EXPECT_EQ(bench.mouse.GetDeviceProfileNumber(), c.profile < 0 ? before : c.profile);
    }
    // The listener only hands over: nothing was read from or written to the device meanwhile.
    EXPECT_EQ(bench.Firmware().FrameCount(), frames);
}

TEST_P(MouseListener, AProfileEventWithTheDeviceNotConnectedChangesNothing) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Events().WaitForPendingReadCount(1, 2000));
    ASSERT_EQ(bench.rig.mouse.SendEvent(GetParam().port, 0x1123), 1u);
    ASSERT_EQ(bench.rig.mouse.SendEvent(GetParam().port, 0x0401), 1u);
    ASSERT_TRUE(recorder.WaitFor(1, 2000));
    EXPECT_EQ(recorder.Take(), std::vector<DeviceEventRequest>{DeviceEventRequest::Sync});
    EXPECT_EQ(bench.mouse.GetDeviceProfileNumber(), 0);
}

// Unlike the other kinds' listeners, the mouse's log no line for the reports they read.
TEST_P(MouseListener, ReportsAreNotLogged) {
    testsupport::DebugLogCapture log;
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Events().WaitForPendingReadCount(1, 2000));
    ASSERT_EQ(bench.rig.mouse.SendEvent(GetParam().port, 0x0404), 1u);
    ASSERT_EQ(bench.rig.mouse.SendEvent(GetParam().port, 0x0401), 1u);
    ASSERT_TRUE(recorder.WaitFor(1, 2000));
    EXPECT_TRUE(log.LinesAmong({kEventReportLogLine, kSyncRequestLogLine}).empty());
}

TEST_P(MouseListener, OpenCloseAndReopenLeaveOneThreadPerKind) {
    const std::wstring path = Events().Path();
    EXPECT_EQ(bench.mouse.EventThreadCount(Kind()), 0);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(bench.mouse.IsEventListenerOpen(Kind()));
    EXPECT_FALSE(bench.mouse.IsEventListenerOpen(OtherKind()));
    EXPECT_EQ(bench.mouse.EventThreadCount(Kind()), 1);
    EXPECT_EQ(bench.mouse.EventThreadCount(OtherKind()), 0);
    ASSERT_TRUE(Open());  // opened again while open: the running listener is stopped first
    EXPECT_EQ(bench.mouse.EventThreadCount(Kind()), 1);
    EXPECT_TRUE(Events().WaitForOpenHandleCount(1, 1000));

    bench.mouse.CloseEventListener(Kind());
    EXPECT_FALSE(bench.mouse.IsEventListenerOpen(Kind()));
    EXPECT_EQ(bench.mouse.EventThreadCount(Kind()), 0);
    EXPECT_TRUE(Events().WaitForOpenHandleCount(0, 1000));
    bench.mouse.CloseEventListener(Kind());  // closing a closed listener changes nothing

    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(bench.mouse.ReopenEventListener(path.c_str(), Kind()));
        EXPECT_EQ(bench.mouse.EventThreadCount(Kind()), 1);
        EXPECT_EQ(bench.mouse.LastEventThreadEnding(Kind()), CWorkerThread::Ending::ByItself);
    }
    EXPECT_TRUE(Events().WaitForOpenHandleCount(1, 1000));

    // A reopen that fails leaves the listener closed, with no thread and nothing open.
    Events().FailOpens(true);
    EXPECT_FALSE(bench.mouse.ReopenEventListener(path.c_str(), Kind()));
    EXPECT_FALSE(bench.mouse.IsEventListenerOpen(Kind()));
    EXPECT_EQ(bench.mouse.EventThreadCount(Kind()), 0);
    EXPECT_TRUE(Events().WaitForOpenHandleCount(0, 1000));
    EXPECT_FALSE(Open());
    EXPECT_EQ(bench.mouse.EventThreadCount(Kind()), 0);
    Events().FailOpens(false);
    EXPECT_TRUE(Open());
    EXPECT_EQ(bench.mouse.EventThreadCount(Kind()), 1);
}

// The removal the main window sees after the unplug closes the listener: the thread has left its read by
// then and ends on its stop event.
TEST_P(MouseListener, AnUnplugDuringAPendingReadEndsTheThreadWithNothingLeftOpen) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Events().WaitForPendingReadCount(1, 2000));
    Unplug();
    EXPECT_TRUE(Events().WaitForPendingReadCount(0, 2000));
    bench.mouse.CloseEventListener(Kind());
    EXPECT_EQ(bench.mouse.EventThreadCount(Kind()), 0);
    EXPECT_EQ(bench.mouse.LastEventThreadEnding(Kind()), CWorkerThread::Ending::ByItself);
    EXPECT_FALSE(bench.mouse.IsEventListenerOpen(Kind()));
    EXPECT_TRUE(Events().WaitForOpenHandleCount(0, 1000));
}

TEST_P(MouseListener, AStopWhileAReadWaitsNeedsNoTerminate) {
    testsupport::DebugLogCapture log;
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Events().WaitForPendingReadCount(1, 2000));
    bench.mouse.StopEventThread(Kind());
    EXPECT_EQ(bench.mouse.LastEventThreadEnding(Kind()), CWorkerThread::Ending::ByItself);
    EXPECT_EQ(bench.mouse.EventThreadCount(Kind()), 0);
    EXPECT_EQ(Events().PendingReadCount(), 0u);
    EXPECT_EQ(log.Count(L"terminated"), 0);
    EXPECT_EQ(log.Count(L"event listener: stop event set"), 1);
    // The object stays open until the listener is closed.
    EXPECT_EQ(Events().OpenHandleCount(), 1u);
    bench.mouse.CloseEventListener(Kind());
    EXPECT_TRUE(Events().WaitForOpenHandleCount(0, 1000));
}

// Stands in a thread creator that refuses while it lives.
class RefusedThreads {
public:
    RefusedThreads() {
        CWorkerThread::SetThreadCreator([](LPTHREAD_START_ROUTINE, LPVOID) -> HANDLE {
            ::SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        });
    }
    ~RefusedThreads() { CWorkerThread::SetThreadCreator(nullptr); }
};

// A listener marked open without a thread would never read, and the collection would not be opened again.
TEST_P(MouseListener, AListenerWhoseThreadDidNotStartIsNotOpen) {
    {
        RefusedThreads refused;
        EXPECT_FALSE(Open());
        EXPECT_FALSE(bench.mouse.IsEventListenerOpen(Kind()));
        EXPECT_EQ(bench.mouse.EventThreadCount(Kind()), 0);
        EXPECT_TRUE(Events().WaitForOpenHandleCount(0, 1000));
    }
    EXPECT_TRUE(Open());
    EXPECT_EQ(bench.mouse.EventThreadCount(Kind()), 1);
    EXPECT_TRUE(Events().WaitForPendingReadCount(1, 2000));
}

INSTANTIATE_TEST_SUITE_P(CableAndReceiver, MouseListener,
                         ::testing::Values(Way{kMouseListenerWired, sim::SimPort::Wired},
                                           Way{kMouseListenerReceiver, sim::SimPort::Receiver}),
                         [](const ::testing::TestParamInfo<Way>& info) {
                             return std::string(info.param.kind == kMouseListenerWired ? "cable"
                                                                                       : "receiver");
                         });

TEST(MouseListeners, UnknownKindsOpenNothingAndTheMouseClosesBothWhenItGoes) {
    sim::SimMouseRig rig;
    auto mouse = std::make_unique<CTavrinMouseDevice>();
    EXPECT_FALSE(mouse->OpenEventListener(rig.mouse.wiredEvents->Path().c_str(), KindKeyboard));
    EXPECT_EQ(mouse->EventThreadCount(KindKeyboard), 0);
    EXPECT_FALSE(mouse->OpenEventListener(nullptr, kMouseListenerWired));
    EXPECT_EQ(mouse->EventThreadCount(kMouseListenerWired), 0);
    EXPECT_TRUE(mouse->OpenEventListener(rig.mouse.wiredEvents->Path().c_str(), kMouseListenerWired));
    EXPECT_TRUE(mouse->OpenEventListener(rig.mouse.receiverEvents->Path().c_str(), kMouseListenerReceiver));
    EXPECT_TRUE(rig.mouse.wiredEvents->WaitForPendingReadCount(1, 2000));
    EXPECT_TRUE(rig.mouse.receiverEvents->WaitForPendingReadCount(1, 2000));
    mouse.reset();
    EXPECT_TRUE(rig.mouse.wiredEvents->WaitForOpenHandleCount(0, 1000));
    EXPECT_TRUE(rig.mouse.receiverEvents->WaitForOpenHandleCount(0, 1000));
}

TEST(SimulatedMouse, PlugsEachWayOnItsOwn) {
    sim::SimMouseRig rig;
    CHidCommandChannel channel;
    rig.mouse.PlugCable(false);
    EXPECT_FALSE(rig.mouse.OpenChannel(channel, HID_INTERFACE_WIRED));
    ASSERT_TRUE(rig.mouse.OpenChannel(channel, HID_INTERFACE_RECEIVER));
    EXPECT_EQ(channel.BeginSession(), HID_OK);
    rig.mouse.PlugReceiver(false);
    EXPECT_NE(channel.BeginSession(), HID_OK);
    rig.mouse.PlugCable(true);
    ASSERT_TRUE(rig.mouse.OpenChannel(channel, HID_INTERFACE_WIRED));
    EXPECT_EQ(channel.BeginSession(), HID_OK);
    // One firmware behind both ways.
    EXPECT_EQ(rig.mouse.device.firmware.BeginCount(), 2);
}

}  // namespace
