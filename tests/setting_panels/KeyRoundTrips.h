/*
 * These helpers and this table describe key values that are shown in the key editor and then built
 * back without an edit. K makes a KeyInfo from its type and parameters, and SameValue compares two
 * of them and prints both in hex when they differ. A kRoundTrips row holds the value and default
 * to load, what the controls should then show, and the value that building should give. CaseName
 * turns a row's label into a test name.
 */
#pragma once
// Key values that go through the key editor and come back, shared by the logic and the panel tests.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "base/KeyInfo.h"

namespace keytest {

// The id comes last and defaults to 0 because table rows don't need one, although KeyInfo itself
// stores it first.
inline KeyInfo K(uint8_t type, uint8_t p1, uint8_t p2, uint16_t id = 0) {
    return KeyInfo{id, type, p1, p2, 0};
}

// The casts to int matter: a uint8_t would go to the stream as a character, not as a number. The
// message leaves out Id, so two keys that print alike may still have different ids.
inline ::testing::AssertionResult SameValue(const KeyInfo& got, const KeyInfo& want) {
    if (SameKeyValue(got, want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << std::hex << "got {" << int(got.Type) << ", " << int(got.Param1) << ", " << int(got.Param2)
           << "} want {" << int(want.Type) << ", " << int(want.Param1) << ", " << int(want.Param2) << "}";
}

constexpr int kHidden = -1;
// Has to differ from -1, because -1 is a real expectation for the modifier field: the "unknown
// usage" row uses it to say that no option is selected.
constexpr int kAny = -2;

struct RoundTrip {
    const char* name;
    KeyInfo def;
    KeyInfo value;
    int macros;              // items of the macro combo
    int function;            // the function shown, kHidden when the editor hides
    int modifier;            // option after showing, kAny when not checked
    // An empty string is not the same as null here: it demands that the key text box is empty.
    const wchar_t* keyText;  // text key of the key shown, null when not checked
    KeyInfo built;           // BuildKeyAssignment without any edit
};

// The built value may differ from the loaded one where the controls can't show all of it.
// Right-hand modifiers come back as left-hand ones (0x10 becomes 0x01, 0x80 becomes 0x08), two
// modifiers at once (0x03) come back as none, and an unknown usage loses its key code. A macro
// index beyond the list, such as 7 with 3 macros, is kept.
inline const RoundTrip kRoundTrips[] = {
    {"equal to default", K(0x20, 0, 0x04), K(0x20, 0, 0x04), 0, FuncDefault, kAny, nullptr, K(0x20, 0, 0x04)},
    {"type none", K(0x10, 1, 0), K(0, 0, 0), 0, FuncDefault, kAny, nullptr, K(0x10, 1, 0)},
    {"Ctrl+C", K(0x10, 1, 0), K(0x20, 0x01, 0x06), 0, FuncKeyboard, 1, L"keyboard_key_C",
     K(0x20, 0x01, 0x06)},
    {"RCtrl+A", K(0x10, 1, 0), K(0x20, 0x10, 0x04), 0, FuncKeyboard, 1, L"keyboard_key_A",
     K(0x20, 0x01, 0x04)},
    {"RWin+F1", K(0x10, 1, 0), K(0x20, 0x80, 0x3A), 0, FuncKeyboard, 4, L"keyboard_key_F1",
     K(0x20, 0x08, 0x3A)},
    {"two modifiers", K(0x10, 1, 0), K(0x20, 0x03, 0x04), 0, FuncKeyboard, 0, L"keyboard_key_A",
     K(0x20, 0, 0x04)},
    {"plain key", K(0x10, 1, 0), K(0x20, 0, 0x2C), 0, FuncKeyboard, 0, L"keyboard_key_Space",
     K(0x20, 0, 0x2C)},
    {"unknown usage", K(0x10, 1, 0), K(0x20, 0, 0x70), 0, FuncKeyboard, -1, L"", K(0x20, 0, 0)},
    {"modifier alone", K(0x10, 1, 0), K(0x20, 0x02, 0), 0, FuncKeyboard, 2, L"", K(0x20, 0x02, 0)},
    {"swing left", K(0x10, 1, 0), K(0x11, 0x34, 0x85), 0, FuncWheel, kAny, nullptr, K(0x11, 0x2A, 0xFF)},
    {"swing right", K(0x10, 1, 0), K(0x11, 0x34, 0x03), 0, FuncWheel, kAny, nullptr, K(0x11, 0x2A, 0x01)},
    {"wheel down", K(0x10, 1, 0), K(0x12, 0x2A, 0xFF), 0, FuncWheel, kAny, nullptr, K(0x12, 0x2A, 0xFF)},
    {"middle button", K(0x10, 1, 0), K(0x10, 0x04, 0), 0, FuncMouseButton, kAny, nullptr, K(0x10, 0x04, 0)},
    {"dpi cycle", K(0x10, 1, 0), K(0x13, 0x03, 0), 0, FuncDpi, kAny, nullptr, K(0x13, 0x03, 0)},
    {"fire", K(0x10, 1, 0), K(0x14, 0x50, 0x02), 0, FuncFire, kAny, nullptr, K(0x14, 0x50, 0x02)},
    {"mute", K(0x10, 1, 0), K(0x30, 0xE2, 0x00), 0, FuncMedia, kAny, nullptr, K(0x30, 0xE2, 0x00)},
    {"sleep", K(0x10, 1, 0), K(0x40, 0x02, 0), 0, FuncSystem, kAny, nullptr, K(0x40, 0x02, 0)},
    {"macro", K(0x10, 1, 0), K(0x70, 1, 2), 3, FuncMacro, kAny, nullptr, K(0x70, 1, 2)},
    {"macro cycle", K(0x10, 1, 0), K(0x71, 2, 5), 3, FuncMacro, kAny, nullptr, K(0x71, 2, 5)},
    {"cycle beyond list", K(0x10, 1, 0), K(0x71, 7, 5), 3, FuncMacro, kAny, nullptr, K(0x71, 7, 5)},
    {"macro, empty list", K(0x10, 1, 0), K(0x70, 0, 0), 0, FuncMacro, kAny, nullptr, K(0x70, 0, 0)},
    {"gun key", K(0x10, 1, 0), K(0x72, 2, 0), 0, FuncGunKey, kAny, nullptr, K(0x72, 2, 0)},
    {"combo key type", K(0x10, 1, 0), K(0xB0, 0, 0), 0, FuncComboKey, kAny, nullptr, K(0xB0, 0, 0)},
    {"modifier bits above 0x80", K(0x10, 1, 0), K(0x20, 0x81, 0x06), 0, FuncComboKey, kAny, nullptr,
     K(0x20, 0x81, 0x06)},
    {"special differs", K(0x10, 1, 0), K(0xA0, 0x01, 0), 0, kHidden, kAny, nullptr, K(0xA0, 0x01, 0)},
    {"M key differs", K(0x10, 1, 0), K(0xD0, 0xA2, 1), 0, kHidden, kAny, nullptr, K(0xD0, 0xA2, 1)},
    {"special as default", K(0xA0, 0x01, 0), K(0xA0, 0x01, 0), 0, FuncDefault, kAny, nullptr,
     K(0xA0, 0x01, 0)},
};

// Googletest accepts letters, digits and underscores in a parameter name, so "Ctrl+C" becomes
// "Ctrl_C". Labels must stay distinct after this replacement, since duplicate names are rejected.
// The cast keeps isalnum defined for characters with a negative value.
inline std::string CaseName(const ::testing::TestParamInfo<RoundTrip>& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p) name += isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

}  // namespace keytest
