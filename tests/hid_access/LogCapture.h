/*
 * Installs a static callback with the object's own address as context, so lines from different
 * threads meet in one vector under one mutex, and readers get a copy.
 */
#pragma once
// Collects the lines logged through DebugOutput, from any thread, while it lives.
#include <mutex>
#include <string>
#include <vector>

#include "base/DebugOutput.h"

namespace hidtest {

class LogCapture {
public:
    LogCapture() { SetDebugOutputSink(&LogCapture::Add, this); }
    // Unhooking here keeps later logging from calling Add with the address of a destroyed object.
    ~LogCapture() { SetDebugOutputSink(nullptr, nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::wstring> Lines() const {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_lines;
    }
    void Clear() {
        std::lock_guard<std::mutex> guard(m_lock);
        m_lines.clear();
    }

private:
    static void Add(const wchar_t* text, void* context) {
        auto* self = static_cast<LogCapture*>(context);
        std::lock_guard<std::mutex> guard(self->m_lock);
        self->m_lines.push_back(text);
    }

    mutable std::mutex m_lock;
    std::vector<std::wstring> m_lines;
};

}  // namespace hidtest
