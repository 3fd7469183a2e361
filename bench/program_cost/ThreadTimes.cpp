/*
 * Accumulates per-thread CPU times through handles kept from one sample to the next, and subtracts
 * two such samples. Sample first opens the threads it does not hold yet, then reads time and name
 * through every handle held, so a later result still lists threads that have ended. Both maps are
 * keyed by thread id alone, and an open handle keeps its id from being reused. The handles are
 * closed only in the destructor.
 */
#include "ThreadTimes.h"

#include <tlhelp32.h>

namespace {

using GetThreadDescriptionFn = HRESULT(WINAPI*)(HANDLE, PWSTR*);

// Looked up at run time, so the program still loads where kernel32 lacks the export; ThreadName
// then returns an empty name.
GetThreadDescriptionFn FindGetThreadDescription() {
    HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
    FARPROC proc = kernel ? ::GetProcAddress(kernel, "GetThreadDescription") : nullptr;
    return reinterpret_cast<GetThreadDescriptionFn>(reinterpret_cast<void*>(proc));
}

std::wstring ThreadName(HANDLE thread) {
    static const GetThreadDescriptionFn getDescription = FindGetThreadDescription();
    PWSTR text = nullptr;
    if (!getDescription || FAILED(getDescription(thread, &text)) || !text) return std::wstring();
    std::wstring name(text);
    ::LocalFree(text);
    return name;
}

uint64_t CpuTime(HANDLE thread) {
    FILETIME created{}, exited{}, kernel{}, user{};
    if (!::GetThreadTimes(thread, &created, &exited, &kernel, &user)) return 0;
    // Joins the two 32-bit halves: high 1 and low 5 give 4294967301 units of 100 ns.
    auto value = [](const FILETIME& t) { return (uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    return value(kernel) + value(user);
}

}  // namespace

CThreadTimes::~CThreadTimes() {
    for (const auto& entry : m_threads) ::CloseHandle(entry.second);
}

void CThreadTimes::OpenNewThreads(DWORD processId) {
    // A thread snapshot covers the whole system whatever id is passed, hence the owner check in
    // the loop.
    HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = ::Thread32First(snapshot, &entry); more; more = ::Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID != processId || m_threads.count(entry.th32ThreadID)) continue;
        HANDLE thread = ::OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ThreadID);
        // A thread that cannot be opened is not recorded, so the next Sample tries it again.
        if (!thread) continue;
        m_threads[entry.th32ThreadID] = thread;
        m_names[entry.th32ThreadID] = ThreadName(thread);
    }
    ::CloseHandle(snapshot);
}

std::map<DWORD, ThreadSample> CThreadTimes::Sample(DWORD processId) {
    OpenNewThreads(processId);
    std::map<DWORD, ThreadSample> samples;
    for (const auto& entry : m_threads) {
        // A name given after the thread was first seen is taken too.
        if (m_names[entry.first].empty()) m_names[entry.first] = ThreadName(entry.second);
        samples[entry.first] = ThreadSample{m_names[entry.first], CpuTime(entry.second)};
    }
    return samples;
}

std::map<DWORD, ThreadSample> TimeBetween(const std::map<DWORD, ThreadSample>& before,
                                          const std::map<DWORD, ThreadSample>& after) {
    std::map<DWORD, ThreadSample> spent;
    for (const auto& entry : after) {
        const auto earlier = before.find(entry.first);
        const uint64_t start = earlier == before.end() ? 0 : earlier->second.cpu100ns;
        const uint64_t end = entry.second.cpu100ns;
        // The values are unsigned, so a smaller end must not be subtracted: 300 then 450 gives
        // 150, while 300 then 0, as after a failed read, gives 0.
        spent[entry.first] = ThreadSample{entry.second.name, end > start ? end - start : 0};
    }
    return spent;
}
