/*
 * Shows a file dialog from either of two descriptions, a fixed filter or a setup with a barred
 * filter. Both ShowFileDialog forms build a zero-separated filter and a path buffer, fill a record
 * that points into them, and pass it to RunFileDialog. That asks the answerer if one is set, else
 * the system library. The caller's path changes only on success.
 */
#include "app/window/FileDialogs.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

FileDialogAnswerer& Answerer() {
    static FileDialogAnswerer answerer;
    return answerer;
}

// Copies the texts, so the answerer may keep the request after the caller's buffers are gone.
FileDialogRequest RequestOf(FileDialogKind kind, const OPENFILENAMEW& record) {
    FileDialogRequest request;
    request.kind = kind;
    request.owner = record.hwndOwner;
    if (record.lpstrFilter) {
        // Single zeros separate the parts, so the end is the first pair of zeros. For "A\0B\0\0"
        // the scan stops at index 3 and 5 characters are copied, both closing zeros included. The
        // record's filter must therefore end in two zeros.
        const wchar_t* end = record.lpstrFilter;
        while (end[0] || end[1]) ++end;
        request.filter.assign(record.lpstrFilter, end + 2);
    }
    request.filterIndex = record.nFilterIndex;
    request.flags = record.Flags;
    if (record.lpstrDefExt) request.defaultExtension = record.lpstrDefExt;
    if (record.lpstrTitle) request.title = record.lpstrTitle;
    request.pathChars = record.nMaxFile;
    if (record.lpstrFile) request.initialName = record.lpstrFile;
    return request;
}

using FileDialogCall = BOOL(WINAPI*)(OPENFILENAMEW*);

// The common dialog library is loaded on the first dialog, from the system folder, and kept: linked at
// start it brings the printing libraries with it (several megabytes under Wine) to a program that may
// never open a dialog.
FileDialogCall SystemFileDialog(FileDialogKind kind) {
    // The initialiser runs once and its result stays: after a failed load, later dialogs answer
    // "not confirmed" without another try.
    static HMODULE library = [] {
        wchar_t folder[MAX_PATH] = {};
        const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
        if (length == 0 || length >= MAX_PATH) return HMODULE{};
        return ::LoadLibraryW((std::wstring(folder, length) + L"\\comdlg32.dll").c_str());
    }();
    if (!library) return nullptr;
    const char* name = kind == FileDialogKind::Save ? "GetSaveFileNameW" : "GetOpenFileNameW";
    return reinterpret_cast<FileDialogCall>(reinterpret_cast<void*>(::GetProcAddress(library, name)));
}

// The answerer's or the system's answer for a filled record.
bool RunFileDialog(FileDialogKind kind, OPENFILENAMEW& record, std::wstring& chosen) {
    if (Answerer()) return Answerer()(RequestOf(kind, record), chosen);
    const FileDialogCall call = SystemFileDialog(kind);
    // A missing library or function, a cancel and a dialog error all read as not confirmed.
    const bool confirmed = call && call(&record) != 0;
    if (confirmed) chosen.assign(record.lpstrFile);
    return confirmed;
}

}  // namespace

// The zeros are pushed one at a time because appending a literal stops at its first zero. The
// result must travel as a std::wstring, whose length covers them.
std::wstring FileDialogFilter(const FileFilter& filter) {
    std::wstring pairs = filter.text;
    pairs.push_back(L'\0');
    pairs += filter.pattern;
    pairs.push_back(L'\0');
    pairs.push_back(L'\0');
    return pairs;
}

// The record keeps pointers, not copies: the filter text, the extension and the path buffer must
// outlive it, so a temporary must not be passed as the filter.
OPENFILENAMEW BuildFileDialogRecord(FileDialogKind kind, HWND owner, const std::wstring& filter,
                                    const FileFilter& names, wchar_t* pathBuffer) {
    OPENFILENAMEW record = {};
    record.lStructSize = sizeof(record);
    record.hwndOwner = owner;
    record.lpstrFilter = filter.c_str();
    // Filters count from 1; 0 would mean a custom filter.
    record.nFilterIndex = 1;
    record.lpstrFile = pathBuffer;
    record.nMaxFile = kFileDialogPathChars;
    record.lpstrTitle = nullptr;  // no title of our own: the system names the dialog "Open" or "Save As"
    record.lpstrDefExt = names.extension;
    record.Flags = kind == FileDialogKind::Save ? kSaveDialogFlags : kOpenDialogFlags;
    return record;
}

bool ShowFileDialog(FileDialogKind kind, const FileFilter& filter, HWND owner, std::wstring& path) {
    const std::wstring pairs = FileDialogFilter(filter);
    std::vector<wchar_t> buffer(kFileDialogPathChars, L'\0');
    OPENFILENAMEW record = BuildFileDialogRecord(kind, owner, pairs, filter, buffer.data());
    std::wstring chosen;
    if (!RunFileDialog(kind, record, chosen) || chosen.empty()) return false;
    path = std::move(chosen);
    return true;
}

std::wstring FileDialogFilterFromBars(const wchar_t* barred) {
    std::wstring pairs = barred ? barred : L"";
    for (auto& c : pairs) {
        if (c == L'|') c = L'\0';
    }
    // Always two zeros at the end, whatever the text ended with.
    while (!pairs.empty() && pairs.back() == L'\0') pairs.pop_back();
    // For "a|b||" the loop above leaves "a\0b" and this makes it "a\0b\0\0". A null or empty text
    // becomes just the two zeros.
    pairs.append(2, L'\0');
    return pairs;
}

bool ShowFileDialog(const FileDialogSetup& setup, std::wstring& path) {
    const std::wstring pairs = FileDialogFilterFromBars(setup.barredFilter);
    std::vector<wchar_t> buffer(kFileDialogPathChars, L'\0');
    const std::wstring initial = setup.initialName ? setup.initialName : L"";
    // Strictly smaller, so that a zero remains behind the name. A name that does not fit is left
    // out whole, and the field opens empty.
    if (initial.size() < buffer.size()) std::copy(initial.begin(), initial.end(), buffer.begin());
    OPENFILENAMEW record = {};
    record.lStructSize = sizeof(record);
    record.hwndOwner = setup.owner;
    record.lpstrFilter = pairs.c_str();
    record.nFilterIndex = 1;
    record.lpstrFile = buffer.data();
    record.nMaxFile = kFileDialogPathChars;
    record.lpstrDefExt = setup.extension;
    record.Flags = setup.flags;
    std::wstring chosen;
    // The comparison is exact, letter case included.
    if (!RunFileDialog(setup.kind, record, chosen) || chosen.empty() || chosen == initial) return false;
    path = std::move(chosen);
    return true;
}

void SetFileDialogAnswerer(FileDialogAnswerer answerer) { Answerer() = std::move(answerer); }
