// The hot, pushed and captured bits every pressable control keeps, through one helper.
#include <gtest/gtest.h>

#include <vector>

#include "Ui2TestSupport.h"
#include "common/NotifyRecorder.h"
#include "ui/UIPressState.h"

using namespace DuiLib;
using ui2test::Detached;

namespace {

// What a control reports of a press; focus comes and goes with presses and is not the point here.
std::vector<std::wstring> Acts(const testsupport::NotifyRecorder& rec, const wchar_t* name) {
    std::vector<std::wstring> out;
    // Keeps the order of arrival, so callers can compare whole sequences.
    for (const std::wstring& type : rec.Of(name)) {
        if (type != L"setfocus" && type != L"killfocus") out.push_back(type);
    }
    return out;
}

const UINT kHot = UISTATE_HOT;
const UINT kPushed = UISTATE_PUSHED;
const UINT kCaptured = UISTATE_CAPTURED;

// One event fed to the helper and what must hold right after it. The bits are compared as a whole,
// so a stray bit fails as much as a missing one.
struct Step {
    int type;
    bool inside;
    PressStep result;
    UINT bits;  // hot, pushed and captured after the event
};

// A run of events on one control. With pushedFollowsPointer true the pushed bit drops while the
// pointer is outside and returns with it; with false it stays until the release.
struct Case {
    const char* what;
    bool enabled;
    bool pushedFollowsPointer;
    std::vector<Step> steps;
};

// Each case starts from a fresh control and no bits. In the first drag case a press gives pushed
// and captured, a move outside leaves captured alone, and a move back inside restores pushed.
// Captured survives both moves, which is how the helper still knows that a press is under way.
TEST(PressState, EventTable) {
    const Case cases[] = {
        {"hover comes and goes",
         true,
         true,
         {{UIEVENT_MOUSEENTER, true, PressStep::Nothing, kHot},
          {UIEVENT_MOUSELEAVE, false, PressStep::Nothing, 0}}},
        {"a press and release inside is a click",
         true,
         true,
         {{UIEVENT_MOUSEENTER, true, PressStep::Nothing, kHot},
          {UIEVENT_BUTTONDOWN, true, PressStep::Down, kHot | kPushed | kCaptured},
          {UIEVENT_BUTTONUP, true, PressStep::Released, kHot}}},
        {"the pushed look follows the pointer out and back",
         true,
         true,
         {{UIEVENT_BUTTONDOWN, true, PressStep::Down, kPushed | kCaptured},
          {UIEVENT_MOUSEMOVE, false, PressStep::Drag, kCaptured},
          {UIEVENT_MOUSEMOVE, true, PressStep::Drag, kPushed | kCaptured}}},
        {"a release outside is no click",
         true,
         true,
         {{UIEVENT_BUTTONDOWN, true, PressStep::Down, kPushed | kCaptured},
          {UIEVENT_MOUSEMOVE, false, PressStep::Drag, kCaptured},
          {UIEVENT_BUTTONUP, false, PressStep::Up, 0}}},
        {"a drag keeps the pushed look outside",
         true,
         false,
         {{UIEVENT_BUTTONDOWN, true, PressStep::Down, kPushed | kCaptured},
          {UIEVENT_MOUSEMOVE, false, PressStep::Drag, kPushed | kCaptured},
          {UIEVENT_BUTTONUP, false, PressStep::Up, 0}}},
        {"a double click presses like a click",
         true,
         true,
         {{UIEVENT_DBLCLICK, true, PressStep::Down, kPushed | kCaptured}}},
        {"a press outside does not capture",
         true,
         true,
         {{UIEVENT_BUTTONDOWN, false, PressStep::Nothing, 0},
          {UIEVENT_MOUSEMOVE, true, PressStep::Nothing, 0},
          {UIEVENT_BUTTONUP, true, PressStep::Nothing, 0}}},
        {"a disabled control takes no hover and no press",
         false,
         true,
         {{UIEVENT_MOUSEENTER, true, PressStep::Nothing, 0},
          {UIEVENT_BUTTONDOWN, true, PressStep::Nothing, 0},
          {UIEVENT_BUTTONUP, true, PressStep::Nothing, 0}}},
        {"other events are left to the control",
         true,
         true,
         {{UIEVENT_KEYDOWN, true, PressStep::Other, 0}, {UIEVENT_TIMER, true, PressStep::Other, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CControlUI control;
        // The steps' two points are chosen against this rectangle: 20,20 lies in it and 80,80 does
        // not.
        control.SetPos(RECT{10, 10, 50, 30}, false);
        control.SetEnabled(c.enabled);
        // Declared outside the step loop because the helper keeps nothing between calls that the
        // caller can't see here: each step starts from the bits the one before left.
        UINT state = 0;
        for (const Step& s : c.steps) {
            TEventUI event;
            event.Type = s.type;
            event.ptMouse = s.inside ? POINT{20, 20} : POINT{80, 80};
            // Track both returns the step and updates state, so the bits are checked in a
            // statement of their own after the call.
            EXPECT_EQ(CPressState::Track(state, control, event, c.pushedFollowsPointer), s.result) << s.type;
            EXPECT_EQ(state, s.bits) << s.type;
        }
        // Clear must leave no bits whatever the case ended with, such as the captured press that
        // the double click case never releases.
        CPressState::Clear(state, control);
        EXPECT_EQ(state, 0u);
    }
}

// The controls keep their press through the helper; each still does its own thing with it.
TEST(PressState, ControlsUseIt) {
    Detached ui(
        LR"(<VerticalLayout>
              <Button name="btn" height="30"/>
              <Option name="opt" height="30"/>
              <Slider name="sld" height="30" min="0" max="10" value="0" thumbsize="10,10"/>
            </VerticalLayout>)");
    testsupport::NotifyRecorder rec;
    ui.pm.AddNotifier(&rec);
    // Hover first, then a press that ends outside: no control acts on a release outside.
    for (const wchar_t* name : {L"btn", L"opt"}) {
        SCOPED_TRACE(name);
        ui.Move(ui.Center(name));
        auto* button = ui.Find<CButtonUI>(name);
        EXPECT_NE(button->GetButtonState() & kHot, 0u);
        ui.Press(ui.Center(name));
        // The three rows are 30 high each and end at 90, so this point is outside every control.
        // The pushed look must be gone before the button comes up.
        ui.Move(POINT{390, 290});
        EXPECT_EQ(button->GetButtonState() & kPushed, 0u);
        ui.Release(POINT{390, 290});
        // The press moves the focus, so the raw record need not be empty; Acts drops those entries
        // and a click or selection change would remain.
        EXPECT_TRUE(Acts(rec, name).empty());
    }
    // A slider drag ending outside still reports its value.
    const RECT& slider = ui.Find(L"sld")->GetPos();
    ui.Press(POINT{slider.left + 1, (slider.top + slider.bottom) / 2});
    // Goes 50 past the right end, so the value has to stop at the maximum of 10 instead of running
    // on with the pointer.
    ui.Move(POINT{slider.right + 50, (slider.top + slider.bottom) / 2});
    ui.Release(POINT{slider.right + 50, 290});
    // One report for the move and one for the release. Unlike the buttons, the slider acts
    // although the release is outside it.
    EXPECT_EQ(Acts(rec, L"sld"), (std::vector<std::wstring>{L"movevaluechanged", L"valuechanged"}));
    EXPECT_EQ(ui.Find<CSliderUI>(L"sld")->GetValue(), 10);
}

}  // namespace
