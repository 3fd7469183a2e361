#pragma once
// The mouse steps a macro or a shoot sequence can hold: the buttons by window message (rows 0-9), the four
// move directions (rows 10-13) and the wheel (row 14), with the parallel table of text keys naming them.
#include <cstdint>

#pragma pack(push, 1)
struct MouseActionInfo {
    uint16_t Message;    // the window message; rows 10-13: the event type of the move
    uint8_t Class;       // 0x10 button, 0x15 move, 0x12 wheel
    uint8_t ButtonMask;  // the "Button" of a button step
    uint8_t EventCode;   // the event type, with bit 7 set for a press ("down")
    uint8_t Reserved;
};
#pragma pack(pop)

static_assert(sizeof(MouseActionInfo) == 6, "MouseActionInfo is six bytes");

constexpr uint8_t kMouseActionDownBit = 0x80;

// Rows of MouseActionTable by what they describe.
enum MouseActionRow : int {
    MouseActionLeftDown = 0,
    MouseActionLeftUp = 1,
    MouseActionRightDown = 2,
    MouseActionRightUp = 3,
    MouseActionMiddleDown = 4,
    MouseActionMiddleUp = 5,
    MouseActionForwardDown = 6,
    MouseActionForwardUp = 7,
    MouseActionBackDown = 8,
    MouseActionBackUp = 9,
    MouseActionMoveLeft = 10,
    MouseActionMoveRight = 11,
    MouseActionMoveUp = 12,
    MouseActionMoveDown = 13,
    MouseActionWheel = 14,
};
constexpr int MouseActionButtonRows = 10;
constexpr int MouseActionPlainButtonRows = 6;  // left, right, middle: one message each

extern const MouseActionInfo MouseActionTable[];
extern const int MouseActionTableCount;
extern const wchar_t* const MouseActionNameTable[];
