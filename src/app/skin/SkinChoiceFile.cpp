/*
 * Records the chosen skin picture in an INI file. All edits go to a temporary copy beside the
 * target, which takes the target's name once both keys are written.
 */
#include "app/skin/SkinChoiceFile.h"

#include <windows.h>

#include <string>

#include "app/skin/SkinNames.h"
#include "devices/DevicePaths.h"

namespace {

// Creation also fails when the folder is already there, so the attributes decide; a plain file of
// that name does not pass.
bool EnsureFolder(const std::wstring& folder) {
    if (::CreateDirectoryW(folder.c_str(), nullptr)) return true;
    const DWORD attributes = ::GetFileAttributesW(folder.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Exists(const std::wstring& path) {
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

DuiLib::CDuiString GetSkinUserFolder() {
    const DuiLib::CDuiString root = GetLocalAppDataRoot();
    if (root.IsEmpty()) return DuiLib::CDuiString();
    const std::wstring product = root.str() + L"\\" + kProductName;
    if (!EnsureFolder(product)) return DuiLib::CDuiString();
    // The closing backslash is part of the result, since WriteSkinChoice appends the file name
    // directly.
    return DuiLib::CDuiString((product + L"\\").c_str());
}

bool WriteSkinChoice(const DuiLib::CDuiString& folder, const wchar_t* flags, const wchar_t* image) {
    if (folder.IsEmpty()) return false;
    const std::wstring target = folder.str() + SkinNames::ChoiceFile;
    // A temporary left from an earlier run is deleted first; otherwise its old content would be
    // carried over when there is no target to copy.
    const std::wstring temp = target + L".tmp";
    ::DeleteFileW(temp.c_str());
    // The copy carries the sections the program does not write; an unreadable file stops the write here.
    if (Exists(target) && !::CopyFileW(target.c_str(), temp.c_str(), FALSE)) return false;
    // A null image is stored as an empty value, because a null string would make the API delete
    // the key.
    const bool written =
        ::WritePrivateProfileStringW(SkinNames::Section, SkinNames::FlagsKey, flags, temp.c_str()) &&
        ::WritePrivateProfileStringW(SkinNames::Section, SkinNames::ImageKey, image ? image : L"",
                                     temp.c_str());
    if (written &&
        ::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return true;
    }
    ::DeleteFileW(temp.c_str());
    // After any failed step the temporary goes and the target keeps its former content.
    return false;
}
