/*
 * Gives the start-up tests a font file, a Font folder to copy it into, and a way to run an exe and
 * read its exit code. The path from FindAnyFontFile goes to PutFontFile as its source; an empty
 * source makes an empty file, so a caller checks for a font first. MakeFontFolder must run before
 * PutFontFile, since a copy creates no folders. Folder arguments end in a backslash because names
 * are appended directly.
 */
#include "StartupTestSupport.h"

#include "common/ChildStart.h"

#include "base/ScopedHandle.h"

namespace startup_test {

namespace {

bool FileExists(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring FirstTtfIn(const std::wstring& folder) {
    WIN32_FIND_DATAW data = {};
    HANDLE find = ::FindFirstFileW((folder + L"*.ttf").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return std::wstring();
    std::wstring found;
    do {
        // Zero-length files are passed over, because the callers need a font that really loads.
        if (data.nFileSizeLow > 0 && !(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            found = folder + data.cFileName;
            break;
        }
    } while (::FindNextFileW(find, &data));
    ::FindClose(find);
    return found;
}

}  // namespace

std::wstring FindAnyFontFile() {
    wchar_t windows[MAX_PATH] = {};
    ::GetWindowsDirectoryW(windows, MAX_PATH);
    std::wstring found = FirstTtfIn(std::wstring(windows) + L"\\Fonts\\");
    if (!found.empty()) return found;
    const std::wstring dejavu = L"Z:\\usr\\share\\fonts\\truetype\\dejavu\\DejaVuSans.ttf";
    return FileExists(dejavu) ? dejavu : std::wstring();
}

std::wstring TestExeFolder() {
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder = path;
    // The + 1 keeps the backslash: C:\bin\t.exe gives C:\bin\.
    return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

void MakeFontFolder(const std::wstring& folder) { ::CreateDirectoryW((folder + L"Font").c_str(), nullptr); }

void PutFontFile(const std::wstring& folder, const wchar_t* relativeName, const std::wstring& source) {
    const std::wstring target = folder + relativeName;
    if (source.empty()) {
        testsupport::WriteBytes(target, std::string());
    } else {
        ::CopyFileW(source.c_str(), target.c_str(), FALSE);
    }
}

bool RunToEnd(const std::wstring& exePath, DWORD deadlineMs, DWORD& exitCode) {
    PROCESS_INFORMATION process = {};
    if (!testsupport::StartInOwnFolder(exePath, std::wstring(), process)) return false;
    CScopedHandle processHandle(process.hProcess);
    CScopedHandle threadHandle(process.hThread);
    // A timeout and a failed wait end alike: the process is terminated so that it does not outlive
    // the test, and exitCode keeps the caller's value.
    if (::WaitForSingleObject(process.hProcess, deadlineMs) != WAIT_OBJECT_0) {
        ::TerminateProcess(process.hProcess, 1);
        return false;
    }
    return ::GetExitCodeProcess(process.hProcess, &exitCode) != 0;
}

}  // namespace startup_test
