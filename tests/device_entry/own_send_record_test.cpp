// The record of the messages the program sends itself: a handler acts only on a pair armed for its send,
// once; a copy sent by anyone else finds nothing to take.
#include <gtest/gtest.h>

#include <thread>

#include "EntryTestSupport.h"
#include "common/MessagePump.h"

namespace {

using entrytest::Received;

TEST(OwnSendRecord, APairIsTakenOnceAndOnlyAsArmed) {
    OwnSendRecord record;
    EXPECT_FALSE(record.Take(0xD03, 1));
    record.Arm(0xD03, 1);
    EXPECT_FALSE(record.Take(0xD03, 2));
    EXPECT_FALSE(record.Take(0xC12, 1));
    EXPECT_TRUE(record.Take(0xD03, 1));
    EXPECT_FALSE(record.Take(0xD03, 1));

    record.Arm(0xC12, 4);
    record.Arm(0xC12, 4);
    record.Disarm(0xC12, 4);
    EXPECT_TRUE(record.Take(0xC12, 4));
    EXPECT_FALSE(record.Take(0xC12, 4));
    record.Disarm(0xC12, 4);  // nothing armed: nothing happens
}

TEST(OwnSendRecord, OnlyTheProgramsOwnSendIsActedOn) {
    entrytest::OwnerWindow owner;
    int acted = 0;
    owner.onLink = [&](WPARAM, LPARAM) { ++acted; };
    SendMessageW(owner.hwnd, WM_DEVICE_LINK_MSG, 0, 1);  // forged
    SendOwnMessage(owner.hwnd, WM_DEVICE_LINK_MSG, 0, 1);
    SendMessageW(owner.hwnd, WM_DEVICE_LINK_MSG, 0, 1);  // a copy of the same pair after it
    EXPECT_EQ(owner.Links(), (std::vector<Received>{{WM_DEVICE_LINK_MSG, 0, 1, false},
                                                    {WM_DEVICE_LINK_MSG, 0, 1, true},
                                                    {WM_DEVICE_LINK_MSG, 0, 1, false}}));
    EXPECT_EQ(acted, 1);
}

// A handler that declines a message (a window that ignores it for now) leaves no arm behind for a forged
// copy to use.
TEST(OwnSendRecord, AnUntakenArmIsDroppedWhenTheSendReturns) {
    OwnSendRecord record;
    HWND plain = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(plain, nullptr);
    SendOwnMessage(plain, 0xC12, 3, 0, record);
    EXPECT_FALSE(record.Take(0xC12, 3));
    SendOwnMessage(nullptr, 0xC12, 3, 0, record);  // no window at all
    EXPECT_FALSE(record.Take(0xC12, 3));
    DestroyWindow(plain);
}

// The scan thread's case: the send comes from another thread and is handled on the window's thread while
// the sender waits.
TEST(OwnSendRecord, ASendFromAnotherThreadIsTakenByTheHandler) {
    entrytest::OwnerWindow owner;
    bool done = false;
    std::thread sender([&] {
        SendOwnMessage(owner.hwnd, 0xC12, 5, 0);
        SendMessageW(owner.hwnd, 0xC12, 5, 0);
        done = true;
    });
    EXPECT_TRUE(testsupport::PumpUntil([&] { return owner.received.size() == 2; }));
    sender.join();
    EXPECT_TRUE(done);
    EXPECT_EQ(owner.received, (std::vector<Received>{{0xC12, 5, 0, true}, {0xC12, 5, 0, false}}));
}

}  // namespace
