#pragma once
// What a macro step is called and how its row looks, from the key and mouse tables: shared by the rows the
// panel loads from a file and the rows it records or inserts.
#include <json/json.h>
#include <windows.h>

#include <cstdint>

// A step as the recorders and inserts make it.
struct MacroStep {
    int type = 0;
    int button = 0;
    bool down = false;
    const wchar_t* name = L"";  // a text key; empty for none
    bool mouse = false;         // the name label's style: mouse or keyboard
};

// The key of the scan code as the system reports it; false when no recordable key has it.
bool KeyStepFromScanCode(bool down, uint8_t scanCode, uint8_t extended, MacroStep& step);
// The MouseActionTable row of a button message: rows 0-5 by message, the X buttons by their number
// (2 forward, 1 back); -1 for anything else.
int MouseActionRowOf(UINT message, int xButton);
// The step of a MouseActionTable row (buttons and moves); the move's distance is the caller's.
MacroStep MouseStepOfRow(int row);

// The four texts of an action row's labels.
struct MacroRowLook {
    const wchar_t* nameStyle = nullptr;  // null: the label keeps no style
    const wchar_t* nameText = L"";
    const wchar_t* actionStyle = nullptr;
    int actionNumber = -1;  // shown in the action label when not -1 (the distance of a move)
};
MacroRowLook LookOfEvent(const Json::Value& event);

// {"Type", "Button", "Action"} with the given "Delay".
Json::Value MakeMacroEvent(const MacroStep& step, const Json::Value& delay);

// The leading decimal digits of a text, capped at `limit`; 0 when there are none.
uint32_t LeadingNumber(const wchar_t* text, uint32_t limit);
