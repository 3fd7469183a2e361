#pragma once
// Messages as another process's would arrive, and waiting without dispatching.
#include <windows.h>

#include <atomic>
#include <thread>

#include "common/MessagePump.h"

namespace e2e {

// Sends from another thread while this one (the window's) keeps dispatching until the message has been
// handled, as a send from another process is. Returns the window's answer (-1 when it never answered).
inline LRESULT SendFromOutside(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, DWORD ms = 3000) {
    std::atomic<LRESULT> answer{-1};
    std::atomic<bool> done{false};
    std::thread sender([&] {
        DWORD_PTR result = 0;
        if (::SendMessageTimeoutW(hwnd, message, wParam, lParam, SMTO_NORMAL, ms, &result))
            answer = static_cast<LRESULT>(result);
        done = true;
    });
    testsupport::PumpUntil([&] { return done.load(); }, ms + 1000);
    sender.join();
    return answer;
}

// Waits without dispatching, so a send to this thread stays pending meanwhile.
template <class Done>
bool WaitWithoutDispatch(Done done, DWORD ms = 3000) {
    const DWORD start = ::GetTickCount();
    while (!done() && ::GetTickCount() - start < ms) ::Sleep(1);
    return done();
}

}  // namespace e2e
