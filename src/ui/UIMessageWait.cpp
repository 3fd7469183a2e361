/*
 * Fetches messages for a thread's loop and retries after an error answer. Next counts failures in
 * m_errorsInRow, a good message resets the count, and PauseAfterErrors turns it into a wait.
 */
#include "ui/UIMessageWait.h"

#include <utility>

#include "ui/UITrace.h"

namespace DuiLib {

namespace {

constexpr DWORD kPauseStepMs = 10;
constexpr DWORD kLongestPauseMs = 200;

}  // namespace

CMessageWait::CMessageWait()
    : CMessageWait([](MSG& msg) { return ::GetMessageW(&msg, nullptr, 0, 0); },
                   [](DWORD ms) { ::Sleep(ms); }) {}

CMessageWait::CMessageWait(GetCall get, PauseCall pause) : m_get(std::move(get)), m_pause(std::move(pause)) {}

bool CMessageWait::Next(MSG& msg) {
    for (;;) {
        const BOOL got = m_get(msg);
        if (got == 0) return false;
        if (got > 0) {
            m_errorsInRow = 0;
            return true;
        }
        ++m_errorsInRow;
        DuiTrace(L"GetMessage failed (error %lu), %d in a row; the loop goes on", ::GetLastError(),
                 m_errorsInRow);
        const DWORD pause = PauseAfterErrors(m_errorsInRow);
        if (pause) m_pause(pause);
    }
}

DWORD CMessageWait::PauseAfterErrors(int errorsInRow) {
    if (errorsInRow <= 1) return 0;
    const DWORD steps = static_cast<DWORD>(errorsInRow - 1);
    // The second error in a row waits 10 ms, the third 20, and from the 21st on 200. Comparing
    // steps first keeps the multiplication from overflowing.
    return steps >= kLongestPauseMs / kPauseStepMs ? kLongestPauseMs : steps * kPauseStepMs;
}

}  // namespace DuiLib
