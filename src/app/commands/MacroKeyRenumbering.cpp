/*
 * Both functions walk the key list and compare Param1 only on keys whose current type is one of
 * the two macro types.
 */
#include "app/commands/MacroKeyRenumbering.h"

namespace {

bool PlaysMacro(const KeyInfo& value) {
    return value.Type == KeyTypeMacro || value.Type == KeyTypeMacroCycle;
}

}  // namespace

bool RenumberMacroKeys(std::vector<KeyAssignment>& keys, int deletedMacro) {
    if (deletedMacro < 0) return false;
    bool changed = false;
    for (KeyAssignment& key : keys) {
        if (!PlaysMacro(key.Current)) continue;
        // With deletedMacro 2, a key on 2 gets its default, one on 3 drops to 2 and one on 1
        // stays.
        if (key.Current.Param1 == deletedMacro) {
            key.Current = key.Default;
            changed = true;
        } else if (key.Current.Param1 > deletedMacro) {
            --key.Current.Param1;
            changed = true;
        }
    }
    return changed;
}

bool AnyKeyPlaysMacro(const std::vector<KeyAssignment>& keys, int macro) {
    for (const KeyAssignment& key : keys) {
        if (PlaysMacro(key.Current) && key.Current.Param1 == macro) return true;
    }
    return false;
}
