/*
 * Each conversion to or from UTF-8, and the one to ANSI, calls the Win32 converter twice: once
 * with no output buffer to learn the size, once to fill a buffer of that size. The OEM conversion
 * sizes its buffer from the text's own length instead.
 */
#include "base/TextConvert.h"

#include <windows.h>

#include <vector>

// A length of -1 means the text is null-terminated. With an explicit length the converter writes
// no terminator, so the buffer has one extra zeroed element: "abc" with length 3 needs 3 and gets
// 4. The result ends at the first null in the buffer.
static std::wstring MultiToWide(UINT codePage, const char* text, int length) {
    if (!text || length == 0) return std::wstring();
    int needed = MultiByteToWideChar(codePage, 0, text, length, nullptr, 0);
    if (needed <= 0) return std::wstring();
    std::vector<wchar_t> buffer(static_cast<size_t>(needed) + 1, L'\0');
    MultiByteToWideChar(codePage, 0, text, length, buffer.data(), needed);
    return std::wstring(buffer.data());
}

DuiLib::CDuiString Utf8ToDuiString(const std::string& utf8) {
    return DuiLib::CDuiString(MultiToWide(CP_UTF8, utf8.c_str(), static_cast<int>(utf8.size())));
}

CString Utf8ToCString(const char* utf8) {
    if (!utf8) return CString();
    return CString(MultiToWide(CP_UTF8, utf8, -1));
}

std::string WideToUtf8(const wchar_t* text) {
    if (!text || !*text) return std::string();
    int needed = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) return std::string();
    std::vector<char> buffer(static_cast<size_t>(needed), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer.data(), needed, nullptr, nullptr);
    return std::string(buffer.data());
}

std::unique_ptr<char[]> WideToAnsi(const wchar_t* text) {
    if (!text) return nullptr;
    int needed = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // A failed size query returns 0; raising it to 1 still yields an empty string, so null comes
    // back only for null input.
    if (needed < 1) needed = 1;
    std::unique_ptr<char[]> buffer(new char[static_cast<size_t>(needed) + 2]());
    WideCharToMultiByte(CP_ACP, 0, text, -1, buffer.get(), needed, nullptr, nullptr);
    return buffer;
}

std::unique_ptr<char[]> CStringToOem(const CString& text) {
    const int length = text.GetLength();
    std::unique_ptr<char[]> buffer(new char[static_cast<size_t>(length) + 1]());
    if (length > 0) {
        WideCharToMultiByte(CP_OEMCP, 0, text.GetData(), length, buffer.get(), length, nullptr, nullptr);
    }
    buffer[static_cast<size_t>(length)] = '\0';
    return buffer;
}
