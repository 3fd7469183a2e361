#include "macro/MacroFileHead.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "macro/MacroFiles.h"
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

}  // namespace

MacroFileHead LoadMacroFileHead(const std::wstring& path, Json::ArrayIndex limit) {
    MacroFileHead head;
    File file(path.empty() ? nullptr : _wfopen(path.c_str(), L"rb"));
    const long long size = file ? FileSize(file.get()) : -1;
    if (size <= 0) {
        head.events = LoadMacroEventsAt(path);
        return head;
    }
    const size_t readable = static_cast<size_t>(std::min(size, kMaxJsonFileBytes));
    const JsonArrayHead scan = ScanHead(file.get(), readable, limit, head.events);
    file.reset();
    // A file too large to read whole is kept as it is, whatever could be shown of it.
    head.longer = scan == JsonArrayHead::Long || size > kMaxJsonFileBytes;
    if (head.longer && !head.events.isArray()) head.events = Json::Value(Json::arrayValue);
    if (!head.longer) head.events = LoadMacroEventsAt(path);
    return head;
}
