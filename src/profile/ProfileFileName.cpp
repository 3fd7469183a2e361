/*
 * Turns a profile id into a path, but only after the id has passed as a plain file name.
 */
#include "profile/ProfileFileName.h"

#include "base/NameHelpers.h"

bool IsUsableProfileId(const DuiLib::CDuiString& id) { return IsPlainFileName(id.str()); }

// The parts are joined as they are, so folder must already end with a separator: "Profiles\" and
// "a1" give "Profiles\a1.Json".
DuiLib::CDuiString ProfileFilePath(const DuiLib::CDuiString& folder, const DuiLib::CDuiString& id) {
    if (!IsUsableProfileId(id)) return DuiLib::CDuiString();
    return folder + id + kProfileFileExtension;
}
