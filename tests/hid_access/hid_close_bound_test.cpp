// Closing a HID object while a transfer will not finish: the close gives the transfer up after its bound
// instead of waiting for ever.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "HidTestDescs.h"
#include "base/ScopedHandle.h"
#include "hid/HidDevice.h"

namespace {

// A completion that does not come back while held: what a driver that ignores the cancel would do.
class HeldCompletionBackend : public sim::SimHidBackend {
public:
    BOOL GetOverlappedResult(HANDLE handle, OVERLAPPED* overlapped, DWORD* transferred, BOOL wait) override {
        if (wait && held) {
            entered = true;
            ::WaitForSingleObject(release.Get(), INFINITE);
        }
        return SimHidBackend::GetOverlappedResult(handle, overlapped, transferred, wait);
    }

    std::atomic<bool> held{true};
    std::atomic<bool> entered{false};
    CScopedHandle release{::CreateEventW(nullptr, TRUE, FALSE, nullptr)};
};

TEST(HidClose, ATransferThatOutlastsTheBoundIsGivenUp) {
    HeldCompletionBackend hid;
    sim::ScopedHidBackend use(hid);
    auto consumer = hid.AddCollection(hidtest::ConsumerCollection());
    CHidDevice device;
    ASSERT_TRUE(device.Open(consumer->Path().c_str(), 1, 1, 1, 0));
    const DWORD length = device.caps.InputReportByteLength;

    std::thread reader([&] {
        std::vector<BYTE> buffer(length);
        device.ReadReport(buffer.data(), length, nullptr, INFINITE);
    });
    ASSERT_TRUE(consumer->WaitForPendingReadCount(1, 2000));

    // Closed on a thread of its own, so a close that waits for ever fails the test rather than hanging it.
    std::atomic<bool> closed{false};
    const DWORD started = ::GetTickCount();
    std::atomic<DWORD> took{0};
    std::thread closer([&] {
        device.Close();
        took = ::GetTickCount() - started;
        closed = true;
    });
    for (int i = 0; i < 200 && !closed; ++i) ::Sleep(25);
    const bool closedInTime = closed;
    ::SetEvent(hid.release.Get());  // the transfer ends now, either way
    closer.join();
    reader.join();

    EXPECT_TRUE(hid.entered);
    EXPECT_TRUE(closedInTime);
    EXPECT_GE(took.load() + 50, kHidShutDownBoundMs);  // it did wait for the transfer, up to the bound
    EXPECT_EQ(device.readPending, 0u);
    EXPECT_EQ(device.handle, nullptr);

    // The transfer that came back late left the object as the close did; it opens and reads again.
    hid.held = false;
    ASSERT_TRUE(device.Open(consumer->Path().c_str(), 1, 1, 1, 0));
    consumer->SendInputReport({6, 0x01, 0x04});
    std::vector<BYTE> buffer(length);
    DWORD read = 0;
    EXPECT_TRUE(device.ReadReport(buffer.data(), length, &read, 2000));
    EXPECT_EQ(read, length);
}

}  // namespace
