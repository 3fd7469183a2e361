/*
 * Implements the string on top of std::wstring, with int positions, -1 for not found and text
 * pointers that may be null. Positions outside the string are clamped or answered early, before
 * they reach std::wstring, whose substr throws past the end. Both formatting calls share
 * FormatArgs, which builds its text apart from the target string.
 */
#include "base/DuiString.h"

#include <cstdarg>
#include <cwchar>
#include <cwctype>
#include <vector>

namespace DuiLib {

CDuiString::CDuiString(const wchar_t* text, int length) { Assign(text, length); }

// A negative length reads up to the terminator. Otherwise length is only an upper limit:
// Assign(L"abc", 5) stops at the terminator and keeps 3 characters.
void CDuiString::Assign(const wchar_t* text, int length) {
    if (!text) {
        m_str.clear();
        return;
    }
    if (length < 0) {
        m_str = text;
        return;
    }
    size_t n = 0;
    while (n < static_cast<size_t>(length) && text[n]) ++n;
    m_str.assign(text, n);
}

wchar_t CDuiString::GetAt(int index) const {
    if (index < 0 || index >= GetLength()) return 0;
    return m_str[static_cast<size_t>(index)];
}

// Writing 0 does not shorten the string: GetLength stays the same, while Compare and readers of
// GetData stop there.
void CDuiString::SetAt(int index, wchar_t ch) {
    if (index >= 0 && index < GetLength()) m_str[static_cast<size_t>(index)] = ch;
}

CDuiString& CDuiString::operator=(const wchar_t* text) {
    m_str = text ? text : L"";
    return *this;
}

CDuiString& CDuiString::operator=(wchar_t ch) {
    m_str.assign(1, ch);
    return *this;
}

CDuiString& CDuiString::operator+=(const wchar_t* text) {
    Append(text);
    return *this;
}

CDuiString& CDuiString::operator+=(const CDuiString& text) {
    m_str += text.m_str;
    return *this;
}

CDuiString& CDuiString::operator+=(wchar_t ch) {
    m_str += ch;
    return *this;
}

CDuiString CDuiString::operator+(const wchar_t* text) const {
    CDuiString result(*this);
    result += text;
    return result;
}

CDuiString CDuiString::operator+(const CDuiString& text) const {
    CDuiString result(*this);
    result += text;
    return result;
}

int CDuiString::Compare(const wchar_t* text) const { return wcscmp(m_str.c_str(), text ? text : L""); }

int CDuiString::CompareNoCase(const wchar_t* text) const {
    return _wcsicmp(m_str.c_str(), text ? text : L"");
}

void CDuiString::MakeUpper() {
    for (auto& c : m_str) c = static_cast<wchar_t>(towupper(c));
}

void CDuiString::MakeLower() {
    for (auto& c : m_str) c = static_cast<wchar_t>(towlower(c));
}

CDuiString CDuiString::Left(int length) const {
    if (length < 0) length = 0;
    return CDuiString(m_str.substr(0, static_cast<size_t>(length)));
}

// A negative pos becomes 0 without shortening length, so Mid(-2, 3) returns the first 3
// characters. A length past the end is cut by substr.
CDuiString CDuiString::Mid(int pos, int length) const {
    if (pos < 0) pos = 0;
    if (pos >= GetLength()) return CDuiString();
    if (length < 0) return CDuiString(m_str.substr(static_cast<size_t>(pos)));
    return CDuiString(m_str.substr(static_cast<size_t>(pos), static_cast<size_t>(length)));
}

CDuiString CDuiString::Right(int length) const {
    if (length <= 0) return CDuiString();
    if (length >= GetLength()) return *this;
    return CDuiString(m_str.substr(m_str.size() - static_cast<size_t>(length)));
}

int CDuiString::Find(wchar_t ch, int pos) const {
    if (pos < 0 || pos > GetLength()) return -1;
    size_t found = m_str.find(ch, static_cast<size_t>(pos));
    return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

int CDuiString::Find(const wchar_t* text, int pos) const {
    // pos may equal the length, where only an empty text is found.
    if (!text || pos < 0 || pos > GetLength()) return -1;
    size_t found = m_str.find(text, static_cast<size_t>(pos));
    return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

int CDuiString::ReverseFind(wchar_t ch) const {
    size_t found = m_str.rfind(ch);
    return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

int CDuiString::Replace(const wchar_t* from, const wchar_t* to) {
    if (!from || !*from) return 0;
    // Copies are taken because from and to may point into this string's own buffer, which the loop
    // changes.
    std::wstring repl = to ? to : L"";
    std::wstring needle = from;
    int count = 0;
    size_t pos = 0;
    while ((pos = m_str.find(needle, pos)) != std::wstring::npos) {
        m_str.replace(pos, needle.size(), repl);
        // Searching resumes after the inserted text, so replacing "a" with "aa" ends instead of
        // matching its own output.
        pos += repl.size();
        ++count;
    }
    return count;
}

void CDuiString::TrimLeft() {
    size_t i = 0;
    while (i < m_str.size() && iswspace(m_str[i])) ++i;
    m_str.erase(0, i);
}

void CDuiString::TrimRight() {
    size_t n = m_str.size();
    while (n > 0 && iswspace(m_str[n - 1])) --n;
    m_str.erase(n);
}

void CDuiString::Trim() {
    TrimRight();
    TrimLeft();
}

static std::wstring FormatArgs(const wchar_t* format, va_list args) {
    if (!format) return std::wstring();
    std::vector<wchar_t> buffer(256);
    for (;;) {
        // Each try uses up its own copy, since a va_list cannot be read again after a call has
        // walked it.
        va_list copy;
        va_copy(copy, args);
        int n = _vsnwprintf(buffer.data(), buffer.size(), format, copy);
        va_end(copy);
        // A result equal to the buffer size left no room for the terminator and counts as too
        // long, like a negative one.
        if (n >= 0 && static_cast<size_t>(n) < buffer.size()) return std::wstring(buffer.data(), n);
        // The buffer grows fourfold from 256 to 1048576 characters; text that does not fit even
        // then gives an empty string.
        if (buffer.size() >= (1u << 20)) return std::wstring();
        buffer.resize(buffer.size() * 4);
    }
}

int CDuiString::Format(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    // The new text is complete before m_str changes, so an argument may point into this string, as
    // in s.Format(L"%s!", s.GetData()).
    m_str = FormatArgs(format, args);
    va_end(args);
    return GetLength();
}

int CDuiString::SmallFormat(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    m_str = FormatArgs(format, args);
    va_end(args);
    return GetLength();
}

}  // namespace DuiLib
