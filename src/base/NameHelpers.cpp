#include "base/NameHelpers.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

void RemoveChar(std::string& text, char ch) {
    text.erase(std::remove(text.begin(), text.end(), ch), text.end());
}

bool IsBlankText(const DuiLib::CDuiString& text) {
    DuiLib::CDuiString copy(text);
    copy.Trim();
    return copy.IsEmpty();
}

bool SplitIndexedName(const DuiLib::CDuiString& name, DuiLib::CDuiString& prefix, int& number) {
    const int underscore = name.ReverseFind(L'_');
    if (underscore < 0) return false;
    prefix = name.Left(underscore + 1);
    number = _wtoi(name.Mid(underscore + 1).GetData());
    return true;
}

void ZeroBytes(void* buffer, size_t n) {
    if (buffer && n) std::memset(buffer, 0, n);
}

template <typename Char>
static bool IsPlainIdChars(const std::basic_string<Char>& name) {
    if (name.empty() || name.size() > 128) return false;
    for (Char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

bool IsPlainId(const std::wstring& name) { return IsPlainIdChars(name); }

bool IsPlainId(const std::string& name) { return IsPlainIdChars(name); }
