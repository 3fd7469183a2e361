/*
 * Reads the offered languages out of parsed JSON and keeps the user's pick in the registry as an
 * id. The stored id goes through FindLanguageById to become a list position, and ReadLanguageEntry
 * turns that position into a checked entry. Both readers fill their output only on success, so a
 * caller's default survives a failure.
 */
#include "app/window/LanguageList.h"

#include <string>

#include "base/NameHelpers.h"
#include "base/UserRegistryRoot.h"
#include "devices/DevicePaths.h"
#include "profile/JsonAccess.h"

namespace {

// A boolean or a fraction would convert to a number, but it is no id anyone wrote.
bool ReadId(const Json::Value& value, int& id) {
    // A whole number written as 3.0 still passes isIntegral; JsonGetInt then decides whether it
    // can be taken as an int.
    return value.isIntegral() && !value.isBool() && JsonGetInt(value, id);
}

std::wstring RegistryKeyPath() { return std::wstring(LanguageNames::RegistryKeyPrefix) + kProductName; }

}  // namespace

bool ReadLanguageEntry(const Json::Value& list, int index, LanguageEntry& entry) {
    // The cast to the unsigned ArrayIndex below would turn -1 into a huge index.
    if (index < 0) return false;
    const Json::Value& item =
        JsonElement(JsonMember(list, LanguageNames::ListKey), static_cast<Json::ArrayIndex>(index));
    const Json::Value& name = JsonMember(item, LanguageNames::NameKey);
    const Json::Value& file = JsonMember(item, LanguageNames::FileKey);
    LanguageEntry read;
    if (!ReadId(JsonMember(item, LanguageNames::IdKey), read.id) || !name.isString() || !file.isString())
        return false;
    read.name = JsonDuiString(name);
    read.file = JsonDuiString(file);
    if (!IsPlainFileName(read.file.GetData())) return false;
    // Copied only after the last check, so a rejected item never leaves a half-filled entry
    // behind.
    entry = read;
    return true;
}

// Only the id is checked here, so the position found can still be refused by ReadLanguageEntry for
// its name or file.
int FindLanguageById(const Json::Value& list, DWORD id) {
    const Json::ArrayIndex count = JsonArraySize(list, LanguageNames::ListKey);
    for (Json::ArrayIndex i = 0; i < count; ++i) {
        int entryId = 0;
        const Json::Value& item = JsonElement(JsonMember(list, LanguageNames::ListKey), i);
        if (ReadId(JsonMember(item, LanguageNames::IdKey), entryId) && static_cast<DWORD>(entryId) == id)
            return static_cast<int>(i);
    }
    return -1;
}

bool ReadStoredLanguageId(DWORD& id) {
    HKEY key = nullptr;
    if (::RegOpenKeyExW(UserRegistryRoot(), RegistryKeyPath().c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    DWORD type = REG_NONE;
    DWORD value = 0;
    DWORD size = sizeof(value);
    const LSTATUS status = ::RegQueryValueExW(key, LanguageNames::RegistryValue, nullptr, &type,
                                              reinterpret_cast<BYTE*>(&value), &size);
    ::RegCloseKey(key);
    // The type is tested as well as the size, since another registry type could also fill exactly
    // four bytes.
    if (status != ERROR_SUCCESS || type != REG_DWORD || size != sizeof(value)) return false;
    id = value;
    return true;
}

bool StoreLanguageId(int id) {
    HKEY key = nullptr;
    if (::RegOpenKeyExW(UserRegistryRoot(), RegistryKeyPath().c_str(), 0, KEY_ALL_ACCESS, &key) !=
        ERROR_SUCCESS)
        return false;
    // A negative id wraps, -1 to 0xFFFFFFFF, and FindLanguageById casts the same way, so it still
    // matches.
    const DWORD value = static_cast<DWORD>(id);
    const LSTATUS status = ::RegSetValueExW(key, LanguageNames::RegistryValue, 0, REG_DWORD,
                                            reinterpret_cast<const BYTE*>(&value), sizeof(value));
    ::RegCloseKey(key);
    return status == ERROR_SUCCESS;
}
