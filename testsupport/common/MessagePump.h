#pragma once
// Running the calling thread's message queue from a test, the way the program's message loop would.
#include <windows.h>

namespace testsupport {

// Dispatches what is queued, `rounds` times with a short sleep between, so posted follow-ups run too.
inline void PumpPending(int rounds = 5, DWORD sleepMs = 10) {
    MSG msg;
    for (int i = 0; i < rounds; ++i) {
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        if (sleepMs) ::Sleep(sleepMs);
    }
}

// Dispatches until `done()` holds or the deadline passes; returns `done()`.
template <class Done>
bool PumpUntil(Done done, DWORD ms = 3000) {
    const DWORD deadline = ::GetTickCount() + ms;
    MSG msg;
    while (!done() && static_cast<LONG>(::GetTickCount() - deadline) < 0) {
        if (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        } else {
            ::Sleep(1);
        }
    }
    return done();
}

// Dispatches for a fixed time.
inline void PumpFor(DWORD ms) {
    PumpUntil([] { return false; }, ms);
}

}  // namespace testsupport
