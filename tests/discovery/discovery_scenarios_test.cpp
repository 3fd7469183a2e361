// Device discovery end to end: the hidden main window, its real scan thread and the simulated mouse by
// cable and through its receiver. Each scenario starts with nothing plugged and runs its steps in order;
// a step acts, then dispatches until the window shows what the step wants (or its deadline passes).
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "DiscoveryBench.h"
#include "app/window/MainWndMessages.h"
#include "app/window/OwnSendRecord.h"

namespace {

using discovery::Bench;
using discovery::Want;

// One thing to do and the state it must lead to. The test body runs act once, then pumps until
// want and also both hold or ms runs out. A step with a null act only waits for a further state
// that follows from the step before it.
struct Step {
    const char* what;
    std::function<void(Bench&)> act;
    Want want;
    // For what Want has no condition for, such as log counts or how a worker ended. Null counts as
    // true. It may be asked many times while the window is pumped, so it must only look and never
    // change the bench.
    std::function<bool(Bench&)> also = nullptr;
    // Fields are filled by position, so a step that needs its own deadline must write also out
    // first, if only as nullptr.
    DWORD ms = 4000;
};

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

const wchar_t kLinkRetryLine[] = L"获取2.4G模式失败";
// This text is also how kLinkRetryLine begins. The counts therefore work only while LogLines tells
// the two apart by more than a common beginning: LinkDownAfterSwitch wants 25 of the one and
// exactly 1 of the other.
const wchar_t kPowerAfterSwitchLine[] = L"获取2";

void Start(Bench& b) { b.Start(); }
void PlugCable(Bench& b) { b.rig.mouse.PlugCable(true); }
void UnplugCable(Bench& b) { b.rig.mouse.PlugCable(false); }
void PlugReceiver(Bench& b) { b.rig.mouse.PlugReceiver(true); }
void UnplugReceiver(Bench& b) { b.rig.mouse.PlugReceiver(false); }

// Each of these returns a new Want by value, so a step can chain further conditions onto it, as in
// WiredMouse().Listeners(true, false), without touching the other steps.
Want Started() { return Want().Window(true); }
// The cable takes two slots: 4 for the vendor collection that carries commands and 5 for the
// report collection its listener reads. Either can come or go alone, which is why some steps want
// only {4} or only {5}.
Want WiredMouse() { return Want().Claimed({4, 5}).Wired().Entry(true).Selected(true).NoDevice(false); }
Want NoMouse() { return Want().Open(false).Entry(false).NoDevice(true); }
// With both plugged, all four slots are claimed and both listeners are open, but commands still go
// by the cable.
Want BothWays() { return Want().Claimed({4, 5, 6, 7}).Wired().Entry(true).Listeners(true, true); }

// Asks the simulated firmware, not the window: a settings read that reached it shows that the
// connect really talked to the mouse, beyond the entry being shown.
bool ConnectRan(Bench& b) { return !b.Firmware().FramesOf(CMD_READ_SETTINGS).empty(); }

// Every one of these is something no scan sent: each must be answered 0 and change nothing. The window is
// hidden first: an arrival taken for real would raise it.
void ForgeMessages(Bench& b) {
    using discovery::SendFromOutside;
    ::ShowWindow(b.hwnd, SW_HIDE);
    b.answers.push_back(SendFromOutside(b.hwnd, WM_DEVICE_ARRIVED_MSG, 4, 0));  // the claimed cable
    b.answers.push_back(SendFromOutside(b.hwnd, WM_DEVICE_REMOVED_MSG, 4, 0));  // the attached cable
    b.answers.push_back(SendFromOutside(b.hwnd, WM_DEVICE_ARRIVED_MSG, 6, 0));  // a free receiver slot
    b.answers.push_back(SendFromOutside(b.hwnd, WM_DEVICE_LINK_MSG, 0, DeviceLinkLost));
    // No slot number at all. Cut down to an int it becomes -1, so a check against the upper bound
    // alone would let it through.
    b.answers.push_back(SendFromOutside(b.hwnd, WM_DEVICE_ARRIVED_MSG, 0xFFFFFFFF, 0));
    ::PostMessageW(b.hwnd, WM_DEVICE_REMOVED_MSG, 5, 0);
    ::PostMessageW(b.hwnd, WM_DEVICE_LINK_MSG, 0, DeviceLinkLost);
    // Armed as the program arms its own, but in a state no real send leaves: a removal of a claimed slot,
    // an arrival on a free one.
    OwnSends().Arm(WM_DEVICE_REMOVED_MSG, 4);
    // Here the own-send record matches, so only the state of the slot can refuse the message: slot
    // 4 is still claimed, while a real removal comes after the slot is freed.
    b.answers.push_back(SendFromOutside(b.hwnd, WM_DEVICE_REMOVED_MSG, 4, 0));
    // The record is taken back at once, so that it cannot vouch for a later message with the same
    // slot.
    OwnSends().Disarm(WM_DEVICE_REMOVED_MSG, 4);
    OwnSends().Arm(WM_DEVICE_ARRIVED_MSG, 6);
    b.answers.push_back(SendFromOutside(b.hwnd, WM_DEVICE_ARRIVED_MSG, 6, 0));
    OwnSends().Disarm(WM_DEVICE_ARRIVED_MSG, 6);
    testsupport::PumpPending();
}

// Seven answers are due: five sends nobody armed and two armed ones. The two posted messages give
// no answer. Asking for the exact count keeps an empty or short list from passing.
bool AllAnsweredZero(Bench& b) {
    for (LRESULT answer : b.answers) {
        if (answer != 0) return false;
    }
    return b.answers.size() == 7;
}

// The scan has claimed a slot of the cable and waits in its send, or is about to send: the test thread,
// the window's, dispatches nothing meanwhile. Then the window goes.
void StopInsideTheSend(Bench& b) {
    b.rig.mouse.PlugCable(true);
    // Waiting must not dispatch: the scan's send would then be answered and the mouse attached
    // before the stop. Either slot will do, since it does not matter which collection the scan
    // reaches first. On a timeout ASSERT_TRUE leaves only this function, and the test body notices
    // the failure afterwards.
    ASSERT_TRUE(discovery::WaitWithoutDispatch(
        [&] { return b.wnd.GetSlot(4).connected || b.wnd.GetSlot(5).connected; }));
    b.Stop();
}

// With no entry shown, the current device is the last entry's (the keyboard's since it has a page).
CTavrinUSBDevice* LastEntrysDevice(Bench& b) {
    // With no entries at all the index is -1 and the answer is null.
    const int last = b.wnd.GetDeviceEntryCount() - 1;
    return last >= 0 ? b.wnd.GetDeviceEntry(last)->GetDevice() : nullptr;
}

// The table is built when the tests are registered, before any bench exists. The lambdas therefore
// capture nothing and get their bench as an argument at each call.
std::vector<Scenario> Scenarios() {
    return {
        {"NoDeviceAtFirstStart",
         {{"start: the first pass raises the window and says no device is listed", Start,
           Want().Claimed({}).Window(true).NoDevice(true).Entry(false).Open(false),
           [](Bench& b) {
               // Worker 0 is the scan thread: it must still be running after a pass that found
               // nothing.
               return b.wnd.IsWorkerRunning(0) && b.wnd.GetCurrentDevice() == LastEntrysDevice(b);
           }}}},
        {"CableInAndOut",
         {{"start", Start, Started()},
          {"cable: slots 5 and 4, 56-byte chunks, entry shown and selected, connected", PlugCable,
           WiredMouse().Listeners(true, false), ConnectRan},
          {"cable out, the last device: no-device line", UnplugCable,
           NoMouse().Claimed({}).Listeners(false, false)},
          {"cable again: attached afresh", PlugCable, WiredMouse().Listeners(true, false)}}},
        {"ReceiverJoinsThenCableLeaves",
         {{"start", Start, Started()},
          {"cable", PlugCable, WiredMouse()},
          {"receiver too: slots 6 and 7 claimed, the device stays on its cable", PlugReceiver, BothWays()},
          {"cable out: moved to the receiver with a link check", UnplugCable,
           Want().Claimed({6, 7}).ViaReceiver().Entry(true).Listeners(false, true),
           [](Bench& b) {
               // At least one link check, because the periodic poll may add more. No retry line,
               // because the link is up and the first check succeeds.
               return b.LinkChecksVia(sim::SimPort::Receiver) >= 1 &&
                      b.LogLines(kPowerAfterSwitchLine) == 1 && b.LogLines(kLinkRetryLine) == 0;
           }},
          {"cable back: moved to the cable", PlugCable, BothWays()}}},
        {"ReceiverAloneWaitsForItsLink",
         {{"start", Start, Started()},
          {"receiver with the mouse asleep: open, but no entry",
           [](Bench& b) {
               // The link goes down before the receiver is plugged. In the other order the scan
               // could find the mouse awake and show its entry.
               b.rig.mouse.SetLinkUp(false);
               PlugReceiver(b);
           },
           Want().Claimed({6, 7}).ViaReceiver().Entry(false).NoDevice(true).Listeners(false, true),
           [](Bench& b) { return b.LinkChecksVia(sim::SimPort::Receiver) >= 1; }},
          {"the mouse wakes: the next poll shows and selects the entry",
           [](Bench& b) { b.rig.mouse.SetLinkUp(true); },
           Want().ViaReceiver().Entry(true).Selected(true).NoDevice(false), ConnectRan, 6000}}},
        {"LinkDownAfterSwitch",
         {{"start", Start, Started()},
          {"both ways",
           [](Bench& b) {
               PlugCable(b);
               PlugReceiver(b);
           },
           BothWays()},
          {"cable out while the link is down: the check is repeated, then given up",
           [](Bench& b) {
               // Again the link goes first, so that the very first check after the switch already
               // finds it down.
               b.rig.mouse.SetLinkUp(false);
               UnplugCable(b);
           },
           Want().Claimed({6, 7}).ViaReceiver(),
           [](Bench& b) {
               // The retries are bounded: 25 lines for the failed checks, and a single line of the
               // other kind shows that the switch went on after giving up.
               return b.LogLines(kLinkRetryLine) == 25 && b.LogLines(kPowerAfterSwitchLine) == 1;
           }},
          {"the wireless check hides the entry", nullptr, Want().Entry(false).NoDevice(true)},
          {"the link comes back: the entry with it", [](Bench& b) { b.rig.mouse.SetLinkUp(true); },
           Want().ViaReceiver().Entry(true), nullptr, 6000}}},
        {"ReceiverSilentAfterSwitch",
         {{"start", Start, Started()},
          {"both ways",
           [](Bench& b) {
               PlugCable(b);
               PlugReceiver(b);
           },
           BothWays()},
          {"cable out while the receiver does not answer: one check only",
           [](Bench& b) {
               // Armed before the cable leaves, so the check made by the switch is the one left
               // without a reply. A link reported as down is checked again, as in
               // LinkDownAfterSwitch; silence is not, hence no retry line.
               b.rig.mouse.device.ArmFault({sim::SimFaultKind::NoReply, CMD_LINK_CHECK, -1, 1});
               UnplugCable(b);
           },
           Want().Claimed({6, 7}).ViaReceiver(),
           [](Bench& b) { return b.LogLines(kPowerAfterSwitchLine) == 1 && b.LogLines(kLinkRetryLine) == 0; },
           12000}}},
        {"EnumerationListFails",
         {{"start with the interface list failing: window raised anyway, the scan lives on",
           [](Bench& b) {
               // Set before the start, so that the very first pass meets the failure although a
               // cable is there to be found.
               b.rig.backend.FailInterfaceList(true);
               PlugCable(b);
               b.Start();
           },
           Want().Claimed({}).Window(true).NoDevice(true),
           [](Bench& b) {
               // Three logged failures mean the thread went on to further passes instead of ending
               // at the first one.
               return b.wnd.IsWorkerRunning(0) && b.log.Count(L"interface list cannot be had") >= 3;
           }},
          {"the list comes back: the cable is found",
           [](Bench& b) { b.rig.backend.FailInterfaceList(false); }, WiredMouse()}}},
        {"EnumerationIndexFails",
         {{"index 0 (the cable's vendor collection) fails: the rest is still found",
           [](Bench& b) {
               // Without the vendor collection there is no command channel, so no entry appears.
               // The report collection in slot 5 is found all the same and its listener opens.
               b.rig.backend.FailEnumerationAt(0, sim::SimFault::Always);
               PlugCable(b);
               b.Start();
           },
           Want().Claimed({5}).Open(false).Entry(false).Listeners(true, false)},
          {"the index lists again", [](Bench& b) { b.rig.backend.ClearEnumerationFaults(); }, WiredMouse()}}},
        {"CommandOpenFailsThenWorks",
         {{"the device's own open fails: slot freed, no entry, no poll, retried",
           [](Bench& b) {
               // Only the vendor collection refuses to open for writing. The report collection is
               // untouched, so the wired listener still opens.
               b.rig.backend.FailWriteOpens(b.rig.mouse.wiredVendor->Path(), sim::SimCollection::kAlways);
               PlugCable(b);
               b.Start();
           },
           Want().Open(false).Entry(false).NoDevice(true).Listeners(true, false),
           [](Bench& b) {
               // Several failed opens show that the slot was freed and claimed again on later
               // passes. A period of 0 means the link poll was not started for a device that never
               // opened.
               return b.rig.backend.FailedWriteOpens() >= 3 &&
                      b.MouseEntry()->GetTimerPeriod(TIMER_DEVICE_LINK_POLL) == 0;
           }},
          {"the open works again: attached",
           [](Bench& b) { b.rig.backend.FailWriteOpens(b.rig.mouse.wiredVendor->Path(), 0); },
           WiredMouse()}}},
        {"ListenerOpenFailsOnce",
         {{"the listener's open fails once: retried on the next pass",
           [](Bench& b) {
               // One failure only, so the second try succeeds. The count staying at 1 shows that
               // the listener the step waits for came from a retry.
               b.rig.backend.FailWriteOpens(b.rig.mouse.wiredEvents->Path(), 1);
               PlugCable(b);
               b.Start();
           },
           WiredMouse().Listeners(true, false),
           [](Bench& b) { return b.rig.backend.FailedWriteOpens() == 1; }}}},
        {"UnplugMidConnect",
         {{"start", Start, Started()},
          {"the cable goes while the connect reads the key table: detached",
           [](Bench& b) {
               // The fault strikes in the middle of the connect and takes away the vendor
               // collection alone. The report collection stays, so slot 5 remains claimed.
               b.rig.mouse.device.ArmFault({sim::SimFaultKind::Unplug, CMD_READ_KEY_TABLE, -1, 1});
               PlugCable(b);
           },
           NoMouse().Claimed({5}),
           [](Bench& b) { return !b.Firmware().FramesOf(CMD_READ_KEY_TABLE).empty(); }},
          {"back again: attached and connected afresh", [](Bench& b) { b.rig.mouse.wiredVendor->Replug(); },
           WiredMouse(), ConnectRan}}},
        {"ListenerFlags",
         {{"start", Start, Started()},
          {"cable: the wired listener opens", PlugCable, WiredMouse().Listeners(true, false)},
          {"its collection offered again while open: reopened on it",
           [](Bench& b) { EXPECT_TRUE(b.wnd.AttachReportCollection(5, KindMouse)); },
           Want().Listeners(true, false),
           [](Bench& b) { return b.rig.mouse.wiredEvents->OpenHandleCount() == 1; }},
          {"receiver: its listener opens too", PlugReceiver, BothWays()},
          {"the cable's report collection goes: its listener closes",
           [](Bench& b) { b.rig.mouse.wiredEvents->Unplug(); },
           Want().Claimed({4, 6, 7}).Listeners(false, true)},
          {"the receiver goes: its listener closes, the device stays on its cable", UnplugReceiver,
           Want().Claimed({4}).Wired().Entry(true).Listeners(false, false)},
          {"the report collection is back", [](Bench& b) { b.rig.mouse.wiredEvents->Replug(); },
           Want().Claimed({4, 5}).Listeners(true, false)}}},
        {"ForgedMessagesChangeNothing",
         {{"start", Start, Started()},
          {"cable", PlugCable, WiredMouse().Listeners(true, false)},
          {"removal, arrival and link messages nobody armed", ForgeMessages,
           WiredMouse().Listeners(true, false).Window(false), AllAnsweredZero}}},
        {"FailedSwitchToCableKeepsTheReceiver",
         {{"start", Start, Started()},
          {"receiver", PlugReceiver, Want().Claimed({6, 7}).ViaReceiver().Entry(true)},
          {"cable whose first open fails: the receiver is kept, the cable retried",
           [](Bench& b) {
               // The mouse is already attached through the receiver when this one open fails. The
               // next try succeeds, so the step ends on the cable with exactly one failure
               // counted.
               b.rig.backend.FailWriteOpens(b.rig.mouse.wiredVendor->Path(), 1);
               PlugCable(b);
           },
           BothWays(), [](Bench& b) { return b.rig.backend.FailedWriteOpens() == 1; }}}},
        {"FailedSwitchToReceiverDetaches",
         {{"start", Start, Started()},
          {"both ways",
           [](Bench& b) {
               PlugCable(b);
               PlugReceiver(b);
           },
           BothWays()},
          {"cable out while the receiver does not open: nothing to go back to, detached",
           [](Bench& b) {
               // The single failure is used up by the switch itself. The detached state may be
               // gone by the next pass, so this step waits only for the failed open and leaves the
               // final state to the step after it.
               b.rig.backend.FailWriteOpens(b.rig.mouse.receiverVendor->Path(), 1);
               UnplugCable(b);
           },
           Want(), [](Bench& b) { return b.rig.backend.FailedWriteOpens() == 1; }},
          {"the receiver's claim was freed: the next pass attaches the mouse through it", nullptr,
           Want().Claimed({6, 7}).ViaReceiver().Entry(true).Listeners(false, true),
           [](Bench& b) { return b.rig.backend.FailedWriteOpens() == 1; }}}},
        {"ScanStuckPastTheBoundIsEnded",
         {{"start", Start, Started()},
          {"the scan hangs in an open: the window waits its bound, then ends the thread",
           [](Bench& b) {
               b.rig.backend.HoldReadOnlyOpens(true);
               PlugCable(b);
               // The stop must come only once the scan is truly inside the held open. Stopped
               // earlier, the thread could still end by itself and the bound would not be tested.
               ASSERT_TRUE(testsupport::PumpUntil([&] { return b.rig.backend.HeldOpens() > 0; }));
               b.Stop();
           },
           Want().Open(false).Entry(false),
           [](Bench& b) { return b.wnd.WorkerEnding(0) == CWorkerThread::Ending::Terminated; }}}},
        {"ShutdownInsideTheScansSend",
         {{"start", Start, Started()},
          {"the window goes while the scan sends an arrival: nothing attached, the scan ends by itself",
           StopInsideTheSend, Want().Open(false).Entry(false),
           [](Bench& b) { return b.wnd.WorkerEnding(0) == CWorkerThread::Ending::ByItself; }}}},
    };
}

class DiscoveryScenario : public ::testing::TestWithParam<Scenario> {};

TEST_P(DiscoveryScenario, StepsReachTheirState) {
    // A new bench for each scenario, so no window, log or simulated device carries over from
    // another.
    Bench bench;
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE(step.what);
        if (step.act) step.act(bench);
        // An ASSERT inside act leaves only act, so the test has to stop here by itself.
        if (HasFatalFailure()) return;
        const bool reached = bench.PumpUntil(
            step.want, [&] { return !step.also || step.also(bench); }, step.ms);
        // A missed state ends the scenario, because the later steps build on it. The message shows
        // what the bench saw instead.
        ASSERT_TRUE(reached) << bench.Observe();
    }
}

INSTANTIATE_TEST_SUITE_P(Discovery, DiscoveryScenario, ::testing::ValuesIn(Scenarios()),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
