#pragma once
// Naming rules of new, copied and imported profiles. Names are compared with the combo's item texts,
// ignoring letter case.
#include <vector>

#include "base/DuiString.h"

using ProfileNames = std::vector<DuiLib::CDuiString>;

// Index of the first name equal to this one ignoring case, other than skipIndex; -1 when none.
int FindProfileName(const ProfileNames& names, const DuiLib::CDuiString& name, int skipIndex = -1);

// "profile1", "profile2", ...: the first that no item has.
DuiLib::CDuiString MakeNewProfileName(const ProfileNames& names);
// "a copy", then "a copy copy", ... while the name is taken.
DuiLib::CDuiString MakeCopyProfileName(const ProfileNames& names, const DuiLib::CDuiString& source);
// The file title, then "x(1)", "x(1)(2)", ... while the name is taken.
DuiLib::CDuiString MakeImportProfileName(const ProfileNames& names, const DuiLib::CDuiString& title);
