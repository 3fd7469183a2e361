#include <gtest/gtest.h>

#include "HidTestDescs.h"
#include "hid/HidDevice.h"

namespace {

// What an event listener does: read the consumer collection's input report and unpack the usage list.
TEST(HidConsumerReport, EventCodeArrivesAsTheFirstItemsUsage) {
    sim::SimHidBackend hid;
    sim::ScopedHidBackend use(hid);
    auto consumer = hid.AddCollection(hidtest::ConsumerCollection());
    CHidDevice listener;
    ASSERT_TRUE(listener.Open(consumer->Path().c_str(), 1, 1, 1, 0));
    // 0x0401, then 0x3000 (outside the range), then 0x1102.
    consumer->SendInputReport({6, 0x01, 0x04, 0x00, 0x30, 0x02, 0x11});
    DWORD read = 0;
    ASSERT_TRUE(
        listener.ReadReport(listener.inputReport.data(), listener.caps.InputReportByteLength, &read, 1000));
    ASSERT_EQ(read, 64u);
    ASSERT_TRUE(UnpackHidReport(listener.inputItems.data(), listener.inputItemCount,
                                listener.inputReport.data(), read, HidP_Input, listener.preparsedData));
    const HidDataItem& item = listener.inputItems[0];
    EXPECT_EQ(item.isDataSet, 1);
    EXPECT_EQ(item.status, static_cast<ULONG>(HIDP_STATUS_SUCCESS));
    EXPECT_EQ(item.usages[0], 0x0401);
    EXPECT_EQ(item.usages[1], 0x1102);
    EXPECT_EQ(item.usages[2], 0);
}

}  // namespace
