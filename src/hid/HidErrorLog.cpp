/*
 * Builds one log line from an operation name and an error code: a head with the name and the code
 * in hex, then the system's message flattened to a single line. Logging formats the line the same
 * way and sends it on, and nothing is kept between calls.
 */
#include "hid/HidErrorLog.h"

#include <cwchar>

#include "base/DebugOutput.h"

namespace {

constexpr DWORD kSystemTextChars = 512;

bool IsSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }

// The system's text ends with a line break and may hold more inside; the log takes one line.
std::wstring OneLine(const wchar_t* text) {
    std::wstring line;
    for (const wchar_t* c = text; *c; ++c) {
        const wchar_t ch = IsSpace(*c) ? L' ' : *c;
        // A space is dropped at the start or after another space, so "a\r\n b" becomes "a b".
        if (ch == L' ' && (line.empty() || line.back() == L' ')) continue;
        line.push_back(ch);
    }
    while (!line.empty() && line.back() == L' ') line.pop_back();
    return line;
}

std::wstring SystemText(DWORD code) {
    wchar_t text[kSystemTextChars] = {};
    const DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    // No arguments are passed, so placeholders such as %1 must be left alone; a message too long
    // for the buffer also returns 0 and gives empty text.
    if (FormatMessageW(flags, nullptr, code, 0, text, kSystemTextChars, nullptr) == 0) return {};
    return OneLine(text);
}

}  // namespace

std::wstring FormatHidError(const wchar_t* operation, DWORD code) {
    wchar_t head[128] = {};
    std::swprintf(head, sizeof(head) / sizeof(head[0]), L"%ls: (0x%08lX)", operation ? operation : L"",
                  static_cast<unsigned long>(code));
    std::wstring line = head;
    const std::wstring text = SystemText(code);
    if (!text.empty()) line += L" " + text;
    return line;
}

void LogHidError(const wchar_t* operation, DWORD code) {
    DebugOutput(FormatHidError(operation, code).c_str());
}
