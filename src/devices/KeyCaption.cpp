/*
 * Finds the text that names a key's assigned function. FindKeyCaption picks a rule from the type
 * list of the device kind, and ApplyRule carries it out, mostly by finding a row in a key table
 * and translating the language key at the same row of a parallel name table. The row number is the
 * link between the two, so both tables must keep the same order. A false result leaves the
 * caller's caption untouched.
 */
#include "devices/KeyCaption.h"

#include <cstddef>

#include "profile/KeyTables.h"

namespace {

using DuiLib::CDuiString;

// The sign bit of a byte: it tells the two wheel directions apart.
constexpr uint8_t kBit7 = 0x80;

// A row test over one key table; -1 when no row passes.
template <class Match>
int FindRow(const KeyInfo* table, int count, Match match) {
    // The first passing row wins, so table order decides when a loose test fits several rows.
    for (int row = 0; row < count; ++row) {
        if (match(table[row])) return row;
    }
    return -1;
}

// The type is not compared; callers that search a table of mixed types test it themselves.
bool SameParams(const KeyInfo& a, const KeyInfo& b) { return a.Param1 == b.Param1 && a.Param2 == b.Param2; }

// A row's language key, translated; false when the row or its name is missing.
bool NameOf(int row, const wchar_t* const* names, int nameCount, const KeyCaptionSources& sources,
            CDuiString& caption) {
    // Takes FindRow's -1 as it comes, so callers can pass a search result on without checking it.
    if (row < 0 || row >= nameCount || !names[row]) return false;
    caption = sources.translate(names[row]);
    return true;
}

// A row of the key's type names part of a combination: a modifier row when its bit is set in the key's
// first parameter, a key row when it carries the key's second. A parameter of 0 carries nothing; matched,
// it would name every key or every modifier of the table.
bool NamesPartOf(const KeyInfo& row, const KeyInfo& key) {
    if (row.Type != key.Type) return false;
    // A second parameter of 0 marks a modifier row. For a key with first parameter 0x03, the rows
    // with 0x01 and 0x02 both match and one with 0x04 does not.
    if (row.Param2 == 0) return row.Param1 != 0 && (row.Param1 & key.Param1) != 0;
    return key.Param2 != 0 && row.Param2 == key.Param2;
}

bool KeyboardCaption(const KeyInfo& key, const KeyCaptionSources& sources, CDuiString& caption) {
    // An exact row is tried before any splitting, so a combination with a row of its own gets that
    // name. The type is left out here, which lets a KeyTypeNone key be named by its parameters;
    // NamesPartOf below does compare it.
    const int exact =
        FindRow(KeyTable, KeyTableCount, [&](const KeyInfo& row) { return SameParams(row, key); });
    if (exact >= 0) return NameOf(exact, KeyNameTable, KeyNameTableCount, sources, caption);
    // Reached only when the table has no row with both parameters 0; such a row would have given
    // its own name above.
    if (key.Param1 == 0 && key.Param2 == 0) {
        caption = sources.translate(kKeyNoFunctionKey);
        return true;
    }
    CDuiString joined;
    // Parts appear in table order, whatever the key holds, and the loop stops at the shorter of
    // the two tables. Two matching rows named Ctrl and C would give "Ctrl+C".
    for (int row = 0; row < KeyTableCount && row < KeyNameTableCount; ++row) {
        if (!NamesPartOf(KeyTable[row], key)) continue;
        if (!joined.IsEmpty()) joined += L"+";
        joined += sources.translate(KeyNameTable[row]);
    }
    if (joined.IsEmpty()) return false;
    caption = joined;
    return true;
}

bool MacroCaption(const KeyInfo& key, const KeyCaptionSources& sources, CDuiString& caption) {
    // With three macros, index 2 is the last that has a name and 3 gives false. The name is the
    // user's own text, so it is not translated.
    if (key.Param1 >= sources.macroNames.size()) return false;
    caption = sources.macroNames[key.Param1];
    return true;
}

bool SpecialCaption(const KeyInfo& key, const KeyCaptionSources& sources, CDuiString& caption) {
    // The second parameter is ignored in this table, while the key table search further down needs
    // type and both parameters to match.
    const int function = FindRow(MouseFunctionKeyTable, MouseFunctionKeyTableCount, [&](const KeyInfo& row) {
        return row.Type == key.Type && row.Param1 == key.Param1;
    });
    // A row found here settles the matter: if it has no name the result is false, and the key
    // table is not tried.
    if (function >= 0)
        return NameOf(function, MouseFunctionNameTable, MouseFunctionKeyTableCount, sources, caption);
    const int keyRow = FindRow(KeyTable, KeyTableCount, [&](const KeyInfo& row) {
        return row.Type == key.Type && SameParams(row, key);
    });
    // When this search fails too, the -1 makes NameOf return false.
    return NameOf(keyRow, KeyNameTable, KeyNameTableCount, sources, caption);
}

// How a type is named. Off is the caption of every type a kind's table does not list.
enum class CaptionRule {
    KeyboardKey,
    MouseButton,
    HWheel,
    VWheel,
    Dpi,
    Fire,
    DpiShift,
    EditShortcut,
    ShowWindow,
    Media,
    System,
    Macro,
    GunKey,
    Special,
    // For types that are known but get no text: the lookup returns false and writes nothing,
    // whereas Off writes the unknown-key caption and returns true.
    NoCaption,
    Off,
};

// Pairs a key type with its rule. FindRule stops at the first match, so a type listed twice would
// follow its first row only.
struct TypeRule {
    uint8_t type;
    CaptionRule rule;
};

// Each kind lists every type it names; the two differ in the gun key and the M keys.
constexpr TypeRule kMouseRules[] = {
    {KeyTypeNone, CaptionRule::KeyboardKey},
    {KeyTypeKeyboard, CaptionRule::KeyboardKey},
    {KeyTypeMouseButton, CaptionRule::MouseButton},
    {KeyTypeHWheel, CaptionRule::HWheel},
    {KeyTypeVWheel, CaptionRule::VWheel},
    {KeyTypeDpi, CaptionRule::Dpi},
    {KeyTypeFire, CaptionRule::Fire},
    {KeyTypeDpiShift, CaptionRule::DpiShift},
    {KeyTypeEditShortcut, CaptionRule::EditShortcut},
    {KeyTypeShowWindow, CaptionRule::ShowWindow},
    {KeyTypeMedia, CaptionRule::Media},
    {KeyTypeSystem, CaptionRule::System},
    {KeyTypeMacro, CaptionRule::Macro},
    {KeyTypeMacroCycle, CaptionRule::Macro},
    {KeyTypeGunKey, CaptionRule::GunKey},
    {KeyTypeSpecial, CaptionRule::Special},
    {0x15, CaptionRule::NoCaption},
    {0x21, CaptionRule::NoCaption},
    {0x50, CaptionRule::NoCaption},
    {0x60, CaptionRule::NoCaption},
    {KeyTypeComboKey, CaptionRule::NoCaption},
    {0xC0, CaptionRule::NoCaption},
};

// The M keys share the Special rule here. The gun key is not listed, so on a keyboard it falls to
// Off and shows the unknown-key caption, as an M key does on a mouse.
constexpr TypeRule kKeyboardRules[] = {
    {KeyTypeNone, CaptionRule::KeyboardKey},
    {KeyTypeKeyboard, CaptionRule::KeyboardKey},
    {KeyTypeMouseButton, CaptionRule::MouseButton},
    {KeyTypeHWheel, CaptionRule::HWheel},
    {KeyTypeVWheel, CaptionRule::VWheel},
    {KeyTypeDpi, CaptionRule::Dpi},
    {KeyTypeFire, CaptionRule::Fire},
    {KeyTypeDpiShift, CaptionRule::DpiShift},
    {KeyTypeEditShortcut, CaptionRule::EditShortcut},
    {KeyTypeShowWindow, CaptionRule::ShowWindow},
    {KeyTypeMedia, CaptionRule::Media},
    {KeyTypeSystem, CaptionRule::System},
    {KeyTypeMacro, CaptionRule::Macro},
    {KeyTypeMacroCycle, CaptionRule::Macro},
    {KeyTypeSpecial, CaptionRule::Special},
    {KeyTypeMKey, CaptionRule::Special},
    {0x15, CaptionRule::NoCaption},
    {0x21, CaptionRule::NoCaption},
    {0x50, CaptionRule::NoCaption},
    {0x60, CaptionRule::NoCaption},
    {KeyTypeComboKey, CaptionRule::NoCaption},
    {0xC0, CaptionRule::NoCaption},
};

// The array size is deduced, so rows can be added to either list without keeping a count.
template <size_t N>
CaptionRule FindRule(const TypeRule (&rules)[N], uint8_t type) {
    for (const TypeRule& entry : rules) {
        if (entry.type == type) return entry.rule;
    }
    return CaptionRule::Off;
}

CaptionRule RuleFor(KeyCaptionKind kind, uint8_t type) {
    return kind == KeyCaptionKind::Keyboard ? FindRule(kKeyboardRules, type) : FindRule(kMouseRules, type);
}

// Returns true whatever the translation gives, so the rules with a fixed name can return its
// result directly.
bool Translated(const wchar_t* key, const KeyCaptionSources& sources, CDuiString& caption) {
    caption = sources.translate(key);
    return true;
}

bool ApplyRule(CaptionRule rule, const KeyInfo& key, const KeyCaptionSources& sources, CDuiString& caption) {
    // Neither test looks at the type. They serve the tables that belong to one rule, where the
    // type has already led to the right table.
    const auto sameParams = [&](const KeyInfo& row) { return SameParams(row, key); };
    const auto sameParam1 = [&](const KeyInfo& row) { return row.Param1 == key.Param1; };
    switch (rule) {
        case CaptionRule::KeyboardKey:
            return KeyboardCaption(key, sources, caption);
        case CaptionRule::MouseButton:
            return NameOf(FindRow(MouseButtonKeyTable, MouseButtonKeyTableCount, sameParam1),
                          MouseButtonNameTable, MouseButtonKeyTableCount, sources, caption);
        case CaptionRule::HWheel:
            // Only the top bit of the second parameter matters: 0x01 takes name 0, and 0xFF, which
            // is -1 as a signed byte, takes name 1.
            return Translated(HWheelNameTable[(key.Param2 & kBit7) ? 1 : 0], sources, caption);
        case CaptionRule::VWheel:
            return Translated(VWheelNameTable[(key.Param2 & kBit7) ? 1 : 0], sources, caption);
        case CaptionRule::Dpi:
            // Matched by the first parameter alone, so a different second parameter does not
            // change the name.
            return NameOf(FindRow(DpiKeyTable, DpiKeyTableCount, sameParam1), DpiNameTable, DpiKeyTableCount,
                          sources, caption);
        case CaptionRule::Fire:
            return Translated(FireKeyName, sources, caption);
        case CaptionRule::DpiShift:
            // The parameters are ignored: every key of this type gets the name of the first row of
            // that type.
            return NameOf(FindRow(MouseFunctionKeyTable, MouseFunctionKeyTableCount,
                                  [&](const KeyInfo& row) { return row.Type == KeyTypeDpiShift; }),
                          MouseFunctionNameTable, MouseFunctionKeyTableCount, sources, caption);
        case CaptionRule::EditShortcut:
            return NameOf(FindRow(EditShortcutKeyTable, EditShortcutKeyTableCount, sameParams),
                          EditShortcutNameTable, EditShortcutKeyTableCount, sources, caption);
        case CaptionRule::ShowWindow:
            // The function table mixes types, so the type is compared as well as the parameters.
            return NameOf(
                FindRow(MouseFunctionKeyTable, MouseFunctionKeyTableCount,
                        [&](const KeyInfo& row) { return row.Type == key.Type && SameParams(row, key); }),
                MouseFunctionNameTable, MouseFunctionKeyTableCount, sources, caption);
        case CaptionRule::Media:
            return NameOf(FindRow(MediaKeyTable, MediaKeyTableCount, sameParams), MediaNameTable,
                          MediaKeyTableCount, sources, caption);
        case CaptionRule::System:
            return NameOf(FindRow(SystemKeyTable, SystemKeyTableCount, sameParams), SystemNameTable,
                          SystemKeyTableCount, sources, caption);
        case CaptionRule::Macro:
            return MacroCaption(key, sources, caption);
        case CaptionRule::GunKey:
            // The first parameter is the row itself, with no search; NameOf refuses one beyond the
            // table.
            return NameOf(key.Param1, GunKeyNameTable, GunKeyNameTableCount, sources, caption);
        case CaptionRule::Special:
            return SpecialCaption(key, sources, caption);
        case CaptionRule::NoCaption:
            return false;
        case CaptionRule::Off:
            break;
    }
    // Only Off gets here, since the other cases return. Its result is true, so an unlisted type
    // still replaces the caller's caption.
    caption = kUnknownKeyCaption;
    return true;
}

}  // namespace

bool FindKeyCaption(KeyCaptionKind kind, const KeyInfo& key, const KeyCaptionSources& sources,
                    CDuiString& caption) {
    return ApplyRule(RuleFor(kind, key.Type), key, sources, caption);
}

// Gives the language key untranslated, and only for a row that matches in type and both
// parameters. Unlike KeyboardCaption it does not split combinations, so a combination without a
// row of its own gives null.
const wchar_t* KeyTableNameKey(const KeyInfo& key) {
    const int row = FindRow(KeyTable, KeyTableCount, [&](const KeyInfo& entry) {
        return entry.Type == key.Type && SameParams(entry, key);
    });
    // The name table's length is checked separately, because a row of the key table may lie beyond
    // its end.
    return row >= 0 && row < KeyNameTableCount ? KeyNameTable[row] : nullptr;
}
