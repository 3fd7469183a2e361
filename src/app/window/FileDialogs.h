#pragma once
// The system's open and save dialogs for the program's files (profiles, macros, shoot sequences). One
// function fills the dialog's record for both; tests answer through SetFileDialogAnswerer and see the
// record's filter, flags, extension and owner as the system would.
#include <windows.h>
#include <commdlg.h>

#include <functional>
#include <string>

// A filter: the shown text, its pattern, and the extension a typed name without one gets.
struct FileFilter {
    const wchar_t* text;
    const wchar_t* pattern;
    const wchar_t* extension;
};

namespace FileFilters {
inline constexpr FileFilter Profile{L"Profile Files(*.json)", L"*.json;", L"json"};
inline constexpr FileFilter Macro{L"Macro Files(*.mac)", L"*.mac;", L"mac"};
inline constexpr FileFilter Shoot{L"Shoot Files(*.shoot)", L"*.shoot;", L"shoot"};
}  // namespace FileFilters

// The path buffer the dialog fills, in characters.
constexpr DWORD kFileDialogPathChars = 26261;
// Open: an existing file; the read-only box stays. Save: an existing folder, asked before a file is
// replaced, no read-only box.
constexpr DWORD kOpenDialogFlags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_READONLY;
constexpr DWORD kSaveDialogFlags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;

enum class FileDialogKind { Open, Save };

// What one dialog was asked to show, read back from its record.
struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    HWND owner = nullptr;
    std::wstring filter;  // the text and pattern pairs, each ending in a 0, the whole ending in one more
    DWORD filterIndex = 0;
    DWORD flags = 0;
    std::wstring defaultExtension;
    std::wstring title;        // empty: the system's own title
    std::wstring initialName;  // what the name field shows when the dialog opens
    DWORD pathChars = 0;
};

// The filter as the dialog takes it: "text\0pattern\0\0".
std::wstring FileDialogFilter(const FileFilter& filter);

// The dialog's record over the caller's buffers (filter text and a path buffer of kFileDialogPathChars).
OPENFILENAMEW BuildFileDialogRecord(FileDialogKind kind, HWND owner, const std::wstring& filter,
                                    const FileFilter& names, wchar_t* pathBuffer);

// Shows the dialog; true and the chosen path when the user confirms a non-empty path.
bool ShowFileDialog(FileDialogKind kind, const FileFilter& filter, HWND owner, std::wstring& path);

// A dialog whose filter comes as MFC-style pairs split at '|' (ending "||"), with an initial name in its
// name field and flags of its own.
struct FileDialogSetup {
    FileDialogKind kind = FileDialogKind::Open;
    HWND owner = nullptr;
    const wchar_t* barredFilter = L"";
    const wchar_t* extension = nullptr;
    const wchar_t* initialName = L"";
    DWORD flags = 0;
};

// "a|b|c|d||" as the dialog takes it: "a\0b\0c\0d\0\0".
std::wstring FileDialogFilterFromBars(const wchar_t* barred);

// Shows the described dialog; true and the chosen path when the user confirms a path that is neither
// empty nor the initial name left as it was.
bool ShowFileDialog(const FileDialogSetup& setup, std::wstring& path);

// While set, ShowFileDialog hands the request to the answerer instead of opening a dialog: it returns
// whether the user confirmed and sets the path. An empty function restores the system dialog.
using FileDialogAnswerer = std::function<bool(const FileDialogRequest&, std::wstring& path)>;
void SetFileDialogAnswerer(FileDialogAnswerer answerer);
