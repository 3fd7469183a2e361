/*
 * Edits names and checks whether they may become file names: IsPlainId accepts a short list of
 * characters, while IsPlainFileName refuses certain characters and then device names.
 */
#include "base/NameHelpers.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

void RemoveChar(std::string& text, char ch) {
    // remove moves the kept characters to the front and returns their new end; erase cuts off the
    // leftover tail.
    text.erase(std::remove(text.begin(), text.end(), ch), text.end());
}

bool IsBlankText(const DuiLib::CDuiString& text) {
    DuiLib::CDuiString copy(text);
    copy.Trim();
    return copy.IsEmpty();
}

bool SplitIndexedName(const DuiLib::CDuiString& name, DuiLib::CDuiString& prefix, int& number) {
    // The last '_' splits. Text after it without leading digits gives 0, so "item_x" becomes
    // "item_" and 0. On false, prefix and number keep their old values.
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

namespace {

constexpr size_t kMaxFileNameChars = 200;

bool IsControlChar(wchar_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool IsReservedChar(wchar_t c) { return wcschr(L"\\/:*?\"<>|", c) != nullptr; }

// Windows maps these names, with any extension and trailing spaces, to devices in every folder.
bool IsDeviceName(const std::wstring& name) {
    // "con.tar.txt" is cut at its first dot to "con"; without a dot the whole name is the stem.
    std::wstring stem = name.substr(0, name.find(L'.'));
    // An all-space stem is emptied, because npos + 1 wraps to 0.
    stem.erase(stem.find_last_not_of(L' ') + 1);
    if (stem.size() == 3) {
        for (const wchar_t* device : {L"CON", L"PRN", L"AUX", L"NUL"}) {
            if (_wcsicmp(stem.c_str(), device) == 0) return true;
        }
        return false;
    }
    // COM1 to COM9 and LPT1 to LPT9 match; "COM0" and "COM10" do not.
    if (stem.size() != 4 || stem[3] < L'1' || stem[3] > L'9') return false;
    const std::wstring port = stem.substr(0, 3);
    return _wcsicmp(port.c_str(), L"COM") == 0 || _wcsicmp(port.c_str(), L"LPT") == 0;
}

}  // namespace

bool IsPlainFileName(const std::wstring& name) {
    if (name.empty() || name.size() > kMaxFileNameChars || name == L"." || name == L"..") return false;
    for (wchar_t c : name) {
        if (IsControlChar(c) || IsReservedChar(c)) return false;
    }
    return !IsDeviceName(name);
}
