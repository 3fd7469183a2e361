#pragma once
// A user's hand on the program's controls: each action sends the window the mouse and key messages a
// user's press would (a move, the button down and up at the middle of the control, characters to the
// focused text box), so every notification comes from the UI library itself. An action that a user
// could not do (no such control, hidden, disabled, covered by another) fails with the reason and sends
// nothing.
#include <gtest/gtest.h>
#include <windows.h>

#include "ui/UIManager.h"

namespace e2e {

// A left click at the middle of the control (a button's click, an option's or check box's selection).
::testing::AssertionResult Click(DuiLib::CPaintManagerUI& pm, const wchar_t* name);
::testing::AssertionResult Click(DuiLib::CControlUI* control);
::testing::AssertionResult DoubleClick(DuiLib::CControlUI* control);
// Presses the slider's thumb, drags it a pixel at a time towards `value` until the slider shows it, and
// releases there: "movevaluechanged" for each value passed, "valuechanged" on the release.
::testing::AssertionResult DragSlider(DuiLib::CPaintManagerUI& pm, const wchar_t* name, int value);
// Clicks the text box, replaces its text by typing `text`, and leaves the focus in it.
::testing::AssertionResult TypeText(DuiLib::CPaintManagerUI& pm, const wchar_t* name, const wchar_t* text);
// Clicks a spot of the window where no control takes the press or the keyboard: the focused control
// (a text box being edited) loses the focus.
::testing::AssertionResult FocusAway(DuiLib::CPaintManagerUI& pm);
// Opens the combo's list with a click and clicks its row `index`.
::testing::AssertionResult PickComboItem(DuiLib::CPaintManagerUI& pm, const wchar_t* name, int index);
// Lays the window out now when a change is waiting for its next paint (as the paint would), so the
// positions a press is aimed at are the ones the user sees.
void LayOut(DuiLib::CPaintManagerUI& pm);
// A key pressed and released while the window has the focus (to the focused text box when one is open).
void PressKey(DuiLib::CPaintManagerUI& pm, WPARAM vk);

}  // namespace e2e
