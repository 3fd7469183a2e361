#pragma once
// The offered languages ("Language.config" in the default data folder), the registry value that remembers
// the user's pick, and the font faces a language asks for. The list is data from outside the program, so
// an entry counts only when every member has its type.
#include <windows.h>

#include <json/json.h>

#include "base/DuiString.h"

namespace LanguageNames {
inline constexpr char ListKey[] = "Language";
inline constexpr char IdKey[] = "Language_ID";
inline constexpr char NameKey[] = "Language_name";
inline constexpr char FileKey[] = "Language_file";
inline constexpr char TextKey[] = "Language_text";
// HKEY_CURRENT_USER\SOFTWARE\<product name>, value "LANGUAGE" (REG_DWORD): the id, not the position,
// so a reordered list keeps the user's choice.
inline constexpr wchar_t RegistryKeyPrefix[] = L"SOFTWARE\\";
inline constexpr wchar_t RegistryValue[] = L"LANGUAGE";
// What the value reads as when it is missing; no list gives it to a language.
inline constexpr DWORD UnsetId = 520;
inline constexpr wchar_t StoredLine[] = L"写成功！";
}  // namespace LanguageNames

struct LanguageEntry {
    int id = 0;
    DuiLib::CDuiString name;
    DuiLib::CDuiString file;
};

// Entry index of the list: true only for an object with an integer id, a text name and a plain file name
// (a name that cannot leave the skin folder).
bool ReadLanguageEntry(const Json::Value& list, int index, LanguageEntry& entry);
// Position of the first entry whose id is the stored one, or -1.
int FindLanguageById(const Json::Value& list, DWORD id);

// The stored id; false when the key cannot be opened or the value is no 4-byte REG_DWORD.
bool ReadStoredLanguageId(DWORD& id);
// Sets the value in the existing key; the key is the installer's and is never created here.
bool StoreLanguageId(int id);
