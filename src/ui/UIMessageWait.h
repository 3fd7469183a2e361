#pragma once
// The thread's next message, where GetMessageW's error answer is not the end of the loop: under Wine a
// WM_COPYDATA too large to carry makes it return -1, and any process may send one. The error is logged
// and the wait goes on; errors in a row pause the thread a little longer each, so a lasting fault does
// not keep a core busy.
#include <windows.h>

#include <functional>

namespace DuiLib {

class CMessageWait {
public:
    // GetMessageW's answer for the thread's queue, and a pause of the given milliseconds.
    using GetCall = std::function<BOOL(MSG&)>;
    using PauseCall = std::function<void(DWORD)>;

    CMessageWait();  // the system's queue and Sleep
    CMessageWait(GetCall get, PauseCall pause);

    // False only on WM_QUIT (msg then holds it); true with a message to dispatch.
    bool Next(MSG& msg);

    // The pause after the n-th error in a row (n from 1): none after the first, then growing to a bound.
    static DWORD PauseAfterErrors(int errorsInRow);

private:
    GetCall m_get;
    PauseCall m_pause;
    int m_errorsInRow = 0;
};

}  // namespace DuiLib
