// The small key tables behind the editor's combos and the device pages' labels.
#include "profile/KeyTables.h"

namespace {

// Builds a row whose last field is 0; constexpr lets the tables be filled at compile time.
constexpr KeyInfo Key(uint16_t id, uint8_t type, uint8_t p1, uint8_t p2) {
    return KeyInfo{id, type, p1, p2, 0};
}

constexpr KeyInfo Media(uint16_t id, uint16_t usage) {
    return MediaKeyInfo(id, usage);
}

}  // namespace

// Each button parameter is a single bit, and the bits do not follow the row order: forward is row
// 3 with 0x10, back is row 4 with 0x08. MouseButtonNameTable is matched by row, so both tables
// must be reordered together.
const KeyInfo MouseButtonKeyTable[] = {
    Key(0, KeyTypeMouseButton, 0x01, 0), Key(1, KeyTypeMouseButton, 0x04, 0),
    Key(2, KeyTypeMouseButton, 0x02, 0), Key(3, KeyTypeMouseButton, 0x10, 0),
    Key(4, KeyTypeMouseButton, 0x08, 0),
};
const int MouseButtonKeyTableCount = sizeof(MouseButtonKeyTable) / sizeof(KeyInfo);
const wchar_t* const MouseButtonNameTable[] = {
    L"mouse_key_left", L"mouse_key_middle", L"mouse_key_right", L"mouse_key_forward", L"mouse_key_back",
};

// Rows 0 and 1 are the vertical wheel and rows 2 and 3 the horizontal one, with the two values of
// the last parameter in opposite order. Their names are split over two tables of two, so the
// length checks at the end leave them out.
const KeyInfo WheelKeyTable[] = {
    Key(0, KeyTypeVWheel, 0x2A, 0x01),
    Key(1, KeyTypeVWheel, 0x2A, 0xFF),
    Key(2, KeyTypeHWheel, 0x2A, 0xFF),
    Key(3, KeyTypeHWheel, 0x2A, 0x01),
};
const int WheelKeyTableCount = sizeof(WheelKeyTable) / sizeof(KeyInfo);
const wchar_t* const HWheelNameTable[] = {L"mouse_key_right_Swing", L"mouse_key_left_Swing"};
const wchar_t* const VWheelNameTable[] = {L"mouse_key_up_Swing", L"mouse_key_down_Swing"};

// These are plain numbers, not bits: 0x03 is the loop action, not 0x01 and 0x02 together.
const KeyInfo DpiKeyTable[] = {
    Key(0, KeyTypeDpi, 0x01, 0),
    Key(1, KeyTypeDpi, 0x02, 0),
    Key(2, KeyTypeDpi, 0x03, 0),
};
const int DpiKeyTableCount = sizeof(DpiKeyTable) / sizeof(KeyInfo);
const wchar_t* const DpiNameTable[] = {L"mouse_key_DPI_add", L"mouse_key_DPI_sub", L"mouse_key_DPI_loop"};

const wchar_t* const FireKeyName = L"mouse_key_fire_key";

const KeyInfo MediaKeyTable[] = {
    Media(0, 0x0183),  Media(1, 0x00CD),  Media(2, 0x00B7),  Media(3, 0x00B6),  Media(4, 0x00B5),
    Media(5, 0x00EA),  Media(6, 0x00E9),  Media(7, 0x00E2),  Media(8, 0x0223),  Media(9, 0x0227),
    Media(10, 0x0226), Media(11, 0x0224), Media(12, 0x0225), Media(13, 0x022A), Media(14, 0x0221),
    Media(15, 0x0194), Media(16, 0x0192), Media(17, 0x018A),
};
const int MediaKeyTableCount = sizeof(MediaKeyTable) / sizeof(KeyInfo);
// Matched to MediaKeyTable by row: row 6 pairs usage 0x00E9 with media_vol_add. A usage inserted
// in the middle needs its name inserted at the same place.
const wchar_t* const MediaNameTable[] = {
    L"media_text",    L"media_play",   L"media_stop", L"media_prev",  L"media_next", L"media_vol_sub",
    L"media_vol_add", L"media_mute",   L"web_text",   L"web_refresh", L"wed_stop",   L"wed_back",
    L"wed_forward",   L"wed_favorite", L"web_search", L"media_mypc",  L"media_calc", L"media_mail",
};

const KeyInfo SystemKeyTable[] = {
    Key(0, KeyTypeSystem, 0x01, 0),
    Key(1, KeyTypeSystem, 0x02, 0),
    Key(2, KeyTypeSystem, 0x04, 0),
};
const int SystemKeyTableCount = sizeof(SystemKeyTable) / sizeof(KeyInfo);
const wchar_t* const SystemNameTable[] = {L"system_power", L"system_sleep", L"system_wake_up"};

// O, N, Z, S, C, X, V, F, A, minus, equals with the left Ctrl.
const KeyInfo CtrlShortcutKeyTable[] = {
    Key(0, KeyTypeKeyboard, 0x01, 0x12),  Key(1, KeyTypeKeyboard, 0x01, 0x11),
    Key(2, KeyTypeKeyboard, 0x01, 0x1D),  Key(3, KeyTypeKeyboard, 0x01, 0x16),
    Key(4, KeyTypeKeyboard, 0x01, 0x06),  Key(5, KeyTypeKeyboard, 0x01, 0x1B),
    Key(6, KeyTypeKeyboard, 0x01, 0x19),  Key(7, KeyTypeKeyboard, 0x01, 0x09),
    Key(8, KeyTypeKeyboard, 0x01, 0x04),  Key(9, KeyTypeKeyboard, 0x01, 0x2D),
    Key(10, KeyTypeKeyboard, 0x01, 0x2E),
};
// The last parameters of the rows above are HID key usages, where the letters count up from A at
// 0x04: O is 14 letters later, hence 0x12.
const int CtrlShortcutKeyTableCount = sizeof(CtrlShortcutKeyTable) / sizeof(KeyInfo);

// Ids here start at 0x21 instead of 0, so they are not row numbers; the last parameter is. Row 4
// has id 0x25 and parameter 4.
const KeyInfo EditShortcutKeyTable[] = {
    Key(0x21, KeyTypeEditShortcut, 0, 0), Key(0x22, KeyTypeEditShortcut, 0, 1),
    Key(0x23, KeyTypeEditShortcut, 0, 2), Key(0x24, KeyTypeEditShortcut, 0, 3),
    Key(0x25, KeyTypeEditShortcut, 0, 4), Key(0x26, KeyTypeEditShortcut, 0, 5),
    Key(0x27, KeyTypeEditShortcut, 0, 6), Key(0x28, KeyTypeEditShortcut, 0, 7),
    Key(0x29, KeyTypeEditShortcut, 0, 8),
};
const int EditShortcutKeyTableCount = sizeof(EditShortcutKeyTable) / sizeof(KeyInfo);
const wchar_t* const EditShortcutNameTable[] = {
    L"custem_cut",  L"custem_copy", L"custem_paste", L"custem_undo", L"custem_select_all",
    L"custem_find", L"custem_new",  L"custem_save",  L"custem_open",
};

// Mixes several key types in one list, so a row is known by its type and parameters together: 0x02
// occurs under more than one type. The DPI rows run loop, add, sub here but add, sub, loop in
// DpiKeyTable, so a row number of one table does not fit the other.
const KeyInfo MouseFunctionKeyTable[] = {
    Key(0, KeyTypeMouseButton, 0x01, 0), Key(1, KeyTypeMouseButton, 0x02, 0),
    Key(2, KeyTypeMouseButton, 0x04, 0), Key(3, KeyTypeMouseButton, 0x10, 0),
    Key(4, KeyTypeMouseButton, 0x08, 0), Key(5, KeyTypeFire, 0x50, 0x02),
    Key(6, KeyTypeKeyboard, 0x00, 0),    Key(7, KeyTypeKeyboard, 0x80, 0),
    Key(8, KeyTypeSpecial, 0x02, 0),     Key(9, KeyTypeSpecial, 0x00, 0),
    Key(10, KeyTypeDpi, 0x03, 0),        Key(11, KeyTypeDpi, 0x01, 0),
    Key(12, KeyTypeDpi, 0x02, 0),        Key(13, KeyTypeDpiShift, 0, 0),
    Key(14, KeyTypeShowWindow, 0, 0),
};
const int MouseFunctionKeyTableCount = sizeof(MouseFunctionKeyTable) / sizeof(KeyInfo);
const wchar_t* const MouseFunctionNameTable[] = {
    L"mouse_key_left",
    L"mouse_key_middle",
    L"mouse_key_right",
    L"mouse_key_forward",
    L"mouse_key_back",
    L"mouse_key_fire_key",
    L"mouse_key_shortcut_key",
    L"win_key_text",
    L"mouse_key_smart_key",
    L"close_text",
    L"mouse_key_DPI_loop",
    L"mouse_key_DPI_add",
    L"mouse_key_DPI_sub",
    L"mouse_key_DPI_shift",
    L"show_window",
};

const wchar_t* const GunKeyNameTable[] = {L"gun_1_txt", L"gun_2_txt", L"gun_3_txt", L"gun_4_txt"};
// Divides by the size of a pointer element, since this table has no KeyInfo rows.
const int GunKeyNameTableCount = sizeof(GunKeyNameTable) / sizeof(GunKeyNameTable[0]);

// Counts rows by sizeof, which needs the complete array type, so the checks stand where the tables
// are defined.
#define RX7KA_ROWS(table) static_cast<int>(sizeof(table) / sizeof((table)[0]))
// These checks compare lengths only; two names swapped within a table still compile.
static_assert(RX7KA_ROWS(MouseButtonNameTable) == RX7KA_ROWS(MouseButtonKeyTable),
              "one name per mouse button");
static_assert(RX7KA_ROWS(DpiNameTable) == RX7KA_ROWS(DpiKeyTable), "one name per DPI row");
static_assert(RX7KA_ROWS(MediaNameTable) == RX7KA_ROWS(MediaKeyTable), "one name per media row");
static_assert(RX7KA_ROWS(SystemNameTable) == RX7KA_ROWS(SystemKeyTable), "one name per system row");
static_assert(RX7KA_ROWS(EditShortcutNameTable) == RX7KA_ROWS(EditShortcutKeyTable), "one name per shortcut");
static_assert(RX7KA_ROWS(MouseFunctionNameTable) == RX7KA_ROWS(MouseFunctionKeyTable),
              "one name per function");
#undef RX7KA_ROWS
