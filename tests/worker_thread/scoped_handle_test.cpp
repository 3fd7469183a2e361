/*
 * Checks the scope guards from base/ScopedHandle.h by asking Windows, not only the guard, what
 * each scope left behind. Handles are probed with a flag query, a device context through its
 * current bitmap, and COM through the result of one more initialisation call. The COM and OLE
 * cases run on short-lived threads, because that state belongs to a thread.
 */
#include <gtest/gtest.h>

#include <thread>
#include <utility>

#include "base/ScopedHandle.h"

namespace {

// Only the success of the query matters, not the flags. Ask soon after a close, since Windows may
// give the same value to a new handle.
bool IsOpenHandle(HANDLE handle) {
    DWORD flags = 0;
    return ::GetHandleInformation(handle, &flags) != FALSE;
}

TEST(ScopedHandle, ClosesWhatItOwnsOnceAndNothingElse) {
    HANDLE raw = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_TRUE(IsOpenHandle(raw));
    {
        CScopedHandle owner(raw);
        EXPECT_TRUE(owner.IsValid());
        EXPECT_EQ(owner.Get(), raw);
    }
    EXPECT_FALSE(IsOpenHandle(raw));

    // Both failure values of the kernel mean "none".
    EXPECT_FALSE(CScopedHandle().IsValid());
    EXPECT_FALSE(CScopedHandle(INVALID_HANDLE_VALUE).IsValid());
}

TEST(ScopedHandle, MoveAndReleaseHandTheHandleOn) {
    HANDLE raw = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    CScopedHandle first(raw);
    {
        CScopedHandle second(std::move(first));
        // Reading the moved-from guard is deliberate: it must be empty, or both guards would close
        // the same event.
        EXPECT_FALSE(first.IsValid());
        EXPECT_EQ(second.Get(), raw);
        CScopedHandle third;
        third = std::move(second);
        EXPECT_EQ(third.Get(), raw);
        EXPECT_EQ(third.Release(), raw);
    }
    EXPECT_TRUE(IsOpenHandle(raw));  // released, so nobody closed it
    CScopedHandle last(raw);
    last.Reset();
    EXPECT_FALSE(IsOpenHandle(raw));
}

TEST(ScopedSelectObject, PutsThePreviousObjectBack) {
    HDC dc = ::CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    const HGDIOBJ before = ::GetCurrentObject(dc, OBJ_BITMAP);
    HBITMAP bitmap = ::CreateCompatibleBitmap(dc, 4, 4);
    {
        // This scope must end before the bitmap is deleted, because GDI does not delete a bitmap
        // still selected into a device context.
        CScopedSelectObject select(dc, bitmap);
        EXPECT_EQ(::GetCurrentObject(dc, OBJ_BITMAP), bitmap);
    }
    EXPECT_EQ(::GetCurrentObject(dc, OBJ_BITMAP), before);
    {
        CScopedSelectObject nothing(dc, nullptr);  // selects and restores nothing
        EXPECT_EQ(::GetCurrentObject(dc, OBJ_BITMAP), before);
    }
    EXPECT_EQ(::GetCurrentObject(dc, OBJ_BITMAP), before);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
}

// Each case on a fresh thread, so COM's per-thread count starts at zero.
template <class Body>
void OnFreshThread(Body body) {
    std::thread thread(body);
    thread.join();
}

TEST(ScopedCoInit, UninitialisesOnlyWhatItInitialised) {
    OnFreshThread([] {
        {
            CScopedCoInit outer;
            EXPECT_EQ(outer.Result(), S_OK);
            CScopedCoInit nested;  // counted by COM, so balanced too
            EXPECT_EQ(nested.Result(), S_FALSE);
            EXPECT_TRUE(nested.Succeeded());
        }
        // Balanced: the thread is back to no COM at all.
        EXPECT_EQ(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
        ::CoUninitialize();
    });
    OnFreshThread([] {
        ASSERT_EQ(::CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        {
            // The thread is already multithreaded, so this request fails, and a failed
            // initialisation must not be paired with an uninitialise. The count stays at 1, the
            // check below raises it to 2, and the two closing calls bring it to 0.
            CScopedCoInit refused(COINIT_APARTMENTTHREADED);
            EXPECT_EQ(refused.Result(), RPC_E_CHANGED_MODE);
            EXPECT_FALSE(refused.Succeeded());
        }
        // The refused one took nothing away: the thread's own initialisation still stands.
        EXPECT_EQ(::CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE);
        ::CoUninitialize();
        ::CoUninitialize();
    });
}

TEST(ScopedOleInit, BalancedOnItsThread) {
    OnFreshThread([] {
        {
            CScopedOleInit ole;
            EXPECT_TRUE(ole.Succeeded());
        }
        // OLE initialises COM on its thread, so S_OK rather than S_FALSE shows that this was
        // undone too.
        EXPECT_EQ(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
        ::CoUninitialize();
    });
}

}  // namespace
