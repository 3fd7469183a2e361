#pragma once
// Stands in for the user's local application-data folder and the program folder while it lives: both in a
// fresh temporary folder, with the named files of the shipped "DefaultData" copied into the stand-in.
#include <windows.h>

#include <initializer_list>
#include <string>

#include "base/ProgramFolder.h"
#include "common/TempDir.h"
#include "devices/DevicePaths.h"

namespace testsupport {

class DeviceDataRoots {
public:
    explicit DeviceDataRoots(std::initializer_list<const wchar_t*> shippedFiles) {
        SetLocalAppDataRoot(temp.File(L"LocalAppData").c_str());
        SetProgramDataRoot((temp.File(L"Program") + L"\\").c_str());
        ::CreateDirectoryW(temp.File(L"Program").c_str(), nullptr);
        ::CreateDirectoryW(DefaultData().c_str(), nullptr);
        const std::wstring shipped = GetProgramFolder().str() + L"DefaultData\\";
        for (const wchar_t* file : shippedFiles)
            ::CopyFileW((shipped + file).c_str(), (DefaultData() + L"\\" + file).c_str(), FALSE);
    }
    ~DeviceDataRoots() {
        SetLocalAppDataRoot(L"");
        SetProgramDataRoot(L"");
    }
    DeviceDataRoots(const DeviceDataRoots&) = delete;
    DeviceDataRoots& operator=(const DeviceDataRoots&) = delete;

    std::wstring DefaultData() const { return temp.File(L"Program") + L"\\DefaultData"; }

    TempDir temp;
};

}  // namespace testsupport
