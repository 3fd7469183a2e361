/*
 * Redirects the program's per-user registry root to a throwaway key and lets a test edit the
 * product key below it. The constructor creates the key and switches the root; the destructor
 * switches back and deletes it. The other methods go through the root handle and fail when it
 * could not be created.
 */
#include "common/UserRegistry.h"

#include <cstring>

#include "base/UserRegistryRoot.h"
#include "devices/DevicePaths.h"

namespace testsupport {

namespace {

constexpr wchar_t kStandInParent[] = L"Software\\RX7KA Tests";

std::wstring ProductKeyPath() { return std::wstring(L"SOFTWARE\\") + kProductName; }

// Process id and counter keep paths apart between processes and objects: process 1234 gets
// "1234_1", then "1234_2".
std::wstring FreshStandInPath() {
    static LONG counter = 0;
    return std::wstring(kStandInParent) + L"\\" + std::to_wstring(::GetCurrentProcessId()) + L"_" +
           std::to_wstring(::InterlockedIncrement(&counter));
}

}  // namespace

UserRegistry::UserRegistry() : m_path(FreshStandInPath()) {
    HKEY root = nullptr;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, m_path.c_str(), 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS,
                          nullptr, &root, nullptr) != ERROR_SUCCESS)
        return;
    // Reached only on success; otherwise the program's root is left alone and the destructor has
    // nothing to undo.
    SetUserRegistryRoot(root);
    m_root = root;
}

UserRegistry::~UserRegistry() {
    if (!m_root) return;
    // The program must let go of the root before the handle closes. RegDeleteTreeW with no subkey
    // empties the key but leaves it standing, so it is deleted by path afterwards.
    SetUserRegistryRoot(nullptr);
    ::RegDeleteTreeW(m_root, nullptr);
    ::RegCloseKey(m_root);
    ::RegDeleteKeyW(HKEY_CURRENT_USER, m_path.c_str());
}

bool UserRegistry::InstallProductKey() {
    HKEY key = nullptr;
    // Volatile is required here: Windows refuses a permanent key under a volatile parent.
    if (!m_root || ::RegCreateKeyExW(m_root, ProductKeyPath().c_str(), 0, nullptr, REG_OPTION_VOLATILE,
                                     KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(key);
    return true;
}

bool UserRegistry::ProductKeyExists() const {
    HKEY key = nullptr;
    if (!m_root || ::RegOpenKeyExW(m_root, ProductKeyPath().c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(key);
    return true;
}

bool UserRegistry::SetValue(const wchar_t* name, DWORD type, const void* bytes, DWORD size) {
    HKEY key = nullptr;
    // Opens rather than creates, so writing a value never installs the product key by accident.
    if (!m_root || ::RegOpenKeyExW(m_root, ProductKeyPath().c_str(), 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return false;
    const LSTATUS status = ::RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(bytes), size);
    ::RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

bool UserRegistry::DeleteValue(const wchar_t* name) {
    return m_root && ::RegDeleteKeyValueW(m_root, ProductKeyPath().c_str(), name) == ERROR_SUCCESS;
}

bool UserRegistry::ReadValue(const wchar_t* name, DWORD& type, std::vector<BYTE>& bytes) const {
    if (!m_root) return false;
    DWORD size = 0;
    // The first call only asks for the size. RRF_NOEXPAND leaves names such as %TEMP% in a
    // REG_EXPAND_SZ unexpanded.
    if (::RegGetValueW(m_root, ProductKeyPath().c_str(), name, RRF_RT_ANY | RRF_NOEXPAND, &type, nullptr,
                       &size) != ERROR_SUCCESS)
        return false;
    bytes.assign(size, 0);
    return ::RegGetValueW(m_root, ProductKeyPath().c_str(), name, RRF_RT_ANY | RRF_NOEXPAND, &type,
                          bytes.empty() ? nullptr : bytes.data(), &size) == ERROR_SUCCESS;
}

bool UserRegistry::ReadDword(const wchar_t* name, DWORD& value) const {
    DWORD type = 0;
    std::vector<BYTE> bytes;
    if (!ReadValue(name, type, bytes) || type != REG_DWORD || bytes.size() != sizeof(value)) return false;
    std::memcpy(&value, bytes.data(), sizeof(value));
    return true;
}

}  // namespace testsupport
