/*
 * Exercises report reads and writes on a CHidDevice while a simulated collection plays the
 * hardware. The fixture installs the simulated backend, adds one vendor collection and opens the
 * device on it, so a written frame lands in the collection's record and a sent input report comes
 * back through ReadReport. The later tests attack timing: time-outs, replies racing them, Close or
 * destruction from another thread, and unplugging. Two rules recur: a buffer stays untouched once
 * its read has returned, and a cancelled read reports failure even when data arrived. A closed
 * device has to be reopened before it transfers again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "HidTestDescs.h"
#include "hid/HidDevice.h"

namespace {

// Builds a 64-byte report with id 0x04 in byte 0 and the command in byte 3. The rest is zero, so
// two frames differ only in byte 3 and tests can identify a report by that byte.
std::vector<uint8_t> Frame(uint8_t command) {
    std::vector<uint8_t> frame(64, 0);
    frame[0] = 0x04;
    frame[3] = command;
    return frame;
}

class HidReportIo : public testing::Test {
protected:
    void SetUp() override {
        vendor = hid.AddCollection(hidtest::VendorCollection());
        // A fatal failure here makes the test framework skip the test body, so the tests may rely
        // on an open device.
        ASSERT_TRUE(device.Open(vendor->Path().c_str(), 1, 1, 1, 0));
    }

    // Firmware that answers every output report with its echo.
    void Echo() {
        // The handler captures nothing and replies through the collection it is handed, so it
        // stays valid whichever test installs it.
        vendor->SetOutputHandler([](sim::SimCollection& c, const uint8_t* bytes, size_t length) {
            c.SendInputReport(bytes, length);
        });
    }

    // Declaration order matters, because members are destroyed in reverse: the device closes
    // first, then the override is lifted, and the backend it pointed to goes last.
    sim::SimHidBackend hid;
    sim::ScopedHidBackend use{hid};
    std::shared_ptr<sim::SimCollection> vendor;
    CHidDevice device;
};

TEST_F(HidReportIo, WriteThenReadTheReply) {
    Echo();
    const auto request = Frame(0x01);
    DWORD written = 0;
    ASSERT_TRUE(device.WriteReport(request.data(), 64, &written, 1000));
    EXPECT_EQ(written, 64u);
    // The 0xEE fill differs from the frame's zeros, so a reply that was only partly copied would
    // fail the comparison.
    std::vector<uint8_t> reply(64, 0xEE);
    DWORD read = 0;
    ASSERT_TRUE(device.ReadReport(reply.data(), 64, &read, 1000));
    EXPECT_EQ(read, 64u);
    EXPECT_EQ(reply, request);
    ASSERT_EQ(vendor->OutputReportCount(), 1u);
    EXPECT_EQ(vendor->OutputReports()[0].bytes, request);
    // WriteReport has to go out as an ordinary write; the flag marks reports that came through the
    // class driver's separate request.
    EXPECT_FALSE(vendor->OutputReports()[0].viaSetOutputReport);
}

TEST_F(HidReportIo, InputReportReachesEveryOpenHandle) {
    CHidDevice listener;
    ASSERT_TRUE(listener.Open(vendor->Path().c_str(), 1, 1, 1, 0));
    // The return value counts the handles reached, here the fixture's device and the listener.
    // Each gets its own copy, so reading one does not use up the other's.
    EXPECT_EQ(vendor->SendInputReport(Frame(0x21)), 2u);
    std::vector<uint8_t> first(64), second(64);
    ASSERT_TRUE(device.ReadReport(first.data(), 64, nullptr, 1000));
    ASSERT_TRUE(listener.ReadReport(second.data(), 64, nullptr, 1000));
    EXPECT_EQ(first, Frame(0x21));
    EXPECT_EQ(second, Frame(0x21));
}

// 40 reports to a handle nobody reads: the oldest are dropped, the newest kept in order.
TEST_F(HidReportIo, UnreadHandleKeepsOnlyTheNewestReports) {
    // Byte 3 carries the sequence number 0 to 39, which later tells which reports survived. The
    // reading loop ends at the first 50 ms time-out.
    for (int i = 0; i < 40; ++i) vendor->SendInputReport(Frame(static_cast<uint8_t>(i)));
    std::vector<int> received;
    std::vector<uint8_t> report(64);
    while (device.ReadReport(report.data(), 64, nullptr, 50)) received.push_back(report[3]);
    ASSERT_FALSE(received.empty());
    EXPECT_LE(received.size(), sim::SimCollection::kInputQueueLimit + 1);
    EXPECT_EQ(received.back(), 39);
    // Sorted order alone would permit gaps. Together with 39 as the last value it shows that the
    // end of the sequence survived and nothing was reordered.
    EXPECT_TRUE(std::is_sorted(received.begin(), received.end()));
}

TEST_F(HidReportIo, TimeOutReturnsFalseAndALateReplyNeverLandsInTheBuffer) {
    std::vector<uint8_t> buffer(64, 0xEE);
    // Starts at a value no read would give, so the 0 expected below proves that a timed-out read
    // resets the count.
    DWORD read = 99;
    EXPECT_FALSE(device.ReadReport(buffer.data(), 64, &read, 30));
    EXPECT_EQ(read, 0u);
    vendor->SendInputReport(Frame(0x33));
    // Gives a read that was wrongly left pending time to write into the buffer before it is
    // compared.
    Sleep(30);
    EXPECT_EQ(buffer, std::vector<uint8_t>(64, 0xEE));
    // The reply waits for the next read, as a device's report does.
    ASSERT_TRUE(device.ReadReport(buffer.data(), 64, &read, 1000));
    EXPECT_EQ(buffer, Frame(0x33));
}

// Replies racing the time-out: whatever ReadReport answered, the buffer no longer changes once it returned.
TEST_F(HidReportIo, ReplyRacingTheTimeOutIsNeverWrittenAfterReturn) {
    // Sender and time-out both use 10 ms, so over 20 rounds either side may win. The result of
    // ReadReport is ignored because both answers are valid; only the buffer's stability counts.
    for (int round = 0; round < 20; ++round) {
        std::vector<uint8_t> buffer(64, 0xEE);
        std::thread late([&] {
            Sleep(10);
            vendor->SendInputReport(Frame(static_cast<uint8_t>(round)));
        });
        device.ReadReport(buffer.data(), 64, nullptr, 10);
        // The snapshot is taken before joining the sender, so a write that arrives after the
        // return shows up as a difference.
        const std::vector<uint8_t> atReturn = buffer;
        late.join();
        Sleep(5);
        EXPECT_EQ(buffer, atReturn) << "round " << round;
        // If the time-out won, the report is still queued. It is drained here, or the next round's
        // read would finish at once and no longer race.
        std::vector<uint8_t> drain(64);
        while (device.ReadReport(drain.data(), 64, nullptr, 5)) {
        }
    }
}

// One reader thread serves every round (starting threads under Wine costs more than the rounds).
TEST_F(HidReportIo, CloseFromAnotherThreadReleasesAnInfiniteRead) {
    // Both events reset automatically, so one signal releases exactly one round and none is left
    // over for the next.
    HANDLE go = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    HANDLE done = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    std::atomic<bool> quit{false};
    std::atomic<bool> result{false};
    std::vector<uint8_t> buffer(64);
    std::thread reader([&] {
        // The flag is tested after the wake-up, so the final signal ends the thread instead of
        // starting another read.
        while (WaitForSingleObject(go, INFINITE) == WAIT_OBJECT_0 && !quit) {
            result = device.ReadReport(buffer.data(), 64, nullptr, INFINITE);
            SetEvent(done);
        }
    });
    for (int round = 0; round < 300; ++round) {
        // Round 0 uses the handle opened by SetUp; each later round follows a Close and has to
        // reopen first.
        ASSERT_TRUE(round == 0 || device.Reopen());
        // Preset to true so that the false expected below must come from this round's read and not
        // from the previous one.
        result = true;
        SetEvent(go);
        // Close lands before the read starts, while it is issued, or while it waits.
        if (round % 3 == 1) std::this_thread::yield();
        if (round % 3 == 2) Sleep(1);
        device.Close();
        // Close may return only when the read has been withdrawn, since the reader's buffer and
        // the device's state could otherwise still be in use.
        EXPECT_EQ(device.readPending, 0u) << "Close returned while a read was still pending, round " << round;
        // Also holds when Close won the race: a read that starts on a closed device returns at
        // once, so the reader signals either way.
        ASSERT_EQ(WaitForSingleObject(done, 5000), WAIT_OBJECT_0) << "round " << round;
        EXPECT_FALSE(result) << "round " << round;
    }
    quit = true;
    SetEvent(go);
    reader.join();
    CloseHandle(go);
    CloseHandle(done);
}

// A listener's object may be destroyed while its read waits: the reader must get out of ReadReport
// without touching the freed object.
TEST_F(HidReportIo, DestructionFromAnotherThreadReleasesAnInfiniteRead) {
    HANDLE go = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    // Manual reset, unlike the test above: the wait loop polls this event with a zero time-out,
    // and an automatic reset would let that poll consume the signal needed afterwards.
    HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::atomic<CHidDevice*> target{nullptr};
    std::atomic<bool> result{false};
    std::vector<uint8_t> buffer(64);
    std::thread reader([&] {
        while (WaitForSingleObject(go, INFINITE) == WAIT_OBJECT_0) {
            CHidDevice* doomed = target.load();
            // A null target is the request to stop, stored before the last signal.
            if (doomed == nullptr) break;
            result = doomed->ReadReport(buffer.data(), 64, nullptr, INFINITE);
            SetEvent(done);
        }
    });
    for (int round = 0; round < 100; ++round) {
        auto doomed = std::make_unique<CHidDevice>();
        if (!doomed->Open(vendor->Path().c_str(), 1, 1, 1, 0)) {
            // Records the failure and leaves the loop rather than the function, so the reader
            // thread is still stopped and joined below.
            ADD_FAILURE() << "open failed, round " << round;
            break;
        }
        ResetEvent(done);
        result = true;
        // The target and the preset result must be stored before the signal, because the reader
        // loads the pointer as soon as it wakes.
        target = doomed.get();
        SetEvent(go);
        // Destroyed only once the read is under way, so the reader never starts on a freed object.
        while (doomed->readPending == 0 && WaitForSingleObject(done, 0) == WAIT_TIMEOUT)
            std::this_thread::yield();
        doomed.reset();
        if (WaitForSingleObject(done, 5000) != WAIT_OBJECT_0) {
            ADD_FAILURE() << "the read was not released, round " << round;
            break;
        }
        EXPECT_FALSE(result) << "round " << round;
    }
    target = nullptr;
    SetEvent(go);
    reader.join();
    CloseHandle(go);
    CloseHandle(done);
}

// Lets every read complete before CHidDevice starts waiting and then signals the device's cancel, so
// both events are set when the wait begins.
class CancelAtCompletionBackend : public sim::SimHidBackend {
public:
    HANDLE cancel = nullptr;

    BOOL ReadFile(HANDLE handle, void* buffer, DWORD length, OVERLAPPED* overlapped) override {
        const BOOL issued = SimHidBackend::ReadFile(handle, buffer, length, overlapped);
        // Saved at once, because the wait and the event calls below may change the thread's last
        // error, and the caller needs it to tell a pending read from a failed one.
        const DWORD error = GetLastError();
        // Applies only to a read that was accepted and only while a cancel event is set, so the
        // same backend also serves the undisturbed read.
        if ((issued || error == ERROR_IO_PENDING) && cancel != nullptr) {
            // The completion sets the auto-reset event; it is set again after waiting for it.
            if (WaitForSingleObject(overlapped->hEvent, 5000) == WAIT_OBJECT_0) SetEvent(overlapped->hEvent);
            SetEvent(cancel);
        }
        SetLastError(error);
        return issued;
    }
};

TEST(HidReportIoRace, CancelSignalledTogetherWithTheDataWins) {
    CancelAtCompletionBackend hid;
    sim::ScopedHidBackend use{hid};
    auto vendor = hid.AddCollection(hidtest::VendorCollection());
    CHidDevice device;
    ASSERT_TRUE(device.Open(vendor->Path().c_str(), 1, 1, 1, 0));
    std::vector<uint8_t> buffer(64);

    // Sent before the read so that data is already queued; the read then completes inside the
    // backend call and the cancel joins it.
    vendor->SendInputReport(Frame(0x51));
    hid.cancel = device.cancelEvent;
    DWORD read = 99;
    EXPECT_FALSE(device.ReadReport(buffer.data(), 64, &read, 1000));
    EXPECT_EQ(read, 0u);
    // The error code separates a cancel from a plain time-out. The report 0x51 is given up with
    // the cancelled read, as the next read is expected to deliver 0x52.
    EXPECT_EQ(device.LastReadError(), static_cast<DWORD>(ERROR_OPERATION_ABORTED));

    // The same read without the cancel delivers the report.
    vendor->SendInputReport(Frame(0x52));
    hid.cancel = nullptr;
    ASSERT_TRUE(device.ReadReport(buffer.data(), 64, &read, 1000));
    EXPECT_EQ(read, 64u);
    EXPECT_EQ(buffer, Frame(0x52));
}

TEST_F(HidReportIo, ReadOnAClosedObjectFailsAtOnce) {
    device.Close();
    std::vector<uint8_t> buffer(64);
    // With an infinite time-out a transfer that waited would hang the test, so returning at all is
    // part of the check.
    EXPECT_FALSE(device.ReadReport(buffer.data(), 64, nullptr, INFINITE));
    EXPECT_FALSE(device.WriteReport(buffer.data(), 64, nullptr, INFINITE));
}

TEST_F(HidReportIo, InjectedWriteFailures) {
    const auto frame = Frame(0x06);
    // Arms two failures, so the first two writes fail and the third gets through.
    vendor->FailWrites(2);
    DWORD written = 99;
    EXPECT_FALSE(device.WriteReport(frame.data(), 64, &written, 1000));
    EXPECT_EQ(written, 0u);
    EXPECT_FALSE(device.WriteReport(frame.data(), 64, &written, 1000));
    EXPECT_TRUE(device.WriteReport(frame.data(), 64, &written, 1000));
    vendor->FailWrites(sim::SimCollection::kAlways);
    EXPECT_FALSE(device.WriteReport(frame.data(), 64, &written, 1000));
    EXPECT_FALSE(device.WriteReport(frame.data(), 64, &written, 1000));
    // Five writes were tried and only the third succeeded. The short sleep gives a stray record
    // from the failed ones time to appear before the count is checked.
    ASSERT_TRUE(vendor->WaitForOutputReports(1, 1000));
    Sleep(20);
    EXPECT_EQ(vendor->OutputReportCount(), 1u);
}

TEST_F(HidReportIo, UnplugEndsAPendingReadAndLaterTransfers) {
    std::vector<uint8_t> buffer(64);
    auto reading = std::async(std::launch::async,
                              [&] { return device.ReadReport(buffer.data(), 64, nullptr, INFINITE); });
    // Lets the read reach its wait, so that the unplug hits a pending read.
    Sleep(30);
    vendor->Unplug();
    if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // The future from std::async blocks in its destructor until the read ends. Closing the
        // device releases it, so the failure can be reported instead of hanging.
        device.Close();
        FAIL() << "unplug did not end the pending read";
    }
    EXPECT_FALSE(reading.get());
    const auto frame = Frame(0x01);
    EXPECT_FALSE(device.WriteReport(frame.data(), 64, nullptr, 1000));
    EXPECT_FALSE(device.ReadReport(buffer.data(), 64, nullptr, 50));
    // Reopening fails as long as the device is gone and works again after the replug, with no new
    // path given.
    EXPECT_FALSE(device.Reopen());

    vendor->Replug();
    ASSERT_TRUE(device.Reopen());
    Echo();
    ASSERT_TRUE(device.WriteReport(frame.data(), 64, nullptr, 1000));
    ASSERT_TRUE(device.ReadReport(buffer.data(), 64, nullptr, 1000));
    EXPECT_EQ(buffer, frame);
}

TEST_F(HidReportIo, StaleCancelDoesNotFailTheFirstTransferAfterReopen) {
    Echo();
    // A cancel that found its transfer already finished stays signalled.
    SetEvent(device.cancelEvent);
    ASSERT_TRUE(device.Reopen());
    const auto frame = Frame(0x02);
    EXPECT_TRUE(device.WriteReport(frame.data(), 64, nullptr, 1000));
    std::vector<uint8_t> reply(64);
    EXPECT_TRUE(device.ReadReport(reply.data(), 64, nullptr, 1000));

    // And after a real cancel of a waiting read.
    std::thread reader([&] { device.ReadReport(reply.data(), 64, nullptr, INFINITE); });
    // Gives the read time to start waiting, so Close really has something to cancel.
    Sleep(10);
    device.Close();
    reader.join();
    ASSERT_TRUE(device.Reopen());
    EXPECT_TRUE(device.WriteReport(frame.data(), 64, nullptr, 1000));
    EXPECT_TRUE(device.ReadReport(reply.data(), 64, nullptr, 1000));
    EXPECT_EQ(reply, frame);
}

TEST_F(HidReportIo, SetOutputReportIsRecordedAndHandled) {
    std::atomic<int> handled{0};
    vendor->SetOutputHandler([&](sim::SimCollection&, const uint8_t*, size_t) { ++handled; });
    auto frame = Frame(0x40);
    ASSERT_TRUE(GetHidBackend().SetOutputReport(device.handle, frame.data(), 64));
    // Checked without waiting: the handler has to run before the request returns.
    EXPECT_EQ(handled, 1);
    ASSERT_EQ(vendor->OutputReportCount(), 1u);
    EXPECT_TRUE(vendor->OutputReports()[0].viaSetOutputReport);
    // Injected failures apply to this request as well as to ordinary writes.
    vendor->FailWrites(1);
    EXPECT_FALSE(GetHidBackend().SetOutputReport(device.handle, frame.data(), 64));
}

TEST_F(HidReportIo, ClosedHandlesAreNoticedByTheCollection) {
    CHidDevice second;
    ASSERT_TRUE(second.Open(vendor->Path().c_str(), 1, 0, 1, 0));
    EXPECT_EQ(vendor->OpenHandleCount(), 2u);
    second.Close();
    // The collection may notice a closed handle with some delay, so the count is awaited and not
    // compared directly.
    EXPECT_TRUE(vendor->WaitForOpenHandleCount(1, 2000));
    device.Close();
    EXPECT_TRUE(vendor->WaitForOpenHandleCount(0, 2000));
}

}  // namespace
