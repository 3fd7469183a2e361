/*
 * Sorts a user file into missing, unusable or usable, and offers the checks a writer needs before
 * it replaces one. LoadUserDocument first asks the file system whether the file exists, then loads
 * it and lets the caller's shape test judge the result; LoadProfileDocument is the same path with
 * the profile's test. The backup and the written-form comparison are separate steps that the
 * caller has to ask for.
 */
#include "profile/ProfileFile.h"

#include <windows.h>

#include <string>

#include "profile/JsonAccess.h"
#include "profile/ProfileKeys.h"

namespace {

// Only a file that is known not to be there counts as missing; one we cannot even look at is kept.
bool IsKnownMissing(const wchar_t* path) {
    if (GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES) return false;
    // The error code has to be fetched before any other system call can replace it. Access denied,
    // for instance, is neither of the two codes below, so that file counts as present.
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

}  // namespace

UserFileState LoadUserDocument(const CJsonFileHelper& files, const wchar_t* path, DocumentShape isUsable,
                               Json::Value& document) {
    // Clears the caller's document first, so a missing file yields null and not the content of an
    // earlier load.
    document = Json::Value();
    if (!path || !*path || IsKnownMissing(path)) return UserFileState::Missing;
    document = files.LoadJsonFile(path);
    // A file that exists but does not parse arrives here as null. IsProfileDocument rejects null,
    // so such a profile is Unusable, not Missing. The shape test is called without a check and
    // must not be a null pointer.
    return isUsable(document) ? UserFileState::Usable : UserFileState::Unusable;
}

bool IsProfileDocument(const Json::Value& document) {
    if (!document.isObject()) return false;
    const Json::Value& devices = JsonMember(document, ProfileKey::Device);
    // A profile without a Device member is accepted, as is one where it is null; an object, text
    // or number there is refused.
    return devices.isNull() || devices.isArray();
}

UserFileState LoadProfileDocument(const CJsonFileHelper& files, const wchar_t* path, Json::Value& document) {
    return LoadUserDocument(files, path, IsProfileDocument, document);
}

bool KeepUserFileBackup(const wchar_t* path) {
    if (!path || !*path) return false;
    const std::wstring backup = std::wstring(path) + L".bak";
    // FALSE lets the copy replace an existing backup, so only the latest one is kept.
    return CopyFileW(path, backup.c_str(), FALSE) != 0;
}

bool IsFileInWrittenForm(const CJsonFileHelper& files, const wchar_t* path, const Json::Value& document) {
    // The comparison is byte for byte, so a file with the same values but other indentation,
    // comments or bare LF line ends gives false. An unreadable file reads as empty text and cannot
    // match, because the written form has at least a line end.
    return files.ReadFileText(path) == files.JsonFileText(document);
}
