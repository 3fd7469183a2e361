// The recorders fed with hook records as the window forwards them, on the test's clock.
#include <gtest/gtest.h>

#include "MacroPanelSupport.h"
#include "profile/KeyTables.h"
#include "profile/ScanCodeTable.h"

using namespace DuiLib;
using namespace macrotest;

namespace {

// Hardware scan codes of the A and B keys. The recorder turns them into key steps with buttons 4
// and 5, so "10/4/down/0" in the expected lists is a press of A with delay 0.
constexpr DWORD kScanA = 0x1E;
constexpr DWORD kScanB = 0x30;

// Starts every test with macro "a" open and without steps, so the rows a test reads back are the
// ones it recorded itself, unless it calls TwoRows first.
class Recording : public MacroPanelTest {
protected:
    void SetUp() override {
        MacroPanelTest::SetUp();
        WriteMacros({L"a"});
        Open(0);
    }
    // Feeds the append recorder. The insert and replace recorders are called directly on the
    // panel, because they work on the selected row.
    void Press(DWORD scan, bool extended = false) {
        const KBDLLHOOKSTRUCT k = Key(scan, extended);
        panel->AppendKeyEvent(WM_KEYDOWN, &k);
    }
    void Release(DWORD scan, bool extended = false) {
        const KBDLLHOOKSTRUCT k = Key(scan, extended);
        panel->AppendKeyEvent(WM_KEYUP, &k);
    }
    // The default point lies away from the Stop button, where a left click would be left out.
    // xButton matters for the WM_XBUTTON messages alone: 1 is back, 2 is forward.
    void Button(UINT message, int x = 5000, int y = 5000, int xButton = 0) {
        const MouseHookRecord m = Mouse(x, y, xButton);
        panel->AppendMouseEvent(message, &m);
    }
    // Two rows to record around: A down (delay 0) and A up (delay 10).
    void TwoRows() {
        // Replaces the empty macro from SetUp and opens it again so the panel loads the new rows.
        // They read back as "10/4/down/0" and "10/5/up/10". Call this before StartRecording.
        WriteMacros({L"a"}, 2);
        Open(0);
    }
};

TEST_F(Recording, RepeatFilterFollowsHeldKeys) {
    // Eight events go in and six rows come out: the second and third press of A are dropped
    // because A has not been released since the first.
    panel->StartRecording(DELAY_IGNORE_TIME, 4);
    // Holding A: one press, the repeats dropped, the release kept; A again is a new press.
    Press(kScanA);
    Press(kScanA);
    Press(kScanA);
    Release(kScanA);
    Press(kScanA);
    // A held, B pressed, A released, A pressed again: all four kept.
    Press(kScanB);
    Release(kScanA);
    Press(kScanA);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"10/4/down/0", "10/4/up/0", "10/4/down/0", "10/5/down/0",
                                                 "10/4/up/0", "10/4/down/0"}));
}

TEST_F(Recording, AKeyHeldAcrossStopAndStartIsRecordedAgain) {
    panel->StartRecording(DELAY_IGNORE_TIME, 4);
    Press(kScanA);
    panel->StopRecording();
    // Starting again has to forget which keys are held. Otherwise the second press of A would pass
    // for a repeat and the count would stay at 1.
    panel->StartRecording(DELAY_IGNORE_TIME, 4);
    Press(kScanA);
    EXPECT_EQ(Actions()->GetCount(), 2);
}

TEST_F(Recording, EachRecorderHasItsOwnMemory) {
    // If the append and insert recorders shared one memory of held keys, the second press of A
    // would be dropped as a repeat.
    panel->StartRecording(DELAY_IGNORE_TIME, 4);
    Press(kScanA);
    const KBDLLHOOKSTRUCT a = Key(kScanA);
    panel->InsertKeyEventAfter(WM_KEYDOWN, &a);  // row 0 is selected: its own memory lets A through
    EXPECT_EQ(Actions()->GetCount(), 2);
}

TEST_F(Recording, ScanCodesNameTheirKeys) {
    // Modifier keys become type 9 with one bit per key (left Ctrl 1, right Shift 32), other keys
    // type 10 with their HID usage (Enter 40). The extended flag separates keys that share a code:
    // 0x45 is Pause without it and NumLock with it. 0x11E must be dropped as a whole, since cut to
    // a byte it would be 0x1E, the A key.
    const struct {
        const char* name;
        DWORD scan;
        bool extended;
        const char* step;  // null: dropped
        const wchar_t* label;
    } cases[] = {
        {"RShift", 0x36, true, "9/32/down/#0", L"\x53F3 Shift"},
        {"Pause", 0x45, false, "10/72/down/#0", nullptr},
        {"NumLock", 0x45, true, "10/83/down/#0", nullptr},
        {"Num Enter", 0x1C, true, "10/88/down/#0", nullptr},
        {"Enter", 0x1C, false, "10/40/down/#0", nullptr},
        {"LCtrl", 0x1D, false, "9/1/down/#0", nullptr},
        {"unknown", 0x7F, false, nullptr, nullptr},
        {"beyond a byte", 0x11E, false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel->ClearActions();
        // A new start makes the press the first event of its recording. Its delay then reads "#0";
        // a plain "0" appears once a following event has written it.
        panel->StartRecording(DELAY_IGNORE_TIME, 4);
        Press(c.scan, c.extended);
        ASSERT_EQ(Actions()->GetCount(), c.step ? 1 : 0);
        if (!c.step) continue;
        EXPECT_EQ(Steps()[0], c.step);
        if (c.label) {
            EXPECT_EQ(RowChild(0, 0)->GetText(), c.label);
        }
    }
}

TEST_F(Recording, EveryRecordableKeyIsNamedByItsOwnRow) {
    panel->StartRecording(DELAY_IGNORE_TIME, 4);
    // ScanCodeTable, KeyNameTable and KeyTable are read with the same index, so their rows have to
    // stay in the same order.
    for (int i = 0; i < ScanCodeTableCount; ++i) {
        const ScanCodeInfo& key = ScanCodeTable[i];
        // The recorder can only find the first row for a code and flag, so a later row with the
        // same pair would be named after that first one.
        if (FindScanCodeRow(key.ScanCode, key.Extended) != i) continue;  // the first row of a shared code
        SCOPED_TRACE(Utf8(KeyNameTable[i]));
        panel->ClearActions();
        Press(key.ScanCode, key.Extended != 0);
        ASSERT_EQ(Actions()->GetCount(), 1);
        const CDuiString shown = RowChild(0, 0)->GetText();
        // A key name without a text in the current language is shown as it stands in the table.
        LPCTSTR expected = CResourceManager::GetInstance()->GetText(KeyNameTable[i]);
        EXPECT_EQ(shown, CDuiString(expected ? expected : KeyNameTable[i]));
        const Json::Value step = Step(0);
        // A nonzero Param2 is the recorded button; with Param2 at zero it is Param1.
        EXPECT_EQ(step["Button"].asInt(), KeyTable[i].Param2 ? KeyTable[i].Param2 : KeyTable[i].Param1);
        Release(key.ScanCode, key.Extended != 0);
    }
}

TEST_F(Recording, SystemKeyPressesCountAsPresses) {
    panel->StartRecording(DELAY_IGNORE_TIME, 4);
    // Windows reports Alt with the WM_SYSKEY messages, so a recorder that knew just WM_KEYDOWN and
    // WM_KEYUP would miss it.
    const KBDLLHOOKSTRUCT alt = Key(0x38);
    panel->AppendKeyEvent(WM_SYSKEYDOWN, &alt);
    panel->AppendKeyEvent(WM_SYSKEYUP, &alt);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"9/4/down/0", "9/4/up/0"}));
}

TEST_F(Recording, MeasuredDelaysGoToTheRowBefore) {
    // A step's delay is the wait after it, so it is known when the next event arrives: the release
    // at 1120 writes 1120 - 1000 = 120 into row 0. The unknown key at 1500 adds no row and leaves
    // the time of the last event at 1120, so B at 1600 gives 480 and not 100.
    g_now = 700;
    panel->StartRecording(DELAY_RECORD_TIME, 4);
    g_now = 1000;
    Press(kScanA);  // the 300 ms before the first row are not kept
    g_now = 1120;
    Release(kScanA);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"10/4/down/120", "10/4/up/0"}));
    EXPECT_EQ(Delay(0), L"120");
    EXPECT_EQ(Delay(1), L"0");
    // Dropped events do not move the clock.
    g_now = 1500;
    Release(0x7F);
    g_now = 1600;
    Press(kScanB);
    EXPECT_EQ(Delay(1), L"480");
}

TEST_F(Recording, TheClockMayWrapAndLongGapsAreCapped) {
    // The gap is a 32-bit unsigned difference: 0x40 - 0xFFFFFF00 wraps to 0x140, which is 320 ms.
    // The next gap of 70000 ms is cut to 65535, the largest delay a step takes.
    g_now = 0xFFFFFF00;
    panel->StartRecording(DELAY_RECORD_TIME, 4);
    Press(kScanA);
    g_now = 0x40;  // wrapped: 0x140 ms later
    Release(kScanA);
    g_now += 70000;
    Press(kScanB);
    EXPECT_EQ(Delay(0), L"320");
    EXPECT_EQ(Delay(1), L"65535");
}

TEST_F(Recording, ConstantDelayShowsTheFixedDelay) {
    SetText(MacroPanelNames::FixedDelayEdit, L"80");
    panel->StartRecording(DELAY_CONSTANT_TIME, 4);
    // The first event shows 0 although the fixed delay is 80. The second one fills 80 into row 0
    // and carries 80 itself.
    Press(kScanA);
    EXPECT_EQ(Delay(0), L"0");
    Release(kScanA);
    Press(kScanB);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"10/4/down/80", "10/4/up/80", "10/5/down/80"}));
}

TEST_F(Recording, FixedDelayIsReadCappedAtStart) {
    const struct {
        const wchar_t* typed;
        const wchar_t* shown;
        const char* delay;
    } cases[] = {{L"70000", L"65535", "65535"}, {L"12ms", L"12", "12"}, {L"", L"0", "0"}};
    // The field is read when recording starts and the number actually used is written back: 70000
    // is capped, "12ms" keeps its leading digits and an empty field counts as 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(c.typed));
        panel->ClearActions();
        SetText(MacroPanelNames::FixedDelayEdit, c.typed);
        panel->StartRecording(DELAY_CONSTANT_TIME, 4);
        EXPECT_EQ(Find(MacroPanelNames::FixedDelayEdit)->GetText(), c.shown);
        // A step inserted by command takes the fixed delay at once, even as the first row, so it
        // shows the value that was read.
        panel->InsertLeftDown();
        EXPECT_EQ(Steps()[0], std::string("1/1/down/") + c.delay);
    }
}

TEST_F(Recording, IgnoredDelaysAreZeroAlsoForTheRowBefore) {
    TwoRows();
    panel->StartRecording(DELAY_IGNORE_TIME, 4);
    // Five seconds pass so that a measured gap would show up. Row 1 keeps its 10 from the file,
    // and row 2 gets 0 when the release follows.
    g_now += 5000;
    Press(kScanB);
    // The flag is still clear: a macro loaded from its file keeps its last row's delay.
    EXPECT_EQ(Delay(1), L"10");
    Release(kScanB);
    EXPECT_EQ(Delay(2), L"0");
    EXPECT_EQ(Steps()[2], "10/5/down/0");
}

TEST_F(Recording, RecordingLocksTheListAndSwapsTheButtons) {
    panel->StartRecording(DELAY_RECORD_TIME, 4);
    EXPECT_FALSE(Find(MacroPanelNames::RecordButton)->IsVisible());
    EXPECT_TRUE(Find(MacroPanelNames::StopButton)->IsVisible());
    EXPECT_FALSE(Find(MacroPanelNames::ActionList)->IsMouseEnabled());
    EXPECT_FALSE(Find(MacroPanelNames::NameTab)->IsMouseEnabled());
    EXPECT_FALSE(Find(MacroPanelNames::ActionEditTab)->IsEnabled());
    EXPECT_FALSE(Find(MacroPanelNames::DelayEditTab)->IsEnabled());
    // Stopping has to undo the swap and the locks, or the panel would be left without a visible
    // Record button and with a list that ignores the mouse.
    panel->StopRecording();
    EXPECT_TRUE(Find(MacroPanelNames::RecordButton)->IsVisible());
    EXPECT_FALSE(Find(MacroPanelNames::StopButton)->IsVisible());
    EXPECT_TRUE(Find(MacroPanelNames::ActionList)->IsMouseEnabled());
    EXPECT_TRUE(Find(MacroPanelNames::DelayEditTab)->IsEnabled());
}

TEST_F(Recording, FixedDelayCheckIsAsked) {
    auto* check = static_cast<COptionUI*>(Find(MacroPanelNames::FixedDelayCheck)->GetInterface(L"Option"));
    EXPECT_FALSE(panel->IsFixedDelayChecked());
    check->Selected(true, false);
    EXPECT_TRUE(panel->IsFixedDelayChecked());
}

// ---- inserting and replacing

TEST_F(Recording, InsertBeforeTheFirstRow) {
    TwoRows();
    // The selection stays on the old row as it moves down from 0 to 1 and then to 2. The second
    // event is therefore inserted at index 1, behind the first, and the events keep the order they
    // came in.
    Actions()->SelectItem(0, false, false);
    panel->StartRecording(DELAY_IGNORE_TIME, 4);
    const KBDLLHOOKSTRUCT b = Key(kScanB);
    panel->InsertKeyEventBefore(WM_KEYDOWN, &b);
    EXPECT_EQ(Steps()[0], "10/5/down/#0");
    EXPECT_EQ(Actions()->GetCurSel(), 1);  // the row that was selected
    panel->InsertKeyEventBefore(WM_KEYUP, &b);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"10/5/down/0", "10/5/up/0", "10/4/down/0", "10/5/up/10"}));
    EXPECT_EQ(Actions()->GetCurSel(), 2);
}

TEST_F(Recording, InsertAfterTheSelectedRow) {
    TwoRows();
    Actions()->SelectItem(0, false, false);
    // The fixed delay field is left untouched, so the 50 below is the value the panel starts with.
    panel->StartRecording(DELAY_CONSTANT_TIME, 4);
    const KBDLLHOOKSTRUCT b = Key(kScanB);
    panel->InsertKeyEventAfter(WM_KEYDOWN, &b);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"10/4/down/0", "10/5/down/50", "10/5/up/10"}));
    // Here the selection moves on to the new row, unlike when inserting before, so the next event
    // lands behind it and the order is kept.
    EXPECT_EQ(Actions()->GetCurSel(), 1);
    panel->InsertKeyEventAfter(WM_KEYUP, &b);
    EXPECT_EQ(Steps()[1], "10/5/down/50");  // the gap now written into the row before
    EXPECT_EQ(Steps()[2], "10/5/up/50");
}

TEST_F(Recording, InsertsAndReplaceNeedASelection) {
    TwoRows();
    // Index -1 clears the selection. Without a row to work on, the calls must not fall back to the
    // first or last one.
    Actions()->SelectItem(-1, false, false);
    panel->StartRecording(DELAY_IGNORE_TIME, 4);
    const KBDLLHOOKSTRUCT b = Key(kScanB);
    const MouseHookRecord left = Mouse(1, 1);
    panel->InsertKeyEventBefore(WM_KEYDOWN, &b);
    panel->InsertKeyEventAfter(WM_KEYDOWN, &b);
    panel->ReplaceKeyEvent(WM_KEYDOWN, &b);
    panel->InsertMouseEventBefore(WM_LBUTTONDOWN, &left);
    panel->InsertMouseEventAfter(WM_LBUTTONDOWN, &left);
    panel->ReplaceMouseEvent(WM_LBUTTONDOWN, &left);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"10/4/down/0", "10/5/up/10"}));
    // The insert recorders remembered B although they added nothing: B again is a repeat.
    Actions()->SelectItem(0, false, false);
    // The repeat filter runs before the check for a selection, so this press is dropped even
    // though a row is now selected.
    panel->InsertKeyEventAfter(WM_KEYDOWN, &b);
    EXPECT_EQ(Actions()->GetCount(), 2);
}

TEST_F(Recording, ReplaceChangesOnlyWhatTheStepActsOn) {
    TwoRows();
    Actions()->SelectItem(1, false, false);
    panel->StartRecording(DELAY_IGNORE_TIME, 4);
    const KBDLLHOOKSTRUCT ctrl = Key(0x1D);
    // A press replaces a release, yet the row stays "up" with delay 10: type and button are taken
    // from the event, action and delay from the row. The mouse event below turns the same row from
    // type 9 into type 1.
    panel->ReplaceKeyEvent(WM_KEYDOWN, &ctrl);
    EXPECT_EQ(Steps()[1], "9/1/up/10");
    EXPECT_EQ(Actions()->GetCount(), 2);
    const MouseHookRecord back = Mouse(1, 1, 1);
    panel->ReplaceMouseEvent(WM_XBUTTONDOWN, &back);
    EXPECT_EQ(Steps()[1], "1/8/up/10");
    EXPECT_EQ(RowChild(1, 0)->GetText(), L"\x540E\x9000\x952E");
}

TEST_F(Recording, AFullListTakesNoRecordedRowsButStillButtonInserts) {
    WriteMacros({L"a"});
    Json::Value steps(Json::arrayValue);
    for (int i = 0; i < MAX_MACRO_ROWS; ++i) steps.append(KeyStep(4, i % 2 == 0, "1"));
    ASSERT_TRUE(Files().SaveMacroFile({L"a", L"g0"}, steps));
    Open(0);
    ASSERT_EQ(Actions()->GetCount(), MAX_MACRO_ROWS);
    // With a row selected, the insert below can be refused for no other reason than the full list.
    Actions()->SelectItem(5, false, false);
    panel->StartRecording(DELAY_IGNORE_TIME, 4);
    Press(kScanB);
    const KBDLLHOOKSTRUCT b = Key(kScanB);
    panel->InsertKeyEventBefore(WM_KEYDOWN, &b);
    Button(WM_RBUTTONDOWN);
    EXPECT_EQ(Actions()->GetCount(), MAX_MACRO_ROWS);
    panel->StopRecording();
    panel->InsertLeftDown();
    EXPECT_EQ(Actions()->GetCount(), MAX_MACRO_ROWS + 1);
}

// ---- mouse buttons

TEST_F(Recording, MouseButtonsAndXButtonsByNumber) {
    // Mouse steps have type 1 and one bit per button: left 1, right 2, middle 4, back 8, forward
    // 16. Of the ten events seven become rows; X button 3, the move and the wheel are dropped.
    panel->StartRecording(DELAY_IGNORE_TIME, 4);
    Button(WM_LBUTTONDOWN);
    Button(WM_LBUTTONUP);
    Button(WM_XBUTTONDOWN, 0, 0, 1);  // back
    Button(WM_XBUTTONUP, 0, 0, 1);
    Button(WM_XBUTTONDOWN, 0, 0, 2);  // forward
    Button(WM_XBUTTONUP, 0, 0, 2);
    Button(WM_XBUTTONDOWN, 0, 0, 3);  // no such button
    Button(WM_MOUSEMOVE);
    Button(WM_MOUSEWHEEL);
    Button(WM_MBUTTONDOWN);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"1/1/down/0", "1/1/up/0", "1/8/down/0", "1/8/up/0",
                                                 "1/16/down/0", "1/16/up/0", "1/4/down/0"}));
    EXPECT_EQ(RowChild(2, 0)->GetText(), L"\x540E\x9000\x952E");
}

TEST_F(Recording, InterleavedXButtonsAreBothKept) {
    // Both X buttons arrive with the same message, so the filter has to compare the button as
    // well. By message alone, the press of back would be lost as a repeat of forward.
    panel->StartRecording(DELAY_IGNORE_TIME, 4);
    Button(WM_XBUTTONDOWN, 0, 0, 2);
    Button(WM_XBUTTONDOWN, 0, 0, 1);
    Button(WM_XBUTTONDOWN, 0, 0, 1);  // a repeat of the same button
    Button(WM_XBUTTONUP, 0, 0, 2);
    Button(WM_XBUTTONUP, 0, 0, 1);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"1/16/down/0", "1/8/down/0", "1/16/up/0", "1/8/up/0"}));
}

TEST_F(Recording, TheLeftClickOnStopIsNotRecorded) {
    panel->StartRecording(DELAY_IGNORE_TIME, 4);
    // The Stop button became visible with the start and needs a layout pass before its position
    // can be used. The assertion below catches an empty rectangle, which would make the clicks
    // meaningless.
    tree.pm.UpdateLayout();
    const RECT stop = Find(MacroPanelNames::StopButton)->GetPos();
    ASSERT_LT(stop.left, stop.right);
    const int x = (stop.left + stop.right) / 2;
    const int y = (stop.top + stop.bottom) / 2;
    Button(WM_RBUTTONDOWN, x, y);
    Button(WM_RBUTTONUP, x, y);
    Button(WM_LBUTTONDOWN, x, y);
    Button(WM_LBUTTONUP, x, y);
    // One pixel past the right edge a left press counts again. On the button itself the right
    // click was kept, so the exception covers the left button there and nothing else.
    Button(WM_LBUTTONDOWN, stop.right + 1, y);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"1/2/down/0", "1/2/up/0", "1/1/down/0"}));
}

TEST_F(Recording, NullRecordsDoNothing) {
    TwoRows();
    // With a row selected and the list far from full, the null record is the one reason left for
    // these calls to do nothing.
    Actions()->SelectItem(0, false, false);
    panel->StartRecording(DELAY_IGNORE_TIME, 4);
    panel->AppendKeyEvent(WM_KEYDOWN, nullptr);
    panel->InsertKeyEventBefore(WM_KEYDOWN, nullptr);
    panel->InsertKeyEventAfter(WM_KEYDOWN, nullptr);
    panel->ReplaceKeyEvent(WM_KEYDOWN, nullptr);
    panel->AppendMouseEvent(WM_LBUTTONDOWN, nullptr);
    panel->InsertMouseEventBefore(WM_LBUTTONDOWN, nullptr);
    panel->InsertMouseEventAfter(WM_LBUTTONDOWN, nullptr);
    panel->ReplaceMouseEvent(WM_LBUTTONDOWN, nullptr);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"10/4/down/0", "10/5/up/10"}));
}

TEST_F(Recording, ARecordedRowIsScrolledToByTheTimer) {
    panel->StartRecording(DELAY_IGNORE_TIME, 4);
    // Forty presses and releases make 80 rows, more than the list can show, so the last one, index
    // 79, is out of view until the list scrolls.
    for (int i = 0; i < 40; ++i) {
        Press(kScanA);
        Release(kScanA);
    }
    EXPECT_EQ(Actions()->GetCurSel(), 79);
    tree.pm.UpdateLayout();
    // The timer event is built by hand and sent straight to the panel, so the test does not wait
    // for a real one. The layout pass after it gives the rows their scrolled positions, which are
    // compared with the list's rectangle.
    TEventUI timer = {};
    timer.Type = UIEVENT_TIMER;
    timer.wParam = TIMER_MACRO_SCROLL;
    timer.pSender = panel;
    panel->DoEvent(timer);
    tree.pm.UpdateLayout();
    const RECT list = Actions()->GetPos();
    const RECT row = Actions()->GetItemAt(79)->GetPos();
    EXPECT_LE(row.bottom, list.bottom);
    EXPECT_GE(row.top, list.top);
}

}  // namespace
