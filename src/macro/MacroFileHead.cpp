#include "macro/MacroFileHead.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "macro/MacroFiles.h"
#include "profile/JsonAccess.h"
#include "profile/JsonFileHelper.h"
#include "profile/StrictJson.h"

namespace {

// Enough for a few thousand steps as the editor writes them; a longer head doubles it.
constexpr size_t kFirstReadBytes = 256 * 1024;
const char kEventsKey[] = "Events";

struct FileCloser {
    void operator()(FILE* f) const {
        if (f) fclose(f);
    }
};
using File = std::unique_ptr<FILE, FileCloser>;

long long FileSize(FILE* file) {
    if (_fseeki64(file, 0, SEEK_END) != 0) return -1;
    const long long size = _ftelli64(file);
    return _fseeki64(file, 0, SEEK_SET) == 0 ? size : -1;
}

// Reads on until text holds `want` bytes; false when the file gave fewer.
bool ReadOn(FILE* file, size_t want, std::string& text) {
    const size_t had = text.size();
    text.resize(want);
    const size_t got = fread(&text[had], 1, want - had, file);
    text.resize(had + got);
    return had + got == want;
}

Json::Value HeadEvents(const std::string& text, size_t arrayStart, size_t headEnd) {
    Json::Value events;
    ParseJsonText(text.substr(arrayStart, headEnd - arrayStart) + "]", events);
    return events.isArray() ? events : Json::Value(Json::arrayValue);
}

// The scan of the longest head read: Long, or the reason to read the whole file instead.
JsonArrayHead ScanHead(FILE* file, size_t readable, Json::ArrayIndex limit, Json::Value& events) {
    std::string text;
    for (size_t want = std::min(kFirstReadBytes, readable);; want = std::min(want * 2, readable)) {
        if (!ReadOn(file, want, text)) return JsonArrayHead::Unfinished;
        size_t arrayStart = 0;
        size_t headEnd = 0;
        const JsonArrayHead scan = ScanJsonArrayHead(text, kEventsKey, limit, arrayStart, headEnd);
        if (scan == JsonArrayHead::Long) events = HeadEvents(text, arrayStart, headEnd);
        if (scan != JsonArrayHead::Unfinished || want == readable) return scan;
    }
}

// True when the file holds more steps than the limit, or more bytes than a whole read takes; events then
// hold what the head showed (possibly nothing).
bool ReadLongerHead(const std::wstring& path, Json::ArrayIndex limit, Json::Value& events) {
    File file(path.empty() ? nullptr : _wfopen(path.c_str(), L"rb"));
    const long long size = file ? FileSize(file.get()) : -1;
    if (size <= 0) return false;
    const size_t readable = static_cast<size_t>(std::min(size, kMaxJsonFileBytes));
    const JsonArrayHead scan = ScanHead(file.get(), readable, limit, events);
    // A file too large to read whole is kept as it is, whatever could be shown of it.
    return scan == JsonArrayHead::Long || size > kMaxJsonFileBytes;
}

}  // namespace

MacroFileHead LoadMacroFileHead(const std::wstring& path, Json::ArrayIndex limit) {
    MacroFileHead head;
    head.longer = ReadLongerHead(path, limit, head.events);
    if (!head.longer) {
        head.events = LoadMacroEventsAt(path);
    } else if (!head.events.isArray()) {
        head.events = Json::Value(Json::arrayValue);
    }
    return head;
}

bool ReadImportableMacro(const std::wstring& path, Json::ArrayIndex maxEvents, std::string& bytes) {
    bytes.clear();
    Json::Value head;
    if (path.empty() || ReadLongerHead(path, maxEvents, head)) return false;
    std::string text = CJsonFileHelper().ReadFileText(path.c_str());
    Json::Value document;
    if (text.empty() || !ParseJsonText(text, document) || !IsUsableMacroFile(document) ||
        JsonArraySize(document, "Events") > maxEvents)
        return false;
    bytes = std::move(text);
    return true;
}
