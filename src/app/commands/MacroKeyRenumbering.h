#pragma once
// What deleting a macro means for a key list: keys play macros by their place in the list, so a key on the
// deleted macro goes back to its own default and the keys on the macros after it follow them up one place.
#include <vector>

#include "base/KeyInfo.h"

// True when any key changed.
bool RenumberMacroKeys(std::vector<KeyAssignment>& keys, int deletedMacro);
// True when a key of the list plays the macro at that place.
bool AnyKeyPlaysMacro(const std::vector<KeyAssignment>& keys, int macro);
