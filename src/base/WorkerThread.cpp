/*
 * Runs a body on its own thread and ends it within a bounded time. Start stores the body and the
 * cancel, then creates the thread, which reaches them through a raw pointer to the object. Stop
 * signals the event, waits in AwaitEnd while repeating the cancel, and records how the thread
 * ended. The object must therefore outlive its thread, which is why the destructor stops it too.
 */
#include "base/WorkerThread.h"

#include <atomic>
#include <cwchar>
#include <utility>

#include "base/DebugOutput.h"
#include "base/ThreadName.h"

namespace {

// The cancel is repeated at this pace while Stop waits.
const DWORD kCancelRepeatMs = 20;

HANDLE CreateWithSystem(LPTHREAD_START_ROUTINE routine, LPVOID argument) {
    return ::CreateThread(nullptr, 0, routine, argument, 0, nullptr);
}

std::atomic<CWorkerThread::ThreadCreator> g_creator{&CreateWithSystem};

}  // namespace

void CWorkerThread::SetThreadCreator(ThreadCreator creator) {
    g_creator = creator ? creator : &CreateWithSystem;
}

CWorkerThread::CWorkerThread(const wchar_t* name)
    : m_name(name ? name : L"worker"), m_stopEvent(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

CWorkerThread::~CWorkerThread() { Stop(kDefaultStopMs); }

bool CWorkerThread::Start(Body body, Cancel cancel) {
    Stop(kDefaultStopMs);
    // The event is manual-reset and stays signalled after a stop, so it is reset here, or the next
    // body would see a stop at once.
    if (!m_stopEvent.IsValid() || !body) return false;
    ::ResetEvent(m_stopEvent.Get());
    m_body = std::move(body);
    m_cancel = std::move(cancel);
    // The body and the cancel are in place before this, because the new thread may run ThreadMain
    // at once.
    m_thread.Reset(g_creator.load()(ThreadMain, this));
    if (m_thread.IsValid()) NameThread(m_thread.Get(), m_name.c_str());
    return m_thread.IsValid();
}

DWORD WINAPI CWorkerThread::ThreadMain(LPVOID self) {
    auto* worker = static_cast<CWorkerThread*>(self);
    worker->m_body(worker->m_stopEvent.Get());
    return 0;
}

bool CWorkerThread::Stop(DWORD boundMs, const Cancel& cancel) {
    if (!m_thread.IsValid()) return true;
    ::SetEvent(m_stopEvent.Get());
    const DWORD started = ::GetTickCount();
    const bool byItself = AwaitEnd(boundMs, cancel ? cancel : m_cancel);
    // Unsigned subtraction gives the right span even when the tick count wraps to zero between the
    // two readings.
    const DWORD elapsed = ::GetTickCount() - started;
    if (!byItself) {
        ::TerminateThread(m_thread.Get(), 1);
        // TerminateThread returns before the thread is gone; its handle is signalled when it is. A stop is
        // bounded even then: a thread the system cannot end is left behind, said in the log.
        if (::WaitForSingleObject(m_thread.Get(), kTerminatedGoneMs) != WAIT_OBJECT_0) {
            Log(L"still not gone after terminate", kTerminatedGoneMs);
        }
    }
    m_thread.Reset();
    m_lastEnding = byItself ? Ending::ByItself : Ending::Terminated;
    Log(byItself ? L"stopped by itself" : L"terminated", elapsed);
    return byItself;
}

// With a cancel the wait is cut into slices: a bound of 50 ms gives about 20, 20 and 10, with the
// cancel run before each. Without one, a single slice covers the whole bound. A slice equal to the
// time left is the last, so a bound of 0 still polls once.
bool CWorkerThread::AwaitEnd(DWORD boundMs, const Cancel& cancel) {
    const DWORD started = ::GetTickCount();
    for (;;) {
        if (cancel) cancel();
        const DWORD elapsed = ::GetTickCount() - started;
        const DWORD left = elapsed >= boundMs ? 0 : boundMs - elapsed;
        const DWORD slice = cancel && left > kCancelRepeatMs ? kCancelRepeatMs : left;
        if (::WaitForSingleObject(m_thread.Get(), slice) == WAIT_OBJECT_0) return true;
        if (slice == left) return false;
    }
}

bool CWorkerThread::IsRunning() const {
    // A zero timeout only polls. A body that has returned leaves a valid but signalled handle,
    // which counts as not running.
    return m_thread.IsValid() && ::WaitForSingleObject(m_thread.Get(), 0) == WAIT_TIMEOUT;
}

void CWorkerThread::Log(const wchar_t* how, DWORD elapsedMs) const {
    wchar_t line[160];
    swprintf(line, sizeof(line) / sizeof(line[0]), L"thread %.64ls: %ls after %lu ms", m_name.c_str(), how,
             static_cast<unsigned long>(elapsedMs));
    DebugOutput(line);
}
