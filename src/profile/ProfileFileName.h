#pragma once
// Where a profile lives: the folder, the profile's id and ".Json". Ids come from the profile list, a user
// file, so an id names a file only when it is one plain file-name component; the profile list and the
// device that loads and saves the profile follow this one rule, so both always mean the same file.
#include "base/DuiString.h"

inline constexpr wchar_t kProfileFileExtension[] = L".Json";

bool IsUsableProfileId(const DuiLib::CDuiString& id);

// Empty when the id names no file of the folder.
DuiLib::CDuiString ProfileFilePath(const DuiLib::CDuiString& folder, const DuiLib::CDuiString& id);
