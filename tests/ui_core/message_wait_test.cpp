// The message loop's wait: an error answer of GetMessageW (Wine gives one for a WM_COPYDATA too large to
// carry) is logged and the wait goes on, pausing longer the more errors come in a row; only WM_QUIT ends it.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "common/DebugLogCapture.h"
#include "ui/UIMessageWait.h"

using namespace DuiLib;

namespace {

// Answers GetMessageW's calls from a script and records the pauses asked for.
struct ScriptedQueue {
    std::vector<BOOL> answers;
    size_t next = 0;
    std::vector<DWORD> pauses;

    CMessageWait Wait() {
        return CMessageWait(
            [this](MSG& msg) {
                msg = {};
                const BOOL answer = next < answers.size() ? answers[next++] : 0;
                msg.message = answer == 0 ? WM_QUIT : WM_USER;
                msg.wParam = answer == 0 ? 7 : 0;
                return answer;
            },
            [this](DWORD ms) { pauses.push_back(ms); });
    }
};

struct WaitCase {
    const char* what;
    std::vector<BOOL> answers;
    std::vector<bool> results;  // one per Next call
    std::vector<DWORD> pauses;
};

TEST(MessageWaitTest, ErrorsAreWaitedThroughAndOnlyQuitEndsTheLoop) {
    const WaitCase cases[] = {
        {"a message, then quit", {1, 0}, {true, false}, {}},
        {"one error passes on to the next message at once", {-1, 1, 0}, {true, false}, {}},
        {"an error right before quit", {-1, 0}, {false}, {}},
        {"errors in a row pause longer each", {-1, -1, -1, -1, 1}, {true}, {10, 20, 30}},
        {"a message between errors starts the count again", {-1, -1, 1, -1, -1, 1}, {true, true}, {10, 10}},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedQueue queue;
        queue.answers = c.answers;
        CMessageWait wait = queue.Wait();
        for (bool expected : c.results) {
            MSG msg = {};
            EXPECT_EQ(wait.Next(msg), expected);
            EXPECT_EQ(msg.message, expected ? static_cast<UINT>(WM_USER) : static_cast<UINT>(WM_QUIT));
        }
        EXPECT_EQ(queue.next, c.answers.size());
        EXPECT_EQ(queue.pauses, c.pauses);
    }
}

TEST(MessageWaitTest, ALastingErrorPausesUpToABoundAndIsLogged) {
    EXPECT_EQ(CMessageWait::PauseAfterErrors(1), 0u);
    EXPECT_EQ(CMessageWait::PauseAfterErrors(2), 10u);
    EXPECT_EQ(CMessageWait::PauseAfterErrors(21), 200u);
    EXPECT_EQ(CMessageWait::PauseAfterErrors(1000000), 200u);
    testsupport::DebugLogCapture log;
    ScriptedQueue queue;
    queue.answers.assign(50, -1);
    queue.answers.push_back(0);
    CMessageWait wait = queue.Wait();
    MSG msg = {};
    EXPECT_FALSE(wait.Next(msg));
    ASSERT_EQ(queue.pauses.size(), 49u);
    EXPECT_EQ(queue.pauses.back(), 200u);
    DWORD total = 0;
    for (DWORD ms : queue.pauses) total += ms;
    EXPECT_GT(total, 5000u) << "fifty failures in a row must leave the core mostly idle";
    EXPECT_EQ(log.Count(L"GetMessage failed"), 50);
}

}  // namespace
