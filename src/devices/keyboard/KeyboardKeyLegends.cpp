#include "devices/keyboard/KeyboardKeyLegends.h"

namespace {

struct Legend {
    uint8_t type;
    uint8_t param1;
    uint8_t param2;
};

constexpr Legend U(uint8_t usage) { return Legend{KeyTypeKeyboard, 0, usage}; }
constexpr Legend M(uint8_t bit) { return Legend{KeyTypeKeyboard, bit, 0}; }
constexpr Legend kGap{KeyTypeKeyboard, 0, 0};

// Key index order: the rows of the picture from the top left, the number pad at each row's end and the
// extra keys of the wider layouts after it.
constexpr Legend kLegends[] = {
    // 0-15: Esc, F1-F12, Print Screen, Scroll Lock, Pause.
    U(0x29),
    U(0x3A),
    U(0x3B),
    U(0x3C),
    U(0x3D),
    U(0x3E),
    U(0x3F),
    U(0x40),
    U(0x41),
    U(0x42),
    U(0x43),
    U(0x44),
    U(0x45),
    U(0x46),
    U(0x47),
    U(0x48),
    // 16-20: game mode, a special key, three gaps.
    Legend{KeyTypeSpecial, 0x1B, 0},
    Legend{KeyTypeSpecial, 0x24, 0},
    kGap,
    kGap,
    kGap,
    // 21-41: ` 1-0 - = BackSpace Insert Home PageUp NumLock Num/ Num* Num-.
    U(0x35),
    U(0x1E),
    U(0x1F),
    U(0x20),
    U(0x21),
    U(0x22),
    U(0x23),
    U(0x24),
    U(0x25),
    U(0x26),
    U(0x27),
    U(0x2D),
    U(0x2E),
    U(0x2A),
    U(0x49),
    U(0x4A),
    U(0x4B),
    U(0x53),
    U(0x54),
    U(0x55),
    U(0x56),
    // 42-62: Tab Q-P [ ] \ Delete End PageDown Num7-9, the ISO key beside Enter.
    U(0x2B),
    U(0x14),
    U(0x1A),
    U(0x08),
    U(0x15),
    U(0x17),
    U(0x1C),
    U(0x18),
    U(0x0C),
    U(0x12),
    U(0x13),
    U(0x2F),
    U(0x30),
    U(0x31),
    U(0x4C),
    U(0x4D),
    U(0x4E),
    U(0x5F),
    U(0x60),
    U(0x61),
    U(0x32),
    // 63-83: CapsLock A-L ; ' Enter Num4-6, then the Japanese and Korean conversion keys.
    U(0x39),
    U(0x04),
    U(0x16),
    U(0x07),
    U(0x09),
    U(0x0A),
    U(0x0B),
    U(0x0D),
    U(0x0E),
    U(0x0F),
    U(0x33),
    U(0x34),
    U(0x28),
    U(0x5C),
    U(0x5D),
    U(0x5E),
    U(0x8A),
    U(0x8B),
    U(0x90),
    U(0x91),
    U(0x88),
    // 84-103: LShift Z-M , . / RShift Up Num1-3, Ro, Yen, the ISO key beside LShift, keypad comma.
    M(0x02),
    U(0x1D),
    U(0x1B),
    U(0x06),
    U(0x19),
    U(0x05),
    U(0x11),
    U(0x10),
    U(0x36),
    U(0x37),
    U(0x38),
    M(0x20),
    U(0x52),
    U(0x59),
    U(0x5A),
    U(0x5B),
    U(0x87),
    U(0x89),
    U(0x64),
    U(0x85),
    // 104: a gap.
    kGap,
    // 105-119: LCtrl LWin LAlt Space RAlt Fn App RCtrl Left Down Right Num0 Num. NumEnter Num+.
    M(0x01),
    M(0x08),
    M(0x04),
    U(0x2C),
    M(0x40),
    Legend{KeyTypeSpecial, 0x01, 0},
    U(0x65),
    M(0x10),
    U(0x50),
    U(0x51),
    U(0x4F),
    U(0x62),
    U(0x63),
    U(0x58),
    U(0x57),
    // 120-124: M1-M5.
    Legend{KeyTypeMKey, 0xA2, 1},
    Legend{KeyTypeMKey, 0xA2, 2},
    Legend{KeyTypeMKey, 0xA2, 3},
    Legend{KeyTypeMKey, 0xA2, 4},
    Legend{KeyTypeMKey, 0xA2, 5},
    // 125: RWin.
    M(0x80),
};
static_assert(sizeof(kLegends) / sizeof(kLegends[0]) == kKeyboardLegendCount, "one legend per key button");

}  // namespace

KeyInfo KeyboardKeyLegend(int key) {
    const Legend legend = key >= 0 && key < kKeyboardLegendCount ? kLegends[key] : kGap;
    return KeyInfo{0, legend.type, legend.param1, legend.param2, 0};
}
