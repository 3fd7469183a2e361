#include "profile/JsonFileHelper.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <share.h>
#include <memory>
#include <mutex>

#include "base/DebugOutput.h"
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

// A save killed before its rename leaves the temporary file behind; the next save of that file clears it,
// whatever attributes it was left with, before writing its own.
void RemoveLeftoverTemp(const std::wstring& temp) {
    const DWORD attributes = GetFileAttributesW(temp.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return;
    SetFileAttributesW(temp.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(temp.c_str());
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

bool WriteFileThroughTemp(const std::wstring& path, const std::string& bytes) {
    if (path.empty()) return false;
    const std::wstring temp = path + L".tmp";
    RemoveLeftoverTemp(temp);
    HANDLE file =
        CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool whole = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                       written == bytes.size();
    const bool closed = CloseHandle(file) != 0;
    if (!whole || !closed ||
        !MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temp.c_str());
        return false;
    }
    return true;
}

DuiLib::CDuiString CJsonFileHelper::GetFileTitle(const wchar_t* path) const {
    DuiLib::CDuiString name(path ? path : L"");
    const int slash = std::max(name.ReverseFind(L'\\'), name.ReverseFind(L'/'));
    if (slash >= 0) name = name.Mid(slash + 1);
    const int dot = name.ReverseFind(L'.');
    if (dot >= 0) name = name.Left(dot);
    return name;
}
