/*
 * Turns pointer events into changes of a control's state bits and tells the caller what the event
 * meant for the press. Track decides from the event, the control's rectangle and the captured bit.
 * Both it and Clear write through SetBits, the one place that repaints.
 */
#include "ui/UIPressState.h"

#include "ui/UIControl.h"

namespace DuiLib {

namespace {

void SetBits(UINT& state, CControlUI& control, UINT bits, bool on) {
    const UINT next = on ? (state | bits) : (state & ~bits);
    // Unchanged bits cause no repaint, so a drag does not redraw at every move.
    if (next == state) return;
    state = next;
    control.Invalidate();
}

}  // namespace

PressStep CPressState::Track(UINT& state, CControlUI& control, const TEventUI& event,
                             bool pushedFollowsPointer) {
    const bool inside = ::PtInRect(&control.GetPos(), event.ptMouse) != FALSE;
    switch (event.Type) {
        case UIEVENT_MOUSEENTER:
            if (control.IsEnabled()) SetBits(state, control, UISTATE_HOT, true);
            return PressStep::Nothing;
        case UIEVENT_MOUSELEAVE:
            // Only hot is dropped; a captured press outlives the pointer leaving and ends with the
            // button's release.
            SetBits(state, control, UISTATE_HOT, false);
            return PressStep::Nothing;
        case UIEVENT_BUTTONDOWN:
        case UIEVENT_DBLCLICK:
            if (!inside || !control.IsEnabled()) return PressStep::Nothing;
            SetBits(state, control, UISTATE_PUSHED | UISTATE_CAPTURED, true);
            return PressStep::Down;
        case UIEVENT_MOUSEMOVE:
            if (!IsCaptured(state)) return PressStep::Nothing;
            if (pushedFollowsPointer) SetBits(state, control, UISTATE_PUSHED, inside);
            return PressStep::Drag;
        case UIEVENT_BUTTONUP:
            if (!IsCaptured(state)) return PressStep::Nothing;
            // The bits are cleared before returning, so the caller acts on a click with the
            // control already released.
            SetBits(state, control, UISTATE_PUSHED | UISTATE_CAPTURED, false);
            return inside ? PressStep::Released : PressStep::Up;
        default:
            return PressStep::Other;
    }
}

void CPressState::Clear(UINT& state, CControlUI& control) {
    SetBits(state, control, UISTATE_HOT | UISTATE_PUSHED | UISTATE_CAPTURED, false);
}

}  // namespace DuiLib
