#pragma once
// FontResource: one font file of the program folder, made available to this process only for as long as
// the object holds it. The program's four fonts live for the whole run of the entry point.
#include <windows.h>

#include <string>

class FontResource {
public:
    // The program folder.
    FontResource();
    // Another folder (ending in a backslash), which stands for the program folder.
    explicit FontResource(const std::wstring& folder);
    ~FontResource();
    FontResource(const FontResource&) = delete;
    FontResource& operator=(const FontResource&) = delete;

    // Loads <folder><relativeName> as a process-private font; true when the system added it. A font
    // this object held before is removed first. A missing, unreadable or empty file adds nothing.
    bool Load(const wchar_t* relativeName);
    // Removes the font added by Load, if any.
    void Release();
    bool IsLoaded() const { return !m_addedPath.empty(); }
    const std::wstring& Path() const { return m_path; }

private:
    std::wstring m_folder;
    std::wstring m_path;
    std::wstring m_addedPath;  // empty while no font is held
};
