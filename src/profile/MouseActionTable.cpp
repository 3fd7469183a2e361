/*
 * Defines the mouse action rows and, in parallel, the text keys that name them. A row number from
 * MouseActionRow indexes both tables, so the order of the rows is part of their meaning, and a row
 * added or moved must be changed in the enum and in both tables together. The header's extern
 * declarations have to be seen first, since a const table at namespace scope would otherwise be
 * private to this source.
 */
#include "profile/MouseActionTable.h"

namespace {

constexpr uint8_t kButton = 0x10;
constexpr uint8_t kMove = 0x15;
constexpr uint8_t kWheel = 0x12;

// Builds one row with the reserved byte at 0, so the table lists only the four values that differ.
constexpr MouseActionInfo Row(uint16_t message, uint8_t kind, uint8_t mask, uint8_t code) {
    return MouseActionInfo{message, kind, mask, code, 0};
}

}  // namespace

// The message alone does not identify a row: 0x20B is in rows 6 and 8, and only the mask, 0x10 or
// 0x08, tells forward from back. For buttons the event code is 0x01, with kMouseActionDownBit
// added for a press: 0x01 | 0x80 = 0x81. Moves use the same bit to tell two directions of one
// event type apart, so 0x84 is left and 0x04 is right, 0x85 is up and 0x05 is down.
const MouseActionInfo MouseActionTable[] = {
    Row(0x201, kButton, 0x01, 0x81),  // WM_LBUTTONDOWN
    Row(0x202, kButton, 0x01, 0x01),  // WM_LBUTTONUP
    Row(0x204, kButton, 0x02, 0x81),  // WM_RBUTTONDOWN
    Row(0x205, kButton, 0x02, 0x01),  // WM_RBUTTONUP
    Row(0x207, kButton, 0x04, 0x81),  // WM_MBUTTONDOWN
    Row(0x208, kButton, 0x04, 0x01),  // WM_MBUTTONUP
    Row(0x20B, kButton, 0x10, 0x81),  // WM_XBUTTONDOWN, forward
    Row(0x20C, kButton, 0x10, 0x01),  // WM_XBUTTONUP, forward
    Row(0x20B, kButton, 0x08, 0x81),  // WM_XBUTTONDOWN, back
    Row(0x20C, kButton, 0x08, 0x01),  // WM_XBUTTONUP, back
    Row(4, kMove, 0, 0x84),          Row(4, kMove, 0, 0x04),      Row(5, kMove, 0, 0x85),
    Row(5, kMove, 0, 0x05),          Row(0x20A, kWheel, 0, 0x00),  // WM_MOUSEWHEEL
};
const int MouseActionTableCount = sizeof(MouseActionTable) / sizeof(MouseActionTable[0]);

// A press and its release share one text key, so rows 0 and 1 both show the left button's name;
// the text does not tell which of the two a step is.
const wchar_t* const MouseActionNameTable[] = {
    L"mouse_key_left",        L"mouse_key_left",          L"mouse_key_right",
    L"mouse_key_right",       L"mouse_key_middle",        L"mouse_key_middle",
    L"mouse_key_forward",     L"mouse_key_forward",       L"mouse_key_back",
    L"mouse_key_back",        L"mouse_move_to_left_text", L"mouse_move_to_right_text",
    L"mouse_move_to_up_text", L"mouse_move_to_down_text", L"mouse_cursor_text",
};
// Stops the build when a name is added or dropped without changing the expected number, which has
// to equal the number of action rows.
static_assert(sizeof(MouseActionNameTable) / sizeof(MouseActionNameTable[0]) == 15,
              "one text key per mouse action row");
