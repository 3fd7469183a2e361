#pragma once
// Window messages the program sends itself synchronously whose handlers must not act on a copy another
// process sends (any process can send a window these numbers). The sender arms the pair (message, wParam)
// just before its send; the handler acts only when it can take that pair. An arm is taken once, and one the
// handler did not take is dropped when the send returns.
//
// Threads: any thread arms and sends (the scan thread, the UI thread's list entries); the handler takes on
// the UI thread.
#include <windows.h>

#include <mutex>
#include <utility>
#include <vector>

class OwnSendRecord {
public:
    void Arm(UINT message, WPARAM wParam);
    // True when the pair was armed and not yet taken; takes it.
    bool Take(UINT message, WPARAM wParam);
    // Drops one untaken arm of the pair, if any.
    void Disarm(UINT message, WPARAM wParam);

private:
    std::mutex m_lock;
    std::vector<std::pair<UINT, WPARAM>> m_armed;
};

// The process's record, shared by every sender and the main window's handlers.
OwnSendRecord& OwnSends();

// Arm, SendMessageW, then drop the arm if the handler did not take it. Returns the handler's answer.
LRESULT SendOwnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                       OwnSendRecord& record = OwnSends());
