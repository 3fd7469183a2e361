#pragma once
// The CPU time of every thread of one process, by thread id, with the name the program gave the thread.
// Handles stay open between two samples, so a thread that ends in between still reports its time.
#include <windows.h>

#include <cstdint>
#include <map>
#include <string>

struct ThreadSample {
    std::wstring name;      // empty when the thread has none
    uint64_t cpu100ns = 0;  // kernel plus user time
};

class CThreadTimes {
public:
    CThreadTimes() = default;
    ~CThreadTimes();
    CThreadTimes(const CThreadTimes&) = delete;
    CThreadTimes& operator=(const CThreadTimes&) = delete;

    // Opens every thread of the process not opened yet, then reads the time of all opened ones.
    std::map<DWORD, ThreadSample> Sample(DWORD processId);

private:
    void OpenNewThreads(DWORD processId);
    std::map<DWORD, HANDLE> m_threads;
    std::map<DWORD, std::wstring> m_names;
};

// The time spent between two samples, by thread; a thread first seen in the later one counts from 0.
std::map<DWORD, ThreadSample> TimeBetween(const std::map<DWORD, ThreadSample>& before,
                                          const std::map<DWORD, ThreadSample>& after);
