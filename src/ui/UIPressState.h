#pragma once
// The hot, pushed and captured bits of a control the user points at and presses, kept by one set of rules
// for every such control: hot only while enabled and under the pointer; a press inside an enabled control
// captures it; while captured the pushed look follows the pointer in and out (or stays, for a drag); the
// release ends the capture. A control repaints whenever its bits change.
#include "ui/UIDefine.h"

namespace DuiLib {

class CControlUI;

// What a pointer event meant for the control's press.
enum class PressStep {
    Other,     // not a pointer event: the control handles it as it would anyway
    Nothing,   // a pointer event that changed no press (hover changes land here)
    Down,      // a press began: the control is captured
    Drag,      // the pointer moved while the control is captured
    Up,        // the capture ended outside the control
    Released,  // the capture ended inside the control: a click
};

class CPressState {
public:
    // pushedFollowsPointer: a button looks pushed only while the pointer is over it; a slider's thumb stays
    // pushed for the whole drag.
    static PressStep Track(UINT& state, CControlUI& control, const TEventUI& event,
                           bool pushedFollowsPointer = true);
    // Drops hot, pushed and captured, as when the control is disabled or gives its press to a popup.
    static void Clear(UINT& state, CControlUI& control);
    static bool IsHot(UINT state) { return (state & UISTATE_HOT) != 0; }
    static bool IsPushed(UINT state) { return (state & UISTATE_PUSHED) != 0; }
    static bool IsCaptured(UINT state) { return (state & UISTATE_CAPTURED) != 0; }
};

}  // namespace DuiLib
