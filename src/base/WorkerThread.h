#pragma once
// CWorkerThread: one long-running thread and its manual-reset stop event. The body gets the stop event and
// returns once it is signalled. Stop signals it, runs the cancel that breaks a wait the event cannot reach
// (a pending overlapped read: CancelIoEx on its handle), waits up to a bound and terminates the thread only
// past it; one log line says which way the thread ended.
//
// Threads: Start, Stop and the queries belong to the owner's thread; the worker only reads its stop event.
#include <windows.h>

#include <functional>
#include <string>

#include "base/ScopedHandle.h"

class CWorkerThread {
public:
    using Body = std::function<void(HANDLE stopEvent)>;
    // May run more than once in one Stop: it is repeated while the wait lasts, so a read the body issues
    // just after the first cancel is cancelled too. CancelIoEx is such a call.
    using Cancel = std::function<void()>;
    enum class Ending { None, ByItself, Terminated };

    static constexpr DWORD kDefaultStopMs = 1000;
    // How long a stop waits for a terminated thread to be gone before it lets go of its handle anyway.
    static constexpr DWORD kTerminatedGoneMs = 1000;

    // What makes the thread: CreateThread unless a test stands in a creator that refuses, to see what a
    // thread that never started leaves behind. Null puts CreateThread back.
    using ThreadCreator = HANDLE (*)(LPTHREAD_START_ROUTINE routine, LPVOID argument);
    static void SetThreadCreator(ThreadCreator creator);

    explicit CWorkerThread(const wchar_t* name = L"worker");
    ~CWorkerThread();  // Stop(kDefaultStopMs) with the cancel given to Start
    CWorkerThread(const CWorkerThread&) = delete;
    CWorkerThread& operator=(const CWorkerThread&) = delete;

    // Starts the body on a new thread, stopping a running one first. cancel is what Stop runs when it is
    // given none. False when the thread or its stop event could not be made.
    bool Start(Body body, Cancel cancel = nullptr);
    // A no-op when nothing runs. cancel, when given, replaces the one given to Start for this stop.
    // True when the thread ended by itself (or nothing ran), false when it had to be terminated.
    bool Stop(DWORD boundMs = kDefaultStopMs, const Cancel& cancel = nullptr);

    bool IsRunning() const;
    // How the last stopped thread ended: by itself (including a body that had returned before the stop)
    // or terminated; None before the first stop.
    Ending LastEnding() const { return m_lastEnding; }
    bool EndedByItself() const { return m_lastEnding == Ending::ByItself; }
    HANDLE StopEvent() const { return m_stopEvent.Get(); }

private:
    static DWORD WINAPI ThreadMain(LPVOID self);
    bool AwaitEnd(DWORD boundMs, const Cancel& cancel);
    void Log(const wchar_t* how, DWORD elapsedMs) const;

    std::wstring m_name;
    CScopedHandle m_stopEvent;
    CScopedHandle m_thread;
    Body m_body;  // read by the worker while it runs; replaced only between runs
    Cancel m_cancel;
    Ending m_lastEnding = Ending::None;
};
