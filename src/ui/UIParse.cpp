/*
 * Turns skin attribute text into numbers, colours, rectangles, name and value pairs and paths, and
 * converts between UTF-8 and wide strings. ParseRect and ParseSize share ParseInts, which reads
 * each part with ParseInt and so gets its clamping. Null input gives a zero, empty or fallback
 * result, and no state is kept between calls.
 */
#include "ui/UIParse.h"

#include <cwchar>
#include <cwctype>

namespace DuiLib {

bool ParseBool(LPCTSTR value) {
    if (!value) return false;
    return _wcsicmp(value, L"true") == 0 || wcscmp(value, L"1") == 0;
}

int ParseInt(LPCTSTR value, int fallback) {
    if (!value) return fallback;
    while (iswspace(*value)) ++value;
    wchar_t* end = nullptr;
    long n = wcstol(value, &end, 10);
    if (end == value) return fallback;
    // The bound leaves headroom: two clamped values add up to at most 0x7FFFFFFE, which still fits
    // an int.
    if (n > 0x3FFFFFFF) return 0x3FFFFFFF;
    if (n < -0x3FFFFFFF) return -0x3FFFFFFF;
    return static_cast<int>(n);
}

DWORD ParseColor(LPCTSTR value) {
    if (!value) return 0;
    while (iswspace(*value)) ++value;
    if (*value == L'#') {
        ++value;
    } else if (value[0] == L'0' && (value[1] == L'x' || value[1] == L'X')) {
        value += 2;
    }
    size_t digits = 0;
    while (iswxdigit(value[digits])) ++digits;
    // More than eight hex digits would not fit a DWORD.
    if (digits == 0 || digits > 8) return 0;
    DWORD color = wcstoul(std::wstring(value, digits).c_str(), nullptr, 16);
    // Six digits carry no alpha, so it is filled in: "#FF8000" becomes 0xFFFF8000, while eight
    // digits keep their own.
    if (digits == 6) color |= 0xFF000000;
    return color;
}

static std::vector<int> ParseInts(LPCTSTR value, size_t count) {
    std::vector<int> out(count, 0);
    if (!value) return out;
    const wchar_t* p = value;
    for (size_t i = 0; i < count && *p; ++i) {
        // An empty or bad part counts as 0 and keeps its place: "10,,30" read as four parts gives
        // 10, 0, 30, 0.
        out[i] = ParseInt(p);
        while (*p && *p != L',') ++p;
        if (*p == L',') ++p;
    }
    return out;
}

RECT ParseRect(LPCTSTR value) {
    std::vector<int> v = ParseInts(value, 4);
    return RECT{v[0], v[1], v[2], v[3]};
}

SIZE ParseSize(LPCTSTR value) {
    std::vector<int> v = ParseInts(value, 2);
    return SIZE{v[0], v[1]};
}

std::wstring Utf8ToWide(const char* text) {
    if (!text || !*text) return std::wstring();
    int n = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    if (n <= 0) return std::wstring();
    // With length -1 the count includes the terminator: "ab" gives 3, and the resize below cuts
    // the string back to 2.
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, &out[0], n);
    out.resize(static_cast<size_t>(n - 1));
    return out;
}

std::string WideToUtf8(const wchar_t* text) {
    if (!text || !*text) return std::string();
    int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return std::string();
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, &out[0], n, nullptr, nullptr);
    out.resize(static_cast<size_t>(n - 1));
    return out;
}

std::vector<std::pair<std::wstring, std::wstring>> ParseAttributeList(LPCTSTR list) {
    std::vector<std::pair<std::wstring, std::wstring>> out;
    if (!list) return out;
    const wchar_t* p = list;
    for (;;) {
        while (iswspace(*p)) ++p;
        if (!*p) break;
        const wchar_t* nameStart = p;
        while (*p && *p != L'=' && !iswspace(*p)) ++p;
        std::wstring name(nameStart, p);
        while (iswspace(*p)) ++p;
        // A malformed item ends the reading but keeps the earlier pairs: "a='1' b c='2'" gives
        // only a.
        if (*p != L'=') break;
        ++p;
        while (iswspace(*p)) ++p;
        const wchar_t quote = *p;
        if (quote != L'\'' && quote != L'"') break;
        const wchar_t* valueStart = ++p;
        while (*p && *p != quote) ++p;
        // A value without its closing quote is dropped, name included.
        if (!*p) break;
        out.emplace_back(name, std::wstring(valueStart, p));
        ++p;
    }
    return out;
}

std::wstring JoinSkinPath(const std::wstring& folder, LPCTSTR name) {
    if (!name || !*name) return std::wstring();
    std::wstring rel = name;
    for (auto& c : rel) {
        // Done first, so the checks below need to look for one kind of separator only.
        if (c == L'/') c = L'\\';
    }
    if (rel[0] == L'\\' || rel.find(L':') != std::wstring::npos) return std::wstring();
    // Only a whole ".." part is refused: "img\..\x.png" gives an empty result, while "a..b.png"
    // passes.
    if (rel == L".." || rel.compare(0, 3, L"..\\") == 0 || rel.find(L"\\..\\") != std::wstring::npos ||
        (rel.size() >= 3 && rel.compare(rel.size() - 3, 3, L"\\..") == 0)) {
        return std::wstring();
    }
    // No separator is added, so a folder has to end with its own backslash.
    return folder + rel;
}

}  // namespace DuiLib
