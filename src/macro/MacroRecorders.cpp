// The eight recorders: each turns a hook record into a step, filters it and appends, inserts or replaces an
// action row. Only records the hooks delivered reach here; a null record is ignored.
#include <string>

#include "base/TextConvert.h"
#include "macro/MacroControlUI.h"
#include "macro/MacroControls.h"
#include "macro/MacroEvent.h"
#include "profile/StyledJson.h"

using namespace DuiLib;

namespace {

constexpr UINT kScrollDelayMs = 50;
constexpr DWORD kExtendedKeyFlag = 0x01;

// Keys pressed while Alt is held arrive as WM_SYSKEYDOWN; without it they would count as releases,
// as every other message does.
bool IsKeyPress(UINT message) { return message == WM_KEYDOWN || message == WM_SYSKEYDOWN; }

// The stop button's rectangle on the screen, where the hook library reports the pointer.
RECT ScreenRect(CControlUI* control) {
    // GetPos is relative to the window's client area. rc changes only after both corners were
    // converted, so a failure leaves the client rectangle and never a mix of the two systems.
    RECT rc = control->GetPos();
    CPaintManagerUI* manager = control->GetManager();
    HWND window = manager ? manager->GetPaintWindow() : nullptr;
    POINT topLeft{rc.left, rc.top};
    POINT bottomRight{rc.right, rc.bottom};
    if (window && ::ClientToScreen(window, &topLeft) && ::ClientToScreen(window, &bottomRight))
        rc = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    return rc;
}

}  // namespace

// ---- the shared steps

// A recorded key is named by the row of the key that was pressed, not by the first row with its value.
void CMacroControlUI::ShowStepName(CControlUI* row, const MacroStep& step) {
    CControlUI* name = RowChild(row, kNameLabel);
    if (!name) return;
    name->SetAttribute(L"style", step.mouse ? MacroPanelNames::MouseStyle : MacroPanelNames::KeyboardStyle);
    name->SetText(step.name);
}

// Adds one row and moves the selection so that the next recorded step lands right after this one.
// Nothing is added to a long macro, to a full list, or before or after a row when none is
// selected.
void CMacroControlUI::AddRecordedRow(const MacroStep& step, RecordPlace place) {
    CListUI* list = m_longMacro ? nullptr : ActionList();
    if (!list || list->GetCount() >= MAX_MACRO_ROWS) return;
    const int s = list->GetCurSel();
    if (place != RecordPlace::End && s < 0) return;
    const int count = list->GetCount();
    // With row 2 of 5 selected, Before inserts at 2, After at 3 and End at 5.
    const int at = place == RecordPlace::End ? count : place == RecordPlace::Before ? s : s + 1;
    // True when the new row becomes row 0. After needs a selected row, so it can never be first.
    const bool first = place == RecordPlace::End ? count == 0 : place == RecordPlace::Before && s == 0;
    const uint32_t gap = NextDelay();
    std::wstring delay = L"0";
    if (!first && m_delayMode == DELAY_CONSTANT_TIME) delay = std::to_wstring(m_fixedDelay);
    // The first row stores its delay as the number 0, later rows as text: the fixed delay in
    // constant mode, otherwise "0" until the next step fills in the gap.
    const Json::Value event =
        MakeMacroEvent(step, first ? Json::Value(0) : Json::Value(WideToUtf8(delay.c_str())));
    CListContainerElementUI* row = MakeActionRow(event, StyledJsonText(event), delay.c_str());
    ShowStepName(row, step);
    list->AddAt(row, at);
    // The gap up to this step belongs to the step before it.
    if (!first && m_recorded && at > 0) SetRowDelay(list->GetItemAt(at - 1), gap);
    // Set after the test above, so the first step added while the flag is off leaves the delay of
    // the row before it alone.
    m_recorded = true;
    // The insert pushed the selected row from s to s + 1, and it stays selected. With s = 2, two
    // steps go to rows 2 and 3 ahead of the original row, now 4, and so keep the order in which
    // they were made.
    if (place == RecordPlace::Before) {
        list->SelectItem(s + 1, true, false);
    } else {
        list->SelectItem(at, true, false);
    }
    if (m_pManager) m_pManager->SetTimer(this, TIMER_MACRO_SCROLL, kScrollDelayMs);
}

// Changes what the selected row presses, not when or in which direction: Action and Delay stay,
// and step.down is not used. A press replaced by a recorded release therefore remains a press.
void CMacroControlUI::ReplaceStep(const MacroStep& step) {
    CListUI* list = m_longMacro ? nullptr : ActionList();
    CControlUI* row = list ? list->GetItemAt(list->GetCurSel()) : nullptr;
    if (!row) return;
    bool parsed = false;
    Json::Value event = RowEvent(row, parsed);
    // A row whose event cannot be parsed is left as it is, since its Action and Delay could not be
    // carried over.
    if (!parsed) return;
    event["Type"] = step.type;
    event["Button"] = step.button;
    ShowLook(row, LookOfEvent(event));
    // Must follow ShowLook, because LookOfEvent finds the name by value and would show the first
    // row that shares it.
    ShowStepName(row, step);
    row->SetUserData(Utf8ToDuiString(StyledJsonText(event)));
}

// ---- keys

void CMacroControlUI::RecordKey(MacroRecorder recorder, UINT message, const KBDLLHOOKSTRUCT* record,
                                RecordPlace place) {
    // The filter sees a record before the key table does, so even a press of a key without a step
    // becomes the recorder's remembered press.
    if (!record) return;
    const bool down = IsKeyPress(message);
    // The cast would turn 0x11E into 0x1E, another key's code, so the full value is checked below
    // before the filter can remember the narrowed one.
    const uint8_t scanCode = static_cast<uint8_t>(record->scanCode);
    // Left and right Ctrl share scan code 0x1D; only this flag tells them apart.
    const uint8_t extended = (record->flags & kExtendedKeyFlag) ? 1 : 0;
    // A scan code beyond a byte names no key of the table; it must not pass as its low byte.
    if (record->scanCode > 0xFF) return;
    if (!PassKeyRecordFilter(recorder, down, scanCode, extended)) return;
    MacroStep step;
    if (!KeyStepFromScanCode(down, scanCode, extended, step)) return;
    if (recorder == MacroRecorderReplace) {
        ReplaceStep(step);
    } else {
        AddRecordedRow(step, place);
    }
}

void CMacroControlUI::AppendKeyEvent(UINT message, const KBDLLHOOKSTRUCT* record) {
    RecordKey(MacroRecorderAppend, message, record, RecordPlace::End);
}

void CMacroControlUI::InsertKeyEventBefore(UINT message, const KBDLLHOOKSTRUCT* record) {
    RecordKey(MacroRecorderBefore, message, record, RecordPlace::Before);
}

void CMacroControlUI::InsertKeyEventAfter(UINT message, const KBDLLHOOKSTRUCT* record) {
    RecordKey(MacroRecorderAfter, message, record, RecordPlace::After);
}

void CMacroControlUI::ReplaceKeyEvent(UINT message, const KBDLLHOOKSTRUCT* record) {
    // Checked before the filter runs: a press made with no row selected is not remembered, so it
    // still counts once a row is selected. The place passed on is ignored when replacing.
    CListUI* list = ActionList();
    if (!list || list->GetCurSel() < 0) return;
    RecordKey(MacroRecorderReplace, message, record, RecordPlace::End);
}

// ---- mouse buttons

bool CMacroControlUI::OnStopButton(UINT message, const MouseHookRecord& record) const {
    // Only the left button is tested, so other buttons pressed over the stop button are still
    // recorded.
    if (message != WM_LBUTTONDOWN && message != WM_LBUTTONUP) return false;
    CControlUI* stop = Named(MacroPanelNames::StopButton);
    if (!stop) return false;
    const RECT rc = ScreenRect(stop);
    const POINT pt{record.x, record.y};
    return ::PtInRect(&rc, pt) != 0;
}

// The order matters: a message without a table row leaves the filter's memory alone, while a click
// on the stop button is remembered and then dropped. The step may be filled in even when the
// result is false, so callers must use it only on true.
bool CMacroControlUI::MouseStep(MacroRecorder recorder, UINT message, const MouseHookRecord& record,
                                MacroStep& step) {
    const bool isX = message == WM_XBUTTONDOWN || message == WM_XBUTTONUP;
    // Both X buttons send the same messages, so their number has to be read from the record; other
    // messages use 0, which keeps the filter's comparison to the message alone.
    const int xButton = isX ? MouseHookXButton(record) : 0;
    const int row = MouseActionRowOf(message, xButton);
    if (row < 0) return false;
    step = MouseStepOfRow(row);
    if (!PassMouseRecordFilter(recorder, message, xButton)) return false;
    // The click that ends the recording is not part of it.
    return !OnStopButton(message, record);
}

void CMacroControlUI::RecordMouse(MacroRecorder recorder, UINT message, const MouseHookRecord* record,
                                  RecordPlace place) {
    MacroStep step;
    if (!record || !MouseStep(recorder, message, *record, step)) return;
    if (recorder == MacroRecorderReplace) {
        ReplaceStep(step);
    } else {
        AddRecordedRow(step, place);
    }
}

void CMacroControlUI::AppendMouseEvent(UINT message, const MouseHookRecord* record) {
    RecordMouse(MacroRecorderAppend, message, record, RecordPlace::End);
}

void CMacroControlUI::InsertMouseEventBefore(UINT message, const MouseHookRecord* record) {
    RecordMouse(MacroRecorderBefore, message, record, RecordPlace::Before);
}

void CMacroControlUI::InsertMouseEventAfter(UINT message, const MouseHookRecord* record) {
    RecordMouse(MacroRecorderAfter, message, record, RecordPlace::After);
}

void CMacroControlUI::ReplaceMouseEvent(UINT message, const MouseHookRecord* record) {
    // As with keys, the selection is checked first so that an unused click does not enter the
    // filter's memory.
    CListUI* list = ActionList();
    if (!list || list->GetCurSel() < 0) return;
    RecordMouse(MacroRecorderReplace, message, record, RecordPlace::End);
}
