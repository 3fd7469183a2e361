#pragma once
// Device pages built from the suite's layouts on a detached paint manager, and data folders that stand in
// for the user's local application-data folder and the program folder.
#include <windows.h>

#include <cwchar>
#include <string>

#include "common/DetachedTree.h"
#include "common/SuiteFiles.h"
#include "common/TempDir.h"
#include "controls/DeviceControls.h"
#include "controls/DeviceKeyButtonUI.h"
#include "controls/SelectPanelUI.h"
#include "devices/DevicePaths.h"
#include "devices/TavrinUSBDevice.h"
#include "panels/PanelControls.h"
#include "ui/UILib.h"

namespace devtest {

// A control tree built from one of the suite's layouts on a detached paint manager, which owns it.
class BuiltTree : public testsupport::DetachedTree {
public:
    explicit BuiltTree(const char* layout) {
        RegisterTavrinUSBDevice();
        RegisterPanelControls();
        RegisterDeviceControls();
        Build(testsupport::SuiteFile(layout).c_str(), 0, 0);
    }
    DuiLib::CTabLayoutUI* Tab(const wchar_t* name) const { return Find<DuiLib::CTabLayoutUI>(name); }
};

// A device page: the layout's root is the device object.
class DevicePage : public BuiltTree {
public:
    explicit DevicePage(const char* layout) : BuiltTree(layout) {
        if (root && wcscmp(root->GetClass(), DevicePageNames::Class) == 0)
            device = static_cast<CTavrinUSBDevice*>(root);
    }
    CTavrinUSBDevice* device = nullptr;
};

// Both data roots point into a fresh temporary folder for the life of the object.
class ScopedDataRoots {
public:
    ScopedDataRoots() {
        SetLocalAppDataRoot(LocalAppData().c_str());
        SetProgramDataRoot((ProgramFolder() + L"\\").c_str());
        CreateDirectoryW(ProgramFolder().c_str(), nullptr);
        CreateDirectoryW(DefaultData().c_str(), nullptr);
    }
    ~ScopedDataRoots() {
        SetLocalAppDataRoot(L"");
        SetProgramDataRoot(L"");
    }
    std::wstring LocalAppData() const { return temp.File(L"LocalAppData"); }
    std::wstring ProductFolder() const { return LocalAppData() + L"\\RX7KA Driver"; }
    std::wstring ModelFolder(const wchar_t* model) const { return ProductFolder() + L"\\" + model; }
    std::wstring ProgramFolder() const { return temp.File(L"Program"); }
    std::wstring DefaultData() const { return ProgramFolder() + L"\\DefaultData"; }

    testsupport::TempDir temp;
};

inline bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace devtest
