#pragma once
// Dispatching what is queued for a live main window. A page that repaints its previews all the time keeps
// the queue from ever running empty, so every drain here ends at a deadline as well.
#include <windows.h>

namespace e2e {

// Dispatches until the queue is empty or `boundMs` have passed, `rounds` times with `sleepMs` between,
// so follow-ups posted by what ran get their turn.
inline void DispatchQueued(int rounds = 5, DWORD sleepMs = 10, DWORD boundMs = 100) {
    MSG msg;
    for (int i = 0; i < rounds; ++i) {
        const DWORD start = ::GetTickCount();
        while (::GetTickCount() - start < boundMs && ::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        if (sleepMs) ::Sleep(sleepMs);
    }
}

}  // namespace e2e
