#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "base/ScopedHandle.h"
#include "base/WorkerThread.h"
#include "common/DebugLogCapture.h"

namespace {

// An overlapped pipe end with nothing ever written to it: a read on it stays pending until cancelled.
class SilentPipe {
public:
    SilentPipe() {
        static std::atomic<int> counter{0};
        const std::wstring name = L"\\\\.\\pipe\\rx7ka-worker-" + std::to_wstring(::GetCurrentProcessId()) +
                                  L"-" + std::to_wstring(++counter);
        server.Reset(::CreateNamedPipeW(name.c_str(), PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED,
                                        PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, 64, 0, nullptr));
        client.Reset(::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    }
    HANDLE Handle() const { return server.Get(); }
    bool IsReady() const { return server.IsValid() && client.IsValid(); }
    CWorkerThread::Cancel CancelRead() const {
        HANDLE handle = server.Get();
        return [handle] { ::CancelIoEx(handle, nullptr); };
    }

private:
    CScopedHandle server;
    CScopedHandle client;
};

struct ReadOutcome {
    std::atomic<bool> ended{false};
    std::atomic<DWORD> error{0};
    std::atomic<bool> stopSeen{false};
};

// What an event listener does: one overlapped read, waited for without looking at the stop event.
void ReadUntilCancelled(HANDLE pipe, HANDLE stop, ReadOutcome& out) {
    CScopedHandle done(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    OVERLAPPED ov = {};
    ov.hEvent = done.Get();
    BYTE byte = 0;
    DWORD count = 0;
    if (!::ReadFile(pipe, &byte, 1, nullptr, &ov) && ::GetLastError() == ERROR_IO_PENDING &&
        !::GetOverlappedResult(pipe, &ov, &count, TRUE)) {
        out.error = ::GetLastError();
    }
    out.stopSeen = ::WaitForSingleObject(stop, 0) == WAIT_OBJECT_0;
    out.ended = true;
}

TEST(WorkerThread, StopCancelsABlockedReadAndTheThreadEndsByItself) {
    // The cancel comes with Start (for every later stop) or with this one Stop.
    for (bool cancelAtStart : {true, false}) {
        SCOPED_TRACE(cancelAtStart ? "cancel given to Start" : "cancel given to Stop");
        SilentPipe pipe;
        ASSERT_TRUE(pipe.IsReady());
        ReadOutcome out;
        CWorkerThread worker(L"listener");
        ASSERT_TRUE(worker.Start([&](HANDLE stop) { ReadUntilCancelled(pipe.Handle(), stop, out); },
                                 cancelAtStart ? pipe.CancelRead() : nullptr));
        ::Sleep(50);  // the read is pending by now
        EXPECT_TRUE(worker.IsRunning());
        EXPECT_TRUE(worker.Stop(2000, cancelAtStart ? nullptr : pipe.CancelRead()));
        EXPECT_EQ(worker.LastEnding(), CWorkerThread::Ending::ByItself);
        EXPECT_TRUE(out.ended);
        EXPECT_TRUE(out.stopSeen);
        EXPECT_EQ(out.error, static_cast<DWORD>(ERROR_OPERATION_ABORTED));
        EXPECT_FALSE(worker.IsRunning());
    }
}

TEST(WorkerThread, ReadIssuedJustAfterTheFirstCancelIsCancelledToo) {
    // The race of a listener that checked its stop event just before Stop: its read starts after the
    // first cancel ran, and only a repeated cancel reaches it.
    SilentPipe pipe;
    ASSERT_TRUE(pipe.IsReady());
    ReadOutcome out;
    CWorkerThread worker(L"late reader");
    ASSERT_TRUE(worker.Start(
        [&](HANDLE stop) {
            ::WaitForSingleObject(stop, INFINITE);
            ::Sleep(60);
            ReadUntilCancelled(pipe.Handle(), stop, out);
        },
        pipe.CancelRead()));
    EXPECT_TRUE(worker.Stop(3000));
    EXPECT_TRUE(worker.EndedByItself());
    EXPECT_EQ(out.error, static_cast<DWORD>(ERROR_OPERATION_ABORTED));
}

TEST(WorkerThread, BodyIgnoringTheStopIsTerminatedPastTheBoundAndSaysSo) {
    CScopedHandle never(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    std::atomic<bool> started{false};
    std::atomic<bool> returned{false};
    CWorkerThread worker(L"stubborn");
    ASSERT_TRUE(worker.Start([&](HANDLE) {
        started = true;
        ::WaitForSingleObject(never.Get(), INFINITE);
        returned = true;
    }));
    while (!started) ::Sleep(1);
    EXPECT_FALSE(worker.Stop(100));
    EXPECT_EQ(worker.LastEnding(), CWorkerThread::Ending::Terminated);
    EXPECT_FALSE(worker.EndedByItself());
    EXPECT_FALSE(worker.IsRunning());
    ::SetEvent(never.Get());  // a thread still alive would return now
    ::Sleep(50);
    EXPECT_FALSE(returned);
}

TEST(WorkerThread, DestructorStopsTheThread) {
    struct Case {
        const char* name;
        bool blockOnRead;
    } cases[] = {{"waits on the stop event", false}, {"blocked on a read, cancel given to Start", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SilentPipe pipe;
        ASSERT_TRUE(pipe.IsReady());
        ReadOutcome out;
        {
            CWorkerThread worker;
            if (c.blockOnRead) {
                ASSERT_TRUE(worker.Start([&](HANDLE stop) { ReadUntilCancelled(pipe.Handle(), stop, out); },
                                         pipe.CancelRead()));
            } else {
                ASSERT_TRUE(worker.Start([&](HANDLE stop) {
                    ::WaitForSingleObject(stop, INFINITE);
                    out.stopSeen = true;
                    out.ended = true;
                }));
            }
            ::Sleep(20);
        }
        EXPECT_TRUE(out.ended);  // it returned by itself: a terminated body never gets here
        EXPECT_TRUE(out.stopSeen);
    }
}

TEST(WorkerThread, StartingARunningWorkerStopsItFirstAndTheNewBodySeesAFreshEvent) {
    std::atomic<int> firstEnded{0};
    std::atomic<int> secondSawStopAtStart{-1};
    std::atomic<bool> secondStarted{false};
    CWorkerThread worker(L"restarted");
    ASSERT_TRUE(worker.Start([&](HANDLE stop) {
        ::WaitForSingleObject(stop, INFINITE);
        ++firstEnded;
    }));
    ASSERT_TRUE(worker.Start([&](HANDLE stop) {
        secondSawStopAtStart = ::WaitForSingleObject(stop, 0) == WAIT_OBJECT_0 ? 1 : 0;
        secondStarted = true;
        ::WaitForSingleObject(stop, INFINITE);
    }));
    EXPECT_EQ(firstEnded, 1);  // before the second body began
    EXPECT_TRUE(worker.EndedByItself());
    while (!secondStarted) ::Sleep(1);
    EXPECT_EQ(secondSawStopAtStart, 0);
    EXPECT_TRUE(worker.IsRunning());
    EXPECT_TRUE(worker.Stop());
    // Stopped, then started again.
    ASSERT_TRUE(worker.Start([](HANDLE stop) { ::WaitForSingleObject(stop, INFINITE); }));
    EXPECT_TRUE(worker.IsRunning());
    EXPECT_TRUE(worker.Stop());
}

TEST(WorkerThread, StoppingWhatDoesNotRunIsANoOp) {
    CWorkerThread never;
    EXPECT_TRUE(never.Stop(0));
    EXPECT_EQ(never.LastEnding(), CWorkerThread::Ending::None);
    EXPECT_FALSE(never.IsRunning());

    // A body that returned on its own before the stop counts as ending by itself; a second stop changes
    // nothing, not even after a terminated run.
    CWorkerThread quick;
    ASSERT_TRUE(quick.Start([](HANDLE) {}));
    for (int i = 0; i < 400 && quick.IsRunning(); ++i) ::Sleep(5);
    ASSERT_FALSE(quick.IsRunning());
    EXPECT_TRUE(quick.Stop(0));
    EXPECT_TRUE(quick.EndedByItself());
    CScopedHandle stuck(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    ASSERT_TRUE(quick.Start([&](HANDLE) { ::WaitForSingleObject(stuck.Get(), INFINITE); }));
    EXPECT_FALSE(quick.Stop(20));
    EXPECT_TRUE(quick.Stop(20));
    EXPECT_EQ(quick.LastEnding(), CWorkerThread::Ending::Terminated);
}

// Stands in for a thread that a terminate does not end: an event nobody sets, so the body never runs.
HANDLE g_undying = nullptr;
HANDLE UndyingThread(LPTHREAD_START_ROUTINE, LPVOID) {
    HANDLE copy = nullptr;
    ::DuplicateHandle(::GetCurrentProcess(), g_undying, ::GetCurrentProcess(), &copy, 0, FALSE,
                      DUPLICATE_SAME_ACCESS);
    return copy;
}

TEST(WorkerThread, AThreadThatOutlivesItsTerminateDoesNotHoldTheStop) {
    testsupport::DebugLogCapture log;
    CScopedHandle undying(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    g_undying = undying.Get();
    CWorkerThread::SetThreadCreator(&UndyingThread);
    CWorkerThread worker(L"undying");
    const bool started = worker.Start([](HANDLE) {});
    CWorkerThread::SetThreadCreator(nullptr);
    ASSERT_TRUE(started);

    // Stopped on a thread of its own, so a stop that waits for ever fails the test rather than hanging it.
    std::atomic<bool> stopped{false};
    std::thread stopper([&] {
        worker.Stop(50);
        stopped = true;
    });
    for (int i = 0; i < 200 && !stopped; ++i) ::Sleep(25);
    const bool stoppedInTime = stopped;
    ::SetEvent(undying.Get());  // a stop still waiting ends now
    stopper.join();
    EXPECT_TRUE(stoppedInTime);
    EXPECT_EQ(worker.LastEnding(), CWorkerThread::Ending::Terminated);
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_EQ(log.Count(L"still not gone after terminate"), 1);
}

TEST(WorkerThread, NoBodyStartsNothing) {
    CWorkerThread worker;
    EXPECT_FALSE(worker.Start(nullptr));
    EXPECT_FALSE(worker.IsRunning());
}

}  // namespace
