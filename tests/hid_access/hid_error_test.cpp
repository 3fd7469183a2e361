// Why a HID call failed: the error each transfer keeps and the one line it logs.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>

#include "HidTestDescs.h"
#include "common/DebugLogCapture.h"
#include "hid/HidDevice.h"
#include "hid/HidErrorLog.h"

namespace {

// Parentheses, not braces: 64 bytes of 0x04, the length the transfers here pass, where braces
// would make a list of two bytes.
const std::vector<uint8_t> kFrame(64, 0x04);

// compare cuts the range to the text's own length, so a text shorter than the prefix is unequal,
// not an error.
bool StartsWith(const std::wstring& text, const std::wstring& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::string Narrow(const std::vector<std::wstring>& lines) {
    std::string out;
    for (const std::wstring& line : lines) out += std::string(line.begin(), line.end()) + "\n";
    return out;
}

TEST(HidErrorLine, CodeInEightHexDigitsThenTheSystemTextOnOneLine) {
    const std::wstring line = FormatHidError(L"CreateFile", ERROR_ACCESS_DENIED);
    ASSERT_TRUE(StartsWith(line, L"CreateFile: (0x00000005) ")) << Narrow({line});
    // Longer than the bare prefix, which shows that some system text follows the code.
    EXPECT_GT(line.size(), std::wstring(L"CreateFile: (0x00000005) ").size());
    EXPECT_EQ(line.find_first_of(L"\r\n"), std::wstring::npos);
    EXPECT_NE(line.back(), L' ');
    EXPECT_TRUE(
        StartsWith(FormatHidError(L"ReadFile", ERROR_DEVICE_NOT_CONNECTED), L"ReadFile: (0x0000048F) "));
    // The HID parser's status codes have no system text.
    EXPECT_TRUE(StartsWith(FormatHidError(L"HidP_GetCaps", 0xC0110001), L"HidP_GetCaps: (0xC0110001)"));
}

class HidErrors : public testing::Test {
protected:
    void SetUp() override {
        vendor = hid.AddCollection(hidtest::VendorCollection());
        ASSERT_TRUE(device.Open(vendor->Path().c_str(), 1, 1, 1, 0));
        // Drops whatever the open logged, so a test's line counts cover only its own calls.
        log.Clear();
    }
    bool Read(DWORD timeoutMs) {
        std::vector<uint8_t> buffer(64);
        return device.ReadReport(buffer.data(), 64, nullptr, timeoutMs);
    }
    bool Write() { return device.WriteReport(kFrame.data(), 64, nullptr, 1000); }
    // Sends each written report back as input, so one successful Write gives a later Read
    // something to return. Without it a Read here has no report to wait for.
    void Echo() {
        vendor->SetOutputHandler([](sim::SimCollection& c, const uint8_t* bytes, size_t length) {
            c.SendInputReport(bytes, length);
        });
    }

    // Declared first and so destroyed last: the capture is still in place while the device and the
    // backend are torn down.
    testsupport::DebugLogCapture log;
    sim::SimHidBackend hid;
    sim::ScopedHidBackend use{hid};
    std::shared_ptr<sim::SimCollection> vendor;
    CHidDevice device;
};

TEST(HidErrorCases, EachFailedTransferKeepsItsReasonAndLogsOneLine) {
    struct Case {
        const char* name;
        std::function<void(sim::SimCollection&)> cause;
        int write;  // 1: the failing transfer is a write; the handle is opened with write access
        // 0 opens the handle without write access, which is what makes the last case end in
        // ERROR_ACCESS_DENIED.
        int canWrite;
        DWORD error;
    } cases[] = {
        {"read time-out", [](sim::SimCollection&) {}, 0, 1, ERROR_TIMEOUT},
        {"device refuses the write", [](sim::SimCollection& c) { c.FailWrites(1); }, 1, 1, ERROR_GEN_FAILURE},
        {"read after unplug", [](sim::SimCollection& c) { c.Unplug(); }, 0, 1, ERROR_DEVICE_NOT_CONNECTED},
        {"write after unplug", [](sim::SimCollection& c) { c.Unplug(); }, 1, 1, ERROR_DEVICE_NOT_CONNECTED},
        {"write on a read-only handle", [](sim::SimCollection&) {}, 1, 0, ERROR_ACCESS_DENIED},
    };
    // Each case builds its own log, backend and device, so neither an error nor a log line carries
    // over to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::DebugLogCapture log;
        sim::SimHidBackend hid;
        sim::ScopedHidBackend use{hid};
        auto vendor = hid.AddCollection(hidtest::VendorCollection());
        CHidDevice device;
        ASSERT_TRUE(device.Open(vendor->Path().c_str(), 1, c.canWrite, 1, 0));
        c.cause(*vendor);
        std::vector<uint8_t> buffer(64);
        EXPECT_FALSE(c.write ? device.WriteReport(kFrame.data(), 64, nullptr, 1000)
                             : device.ReadReport(buffer.data(), 64, nullptr, 30));
        EXPECT_EQ(c.write ? device.LastWriteError() : device.LastReadError(), c.error);
        // The direction that was not used must still read 0, so a failure is not stored for both.
        EXPECT_EQ(c.write ? device.LastReadError() : device.LastWriteError(), 0u);
        const std::vector<std::wstring> lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u) << Narrow(lines);
        EXPECT_EQ(lines[0], FormatHidError(c.write ? L"WriteFile" : L"ReadFile", c.error));
    }
}

TEST_F(HidErrors, ReadAndWriteErrorsAreKeptApartUntilTheNextTransferThatWay) {
    Echo();
    // Nothing has been written yet, so there is no echo to read and the 20 ms run out.
    EXPECT_FALSE(Read(20));
    vendor->FailWrites(1);
    EXPECT_FALSE(Write());
    EXPECT_EQ(device.LastReadError(), static_cast<DWORD>(ERROR_TIMEOUT));
    EXPECT_EQ(device.LastWriteError(), static_cast<DWORD>(ERROR_GEN_FAILURE));
    // FailWrites(1) covered one write only. This one succeeds, clears the write error alone, and
    // its echo is the report that the last Read gets.
    ASSERT_TRUE(Write());
    EXPECT_EQ(device.LastWriteError(), 0u);
    EXPECT_EQ(device.LastReadError(), static_cast<DWORD>(ERROR_TIMEOUT));
    ASSERT_TRUE(Read(1000));
    EXPECT_EQ(device.LastReadError(), 0u);
}

TEST_F(HidErrors, UnplugEndingAPendingReadReadsAsDeviceGone) {
    auto reading = std::async(std::launch::async, [&] { return Read(INFINITE); });
    // Gives the read time to become pending. Should it start after the unplug instead, it fails
    // with the same error, so the result does not hang on this delay.
    Sleep(30);
    vendor->Unplug();
    if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // The future from std::async waits for its task when destroyed, so leaving the test with
        // the read still pending would hang. Closing the device ends the read first.
        device.Close();
        FAIL() << "unplug did not end the pending read";
    }
    EXPECT_FALSE(reading.get());
    EXPECT_EQ(device.LastReadError(), static_cast<DWORD>(ERROR_DEVICE_NOT_CONNECTED));
    EXPECT_EQ(log.Lines(),
              std::vector<std::wstring>{FormatHidError(L"ReadFile", ERROR_DEVICE_NOT_CONNECTED)});
}

TEST_F(HidErrors, CloseEndingAPendingReadReadsAsAborted) {
    auto reading = std::async(std::launch::async, [&] { return Read(INFINITE); });
    while (device.readPending == 0) Sleep(1);
    // The order matters here: a read that started after the close would give ERROR_INVALID_HANDLE
    // instead of ERROR_OPERATION_ABORTED. So the test first waits for readPending to rise, then a
    // little longer for the read to settle into its wait.
    Sleep(10);
    device.Close();
    ASSERT_EQ(reading.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_FALSE(reading.get());
    EXPECT_EQ(device.LastReadError(), static_cast<DWORD>(ERROR_OPERATION_ABORTED));
    EXPECT_EQ(log.Lines(), std::vector<std::wstring>{FormatHidError(L"ReadFile", ERROR_OPERATION_ABORTED)});
    // A transfer on the closed object makes no Win32 call and so logs nothing.
    log.Clear();
    EXPECT_FALSE(Read(10));
    EXPECT_EQ(device.LastReadError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(HidErrors, FailedOpensTellAccessDeniedFromDeviceGone) {
    // The collection is present but refuses to open, which gives access denied. After the unplug
    // the same path no longer exists, which gives file not found.
    vendor->FailOpens(true);
    EXPECT_FALSE(device.Reopen());
    vendor->FailOpens(false);
    vendor->Unplug();
    EXPECT_FALSE(device.Reopen());
    EXPECT_EQ(log.Lines(), (std::vector<std::wstring>{FormatHidError(L"CreateFile", ERROR_ACCESS_DENIED),
                                                      FormatHidError(L"CreateFile", ERROR_FILE_NOT_FOUND)}));
}

TEST_F(HidErrors, WorkingTransfersLogNothing) {
    Echo();
    ASSERT_TRUE(Write());
    ASSERT_TRUE(Read(1000));
    // Closing with no transfer pending must be silent too, so it comes before the log is checked.
    device.Close();
    EXPECT_TRUE(log.Lines().empty()) << Narrow(log.Lines());
}

}  // namespace
