#include "common/DebugLogCapture.h"

#include <atomic>

namespace testsupport {

namespace {

// Wide debug print, raised by OutputDebugStringW before it falls back to the narrow one.
constexpr DWORD kPrintWide = 0x4001000A;
constexpr DWORD kPrintNarrow = 0x40010006;  // DBG_PRINTEXCEPTION_C

std::atomic<DebugLogCapture*> g_active{nullptr};

std::wstring FromNarrow(const char* text, size_t length) {
    std::wstring out;
    for (size_t i = 0; i < length && text[i]; ++i)
        out += static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
    return out;
}

}  // namespace

DebugLogCapture::DebugLogCapture() {
    g_active = this;
    m_handler = ::AddVectoredExceptionHandler(1, &DebugLogCapture::OnException);
}

DebugLogCapture::~DebugLogCapture() {
    if (m_handler) ::RemoveVectoredExceptionHandler(m_handler);
    g_active = nullptr;
}

LONG CALLBACK DebugLogCapture::OnException(EXCEPTION_POINTERS* info) {
    DebugLogCapture* self = g_active;
    const EXCEPTION_RECORD* record = info ? info->ExceptionRecord : nullptr;
    if (!self || !record || record->NumberParameters < 2 || !record->ExceptionInformation[1])
        return EXCEPTION_CONTINUE_SEARCH;
    const size_t length = static_cast<size_t>(record->ExceptionInformation[0]);
    if (record->ExceptionCode == kPrintWide) {
        const auto* text = reinterpret_cast<const wchar_t*>(record->ExceptionInformation[1]);
        self->Add(std::wstring(text, wcsnlen(text, length)), true);
    } else if (record->ExceptionCode == kPrintNarrow) {
        const auto* text = reinterpret_cast<const char*>(record->ExceptionInformation[1]);
        self->Add(FromNarrow(text, length), false);
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

void DebugLogCapture::Add(std::wstring line, bool wide) {
    std::lock_guard<std::mutex> hold(m_lock);
    if (!wide && m_wideSeen) {
        m_wideSeen = false;  // the narrow copy of the line just taken
        return;
    }
    m_wideSeen = wide;
    m_lines.push_back(std::move(line));
}

std::vector<std::wstring> DebugLogCapture::Lines() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_lines;
}

int DebugLogCapture::Count(const std::wstring& part) const {
    int count = 0;
    for (const std::wstring& line : Lines()) count += line.find(part) != std::wstring::npos ? 1 : 0;
    return count;
}

void DebugLogCapture::Clear() {
    std::lock_guard<std::mutex> hold(m_lock);
    m_lines.clear();
}

}  // namespace testsupport
