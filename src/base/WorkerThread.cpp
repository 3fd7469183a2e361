#include "base/WorkerThread.h"

#include <cwchar>
#include <utility>

#include "base/DebugOutput.h"

namespace {

// The cancel is repeated at this pace while Stop waits.
const DWORD kCancelRepeatMs = 20;

}  // namespace

CWorkerThread::CWorkerThread(const wchar_t* name) : m_name(name ? name : L"worker") {
    m_stopEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
}

CWorkerThread::~CWorkerThread() {
    Stop(kDefaultStopMs);
    if (m_stopEvent) ::CloseHandle(m_stopEvent);
}

bool CWorkerThread::Start(Body body, Cancel cancel) {
    Stop(kDefaultStopMs);
    if (!m_stopEvent || !body) return false;
    ::ResetEvent(m_stopEvent);
    m_body = std::move(body);
    m_cancel = std::move(cancel);
    m_thread = ::CreateThread(nullptr, 0, ThreadMain, this, 0, nullptr);
    return m_thread != nullptr;
}

DWORD WINAPI CWorkerThread::ThreadMain(LPVOID self) {
    auto* worker = static_cast<CWorkerThread*>(self);
    worker->m_body(worker->m_stopEvent);
    return 0;
}

bool CWorkerThread::Stop(DWORD boundMs, const Cancel& cancel) {
    if (!m_thread) return true;
    ::SetEvent(m_stopEvent);
    const DWORD started = ::GetTickCount();
    const bool byItself = AwaitEnd(boundMs, cancel ? cancel : m_cancel);
    const DWORD elapsed = ::GetTickCount() - started;
    if (!byItself) {
        ::TerminateThread(m_thread, 1);
        // TerminateThread returns before the thread is gone; its handle is signalled when it is.
        ::WaitForSingleObject(m_thread, INFINITE);
    }
    ::CloseHandle(m_thread);
    m_thread = nullptr;
    m_lastEnding = byItself ? Ending::ByItself : Ending::Terminated;
    Log(byItself ? L"stopped by itself" : L"terminated", elapsed);
    return byItself;
}

bool CWorkerThread::AwaitEnd(DWORD boundMs, const Cancel& cancel) {
    const DWORD started = ::GetTickCount();
    for (;;) {
        if (cancel) cancel();
        const DWORD elapsed = ::GetTickCount() - started;
        const DWORD left = elapsed >= boundMs ? 0 : boundMs - elapsed;
        const DWORD slice = cancel && left > kCancelRepeatMs ? kCancelRepeatMs : left;
        if (::WaitForSingleObject(m_thread, slice) == WAIT_OBJECT_0) return true;
        if (slice == left) return false;
    }
}

bool CWorkerThread::IsRunning() const {
    return m_thread && ::WaitForSingleObject(m_thread, 0) == WAIT_TIMEOUT;
}

void CWorkerThread::Log(const wchar_t* how, DWORD elapsedMs) const {
    wchar_t line[160];
    swprintf(line, sizeof(line) / sizeof(line[0]), L"thread %.64ls: %ls after %lu ms", m_name.c_str(), how,
             static_cast<unsigned long>(elapsedMs));
    DebugOutput(line);
}
