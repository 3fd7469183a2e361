#pragma once
// What a key or button does, in words: the caption of a key value for a key's tool tip and a page's key
// list, found in the key tables by the value's type. The keyboard and the mouse share the tables, but each
// kind has its own rules for which types it names: a gun key means something only on a mouse, an M key only
// on a keyboard.
#include <functional>
#include <vector>

#include "base/DuiString.h"
#include "base/KeyInfo.h"

struct KeyCaptionSources {
    // A language key's text (the page translates through its hidden label).
    std::function<DuiLib::CDuiString(const wchar_t* key)> translate;
    // The device's macro names, by macro index; shown as the user wrote them.
    std::vector<DuiLib::CDuiString> macroNames;
};

// Language keys a caption may use besides the tables' own.
constexpr wchar_t kKeyNoFunctionKey[] = L"close_text";
// The caption of a type no table knows ("off"), shown as it stands.
constexpr wchar_t kUnknownKeyCaption[] = L"\u5173\u95ed";

enum class KeyCaptionKind { Mouse, Keyboard };

// False when the key has no caption: its button and list row then stay as they were.
bool FindKeyCaption(KeyCaptionKind kind, const KeyInfo& key, const KeyCaptionSources& sources,
                    DuiLib::CDuiString& caption);
// The language key of the key table row equal to the key in type and both parameters; null for none.
const wchar_t* KeyTableNameKey(const KeyInfo& key);
