/*
 * Lists the program's own per-user folders and sweeps each for temporary files of dead saves.
 * Nothing is created here.
 */
#include "app/window/LeftSaveTemps.h"

#include "app/discovery/DeviceTables.h"
#include "base/NameHelpers.h"
#include "devices/DevicePaths.h"
#include "profile/SaveTempSweep.h"

std::vector<std::wstring> ProgramUserFolders() {
    std::vector<std::wstring> folders;
    const DuiLib::CDuiString root = GetLocalAppDataRoot();
    if (root.IsEmpty()) return folders;
    const std::wstring product = root.str() + L"\\" + kProductName + L"\\";
    folders.push_back(product);
    for (int row = 0; row < DeviceCategoryTableCount; ++row) {
        // The device objects keep their files in the folder named after their category (MakeUserDataFolder).
        const std::wstring name = DeviceCategoryTable[row].kindName.str();
        // The name becomes one path component, so a category whose name is no plain id adds no
        // folder.
        if (!IsPlainId(name)) continue;
        const std::wstring folder = product + name + L"\\";
        bool listed = false;
        // Table rows may share a category name; the comparison keeps a folder from being swept
        // twice.
        for (const std::wstring& known : folders) listed = listed || known == folder;
        if (!listed) folders.push_back(folder);
    }
    return folders;
}

void RemoveLeftSaveTempFiles() {
    for (const std::wstring& folder : ProgramUserFolders()) RemoveDeadSaveTempFiles(folder);
}
