#include "devices/DevicePaths.h"

#include <shlobj.h>
#include <windows.h>

#include <mutex>

#include "base/NameHelpers.h"
#include "ui/UIManager.h"

namespace {

// Set by tests before any device page exists; guarded anyway because light and sync threads may ask.
std::mutex g_rootLock;
DuiLib::CDuiString g_localAppDataRoot;
DuiLib::CDuiString g_programDataRoot;

// The path as the product kept it: one buffer of this many wide characters.
constexpr int kMaxDataPath = 520;

bool EnsureFolder(const DuiLib::CDuiString& path) {
    if (CreateDirectoryW(path, nullptr)) return true;
    if (GetLastError() != ERROR_ALREADY_EXISTS) return false;
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

DuiLib::CDuiString SystemLocalAppData() {
    wchar_t buffer[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT,
                                buffer))) {
        return DuiLib::CDuiString();
    }
    return DuiLib::CDuiString(buffer);
}

}  // namespace

DuiLib::CDuiString GetLocalAppDataRoot() {
    {
        std::lock_guard<std::mutex> guard(g_rootLock);
        if (!g_localAppDataRoot.IsEmpty()) return g_localAppDataRoot;
    }
    return SystemLocalAppData();
}

void SetLocalAppDataRoot(const DuiLib::CDuiString& root) {
    std::lock_guard<std::mutex> guard(g_rootLock);
    g_localAppDataRoot = root;
}

DuiLib::CDuiString MakeUserDataFolder(const DuiLib::CDuiString& modelName) {
    if (!IsPlainId(modelName.str())) return DuiLib::CDuiString();
    const DuiLib::CDuiString root = GetLocalAppDataRoot();
    if (root.IsEmpty() || !EnsureFolder(root)) return DuiLib::CDuiString();
    const DuiLib::CDuiString product = root + L"\\" + kProductName;
    const DuiLib::CDuiString model = product + L"\\" + modelName;
    if (model.GetLength() + 1 >= kMaxDataPath) return DuiLib::CDuiString();
    if (!EnsureFolder(product) || !EnsureFolder(model)) return DuiLib::CDuiString();
    return model + L"\\";
}

DuiLib::CDuiString MakeDefaultDataFolder() {
    DuiLib::CDuiString folder;
    {
        std::lock_guard<std::mutex> guard(g_rootLock);
        folder = g_programDataRoot;
    }
    if (folder.IsEmpty()) folder = DuiLib::CPaintManagerUI::GetInstancePath();
    // Without the program folder a relative name would be read from wherever the process happens to run.
    if (folder.IsEmpty()) return DuiLib::CDuiString();
    return folder + kDefaultDataFolderName + L"\\";
}

void SetProgramDataRoot(const DuiLib::CDuiString& folder) {
    std::lock_guard<std::mutex> guard(g_rootLock);
    g_programDataRoot = folder;
}
