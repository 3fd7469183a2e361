#pragma once
// The lines the program writes to the debugger output while the object lives (one capture at a time).
// OutputDebugString raises a print exception that a vectored handler sees before anything else, so the
// capture needs no hook in the program; the line still goes on to the debugger as usual.
#include <windows.h>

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
    void Clear();

private:
    static LONG CALLBACK OnException(EXCEPTION_POINTERS* info);
    void Add(std::wstring line, bool wide);

    PVOID m_handler = nullptr;
    mutable std::mutex m_lock;
    std::vector<std::wstring> m_lines;
    bool m_wideSeen = false;  // a wide line is followed by its narrow copy when no debugger takes it
};

}  // namespace testsupport
