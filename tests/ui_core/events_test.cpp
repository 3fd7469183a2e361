/*
 * Drives a UI manager through scripted presses, moves, messages and timer calls, then compares the
 * recorded notifications and the control state with what each step should have produced. Most
 * tests build a small tree from markup in a DetachedUi, act on it at fixed coordinates and read
 * ui.recorder, whose notes keep sender, type and order. Because the notes accumulate, a test that
 * checks a later phase through them either clears them first or expects the earlier entries too.
 * Timer tests mostly call FireTimer instead of waiting; one uses a real window and a message loop
 * to see a timer expire by itself.
 */
#include <gtest/gtest.h>

#include <thread>

#include "UiTestSupport.h"

using namespace DuiLib;
using uitest::DetachedUi;
using Types = std::vector<std::wstring>;

namespace {

// A panel of three buttons over an empty area, and a floating button on top of "b1".
const wchar_t* kPanel =
    LR"(
<VerticalLayout name="panel">
  <HorizontalLayout name="row" height="40" mouse="false">
    <Button name="b1" width="100"/>
    <Button name="b2" width="100" enabled="false"/>
    <Label name="label" width="100" mouse="false"/>
  </HorizontalLayout>
  <Button name="top" float="true" pos="10,10,30,30"/>
  <Control/>
</VerticalLayout>)";

// The expected targets follow from the markup: the row is 40 high and its children are 100 wide,
// so b1 covers x 0..100, b2 100..200 and the label 200..300. The point (50,20) is in b1 but
// outside the floating button's 10..30 square, while (20,20) is inside both and goes to the one on
// top.
TEST(Routing, PressGoesToTopmostMouseEnabledControl) {
    DetachedUi ui(kPanel);
    struct Row {
        POINT pt;
        const wchar_t* target;
    } rows[] = {
        {{50, 20}, L"b1"},      // plain button
        {{20, 20}, L"top"},     // the floating button lies over b1
        {{150, 20}, L"b2"},     // a disabled control still takes the press (and ignores it)
        {{250, 20}, L"panel"},  // a label without the mouse, in a row without the mouse: the panel
        {{350, 20}, L"panel"},  // the row's own empty area: the row does not take the mouse either
        {{200, 200}, L""},      // an auto child that is a plain control takes it
    };
    for (const Row& r : rows) {
        CControlUI* hit = ui.pm.FindControl(r.pt);
        // A fatal assertion, because the next line dereferences the result.
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->GetName(), r.target) << r.pt.x << "," << r.pt.y;
    }
}

// Follows one press that is dragged off and released outside, then a complete click, so that the
// recorder shows exactly which step adds "click".
TEST(Routing, ClickOnlyOnReleaseInside) {
    DetachedUi ui(kPanel);
    ui.Press(50, 20);
    // The press by itself moves the focus and sends nothing else; the click has to wait for the
    // release.
    EXPECT_EQ(ui.recorder.Of(L"b1"), (Types{L"setfocus"}));
    EXPECT_NE(ui.Find<CButtonUI>(L"b1")->GetButtonState() & UISTATE_PUSHED, 0u);
    ui.Move(50, 200);  // moves go to the pressed button, which lets go of its pushed look
    // The button stays the click target while the pointer is at y 200, far below its 0..40 height.
    // That is how the release outside still reaches it and can be turned down as a click.
    EXPECT_EQ(ui.pm.GetEventClick(), ui.Find(L"b1"));
    EXPECT_EQ(ui.Find<CButtonUI>(L"b1")->GetButtonState() & UISTATE_PUSHED, 0u);
    ui.Release(50, 200);
    EXPECT_EQ(ui.recorder.Of(L"b1"), (Types{L"setfocus"}));
    ui.Click(50, 20);
    // The focus never left b1, so the second press adds no second "setfocus".
    EXPECT_EQ(ui.recorder.Of(L"b1"), (Types{L"setfocus", L"click"}));
    ui.recorder.notes.clear();
    ui.Click(150, 20);  // disabled
    EXPECT_TRUE(ui.recorder.Of(L"b2").empty());
}

// The point (250,20) is over the label, which does not take the mouse, so the press lands on the
// panel. b1 then hears "killfocus" and no control takes over the focus.
TEST(Routing, FocusMovesWithPresses) {
    DetachedUi ui(kPanel);
    ui.Click(50, 20);
    ui.Click(250, 20);  // the panel takes no keyboard: focus is dropped
    EXPECT_EQ(ui.recorder.Of(L"b1"), (Types{L"setfocus", L"click", L"killfocus"}));
    EXPECT_EQ(ui.pm.GetFocus(), nullptr);
}

TEST(Routing, HoverEnterAndLeave) {
    DetachedUi ui(kPanel);
    auto* b1 = ui.Find<CButtonUI>(L"b1");
    ui.Move(50, 20);
    EXPECT_NE(b1->GetButtonState() & UISTATE_HOT, 0u);
    // Leaving is noticed through the next move: the pointer is now over another control, so b1
    // loses its hot state without any message of its own from the test.
    ui.Move(50, 200);
    EXPECT_EQ(b1->GetButtonState() & UISTATE_HOT, 0u);
}

// The handler takes the button out of the tree while its own click is still being delivered, so
// the manager must drop its focus and hover references to it during that call.
TEST(Routing, ControlRemovedByItsClickHandler) {
    DetachedUi ui(kPanel);
    struct Remover : INotifyUI {
        void Notify(TNotifyUI& msg) override {
            // The cast needs a sender whose parent is a container; here it is b1 inside the
            // horizontal row.
            if (msg.sType == L"click")
                static_cast<CContainerUI*>(msg.pSender->GetParent())->Remove(msg.pSender);
        }
    } remover;
    ui.pm.AddNotifier(&remover);
    // Makes b1 the hovered control first, so the later null check on the hover has something to
    // prove.
    ui.Move(50, 20);
    ui.Click(50, 20);
    EXPECT_EQ(ui.Find(L"b1"), nullptr);
    EXPECT_EQ(ui.pm.GetFocus(), nullptr);
    EXPECT_EQ(ui.pm.GetEventHover(), nullptr);
    ui.Move(60, 20);  // no stale pointer is used
    // The notifier is a local that is destroyed before ui, so it must be unregistered while it
    // still exists.
    ui.pm.RemoveNotifier(&remover);
}

TEST(Find, DetachedSubtreeIsForgottenByTheManager) {
    DetachedUi ui(
        LR"(<VerticalLayout name="root">
        <HorizontalLayout name="row"><Button name="inner" width="40"/></HorizontalLayout>
    </VerticalLayout>)");
    auto* root = ui.Find<CContainerUI>(L"root");
    CControlUI* row = ui.Find(L"row");
    ASSERT_NE(row, nullptr);
    ASSERT_NE(ui.Find(L"inner"), nullptr);
    // With true as second argument the row is taken out but stays alive, so the lookups that
    // follow test the manager's own bookkeeping and not the effect of a deletion. The nested
    // button has to disappear from lookup together with its parent.
    ASSERT_TRUE(root->Remove(row, true));
    EXPECT_EQ(ui.Find(L"row"), nullptr);
    EXPECT_EQ(ui.Find(L"inner"), nullptr);
    delete row;  // the caller owns it now; nothing in the manager points at its children
    EXPECT_EQ(ui.Find(L"inner"), nullptr);
}

TEST(Find, CaseSensitiveAndNullWhenMissing) {
    DetachedUi ui(kPanel);
    CControlUI* row = ui.Find(L"row");
    EXPECT_NE(ui.pm.FindControl(L"b1"), nullptr);
    EXPECT_EQ(ui.pm.FindControl(L"B1"), nullptr);
    EXPECT_EQ(ui.pm.FindControl(L"nothing"), nullptr);
    // The cast selects the lookup by name and hands it a null name, which has to be answered with
    // null.
    EXPECT_EQ(ui.pm.FindControl(static_cast<LPCTSTR>(nullptr)), nullptr);
    // The search is limited to the given parent: b2 is inside the row and is found, whereas top is
    // its sibling and is not.
    EXPECT_EQ(ui.pm.FindSubControlByName(row, L"b2"), ui.Find(L"b2"));
    EXPECT_EQ(ui.pm.FindSubControlByName(row, L"top"), nullptr);  // not under the row
    EXPECT_EQ(ui.pm.FindSubControlByName(row, L"B2"), nullptr);
    // A null parent does not mean no result; the search then covers the whole tree and finds top.
    EXPECT_EQ(ui.pm.FindSubControlByName(nullptr, L"top"), ui.Find(L"top"));
}

// Notifications are delivered before SendNotify returns, and a handler may raise another.
TEST(Notify, SynchronousAndReentrant) {
    DetachedUi ui(kPanel);
    struct Echo : INotifyUI {
        CPaintManagerUI* pm;
        std::vector<std::wstring> seen;
        void Notify(TNotifyUI& msg) override {
            seen.push_back(msg.sType.str());
            // Raises the second notification from inside the first. The test on the type ends the
            // recursion after one level, since "second" raises nothing more.
            if (msg.sType == L"first") pm->SendNotify(msg.pSender, L"second");
        }
    } echo;
    echo.pm = &ui.pm;
    ui.pm.AddNotifier(&echo);
    ui.pm.SendNotify(ui.Find(L"b1"), L"first", 7, 9);
    EXPECT_EQ(echo.seen, (Types{L"first", L"second"}));
    // The same order here also shows that the recorder hears a notification before Echo does. Were
    // Echo called first, its nested "second" would reach the recorder ahead of "first".
    EXPECT_EQ(ui.recorder.Types(), (Types{L"first", L"second"}));
    EXPECT_EQ(ui.recorder.notes[0].wParam, 7u);
    // Echo is a local that goes away before ui, so the manager must not keep its address.
    ui.pm.RemoveNotifier(&echo);
}

// Works on a bare manager so that attaching, sizing and layout can be told apart. Attaching sends
// nothing, the first size and layout give "windowsize" and then "windowinit", and the second pair
// adds "windowsize" alone.
TEST(Notify, WindowInitOnceAfterFirstLayout) {
    CPaintManagerUI pm;
    uitest::NotifyRecorder rec;
    pm.AddNotifier(&rec);
    CDialogBuilder builder;
    pm.AttachDialog(builder.Create(L"<VerticalLayout name='root'/>", nullptr, nullptr, &pm));
    EXPECT_TRUE(rec.notes.empty());
    LRESULT lRes = 0;
    // The size message carries the width in the low word and the height in the high word. The
    // second one changes the width from 100 to 200.
    pm.MessageHandler(WM_SIZE, 0, MAKELPARAM(100, 100), lRes);
    pm.UpdateLayout();
    pm.MessageHandler(WM_SIZE, 0, MAKELPARAM(200, 100), lRes);
    pm.UpdateLayout();
    EXPECT_EQ(rec.Types(), (Types{L"windowsize", L"windowinit", L"windowsize"}));
    EXPECT_EQ(rec.notes[1].sender, L"root");
}

// o1, o2 and o3 exclude one another through group "g", with o1 selected at the start. "lone" has
// no group, and "bound" has a group of its own, so selecting it does not disturb the others.
const wchar_t* kOptions =
    LR"(
<HorizontalLayout>
  <Option name="o1" width="50" group="g" selected="true"/>
  <Option name="o2" width="50" group="g"/>
  <Option name="o3" width="50" group="g"/>
  <Option name="lone" width="50"/>
  <TabLayout name="pages"><Control name="page0"/><Control name="page1"/></TabLayout>
  <Option name="bound" width="50" group="h" bindtabindex="1" bindtablayoutname="pages"/>
</HorizontalLayout>)";

// When o3 is selected with notification, o1 is deselected first and reports first, giving
// "o1:selectchanged" before "o3:selectchanged". In the silent o2 row the deselection of o1 is
// silent too, hence the empty list.
TEST(Option, SelectedFromCode) {
    struct Row {
        const wchar_t* name;
        bool state;
        bool notify;
        Types expected;  // notifications, in order, as "sender:type"
    } rows[] = {
        {L"o1", true, true, {}},                                          // already selected: nothing
        {L"o2", true, false, {}},                                         // silent
        {L"o3", true, true, {L"o1:selectchanged", L"o3:selectchanged"}},  // exclusive, notified
        {L"o1", false, true, {L"o1:selectchanged"}},                      // deselect
        {L"lone", true, true, {L"lone:selectchanged"}},
    };
    for (const Row& r : rows) {
        // A fresh tree for each row, because the expectations assume that o1 is the selected
        // member of its group.
        DetachedUi ui(kOptions);
        ui.Find<COptionUI>(r.name)->Selected(r.state, r.notify);
        Types got;
        for (const auto& n : ui.recorder.notes) got.push_back(n.sender + L":" + n.type);
        EXPECT_EQ(got, r.expected) << r.name;
        EXPECT_EQ(ui.Find<COptionUI>(r.name)->IsSelected(), r.state) << r.name;
    }
}

// Suppressing the notification must not suppress the exclusion: o1 still gives way to o2.
TEST(Option, GroupStaysExclusive) {
    DetachedUi ui(kOptions);
    ui.Find<COptionUI>(L"o2")->Selected(true, false);
    EXPECT_FALSE(ui.Find<COptionUI>(L"o1")->IsSelected());
    EXPECT_TRUE(ui.Find<COptionUI>(L"o2")->IsSelected());
    EXPECT_FALSE(ui.Find<COptionUI>(L"o3")->IsSelected());
}

TEST(Option, UserClickSendsClickThenSelectChanged) {
    DetachedUi ui(kOptions);
    ui.ClickOn(L"o2");
    // The order matters to handlers: focus arrives on the press, then the click, and the change of
    // selection comes after the click.
    EXPECT_EQ(ui.recorder.Of(L"o2"), (Types{L"setfocus", L"click", L"selectchanged"}));
    ui.recorder.notes.clear();
    ui.ClickOn(L"o2");  // a grouped option stays on
    // The option is already focused and selected, so a further click leaves just the click itself.
    EXPECT_EQ(ui.recorder.Of(L"o2"), (Types{L"click"}));
    ui.ClickOn(L"lone");
    ui.ClickOn(L"lone");  // a lone one toggles
    // Two clicks take it from off to on and back to off.
    EXPECT_FALSE(ui.Find<COptionUI>(L"lone")->IsSelected());
}

TEST(Option, BoundTabPage) {
    DetachedUi ui(kOptions);
    ui.Find<COptionUI>(L"bound")->Selected(true);
    // Page indexes count from zero, so bindtabindex 1 is the second page, page1.
    EXPECT_EQ(ui.Find<CTabLayoutUI>(L"pages")->GetCurSel(), 1);
}

// The value for a pointer at x is (x - 5) / 2, held within 0..100. So x 25 gives 10, x 45 gives
// 20, x 105 gives 50, and x 305 would give 150 and becomes 100.
TEST(Slider, DragThenRelease) {
    // Track 0..210 wide, thumb 10 wide: the thumb centre travels 5..205, one unit per 2 pixels.
    DetachedUi ui(
        L"<HorizontalLayout><Slider name='s' width='210' min='0' max='100' value='10' "
        L"thumbsize='10,10'/><Control/></HorizontalLayout>");
    auto* s = ui.Find<CSliderUI>(L"s");
    // Pressing at x 25 matches the starting value of 10, so this press changes nothing and only
    // the focus is reported.
    ui.Press(25, 5);
    EXPECT_EQ(s->GetValue(), 10);
    ui.Move(45, 5);
    ui.Move(45, 50);  // same x: no change, no notification
    ui.Move(305, 5);  // beyond the end: the maximum
    EXPECT_EQ(s->GetValue(), 100);
    // Three moves leave two notifications, for 20 and for 100; the one that changed just y is not
    // reported.
    EXPECT_EQ(ui.recorder.Of(L"s"), (Types{L"setfocus", L"movevaluechanged", L"movevaluechanged"}));
    // The release position counts as well: the value goes from 100 to 50 and is reported as the
    // final "valuechanged", not as another move.
    ui.Release(105, 5);
    EXPECT_EQ(s->GetValue(), 50);
    EXPECT_EQ(ui.recorder.Of(L"s").back(), L"valuechanged");
    ui.recorder.notes.clear();
    ui.Move(150, 5);  // no longer held
    EXPECT_TRUE(ui.recorder.notes.empty());
}

// Values outside 10..20 are pulled to the nearer end, 5 to 10 and 25 to 20, and the lower bound
// itself is accepted unchanged.
TEST(Progress, ValueStaysInRange) {
    CProgressUI p;
    p.SetMinValue(10);
    p.SetMaxValue(20);
    struct Row {
        int in, out;
    } rows[] = {{15, 15}, {5, 10}, {25, 20}, {10, 10}};
    for (const Row& r : rows) {
        p.SetValue(r.in);
        EXPECT_EQ(p.GetValue(), r.out) << r.in;
    }
}

// Records timer events as the control sees them in DoEvent.
class CTimerProbeUI : public CControlUI {
public:
    // Records the event before passing it on to the base class. The id in wParam is the one the
    // control gave to SetTimer, and the thread id lets tests see where the handler ran.
    void DoEvent(TEventUI& event) override {
        if (event.Type == UIEVENT_TIMER) {
            fired.push_back(static_cast<UINT>(event.wParam));
            thread = GetCurrentThreadId();
            // Kills the timer from inside its own event, which the manager has to survive while it
            // is still delivering. It needs m_pManager, so the probe must belong to a managed tree
            // by then.
            if (killOnFire) m_pManager->KillTimer(this, static_cast<UINT>(event.wParam));
        }
        CControlUI::DoEvent(event);
    }
    std::vector<UINT> fired;
    DWORD thread = 0;
    bool killOnFire = false;
};

TEST(Timer, FiresInDoEventAndNotifies) {
    DetachedUi ui(L"<VerticalLayout name='root'/>");
    auto* probe = new CTimerProbeUI;
    probe->SetName(L"probe");
    ui.Find<CContainerUI>(L"root")->Add(probe);
    EXPECT_TRUE(ui.pm.SetTimer(probe, 1000, 5));
    EXPECT_TRUE(ui.pm.SetTimer(probe, 1002, 50));
    // FireTimer runs the timer at once without waiting for the interval, and its result tells
    // whether such a timer was armed.
    EXPECT_TRUE(ui.pm.FireTimer(probe, 1002));
    EXPECT_TRUE(ui.pm.FireTimer(probe, 1002));  // periodic until killed
    probe->killOnFire = true;
    // The firing counts as successful although the handler kills the timer during it; the effect
    // shows in the next two checks.
    EXPECT_TRUE(ui.pm.FireTimer(probe, 1000));
    EXPECT_FALSE(ui.pm.IsTimerArmed(probe, 1000));
    EXPECT_FALSE(ui.pm.FireTimer(probe, 1000));
    EXPECT_FALSE(ui.pm.FireTimer(probe, 1011));  // never armed
    EXPECT_EQ(probe->fired, (std::vector<UINT>{1002, 1002, 1000}));
    EXPECT_EQ(ui.recorder.Of(L"probe"), (Types{L"timer", L"timer", L"timer"}));
    // The notification also carries the control's own id, not the id the manager uses for the
    // window.
    EXPECT_EQ(ui.recorder.notes[0].wParam, 1002u);
}

// The control arms ids 1000 to 1099, which include the four program ids, yet WM_TIMER with 1011
// must go unhandled. That works because window timers get ids of the manager's own, starting above
// 0x1000 (4096); passing the control's ids straight to the window would make the two impossible to
// tell apart.
TEST(Timer, WindowTimerIdsOfTheProgramAreNotTaken) {
    DetachedUi ui(L"<VerticalLayout name='root'/>");
    auto* probe = new CTimerProbeUI;
    ui.Find<CContainerUI>(L"root")->Add(probe);
    for (UINT id = 1000; id < 1100; ++id) ui.pm.SetTimer(probe, id, 10);
    for (UINT_PTR programTimer : {1011u, 1032u, 1055u, 1066u}) {
        LRESULT lRes = 0;
        EXPECT_FALSE(ui.pm.MessageHandler(WM_TIMER, programTimer, 0, lRes)) << programTimer;
    }
    EXPECT_TRUE(probe->fired.empty());
    EXPECT_GT(CPaintManagerUI::kFirstTimerId, 0x1000u);
}

TEST(Timer, DeletedControlLosesItsTimers) {
    DetachedUi ui(L"<VerticalLayout name='root'/>");
    auto* probe = new CTimerProbeUI;
    ui.Find<CContainerUI>(L"root")->Add(probe);
    ui.pm.SetTimer(probe, 1, 10);
    // Taking the control out of its container has to be enough to disarm the timer; nothing here
    // calls KillTimer.
    ui.Find<CContainerUI>(L"root")->Remove(probe);
    EXPECT_FALSE(ui.pm.IsTimerArmed(probe, 1));
}

// An id still in use must be skipped when the numbering starts again. With a range of three ids
// and steady on the first, the third round would come back to steady's id and its timer would be
// overwritten or fired by mistake.
TEST(Timer, ArmedTimerKeepsItsOwnIdAfterTheIdsWrap) {
    DetachedUi ui(L"<VerticalLayout name='root'/>");
    auto* steady = new CTimerProbeUI;
    auto* blinking = new CTimerProbeUI;
    ui.Find<CContainerUI>(L"root")->Add(steady);
    ui.Find<CContainerUI>(L"root")->Add(blinking);
    ASSERT_TRUE(ui.pm.SetTimer(steady, 1, 1000));
    // A control that arms and kills its timer over and over walks through every id of the range.
    const size_t rounds = CPaintManagerUI::kTimerIdCount + 1;
    for (size_t i = 0; i < rounds; ++i) {
        ASSERT_TRUE(ui.pm.SetTimer(blinking, 7, 10));
        ui.pm.FireTimer(blinking, 7);
        ASSERT_TRUE(ui.pm.KillTimer(blinking, 7));
    }
    // Steady must not have fired in any round, and blinking exactly once per round; a mixed-up id
    // would spoil one of the two counts.
    EXPECT_TRUE(steady->fired.empty());
    EXPECT_EQ(blinking->fired.size(), rounds);
    EXPECT_TRUE(ui.pm.FireTimer(steady, 1));
    EXPECT_EQ(steady->fired, (std::vector<UINT>{1}));
}

TEST(Timer, OtherThreadQueuesForTheUiThread) {
    DetachedUi ui(L"<VerticalLayout name='root'/>");
    auto* probe = new CTimerProbeUI;
    ui.Find<CContainerUI>(L"root")->Add(probe);
    std::thread worker([&] { ui.pm.SetTimer(probe, 1002, 50); });
    // Waiting for the worker means its SetTimer call has returned, so the next check cannot pass
    // merely because it came too early.
    worker.join();
    EXPECT_FALSE(ui.pm.IsTimerArmed(probe, 1002));  // nothing changed on the worker
    // Carries out the queued request on the calling thread, which is the test's own.
    ui.pm.RunPosted();
    EXPECT_TRUE(ui.pm.IsTimerArmed(probe, 1002));
    ui.pm.FireTimer(probe, 1002);
    EXPECT_EQ(probe->thread, GetCurrentThreadId());
}

// Covers the whole way without FireTimer: the worker's request is posted to the window, this
// thread takes it out and arms the timer, and the timer then expires by itself.
TEST(Timer, OtherThreadWithAWindowIsPostedAndFires) {
    // A message-only window is never shown, but it has what is needed here: it receives posted
    // messages and timers.
    HWND wnd = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(wnd, nullptr);
    {
        // The inner scope ends the manager's life before DestroyWindow, so it can still reach its
        // window while cleaning up.
        CPaintManagerUI pm;
        pm.Init(wnd);
        CDialogBuilder builder;
        pm.AttachDialog(builder.Create(L"<VerticalLayout name='root'/>", nullptr, nullptr, &pm));
        auto* probe = new CTimerProbeUI;
        // Stops the 10 ms timer after its first event; otherwise it could fire again and break the
        // exact comparison with a single entry.
        probe->killOnFire = true;
        static_cast<CContainerUI*>(pm.GetRoot())->Add(probe);
        std::thread worker([&] { pm.SetTimer(probe, 1002, 10); });
        worker.join();
        // The window belongs to a system class, so this test hands its messages to the manager itself.
        MSG msg;
        // Bounds the wait to three seconds, so a timer that never arrives fails the test and does
        // not hang it.
        const DWORD deadline = GetTickCount() + 3000;
        while (probe->fired.empty() && GetTickCount() < deadline) {
            if (!PeekMessageW(&msg, wnd, 0, 0, PM_REMOVE)) {
                Sleep(1);
                continue;
            }
            LRESULT lRes = 0;
            // What the manager does not handle goes on to the window's own procedure.
            if (!pm.MessageHandler(msg.message, msg.wParam, msg.lParam, lRes)) DispatchMessageW(&msg);
        }
        EXPECT_EQ(probe->fired, (std::vector<UINT>{1002}));
        EXPECT_EQ(probe->thread, GetCurrentThreadId());
    }
    DestroyWindow(wnd);
}

}  // namespace

namespace {

// A container that records the presses and moves it gets, as a drag-select panel would.
class CDragPanelUI : public CVerticalLayoutUI {
public:
    void DoEvent(TEventUI& event) override {
        // Only these three kinds are kept, because enter, leave and focus events would make the
        // exact lists in the test depend on unrelated routing.
        if (event.Type == UIEVENT_BUTTONDOWN || event.Type == UIEVENT_MOUSEMOVE ||
            event.Type == UIEVENT_BUTTONUP) {
            events.push_back(event.Type);
        }
        CVerticalLayoutUI::DoEvent(event);
    }
    std::vector<int> events;
};

struct PanelCallback : IDialogBuilderCallback {
    CControlUI* CreateControl(LPCTSTR name) override {
        // Null for other names leaves them to the builder, which is how the Button in the same
        // markup still gets made.
        return _wcsicmp(name, L"DragPanel") == 0 ? new CDragPanelUI : nullptr;
    }
};

TEST(Routing, ContainerGetsPressesOnItsEmptyAreaAndKeepsTheDrag) {
    PanelCallback cb;
    DetachedUi ui(L"<DragPanel name='panel'><Button name='key' height='50' width='50'/></DragPanel>", 400,
                  300, &cb);
    auto* panel = ui.Find<CDragPanelUI>(L"panel");
    ui.Press(20, 20);  // on the button: the panel sees nothing
    ui.Release(20, 20);
    EXPECT_TRUE(panel->events.empty());
    // Drops the "setfocus" and "click" of the first press, so what remains belongs to the drag.
    ui.recorder.notes.clear();
    // The button covers 50 by 50, so this press hits the panel's empty area and makes the panel
    // the target until the release.
    ui.Press(200, 200);
    ui.Move(20, 20);  // over the button while held: still the panel's
    ui.Release(20, 20);
    EXPECT_EQ(panel->events, (std::vector<int>{UIEVENT_BUTTONDOWN, UIEVENT_MOUSEMOVE, UIEVENT_BUTTONUP}));
    // The one note comes from the press on the panel, which took the focus away from the button.
    EXPECT_EQ(ui.recorder.Of(L"key"), (Types{L"killfocus"}));  // no click for the button under the release
}

TEST(Keys, GoToTheFocusedControl) {
    DetachedUi ui(L"<HorizontalLayout><Button name='b' width='50'/><Control/></HorizontalLayout>");
    LRESULT lRes = 0;
    // False tells the caller that the key was not used. Once the button has the focus, the same
    // message is consumed and becomes a click.
    EXPECT_FALSE(ui.pm.MessageHandler(WM_KEYDOWN, VK_SPACE, 0, lRes));  // nothing focused
    ui.Find(L"b")->SetFocus();
    EXPECT_TRUE(ui.pm.MessageHandler(WM_KEYDOWN, VK_SPACE, 0, lRes));
    EXPECT_EQ(ui.recorder.Of(L"b"), (Types{L"setfocus", L"click"}));
}

}  // namespace
