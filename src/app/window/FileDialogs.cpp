#include "app/window/FileDialogs.h"

#include <utility>
#include <vector>

namespace {

FileDialogAnswerer& Answerer() {
    static FileDialogAnswerer answerer;
    return answerer;
}

FileDialogRequest RequestOf(FileDialogKind kind, const OPENFILENAMEW& record) {
    FileDialogRequest request;
    request.kind = kind;
    request.owner = record.hwndOwner;
    if (record.lpstrFilter) {
        const wchar_t* end = record.lpstrFilter;
        while (end[0] || end[1]) ++end;
        request.filter.assign(record.lpstrFilter, end + 2);
    }
    request.filterIndex = record.nFilterIndex;
    request.flags = record.Flags;
    if (record.lpstrDefExt) request.defaultExtension = record.lpstrDefExt;
    if (record.lpstrTitle) request.title = record.lpstrTitle;
    request.pathChars = record.nMaxFile;
    return request;
}

}  // namespace

std::wstring FileDialogFilter(const FileFilter& filter) {
    std::wstring pairs = filter.text;
    pairs.push_back(L'\0');
    pairs += filter.pattern;
    pairs.push_back(L'\0');
    pairs.push_back(L'\0');
    return pairs;
}

OPENFILENAMEW BuildFileDialogRecord(FileDialogKind kind, HWND owner, const std::wstring& filter,
                                    const FileFilter& names, wchar_t* pathBuffer) {
    OPENFILENAMEW record = {};
    record.lStructSize = sizeof(record);
    record.hwndOwner = owner;
    record.lpstrFilter = filter.c_str();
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
    bool confirmed = false;
    std::wstring chosen;
    if (Answerer()) {
        confirmed = Answerer()(RequestOf(kind, record), chosen);
    } else {
        confirmed =
            (kind == FileDialogKind::Save ? ::GetSaveFileNameW(&record) : ::GetOpenFileNameW(&record)) != 0;
        if (confirmed) chosen.assign(buffer.data());
    }
    if (!confirmed || chosen.empty()) return false;
    path = std::move(chosen);
    return true;
}

void SetFileDialogAnswerer(FileDialogAnswerer answerer) { Answerer() = std::move(answerer); }
