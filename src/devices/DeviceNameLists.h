#pragma once
// The name lists every device page shows: light modes (with their visible flags), area effects, custom
// light modes and macros.
#include <vector>

#include "base/DuiString.h"

// The macro list of the keyboard and the mouse; the pad and the headset read a list the program never
// writes.
constexpr wchar_t kMacroListFile[] = L"macro.config";
constexpr wchar_t kPadMacroListFile[] = L"nimra_macro.config";
constexpr wchar_t kDefaultLightFile[] = L"default_light.json";
constexpr wchar_t kUserLightConfigFile[] = L"nimra_light.config";

struct DeviceNameLists {
    std::vector<DuiLib::CDuiString> areaNames;
    std::vector<DuiLib::CDuiString> lightModeNames;
    std::vector<int> lightModeVisible;  // one flag per light mode name
    std::vector<DuiLib::CDuiString> customLightNames;
    std::vector<DuiLib::CDuiString> macroNames;
};

struct NameListSources {
    DuiLib::CDuiString userDataFolder;     // ends in a backslash; empty: no user files are read
    DuiLib::CDuiString defaultDataFolder;  // ends in a backslash; empty: no default names are read
    const wchar_t* macroListFile;          // kMacroListFile or kPadMacroListFile
    int deviceClassRow;                    // 0 keyboard, 1 mouse, 2 mouse pad, 3 headset
};

// The macro names are always replaced (an unreadable list gives none). The default light and area names
// and the custom light names are replaced only when their files have an array for the device-class row;
// otherwise the lists keep what they held.
void LoadDeviceNameLists(const NameListSources& sources, DeviceNameLists& lists);
