// The caption rules of each kind side by side: the keyboard and the mouse name most key values alike, but
// a gun key is a mouse's alone and an M key a keyboard's alone; every type a kind does not name reads
// "off". Translation here only brackets a language key, so each caption shows which key it came from.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "devices/KeyCaption.h"

namespace {

using Caption = std::optional<std::wstring>;

const Caption kNone;
const std::wstring kOff = L"\u5173\u95ed";

std::wstring Tr(const wchar_t* key) { return std::wstring(L"[") + key + L"]"; }

KeyInfo Key(uint8_t type, uint8_t param1, uint8_t param2) { return KeyInfo{0, type, param1, param2, 0}; }

Caption CaptionOf(KeyCaptionKind kind, const KeyInfo& key) {
    KeyCaptionSources sources;
    sources.translate = [](const wchar_t* text) { return DuiLib::CDuiString(Tr(text).c_str()); };
    sources.macroNames = {L"m0", L"m1", L"m2"};
    DuiLib::CDuiString caption = L"untouched";
    if (!FindKeyCaption(kind, key, sources, caption)) {
        EXPECT_EQ(caption.str(), L"untouched") << "no caption leaves the text alone";
        return kNone;
    }
    return caption.str();
}

struct RuleCase {
    const char* what;
    KeyInfo key;
    Caption keyboard;
    Caption mouse;
};

TEST(KeyCaptionRules, EachKindNamesAKeyValueByItsOwnTable) {
    const std::wstring a = Tr(L"keyboard_key_A"), ctrl = Tr(L"keyboard_key_LCtrl");
    const RuleCase cases[] = {
        {"A", Key(0x20, 0, 0x04), a, a},
        {"left Ctrl + A", Key(0x20, 0x01, 0x04), ctrl + L"+" + a, ctrl + L"+" + a},
        {"nothing", Key(0x20, 0, 0), Tr(L"close_text"), Tr(L"close_text")},
        {"type 0 nothing", Key(0x00, 0, 0), Tr(L"close_text"), Tr(L"close_text")},
        {"macro 1", Key(0x70, 1, 0), std::wstring(L"m1"), std::wstring(L"m1")},
        {"macro 3 of three", Key(0x70, 3, 0), kNone, kNone},
        {"gun 1", Key(0x72, 0, 0), kOff, Tr(L"gun_1_txt")},
        {"gun 4", Key(0x72, 3, 0), kOff, Tr(L"gun_4_txt")},
        {"gun 5", Key(0x72, 4, 0), kOff, kNone},
        {"Fn", Key(0xA0, 0x01, 0), Tr(L"keyboard_key_FN"), Tr(L"keyboard_key_FN")},
        {"special off", Key(0xA0, 0, 0), Tr(L"close_text"), Tr(L"close_text")},
        {"smart key", Key(0xA0, 0x02, 0), Tr(L"mouse_key_smart_key"), Tr(L"mouse_key_smart_key")},
        {"special of no row", Key(0xA0, 0x77, 0), kNone, kNone},
        {"M1", Key(0xD0, 0xA2, 1), Tr(L"keyboard_key_M1"), kOff},
        {"M key of no row", Key(0xD0, 0xA2, 9), kNone, kOff},
        {"left swing", Key(0x11, 0, 0x80), Tr(L"mouse_key_left_Swing"), Tr(L"mouse_key_left_Swing")},
        {"up swing", Key(0x12, 0, 0x01), Tr(L"mouse_key_up_Swing"), Tr(L"mouse_key_up_Swing")},
        {"fire", Key(0x14, 0, 0), Tr(L"mouse_key_fire_key"), Tr(L"mouse_key_fire_key")},
        {"combo key", Key(0xB0, 1, 1), kNone, kNone},
        {"type 0x15", Key(0x15, 0, 0), kNone, kNone},
        {"type 0xC0", Key(0xC0, 0, 0), kNone, kNone},
        {"a type no table knows", Key(0x99, 1, 2), kOff, kOff},
        {"type 0x73", Key(0x73, 0, 0), kOff, kOff},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CaptionOf(KeyCaptionKind::Keyboard, c.key), c.keyboard) << "keyboard";
        EXPECT_EQ(CaptionOf(KeyCaptionKind::Mouse, c.key), c.mouse) << "mouse";
    }
}

}  // namespace
