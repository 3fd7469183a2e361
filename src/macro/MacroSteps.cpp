/*
 * Translates between recorded input, macro steps and the stored JSON events. A scan code or mouse
 * message selects a table row, the row fills a MacroStep, and MakeMacroEvent turns that into the
 * stored object. LookOfEvent goes the other way, searching the same tables by the stored values to
 * find an action row's styles and texts. No state is kept between calls.
 */
#include "macro/MacroSteps.h"

#include "macro/MacroControls.h"
#include "macro/MacroEvent.h"
#include "profile/JsonAccess.h"
#include "profile/KeyTables.h"
#include "profile/MouseActionTable.h"
#include "profile/ScanCodeTable.h"

namespace {

constexpr int kXButtonBack = 1;
constexpr int kXButtonForward = 2;

// The first key row in [from, to) whose keyboard value matches; -1 when none.
int FindKeyRow(int from, int to, int param1, int param2) {
    for (int r = from; r < to && r < KeyTableCount; ++r) {
        const KeyInfo& key = KeyTable[r];
        if (key.Type == KeyTypeKeyboard && key.Param1 == param1 && key.Param2 == param2) return r;
    }
    return -1;
}

const wchar_t* KeyName(int row) { return row >= 0 && row < KeyNameTableCount ? KeyNameTable[row] : L""; }

// Unlike the key search, this does not check the table's size, so the caller's range must lie
// inside it.
int FindMouseRow(int from, int to, bool byCode, int value) {
    for (int r = from; r < to; ++r) {
        const MouseActionInfo& info = MouseActionTable[r];
        if ((byCode ? info.EventCode : info.ButtonMask) == value) return r;
    }
    return -1;
}

const wchar_t* MouseName(int row) { return row >= 0 ? MouseActionNameTable[row] : L""; }

}  // namespace

bool KeyStepFromScanCode(bool down, uint8_t scanCode, uint8_t extended, MacroStep& step) {
    const int row = FindScanCodeRow(scanCode, extended);
    if (row < 0 || row >= KeyTableCount) return false;
    const KeyInfo& key = KeyTable[row];
    // Param2 decides first: a row with a value there is an ordinary key, and one with only Param1
    // is a modifier. A row with neither has nothing to store, and step is left untouched.
    if (key.Param2 != 0) {
        step.type = MACRO_EVENT_KEY;
        step.button = key.Param2;
    } else if (key.Param1 != 0) {
        step.type = MACRO_EVENT_MODIFIER;
        step.button = key.Param1;
    } else {
        return false;
    }
    step.down = down;
    step.name = KeyName(row);
    step.mouse = false;
    return true;
}

// Plain buttons are told apart by message alone, X buttons by number as well. Each release row
// follows its press row, so WM_XBUTTONUP with button 2 gives MouseActionForwardDown + 1.
int MouseActionRowOf(UINT message, int xButton) {
    for (int r = 0; r < MouseActionPlainButtonRows; ++r) {
        if (MouseActionTable[r].Message == message) return r;
    }
    if (message != WM_XBUTTONDOWN && message != WM_XBUTTONUP) return -1;
    const int up = message == WM_XBUTTONUP ? 1 : 0;
    if (xButton == kXButtonForward) return MouseActionForwardDown + up;
    if (xButton == kXButtonBack) return MouseActionBackDown + up;
    return -1;
}

MacroStep MouseStepOfRow(int row) {
    MacroStep step;
    if (row < 0 || row >= MouseActionTableCount) return step;
    const MouseActionInfo& info = MouseActionTable[row];
    // EventCode holds the type and the press bit together; they are split here, and LookOfEvent
    // joins them again to find a move's row.
    step.type = info.EventCode & ~kMouseActionDownBit;
    step.button = info.ButtonMask;
    step.down = (info.EventCode & kMouseActionDownBit) != 0;
    step.name = MouseActionNameTable[row];
    step.mouse = true;
    return step;
}

MacroRowLook LookOfEvent(const Json::Value& event) {
    using namespace MacroPanelNames;
    MacroRowLook look;
    // Anything but "down", a missing Action included, is shown as a release.
    const bool down = JsonString(event, "Action") == "down";
    look.actionStyle = down ? DownStyle : UpStyle;
    const int type = JsonInt(event, "Type", -1);
    const int button = JsonInt(event, "Button", -1);
    switch (type) {
        case MACRO_EVENT_KEY:
            look.nameStyle = KeyboardStyle;
            // Mirrors KeyStepFromScanCode: ordinary keys match on Param2 with Param1 zero,
            // modifiers the reverse and only in the rows at the table's start.
            look.nameText = KeyName(FindKeyRow(KeyTableModifierRows, KeyTableCount, 0, button));
            break;
        case MACRO_EVENT_MODIFIER:
            look.nameStyle = KeyboardStyle;
            look.nameText = KeyName(FindKeyRow(0, KeyTableModifierRows, button, 0));
            break;
        case MACRO_EVENT_MOUSE_BUTTON:
            look.nameStyle = MouseStyle;
            // The search ignores the direction, so press and release of a button show the same
            // name.
            look.nameText = MouseName(FindMouseRow(0, MouseActionButtonRows, false, button));
            break;
        case MACRO_EVENT_MOVE_X:
        case MACRO_EVENT_MOVE_Y: {
            look.nameStyle = MouseStyle;
            look.actionStyle = TextStyle;
            // For a move, Action selects the direction through the press bit and Button is the
            // number shown. Without a matching row both name and number keep their defaults.
            const int row = FindMouseRow(MouseActionMoveLeft, MouseActionWheel, true,
                                         type | (down ? kMouseActionDownBit : 0));
            if (row >= 0) {
                look.nameText = MouseName(row);
                look.actionNumber = button;
            }
            break;
        }
        case 2:
        case 3:
            look.nameStyle = MouseStyle;
            look.actionStyle = TextStyle;
            break;
        default:
            break;
    }
    return look;
}

Json::Value MakeMacroEvent(const MacroStep& step, const Json::Value& delay) {
    Json::Value event(Json::objectValue);
    event["Type"] = step.type;
    event["Button"] = step.button;
    event["Action"] = step.down ? "down" : "up";
    event["Delay"] = delay;
    return event;
}

// Reads digits up to the first other character and caps the result at limit: with limit 1000,
// "12ab" gives 12 and "5000" gives 1000. Null or no leading digit gives 0. The cap is tested after
// each digit, which prevents wrapping for limits up to 429496729.
uint32_t LeadingNumber(const wchar_t* text, uint32_t limit) {
    uint32_t value = 0;
    for (const wchar_t* p = text; p && *p >= L'0' && *p <= L'9'; ++p) {
        value = value * 10 + static_cast<uint32_t>(*p - L'0');
        if (value >= limit) return limit;
    }
    return value;
}
