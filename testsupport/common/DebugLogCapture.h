#pragma once
// The lines the program logs through DebugOutput while the object lives (one capture at a time), taken
// from any thread; the lines still go on to the debugger as usual.
#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

class DebugLogCapture {
public:
    DebugLogCapture();
    ~DebugLogCapture();
    DebugLogCapture(const DebugLogCapture&) = delete;
    DebugLogCapture& operator=(const DebugLogCapture&) = delete;

    std::vector<std::wstring> Lines() const;
    // How many captured lines contain `part`.
    int Count(const std::wstring& part) const;
    // The captured lines that are exactly one of `wanted`, in the order they were logged.
    std::vector<std::wstring> LinesAmong(const std::vector<std::wstring>& wanted) const;
    void Clear();

private:
    static void Add(const wchar_t* text, void* context);

    mutable std::mutex m_lock;
    std::vector<std::wstring> m_lines;
};

}  // namespace testsupport
