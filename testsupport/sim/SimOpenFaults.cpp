/*
 * Puts two test faults in front of the base backend's opens: a wait for read-only opens and a
 * counted refusal for write opens. OpenPath runs the wait, then the refusal, and only then the
 * base class's open. One call meets at most one of the two, since they test GENERIC_WRITE in
 * opposite ways.
 */
#include "sim/SimOpenFaults.h"

#include "sim/SimCollection.h"

namespace sim {

SimOpenFaultBackend::SimOpenFaultBackend() : m_released(::CreateEventW(nullptr, TRUE, TRUE, nullptr)) {}

SimOpenFaultBackend::~SimOpenFaultBackend() {
    HoldReadOnlyOpens(false);
    ::CloseHandle(m_released);
}

void SimOpenFaultBackend::HoldReadOnlyOpens(bool hold) {
    m_holding = hold;
    hold ? ::ResetEvent(m_released) : ::SetEvent(m_released);
}

void SimOpenFaultBackend::WaitIfHeld(DWORD access) {
    if ((access & GENERIC_WRITE) || !m_holding) return;
    ++m_held;
    ::WaitForSingleObject(m_released, INFINITE);
}

void SimOpenFaultBackend::FailWriteOpens(const std::wstring& path, int count) {
    std::lock_guard<std::mutex> hold(m_lock);
    m_faults[path] = count;
}

int SimOpenFaultBackend::FailedWriteOpens() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_failed;
}

bool SimOpenFaultBackend::TakeFault(const wchar_t* path, DWORD access) {
    if (!path || !(access & GENERIC_WRITE)) return false;
    std::lock_guard<std::mutex> hold(m_lock);
    auto it = m_faults.find(path);
    if (it == m_faults.end() || it->second == 0) return false;
    // A negative count is not lowered, so it keeps failing write opens; a count of 1 drops to 0
    // and the next one passes.
    if (it->second > 0) --it->second;
    ++m_failed;
    return true;
}

HANDLE SimOpenFaultBackend::OpenPath(const wchar_t* path, DWORD access, DWORD share, DWORD flags) {
    WaitIfHeld(access);
    if (TakeFault(path, access)) {
        ::SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    return SimHidBackend::OpenPath(path, access, share, flags);
}

}  // namespace sim
