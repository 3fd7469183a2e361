/*
 * Points the program's per-user and program-data roots into a temporary folder and copies the
 * default data there, so code that uses those roots works on files of its own. The constructor
 * sets both roots before it copies, and the destructor replaces them with empty ones. The path
 * methods build on the same temporary folder, while the free functions list, test and read files
 * at paths the caller gives.
 */
#include "e2e/DataFolders.h"

#include <windows.h>

#include <algorithm>

#include "base/ProgramFolder.h"
#include "devices/DevicePaths.h"
#include "profile/JsonFileHelper.h"

namespace e2e {

namespace {

constexpr wchar_t kLocalAppData[] = L"LocalAppData";
constexpr wchar_t kProgram[] = L"Program";

// Copies every file of `from` into `to`, folders included.
void CopyTree(const std::wstring& from, const std::wstring& to) {
    ::CreateDirectoryW(to.c_str(), nullptr);
    WIN32_FIND_DATAW data;
    HANDLE find = ::FindFirstFileW((from + L"\\*").c_str(), &data);
    // A missing source ends here without a report, with the target folder already made and left
    // empty.
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring name = data.cFileName;
        // Following "." or ".." would recurse without end or climb out of the source.
        if (name == L"." || name == L"..") continue;
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            CopyTree(from + L"\\" + name, to + L"\\" + name);
        } else {
            ::CopyFileW((from + L"\\" + name).c_str(), (to + L"\\" + name).c_str(), FALSE);
        }
    } while (::FindNextFileW(find, &data));
    ::FindClose(find);
}

}  // namespace

DataFolders::DataFolders() {
    SetLocalAppDataRoot(LocalAppData().c_str());
    const std::wstring program = temp.File(kProgram);
    ::CreateDirectoryW(program.c_str(), nullptr);
    SetProgramDataRoot((program + L"\\").c_str());
    // The source is joined without a separator, so the program folder's text has to end in a
    // backslash.
    CopyTree(GetProgramFolder().str() + kDefaultDataFolderName, program + L"\\" + kDefaultDataFolderName);
}

DataFolders::~DataFolders() {
    SetLocalAppDataRoot(L"");
    SetProgramDataRoot(L"");
}

std::wstring DataFolders::LocalAppData() const { return temp.File(kLocalAppData); }

std::wstring DataFolders::ProductFolder() const { return LocalAppData() + L"\\" + kProductName + L"\\"; }

std::wstring DataFolders::UserFile(const std::wstring& relative) const { return ProductFolder() + relative; }

std::wstring DataFolders::DefaultDataFolder() const {
    return temp.File(kProgram) + L"\\" + kDefaultDataFolderName + L"\\";
}

std::vector<std::wstring> ListFiles(const std::wstring& folder) {
    std::vector<std::wstring> names;
    std::wstring pattern = folder;
    if (!pattern.empty() && pattern.back() != L'\\') pattern += L'\\';
    WIN32_FIND_DATAW data;
    HANDLE find = ::FindFirstFileW((pattern + L"*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(data.cFileName);
    } while (::FindNextFileW(find, &data));
    ::FindClose(find);
    // The search order depends on the file system; sorting lets a test compare the whole list.
    std::sort(names.begin(), names.end());
    return names;
}

bool FileExists(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

Json::Value ReadJsonFile(const std::wstring& path) { return CJsonFileHelper().LoadJsonFile(path.c_str()); }

}  // namespace e2e
