#include "profile/JsonFileHelper.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <share.h>
#include <memory>
#include <mutex>

#include "base/DebugOutput.h"

namespace {

// Larger files are not ours; refusing them keeps a bad file from taking all memory.
constexpr long long kMaxJsonFileBytes = 64ll * 1024 * 1024;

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

// The files keep the classic styled layout (3-space indent, a line end after the root) that existing
// profile files were written with; the newer stream writer would indent with tabs.
std::string StyledText(const Json::Value& value) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Json::StyledWriter writer;
    return writer.write(value);
#pragma GCC diagnostic pop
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
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    builder["collectComments"] = true;
    builder["stackLimit"] = 256;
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

bool CJsonFileHelper::SaveJsonFile(const wchar_t* path, const Json::Value& value) const {
    if (!path || !*path) return false;
    const std::wstring target(path);
    const std::wstring temp = target + L".tmp";
    const std::string text = StyledText(value) + "\n";
    {
        std::unique_ptr<FILE, FileCloser> file(_wfsopen(temp.c_str(), L"w", _SH_DENYNO));
        if (!file) return false;
        const bool written = fwrite(text.data(), 1, text.size(), file.get()) == text.size();
        const bool flushed = fflush(file.get()) == 0;
        FILE* raw = file.release();
        const bool closed = fclose(raw) == 0;
        if (!written || !flushed || !closed) {
            DeleteFileW(temp.c_str());
            return false;
        }
    }
    if (!MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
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
