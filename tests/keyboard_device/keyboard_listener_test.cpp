// The keyboard's event listeners are the device base's: kind 1 on the cable's consumer collection, kind 9
// on the receiver's. A sync request reaches the UI thread's hand-off.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "common/DebugLogCapture.h"
#include "common/HandOffRecorder.h"
#include "KeyboardTestSupport.h"

using namespace keyboardtest;

namespace {

using Requests = testsupport::HandOffRecorder;

}  // namespace

// The listener is opened by hand on the path of the port's own events collection. Each pass then
// checks three things: the kind is kept apart from the other way's kind, an event gets through,
// and closing leaves no thread behind.
TEST(KeyboardListener, EachWayListensOnItsOwnKind) {
    struct Case {
        int way;
        int kind;
        // The kind that belongs to the other way. It must stay closed while this way's kind is
        // open, which shows that open listeners are tracked by kind and not by one shared flag.
        int otherKind;
        sim::SimPort port;
    };
    const Case cases[] = {
        {HID_INTERFACE_WIRED, KindKeyboard, KindKeyboardReceiver, sim::SimPort::Wired},
        {HID_INTERFACE_RECEIVER, KindKeyboardReceiver, KindKeyboard, sim::SimPort::Receiver}};
    for (const Case& c : cases) {
        SCOPED_TRACE(WayName(c.way));
        Requests requests;
        KeyboardBench bench(c.way);
        bench.keyboard.SetEventHandOff(requests.HandOff());
        ASSERT_TRUE(bench.Connect());
        sim::SimCollection* events = bench.rig.keyboard.EventsOf(c.port);
        ASSERT_NE(events, nullptr);
        ASSERT_TRUE(bench.keyboard.OpenEventListener(events->Path().c_str(), c.kind));
        EXPECT_TRUE(bench.keyboard.IsEventListenerOpen(c.kind));
        EXPECT_FALSE(bench.keyboard.IsEventListenerOpen(c.otherKind));
        // The path is valid here, so the refusal comes from the kind alone: a keyboard does not
        // open a mouse listener.
        EXPECT_FALSE(bench.keyboard.OpenEventListener(events->Path().c_str(), KindMouse));
        bench.rig.keyboard.SendEvent(c.port, EventSyncRequest);
        // The event is read on the listener's own thread, so the test has to wait for the hand-off
        // before it looks at what was taken.
        ASSERT_TRUE(requests.WaitFor(1, 3000));
        EXPECT_EQ(requests.Taken().front(), DeviceEventRequest::Sync);
        bench.keyboard.CloseEventListener(c.kind);
        EXPECT_FALSE(bench.keyboard.IsEventListenerOpen(c.kind));
        // A closed listener must also have ended its thread. A thread still counted here could go
        // on using the device after the bench is gone.
        EXPECT_EQ(bench.keyboard.EventThreadCount(c.kind), 0);
    }
}

// A profile chosen on the keyboard comes through the base's listener to the keyboard's own answer: the
// number is kept and the UI thread is asked to read the profile again; the stage event 0x11nn the same.
TEST(KeyboardListener, AProfileEventReachesTheKeyboardOnEitherWay) {
    struct Case {
        int way;
        int kind;
        sim::SimPort port;
    };
    const Case cases[] = {{HID_INTERFACE_WIRED, KindKeyboard, sim::SimPort::Wired},
                          {HID_INTERFACE_RECEIVER, KindKeyboardReceiver, sim::SimPort::Receiver}};
    for (const Case& c : cases) {
        SCOPED_TRACE(WayName(c.way));
        Requests requests;
        KeyboardBench bench(c.way);
        bench.keyboard.SetEventHandOff(requests.HandOff());
        ASSERT_TRUE(bench.Connect());
        sim::SimCollection* events = bench.rig.keyboard.EventsOf(c.port);
        ASSERT_NE(events, nullptr);
        ASSERT_TRUE(bench.keyboard.OpenEventListener(events->Path().c_str(), c.kind));
        // The low byte carries the number: 0x1003 gives profile 3, and 0x1102 further down gives
        // 2. The two numbers differ, so the second check cannot pass on the value left by the
        // first event.
        bench.rig.keyboard.SendEvent(c.port, 0x1003);
        ASSERT_TRUE(requests.WaitFor(1, 3000));
        EXPECT_EQ(requests.Taken().back(), DeviceEventRequest::Refresh);
        EXPECT_EQ(bench.keyboard.GetDeviceProfileNumber(), 3);
        bench.rig.keyboard.SendEvent(c.port, 0x1102);
        // The recorder keeps its earlier requests, so the second wait asks for two in total and
        // the newest one is read with back().
        ASSERT_TRUE(requests.WaitFor(2, 3000));
        EXPECT_EQ(requests.Taken().back(), DeviceEventRequest::Refresh);
        EXPECT_EQ(bench.keyboard.GetDeviceProfileNumber(), 2);
        bench.keyboard.CloseEventListener(c.kind);
    }
}

// Every report read is logged, and a sync request once more after it.
TEST(KeyboardListener, EveryReportIsLoggedAndASyncRequestOnceMore) {
    Requests requests;
    KeyboardBench bench(HID_INTERFACE_WIRED);
    bench.keyboard.SetEventHandOff(requests.HandOff());
    ASSERT_TRUE(bench.Connect());
    testsupport::DebugLogCapture log;
    sim::SimCollection* events = bench.rig.keyboard.EventsOf(sim::SimPort::Wired);
    ASSERT_NE(events, nullptr);
    ASSERT_TRUE(bench.keyboard.OpenEventListener(events->Path().c_str(), KindKeyboard));
    // The sync request goes last. Code 0x0404 adds one line, for its report, and the sync request
    // adds two, its report line and then its own, which makes the three lines expected below.
    for (uint16_t code : {uint16_t(0x0404), uint16_t(EventSyncRequest)})
        ASSERT_EQ(bench.rig.keyboard.SendEvent(sim::SimPort::Wired, code), 1u);
    // The log is filled from the listener thread. Comparing it before the last event's request has
    // arrived would race with that thread.
    ASSERT_TRUE(requests.WaitFor(1, 3000));
    const std::vector<std::wstring> expected = {kEventReportLogLine, kEventReportLogLine,
                                                kSyncRequestLogLine};
    // Only these two texts are picked out of the log, in the order written, so other debug output
    // does not disturb the comparison.
    EXPECT_EQ(log.LinesAmong({kEventReportLogLine, kSyncRequestLogLine}), expected);
    bench.keyboard.CloseEventListener(KindKeyboard);
}
