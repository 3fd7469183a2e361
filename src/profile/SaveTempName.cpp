#include "profile/SaveTempName.h"

#include <atomic>
#include <cwchar>

namespace {

constexpr wchar_t kPrefix[] = L"~wr";
constexpr wchar_t kSeparator = L'-';
constexpr wchar_t kSuffix[] = L".tmp";
// Eight hex digits hold any 32-bit value; a longer run is no name this program wrote.
constexpr size_t kMaxHexDigits = 8;

std::atomic<unsigned> g_nextAttempt{0};

int HexValue(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    return -1;
}

// Reads the hex number at `at` as the writer prints it (lower case, no leading zero, at most eight digits)
// and moves `at` past it.
bool ReadHex(const std::wstring& text, size_t& at, unsigned long& value) {
    const size_t start = at;
    value = 0;
    while (at < text.size() && HexValue(text[at]) >= 0) {
        if (at - start == kMaxHexDigits) return false;
        value = value * 16 + static_cast<unsigned long>(HexValue(text[at]));
        ++at;
    }
    const size_t digits = at - start;
    return digits > 0 && !(digits > 1 && text[start] == L'0');
}

}  // namespace

std::wstring SaveTempFileName(unsigned long processId, unsigned attempt) {
    wchar_t name[40];
    swprintf(name, 40, L"%ls%lx%lc%x%ls", kPrefix, processId, kSeparator, attempt, kSuffix);
    return name;
}

unsigned TakeSaveTempAttempt() { return g_nextAttempt.fetch_add(1); }

unsigned PeekSaveTempAttempt() { return g_nextAttempt.load(); }

bool ParseSaveTempFileName(const std::wstring& name, unsigned long& processId) {
    const std::wstring prefix(kPrefix);
    const std::wstring suffix(kSuffix);
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const std::wstring middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    size_t at = 0;
    unsigned long id = 0;
    unsigned long attempt = 0;
    if (!ReadHex(middle, at, id) || at >= middle.size() || middle[at] != kSeparator) return false;
    ++at;
    if (!ReadHex(middle, at, attempt) || at != middle.size() || id == 0) return false;
    processId = id;
    return true;
}
