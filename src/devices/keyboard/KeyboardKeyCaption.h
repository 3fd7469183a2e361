#pragma once
// What a keyboard key does, in words: the caption of a key value for the key button's tool tip, found in
// the key tables by the value's type, and the default name of a key button from its legend.
#include <functional>
#include <vector>

#include "base/DuiString.h"
#include "base/KeyInfo.h"

struct KeyboardCaptionSources {
    // A language key's text (the page translates through its hidden label).
    std::function<DuiLib::CDuiString(const wchar_t* key)> translate;
    // The device's macro names, by macro index; shown as the user wrote them.
    std::vector<DuiLib::CDuiString> macroNames;
};

// The caption of a type no table knows ("off"), shown as it stands.
constexpr wchar_t kKeyboardUnknownCaption[] = L"\u5173\u95ed";
constexpr wchar_t kKeyboardNoFunctionKey[] = L"close_text";

// False when the key has no caption: its button then stays as it was.
bool FindKeyboardKeyCaption(const KeyInfo& key, const KeyboardCaptionSources& sources,
                            DuiLib::CDuiString& caption);
// The language key of the key table row equal to the legend in type and both parameters; null for none.
const wchar_t* KeyboardLegendNameKey(const KeyInfo& legend);
