#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "../hid_access/HidTestDescs.h"
#include "base/WorkerThread.h"
#include "hid/HidDevice.h"
#include "sim/SimHidBackend.h"

namespace {

using hidtest::ConsumerCollection;

// The shape of a device event listener: reads without a time-out until stopped; its stop closes the
// device, which cancels the waiting read and waits for it.
TEST(WorkerThread, HidListenerWaitingWithoutTimeOutEndsByItselfWhenStopClosesTheDevice) {
    sim::SimHidBackend hid;
    sim::ScopedHidBackend use(hid);
    auto consumer = hid.AddCollection(ConsumerCollection());
    CHidDevice listener;
    ASSERT_TRUE(listener.Open(consumer->Path().c_str(), 1, 1, 1, 0));
    const DWORD length = listener.caps.InputReportByteLength;
    std::atomic<int> reports{0};
    CWorkerThread worker(L"event listener");
    ASSERT_TRUE(worker.Start(
        [&](HANDLE stop) {
            std::vector<BYTE> buffer(length);
            while (::WaitForSingleObject(stop, 0) != WAIT_OBJECT_0) {
                DWORD read = 0;
                if (listener.ReadReport(buffer.data(), length, &read, INFINITE)) ++reports;
            }
        },
        [&] { listener.Close(); }));
    consumer->SendInputReport({6, 0x01, 0x04});
    for (int i = 0; i < 200 && reports == 0; ++i) ::Sleep(5);
    EXPECT_EQ(reports, 1);
    ::Sleep(20);  // waiting on the next report
    EXPECT_TRUE(worker.Stop(1000));
    EXPECT_TRUE(worker.EndedByItself());
}

// A listener terminated while its read waits never clears its pending read. Closing the device after it
// must still end (here on a thread of its own, so a close that hangs fails the test rather than hanging it;
// what such a close still holds is then left alive on purpose).
TEST(WorkerThread, ClosingADeviceAfterItsListenerWasTerminatedInAReadIsBounded) {
    auto* hid = new sim::SimHidBackend;
    std::shared_ptr<sim::SimCollection> consumer;
    auto* listener = new CHidDevice;
    auto closed = std::make_shared<std::atomic<bool>>(false);
    bool closeEnded = false;
    {
        sim::ScopedHidBackend use(*hid);
        consumer = hid->AddCollection(ConsumerCollection());
        ASSERT_TRUE(listener->Open(consumer->Path().c_str(), 1, 1, 1, 0));
        const DWORD length = listener->caps.InputReportByteLength;
        CWorkerThread worker(L"stuck listener");
        // No cancel: nothing but a terminate ends the read.
        ASSERT_TRUE(worker.Start([listener, length](HANDLE) {
            std::vector<BYTE> buffer(length);
            for (;;) listener->ReadReport(buffer.data(), length, nullptr, INFINITE);
        }));
        ASSERT_TRUE(consumer->WaitForPendingReadCount(1, 2000));
        EXPECT_FALSE(worker.Stop(100));

        std::thread closer([listener, closed] {
            listener->Close();
            *closed = true;
        });
        for (int i = 0; i < 1000 && !*closed; ++i) ::Sleep(5);
        closeEnded = *closed;
        if (!closeEnded) {
            closer.detach();
            ADD_FAILURE() << "closing waited for a read whose thread was terminated";
            return;
        }
        closer.join();
        EXPECT_EQ(listener->readPending, 0u);
        EXPECT_TRUE(consumer->WaitForPendingReadCount(0, 2000));

        // The object works again: opened anew, its next read gets the next report.
        ASSERT_TRUE(listener->Open(consumer->Path().c_str(), 1, 1, 1, 0));
        consumer->SendInputReport({6, 0x01, 0x04});
        std::vector<BYTE> buffer(length);
        DWORD read = 0;
        EXPECT_TRUE(listener->ReadReport(buffer.data(), length, &read, 2000));
        EXPECT_EQ(read, length);
        delete listener;
    }
    consumer.reset();
    delete hid;
}

}  // namespace
