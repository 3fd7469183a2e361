#pragma once
// Where a device category keeps its files: the per-user data folder under the local application-data
// folder, and the default data shipped beside the program.
#include "base/DuiString.h"

constexpr wchar_t kProductName[] = L"RX7KA Driver";
constexpr wchar_t kDefaultDataFolderName[] = L"DefaultData";

// The user's local application-data folder (created when missing), without a trailing backslash; empty
// when the system cannot name it. A root given to SetLocalAppDataRoot replaces it, so tests never write
// into the real profile; an empty root restores the system's folder.
DuiLib::CDuiString GetLocalAppDataRoot();
void SetLocalAppDataRoot(const DuiLib::CDuiString& root);

// <local app data>\RX7KA Driver\<model>\, each folder created on demand. Empty when the local folder
// cannot be had, a folder cannot be created, or the model name is no plain id (so no path ever leaves
// the product folder).
DuiLib::CDuiString MakeUserDataFolder(const DuiLib::CDuiString& modelName);

// <program folder>DefaultData\. A folder given to SetProgramDataRoot (ending in a backslash) stands in
// for the program folder; empty restores it.
DuiLib::CDuiString MakeDefaultDataFolder();
void SetProgramDataRoot(const DuiLib::CDuiString& folder);
