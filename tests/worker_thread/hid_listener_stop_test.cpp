#include <gtest/gtest.h>

#include <atomic>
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

}  // namespace
