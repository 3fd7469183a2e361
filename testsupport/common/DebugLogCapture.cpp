/*
 * Collects debug output for tests: the constructor registers a static callback with the object as
 * its context, and each logged line is appended under the mutex. Count and LinesAmong search a
 * copy of the list, so logging threads are not held up meanwhile.
 */
#include "common/DebugLogCapture.h"

#include <algorithm>

#include "base/DebugOutput.h"

namespace testsupport {

DebugLogCapture::DebugLogCapture() { SetDebugOutputSink(&DebugLogCapture::Add, this); }

// Leaves no sink at all rather than putting an earlier one back.
DebugLogCapture::~DebugLogCapture() { SetDebugOutputSink(nullptr, nullptr); }

void DebugLogCapture::Add(const wchar_t* text, void* context) {
    auto* self = static_cast<DebugLogCapture*>(context);
    std::lock_guard<std::mutex> hold(self->m_lock);
    self->m_lines.push_back(text);
}

std::vector<std::wstring> DebugLogCapture::Lines() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_lines;
}

int DebugLogCapture::Count(const std::wstring& part) const {
    int count = 0;
    // A line counts once however often it contains the part, and an empty part matches every line.
    for (const std::wstring& line : Lines()) count += line.find(part) != std::wstring::npos ? 1 : 0;
    return count;
}

std::vector<std::wstring> DebugLogCapture::LinesAmong(const std::vector<std::wstring>& wanted) const {
    std::vector<std::wstring> lines;
    for (const std::wstring& line : Lines()) {
        if (std::find(wanted.begin(), wanted.end(), line) != wanted.end()) lines.push_back(line);
    }
    return lines;
}

void DebugLogCapture::Clear() {
    std::lock_guard<std::mutex> hold(m_lock);
    m_lines.clear();
}

}  // namespace testsupport
