// The class driver's output report request through CHidDevice: the reports of a length of their own that
// share a collection with the vendor frames.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "HidTestDescs.h"
#include "common/DebugLogCapture.h"
#include "hid/HidDevice.h"

namespace {

// Id 0xFF has a length of 17 bytes, while the collection's other frames, such as id 0x04, have 64.
constexpr UCHAR kOwnId = 0xFF;
constexpr USHORT kOwnLength = 17;

class HidSetOutputReport : public testing::Test {
protected:
    void SetUp() override {
        sim::SimCollectionDesc desc = hidtest::VendorCollection();
        // Registers the exception to the collection's common output length; it must be in the
        // description before the collection is added.
        desc.ownLengthOutputReports = {{kOwnId, kOwnLength}};
        vendor = hid.AddCollection(desc);
        ASSERT_TRUE(device.Open(vendor->Path().c_str(), 1, 1, 1, 0));
    }

    // The id replaces the first fill byte, so the length includes it and must be at least 1.
    static std::vector<uint8_t> Report(UCHAR id, size_t length, uint8_t fill) {
        std::vector<uint8_t> report(length, fill);
        report[0] = id;
        return report;
    }

    sim::SimHidBackend hid;
    sim::ScopedHidBackend use{hid};
    std::shared_ptr<sim::SimCollection> vendor;
    CHidDevice device;
};

TEST_F(HidSetOutputReport, GoesThroughTheClassDriversRequest) {
    const std::vector<uint8_t> report = Report(kOwnId, kOwnLength, 0x11);
    ASSERT_TRUE(device.SetOutputReport(report.data(), kOwnLength));
    ASSERT_EQ(vendor->OutputReportCount(), 1u);
    EXPECT_EQ(vendor->OutputReports()[0].bytes, report);
    // The flag proves the report took the class driver's request and not an ordinary write.
    EXPECT_TRUE(vendor->OutputReports()[0].viaSetOutputReport);
    // The vendor frames keep the collection's own length.
    const std::vector<uint8_t> frame = Report(0x04, 64, 0);
    EXPECT_TRUE(device.SetOutputReport(frame.data(), 64));
    EXPECT_EQ(vendor->OutputReportCount(), 2u);
}

TEST_F(HidSetOutputReport, AReportOfAnotherLengthIsRefused) {
    struct Case {
        UCHAR id;
        // Covers one byte too short (16), one too long (18), the other frames' length under this
        // id (64), and this id's length under a vendor frame (17).
        ULONG length;
    } cases[] = {{kOwnId, kOwnLength - 1}, {kOwnId, kOwnLength + 1}, {kOwnId, 64}, {0x04, kOwnLength}};
    testsupport::DebugLogCapture log;
    for (const Case& c : cases) {
        const std::vector<uint8_t> report = Report(c.id, c.length, 0x22);
        EXPECT_FALSE(device.SetOutputReport(report.data(), c.length)) << int(c.id) << "/" << c.length;
    }
    EXPECT_EQ(vendor->OutputReportCount(), 0u);
    // Each of the four refusals leaves one log entry naming the request.
    EXPECT_EQ(log.Count(L"HidD_SetOutputReport"), 4);
}

TEST_F(HidSetOutputReport, FailsWhenClosedOrWhenTheDeviceFails) {
    const std::vector<uint8_t> report = Report(kOwnId, kOwnLength, 0x33);
    vendor->FailWrites(1);
    EXPECT_FALSE(device.SetOutputReport(report.data(), kOwnLength));
    EXPECT_TRUE(device.SetOutputReport(report.data(), kOwnLength)) << "only the armed one fails";
    EXPECT_FALSE(device.SetOutputReport(nullptr, kOwnLength));
    device.Close();
    EXPECT_FALSE(device.SetOutputReport(report.data(), kOwnLength));
    vendor->Unplug();
    // Never opened, which has to fail just like a device that was closed.
    CHidDevice gone;
    EXPECT_FALSE(gone.SetOutputReport(report.data(), kOwnLength));
    // Of all the attempts only the second, made after the armed failure was used up, reached the
    // collection.
    EXPECT_EQ(vendor->OutputReportCount(), 1u);
}

// The light reports go out beside a listener that waits for input on the same collection.
TEST_F(HidSetOutputReport, RunsBesideAWaitingRead) {
    std::atomic<bool> readDone{false};
    std::vector<uint8_t> got(64, 0);
    std::thread reader([&] {
        device.ReadReport(got.data(), 64, nullptr, 5000);
        readDone = true;
    });
    // Without this wait the report could go out before the read is pending, and the test would not
    // show the two running side by side.
    ASSERT_TRUE(vendor->WaitForPendingReadCount(1, 2000));
    const std::vector<uint8_t> report = Report(kOwnId, kOwnLength, 0x44);
    EXPECT_TRUE(device.SetOutputReport(report.data(), kOwnLength));
    // The output report must neither complete nor cancel the waiting read; the input report sent
    // next is what ends it.
    EXPECT_FALSE(readDone);
    vendor->SendInputReport({0x03, 0x01, 0x04});
    reader.join();
    EXPECT_EQ(got[1], 0x01);
    EXPECT_EQ(vendor->OutputReportCount(), 1u);
}

}  // namespace
