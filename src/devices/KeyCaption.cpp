#include "devices/KeyCaption.h"

#include "profile/KeyTables.h"

namespace {

using DuiLib::CDuiString;

constexpr uint8_t kBit7 = 0x80;
constexpr uint8_t kKeyTypeNoCaption[] = {0x15, 0x21, 0x50, 0x60, 0xB0, 0xC0};

// A row test over one key table; -1 when no row passes.
template <class Match>
int FindRow(const KeyInfo* table, int count, Match match) {
    for (int row = 0; row < count; ++row) {
        if (match(table[row])) return row;
    }
    return -1;
}

bool SameParams(const KeyInfo& a, const KeyInfo& b) { return a.Param1 == b.Param1 && a.Param2 == b.Param2; }

// A row's language key, translated; false when the row or its name is missing.
bool NameOf(int row, const wchar_t* const* names, int nameCount, const KeyCaptionSources& sources,
            CDuiString& caption) {
    if (row < 0 || row >= nameCount || !names[row]) return false;
    caption = sources.translate(names[row]);
    return true;
}

// A row of the key's type names part of a combination: a modifier row when its bit is set in the key's
// first parameter, a key row when it carries the key's second. A parameter of 0 carries nothing; matched,
// it would name every key or every modifier of the table.
bool NamesPartOf(const KeyInfo& row, const KeyInfo& key) {
    if (row.Type != key.Type) return false;
    if (row.Param2 == 0) return row.Param1 != 0 && (row.Param1 & key.Param1) != 0;
    return key.Param2 != 0 && row.Param2 == key.Param2;
}

bool KeyboardCaption(const KeyInfo& key, const KeyCaptionSources& sources, CDuiString& caption) {
    const int exact =
        FindRow(KeyTable, KeyTableCount, [&](const KeyInfo& row) { return SameParams(row, key); });
    if (exact >= 0) return NameOf(exact, KeyNameTable, KeyNameTableCount, sources, caption);
    if (key.Param1 == 0 && key.Param2 == 0) {
        caption = sources.translate(kKeyNoFunctionKey);
        return true;
    }
    CDuiString joined;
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
    if (key.Param1 >= sources.macroNames.size()) return false;
    caption = sources.macroNames[key.Param1];
    return true;
}

bool SpecialCaption(const KeyInfo& key, const KeyCaptionSources& sources, CDuiString& caption) {
    const int function = FindRow(MouseFunctionKeyTable, MouseFunctionKeyTableCount, [&](const KeyInfo& row) {
        return row.Type == key.Type && row.Param1 == key.Param1;
    });
    if (function >= 0)
        return NameOf(function, MouseFunctionNameTable, MouseFunctionKeyTableCount, sources, caption);
    const int keyRow = FindRow(KeyTable, KeyTableCount, [&](const KeyInfo& row) {
        return row.Type == key.Type && SameParams(row, key);
    });
    return NameOf(keyRow, KeyNameTable, KeyNameTableCount, sources, caption);
}

bool HasNoCaption(uint8_t type) {
    for (uint8_t none : kKeyTypeNoCaption) {
        if (type == none) return true;
    }
    return false;
}

}  // namespace

bool FindKeyCaption(const KeyInfo& key, const KeyCaptionSources& sources, CDuiString& caption) {
    const auto sameParams = [&](const KeyInfo& row) { return SameParams(row, key); };
    switch (key.Type) {
        case KeyTypeNone:
        case KeyTypeKeyboard:
            return KeyboardCaption(key, sources, caption);
        case KeyTypeMouseButton:
            return NameOf(FindRow(MouseButtonKeyTable, MouseButtonKeyTableCount,
                                  [&](const KeyInfo& row) { return row.Param1 == key.Param1; }),
                          MouseButtonNameTable, MouseButtonKeyTableCount, sources, caption);
        case KeyTypeHWheel:
            caption = sources.translate(HWheelNameTable[(key.Param2 & kBit7) ? 1 : 0]);
            return true;
        case KeyTypeVWheel:
            caption = sources.translate(VWheelNameTable[(key.Param2 & kBit7) ? 1 : 0]);
            return true;
        case KeyTypeDpi:
            return NameOf(FindRow(DpiKeyTable, DpiKeyTableCount,
                                  [&](const KeyInfo& row) { return row.Param1 == key.Param1; }),
                          DpiNameTable, DpiKeyTableCount, sources, caption);
        case KeyTypeFire:
            caption = sources.translate(FireKeyName);
            return true;
        case KeyTypeDpiShift:
            return NameOf(FindRow(MouseFunctionKeyTable, MouseFunctionKeyTableCount,
                                  [&](const KeyInfo& row) { return row.Type == KeyTypeDpiShift; }),
                          MouseFunctionNameTable, MouseFunctionKeyTableCount, sources, caption);
        case KeyTypeEditShortcut:
            return NameOf(FindRow(EditShortcutKeyTable, EditShortcutKeyTableCount, sameParams),
                          EditShortcutNameTable, EditShortcutKeyTableCount, sources, caption);
        case KeyTypeShowWindow:
            return NameOf(
                FindRow(MouseFunctionKeyTable, MouseFunctionKeyTableCount,
                        [&](const KeyInfo& row) { return row.Type == key.Type && SameParams(row, key); }),
                MouseFunctionNameTable, MouseFunctionKeyTableCount, sources, caption);
        case KeyTypeMedia:
            return NameOf(FindRow(MediaKeyTable, MediaKeyTableCount, sameParams), MediaNameTable,
                          MediaKeyTableCount, sources, caption);
        case KeyTypeSystem:
            return NameOf(FindRow(SystemKeyTable, SystemKeyTableCount, sameParams), SystemNameTable,
                          SystemKeyTableCount, sources, caption);
        case KeyTypeMacro:
        case KeyTypeMacroCycle:
            return MacroCaption(key, sources, caption);
        case KeyTypeGunKey:
            return NameOf(key.Param1, GunKeyNameTable, GunKeyNameTableCount, sources, caption);
        case KeyTypeSpecial:
        case KeyTypeMKey:
            return SpecialCaption(key, sources, caption);
        default:
            break;
    }
    if (HasNoCaption(key.Type)) return false;
    caption = kUnknownKeyCaption;
    return true;
}

const wchar_t* KeyTableNameKey(const KeyInfo& key) {
    const int row = FindRow(KeyTable, KeyTableCount, [&](const KeyInfo& entry) {
        return entry.Type == key.Type && SameParams(entry, key);
    });
    return row >= 0 && row < KeyNameTableCount ? KeyNameTable[row] : nullptr;
}
