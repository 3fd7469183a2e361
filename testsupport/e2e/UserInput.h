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
// The same for a combo found by the test (one of several of that name: the one on a given page).
::testing::AssertionResult PickComboItem(DuiLib::CControlUI* control, int index);
// A click on, or a pick in, the named control inside one device page: the pages carry the shared panels'
// names, so a search of the whole window would find the first page's.
::testing::AssertionResult ClickIn(DuiLib::CControlUI* page, const wchar_t* name);
::testing::AssertionResult PickIn(DuiLib::CControlUI* page, const wchar_t* name, int index);
// Lays the window out now when a change is waiting for its next paint (as the paint would), so the
// positions a press is aimed at are the ones the user sees.
void LayOut(DuiLib::CPaintManagerUI& pm);
// A key pressed and released while the window has the focus (to the focused text box when one is open).
void PressKey(DuiLib::CPaintManagerUI& pm, WPARAM vk);

// ---- System input: through the system's input queue (SendInput), as a real keyboard and mouse give it ----
// Every low-level hook of the session sees these events first (the program's capture hooks among them),
// then the window with the focus or under the pointer gets what the hooks let through. Each call returns
// once every hook of this thread has had its events, and what they let through has been dispatched.

// A key down, up, or both, with the virtual key and the scan code and extended flag of its ScanCodeTable
// row (Wine derives no scan codes). A key without a row fails and sends nothing.
::testing::AssertionResult SystemKeyDown(WORD vk);
::testing::AssertionResult SystemKeyUp(WORD vk);
::testing::AssertionResult SystemKeyPress(WORD vk);
// One mouse event where the pointer is (MOUSEEVENTF_* flags; `data` carries the X button or the wheel
// step; dx and dy a relative move).
::testing::AssertionResult SystemMouseEvent(DWORD flags, DWORD data = 0, LONG dx = 0, LONG dy = 0);
// Puts the pointer on the middle of the control (which must be reachable there, its window on top) and
// presses and releases the left button.
::testing::AssertionResult SystemClick(DuiLib::CControlUI* control);
::testing::AssertionResult SystemClick(DuiLib::CPaintManagerUI& pm, const wchar_t* name);

}  // namespace e2e
