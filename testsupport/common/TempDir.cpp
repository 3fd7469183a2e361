/*
 * Builds scratch folders for tests and tears them down, plus small helpers for whole-file bytes
 * and folder listings. The same recursive delete runs before a folder is created and when its
 * object is destroyed. Failures are not reported: a write that cannot open its file does nothing.
 */
#include "common/TempDir.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace testsupport {

// Depth first, because RemoveDirectoryW only removes an empty folder.
static void RemoveTree(const std::wstring& dir) {
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((dir + L"\\*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = data.cFileName;
            // Following these two entries would recurse without end or climb into the parent.
            if (name == L"." || name == L"..") continue;
            std::wstring full = dir + L"\\" + name;
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(full);
            } else {
                // DeleteFileW refuses a read-only file, so its attributes are reset first.
                SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(full.c_str());
            }
        } while (FindNextFileW(find, &data));
        // An open search handle would keep the folder in use.
        FindClose(find);
    }
    RemoveDirectoryW(dir.c_str());
}

TempDir::TempDir() {
    static std::atomic<unsigned> counter{0};
    wchar_t base[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, base);
    wchar_t name[64];
    // The first object in process 1234 gets "rx7ka_test_1234_0", the next "rx7ka_test_1234_1".
    swprintf(name, 64, L"rx7ka_test_%lu_%u", GetCurrentProcessId(), counter++);
    m_path = std::wstring(base) + name;
    // Process ids are reused, so an earlier run may have left a folder of this name.
    RemoveTree(m_path);
    CreateDirectoryW(m_path.c_str(), nullptr);
}

TempDir::~TempDir() { RemoveTree(m_path); }

void WriteBytes(const std::wstring& path, const std::string& bytes) {
    FILE* f = _wfopen(path.c_str(), L"wb");
    if (!f) return;
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

std::string ReadBytes(const std::wstring& path) {
    std::string out;
    FILE* f = _wfopen(path.c_str(), L"rb");
    if (!f) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    fclose(f);
    return out;
}

HeldFile::HeldFile(const std::wstring& path)
    : m_handle(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}

HeldFile::~HeldFile() {
    if (IsHeld()) CloseHandle(m_handle);
}

bool HeldFile::IsHeld() const { return m_handle != INVALID_HANDLE_VALUE; }

std::vector<std::wstring> FileNames(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(data.cFileName);
    } while (FindNextFileW(find, &data));
    FindClose(find);
    // Sorted by character code, so "B.txt" comes before "a.txt".
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace testsupport
