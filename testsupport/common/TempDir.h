#pragma once
// A fresh folder under the temporary folder, removed with everything in it when the object goes.
#include <string>
#include <vector>

namespace testsupport {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::wstring& Path() const { return m_path; }
    std::wstring File(const std::wstring& name) const { return m_path + L"\\" + name; }

private:
    std::wstring m_path;
};

// Keeps a file open, shared for reading and writing but not for deletion, while the object lives: the file
// can still be read, but a write through a temporary file cannot rename over it (Windows and Wine alike).
class HeldFile {
public:
    explicit HeldFile(const std::wstring& path);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    bool IsHeld() const;

private:
    void* m_handle;
};

// The names of the files in a folder (no folders), sorted.
std::vector<std::wstring> FileNames(const std::wstring& folder);

void WriteBytes(const std::wstring& path, const std::string& bytes);
std::string ReadBytes(const std::wstring& path);

}  // namespace testsupport
