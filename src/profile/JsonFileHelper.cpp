#include "profile/JsonFileHelper.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <share.h>
#include <memory>
#include <mutex>

#include "base/DebugOutput.h"
#include "profile/SaveTempName.h"
#include "profile/StrictJson.h"
#include "profile/StyledJson.h"

namespace {

unsigned long long SystemTimeToMs(const SYSTEMTIME& st) {
    FILETIME ft;
    SystemTimeToFileTime(&st, &ft);
    ULARGE_INTEGER v;
    v.LowPart = ft.dwLowDateTime;
    v.HighPart = ft.dwHighDateTime;
    return v.QuadPart / 10000ull;
}

SYSTEMTIME MsToSystemTime(unsigned long long ms) {
    ULARGE_INTEGER v;
    v.QuadPart = ms * 10000ull;
    FILETIME ft;
    ft.dwLowDateTime = v.LowPart;
    ft.dwHighDateTime = v.HighPart;
    SYSTEMTIME st;
    FileTimeToSystemTime(&ft, &st);
    return st;
}

struct FileCloser {
    void operator()(FILE* f) const {
        if (f) fclose(f);
    }
};

// The folder part of a path, with its separator; empty for a bare file name.
std::wstring FolderOf(const std::wstring& path) {
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

// A name tried once per attempt: the process id keeps writers of two running processes apart and the count
// the writes of this one; a name left by an ended process only costs another attempt.
std::wstring CandidateTempName(const std::wstring& folder) {
    return folder + SaveTempFileName(GetCurrentProcessId(), TakeSaveTempAttempt());
}

// The temporary file of one write, beside its target so the rename stays within one volume. It is created
// exclusively, so it is always a new file of this write: whatever else lies in the folder (a file the user
// named like a temporary file, a write of another program) is never opened, changed or removed.
HANDLE CreateOwnTempFile(const std::wstring& target, std::wstring& temp) {
    constexpr int kAttempts = 100;
    const std::wstring folder = FolderOf(target);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        temp = CandidateTempName(folder);
        HANDLE file =
            CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) return file;
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
    }
    temp.clear();
    return INVALID_HANDLE_VALUE;
}

}  // namespace

std::string CJsonFileHelper::MakeTimeStampId() const {
    static std::mutex lock;
    static unsigned long long lastMs = 0;
    SYSTEMTIME now;
    GetLocalTime(&now);
    unsigned long long ms = SystemTimeToMs(now);
    {
        std::lock_guard<std::mutex> guard(lock);
        // Two ids asked for in one millisecond would name the same file.
        if (ms <= lastMs) ms = lastMs + 1;
        lastMs = ms;
    }
    const SYSTEMTIME st = MsToSystemTime(ms);
    char id[64];
    snprintf(id, sizeof id, "%d_%02d_%02d_%02d_%02d_%02d_%03d", st.wYear, st.wMonth, st.wDay, st.wHour,
             st.wMinute, st.wSecond, st.wMilliseconds);
    return id;
}

std::string CJsonFileHelper::ReadFileText(const wchar_t* path) const {
    if (!path) return std::string();
    std::unique_ptr<FILE, FileCloser> file(_wfopen(path, L"rb"));
    const DWORD error = GetLastError();
    wchar_t line[64];
    swprintf(line, 64, L"readjsonFile 错误吗：：%d\n", static_cast<int>(error));
    DebugOutput(line);
    if (!file) return std::string();
    if (_fseeki64(file.get(), 0, SEEK_END) != 0) return std::string();
    const long long size = _ftelli64(file.get());
    if (size <= 0 || size > kMaxJsonFileBytes) return std::string();
    if (_fseeki64(file.get(), 0, SEEK_SET) != 0) return std::string();
    std::string text(static_cast<size_t>(size), '\0');
    if (fread(&text[0], 1, text.size(), file.get()) != text.size()) return std::string();
    return text;
}

bool ParseJsonText(const std::string& text, Json::Value& root) {
    root = Json::Value();
    // The library alone would accept text after the root, trailing commas and loose numbers, and a file
    // rewritten from what it parsed would lose them without a word.
    if (!IsStrictJsonText(text)) return false;
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    builder["collectComments"] = true;
    builder["allowTrailingCommas"] = false;
    builder["failIfExtra"] = true;
    builder["stackLimit"] = kMaxJsonDepth;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    bool ok = false;
    // The reader reports nesting beyond its stack limit by throwing; that is a bad file, not a crash.
    try {
        ok = reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    } catch (...) {
        ok = false;
    }
    if (!ok) root = Json::Value();
    return ok;
}

Json::Value CJsonFileHelper::LoadJsonFile(const wchar_t* path) const {
    const std::string text = ReadFileText(path);
    Json::Value root;
    if (text.empty()) {
        DebugOutput(path ? path : L"");
        return root;
    }
    ParseJsonText(text, root);
    return root;
}

std::string CJsonFileHelper::JsonFileText(const Json::Value& value) const {
    const std::string styled = StyledJsonText(value) + "\n";
    // Text-mode line ends, as the files have always had them.
    std::string text;
    text.reserve(styled.size() + styled.size() / 8);
    for (char c : styled) {
        if (c == '\n') text += '\r';
        text += c;
    }
    return text;
}

bool CJsonFileHelper::SaveJsonFile(const wchar_t* path, const Json::Value& value) const {
    if (!path || !*path) return false;
    return WriteFileThroughTemp(path, JsonFileText(value));
}

namespace {

// Fills a temporary file of its own beside path and renames it over path; a fill or a rename that fails
// removes the temporary file and leaves path as it was.
template <typename Fill>
bool ReplaceThroughTemp(const std::wstring& path, Fill fill) {
    if (path.empty()) return false;
    std::wstring temp;
    HANDLE file = CreateOwnTempFile(path, temp);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool whole = fill(file);
    const bool closed = CloseHandle(file) != 0;
    if (!whole || !closed ||
        !MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temp.c_str());
        return false;
    }
    return true;
}

bool WriteAll(HANDLE file, const char* data, size_t size) {
    DWORD written = 0;
    return WriteFile(file, data, static_cast<DWORD>(size), &written, nullptr) && written == size;
}

// Reads the source to its end in pieces, so a file of any size costs one piece of memory.
bool CopyToEnd(HANDLE source, HANDLE target) {
    constexpr DWORD kPieceBytes = 1024 * 1024;
    std::unique_ptr<char[]> piece(new char[kPieceBytes]);
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(source, piece.get(), kPieceBytes, &read, nullptr)) return false;
        if (read == 0) return true;
        if (!WriteAll(target, piece.get(), read)) return false;
    }
}

}  // namespace

bool WriteFileThroughTemp(const std::wstring& path, const std::string& bytes) {
    return ReplaceThroughTemp(path, [&](HANDLE file) { return WriteAll(file, bytes.data(), bytes.size()); });
}

bool CopyFileThroughTemp(const std::wstring& source, const std::wstring& target) {
    if (source.empty() || target.empty()) return false;
    // Opened shared, so a file another program holds open still copies; one held without read sharing
    // cannot be opened and stays the only thing that fails.
    HANDLE from = CreateFileW(source.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (from == INVALID_HANDLE_VALUE) return false;
    const bool copied = ReplaceThroughTemp(target, [&](HANDLE file) { return CopyToEnd(from, file); });
    CloseHandle(from);
    return copied;
}

DuiLib::CDuiString CJsonFileHelper::GetFileTitle(const wchar_t* path) const {
    DuiLib::CDuiString name(path ? path : L"");
    const int slash = std::max(name.ReverseFind(L'\\'), name.ReverseFind(L'/'));
    if (slash >= 0) name = name.Mid(slash + 1);
    const int dot = name.ReverseFind(L'.');
    if (dot >= 0) name = name.Left(dot);
    return name;
}
