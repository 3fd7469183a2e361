/*
 * Picks names for new, copied and imported profiles by trying candidates until FindProfileName,
 * which ignores letter case, finds none of them in the list.
 */
#include "panels/ProfileNaming.h"

using DuiLib::CDuiString;

int FindProfileName(const ProfileNames& names, const CDuiString& name, int skipIndex) {
    for (size_t i = 0; i < names.size(); ++i) {
        if (static_cast<int>(i) != skipIndex && names[i].CompareNoCase(name) == 0) return static_cast<int>(i);
    }
    return -1;
}

// Counts from 1 on each call, so a freed number is used again: with "Profile1" and "profile3"
// taken it gives "profile2".
CDuiString MakeNewProfileName(const ProfileNames& names) {
    CDuiString name;
    for (int n = 1;; ++n) {
        name.Format(L"profile%d", n);
        if (FindProfileName(names, name) < 0) return name;
    }
}

CDuiString MakeCopyProfileName(const ProfileNames& names, const CDuiString& source) {
    CDuiString name = source + L" copy";
    while (FindProfileName(names, name) >= 0) name += L" copy";
    return name;
}

CDuiString MakeImportProfileName(const ProfileNames& names, const CDuiString& title) {
    CDuiString name = title;
    for (int n = 1; FindProfileName(names, name) >= 0; ++n) {
        CDuiString suffix;
        suffix.Format(L"(%d)", n);
        name += suffix;
    }
    return name;
}
