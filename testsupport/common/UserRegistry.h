#pragma once
// Stands in for the current user's registry while it lives: the program's per-user settings go to a fresh
// volatile key of its own, so what a test writes reaches neither another test nor the program a user runs
// in the same prefix. The product's key is absent until the test installs it, as the installer would.
#include <windows.h>

#include <string>
#include <vector>

namespace testsupport {

class UserRegistry {
public:
    UserRegistry();
    ~UserRegistry();
    UserRegistry(const UserRegistry&) = delete;
    UserRegistry& operator=(const UserRegistry&) = delete;

    bool IsActive() const { return m_root != nullptr; }
    // SOFTWARE\<product name>, created as the installer creates it.
    bool InstallProductKey();
    bool ProductKeyExists() const;
    // A value of the product key with any type and bytes; false when the key is missing.
    bool SetValue(const wchar_t* name, DWORD type, const void* bytes, DWORD size);
    bool SetDword(const wchar_t* name, DWORD value) {
        return SetValue(name, REG_DWORD, &value, sizeof(value));
    }
    bool DeleteValue(const wchar_t* name);
    // The value's type and bytes; false when the key or the value is missing.
    bool ReadValue(const wchar_t* name, DWORD& type, std::vector<BYTE>& bytes) const;
    // The value when it is a 4-byte REG_DWORD; false for anything else.
    bool ReadDword(const wchar_t* name, DWORD& value) const;

private:
    std::wstring m_path;  // of the stand-in under the real HKEY_CURRENT_USER
    HKEY m_root = nullptr;
};

}  // namespace testsupport
