/*
 * Checks what CHidDevice holds after an open, a close and a failed open, using collections in a
 * simulated backend. A successful Open fills the attributes, caps, report buffers and the item
 * list from the collection's description. Close empties them but keeps the path and flags, which
 * Reopen then uses. A failed Open also replaces the kept path, so the tests follow failures with
 * Reopen to see which path is remembered. The last test goes to the backend directly, without a
 * CHidDevice.
 */
#include <gtest/gtest.h>

#include <string>

#include "HidTestDescs.h"
#include "hid/HidBackend.h"
#include "hid/HidDevice.h"

namespace {

class HidOpen : public testing::Test {
protected:
    sim::SimHidBackend hid;
    sim::ScopedHidBackend use{hid};
    CHidDevice device;
};

TEST_F(HidOpen, VendorCollectionGivesAttributesCapsAndBuffers) {
    sim::SimCollectionDesc desc = hidtest::VendorCollection(4);
    desc.versionNumber = 0x0213;
    auto vendor = hid.AddCollection(desc);
    ASSERT_TRUE(device.Open(vendor->Path().c_str(), 1, 1, 1, 0));
    EXPECT_NE(device.handle, nullptr);
    EXPECT_EQ(device.attributes.VendorID, 0x248A);
    EXPECT_EQ(device.attributes.ProductID, 0x5B50);
    EXPECT_EQ(device.attributes.VersionNumber, 0x0213);
    EXPECT_EQ(device.caps.UsagePage, 0xFF1C);
    EXPECT_EQ(device.caps.Usage, 0x0092);
    EXPECT_EQ(device.inputReport, std::vector<BYTE>(64, 0));
    EXPECT_EQ(device.outputReport.size(), 64u);
    EXPECT_TRUE(device.featureReport.empty());
    // The vendor collection describes no buttons or values, so it has report buffers but no items.
    EXPECT_EQ(device.inputItemCount, 0u);
    EXPECT_EQ(device.interfaceNumber, 1u);
    EXPECT_EQ(device.collectionNumber, 4u);
    EXPECT_EQ(std::wstring(device.devicePath), vendor->Path());

    device.Close();
    EXPECT_EQ(device.handle, nullptr);
    EXPECT_TRUE(device.inputReport.empty());
    EXPECT_EQ(device.preparsedData, nullptr);
    EXPECT_EQ(device.inputItemCount, 0u);
    // Reopen uses the kept path and flags.
    EXPECT_TRUE(device.Reopen());
    EXPECT_EQ(device.caps.UsagePage, 0xFF1C);
}

TEST_F(HidOpen, ItemsAreButtonsFirstThenOneValueItemPerUsage) {
    sim::SimCollectionDesc desc = hidtest::ConsumerCollection();
    // Each entry is a usage page with a first and last usage. 0x30 to 0x32 gives three items and
    // 0x38 one, so with the button item in front the list holds five.
    desc.inputValues = {{0x01, 0x30, 0x32}, {0x01, 0x38, 0x38}};
    auto consumer = hid.AddCollection(desc);
    ASSERT_TRUE(device.Open(consumer->Path().c_str(), 1, 1, 1, 0));
    ASSERT_EQ(device.inputItemCount, 5u);
    ASSERT_EQ(device.inputItems.size(), 5u);
    const HidDataItem& button = device.inputItems[0];
    EXPECT_EQ(button.isButtonData, 1);
    EXPECT_EQ(button.usagePage, 0x000C);
    EXPECT_EQ(button.reportId, 6u);
    EXPECT_EQ(button.usageMin, 0x0001u);
    EXPECT_EQ(button.usageMax, 0x2000u);
    // The input report is 64 bytes: one for the ID leaves 63, which hold 31 whole 16-bit usages.
    EXPECT_EQ(button.maxUsageLength, 31u);
    EXPECT_EQ(button.usages, std::vector<USAGE>(31, 0));
    const USAGE valueUsages[] = {0x30, 0x31, 0x32, 0x38};
    for (int i = 0; i < 4; ++i) {
        const HidDataItem& value = device.inputItems[1 + i];
        EXPECT_EQ(value.isButtonData, 0);
        EXPECT_EQ(value.usage, valueUsages[i]);
        EXPECT_EQ(value.usagePage, 0x01);
        EXPECT_EQ(value.status, static_cast<ULONG>(HIDP_STATUS_SUCCESS));
    }
    EXPECT_EQ(device.outputItemCount, 0u);
    EXPECT_EQ(device.interfaceNumber, 1u);
    EXPECT_EQ(device.collectionNumber, 2u);
}

TEST_F(HidOpen, PathLengthLimitIsEnforcedNotTruncated) {
    sim::SimCollectionDesc desc = hidtest::VendorCollection();
    const std::wstring prefix = L"\\\\?\\hid#vid_248a&pid_5b50&mi_01&col04#";
    // 259 characters and the terminating null make 260. The longer path below starts with these
    // same 259 characters, so cutting it short would open this collection by mistake instead of
    // failing.
    desc.path = prefix + std::wstring(259 - prefix.size(), L'a');
    auto longest = hid.AddCollection(desc);
    desc.path = prefix + std::wstring(260 - prefix.size(), L'a');
    auto tooLong = hid.AddCollection(desc);
    ASSERT_EQ(longest->Path().size(), 259u);
    EXPECT_TRUE(device.Open(longest->Path().c_str(), 1, 1, 1, 0));
    EXPECT_FALSE(device.Open(tooLong->Path().c_str(), 1, 1, 1, 0));
    EXPECT_EQ(device.handle, nullptr);
    // The refused path must not leave the earlier, valid one behind for Reopen to use.
    EXPECT_FALSE(device.Reopen());
    EXPECT_EQ(tooLong->OpenHandleCount(), 0u);
}

TEST_F(HidOpen, FailedOpensLeaveTheObjectClosed) {
    auto vendor = hid.AddCollection(hidtest::VendorCollection());
    ASSERT_TRUE(device.Open(vendor->Path().c_str(), 1, 1, 1, 0));
    vendor->FailOpens(true);
    // The device was open before this call, so a failed Reopen must drop the old handle and
    // buffers, not keep them.
    EXPECT_FALSE(device.Reopen());
    EXPECT_EQ(device.handle, nullptr);
    EXPECT_TRUE(device.inputReport.empty());
    EXPECT_EQ(device.preparsedData, nullptr);
    EXPECT_FALSE(device.Open(L"\\\\?\\hid#vid_1234&pid_0001#nothing", 1, 1, 1, 0));
    vendor->FailOpens(false);
    EXPECT_FALSE(device.Reopen());  // the last path given is kept, and it names nothing
    EXPECT_TRUE(device.Open(vendor->Path().c_str(), 1, 1, 1, 0));
}

TEST_F(HidOpen, ReadOnlyOpenCannotWrite) {
    auto vendor = hid.AddCollection(hidtest::VendorCollection());
    ASSERT_TRUE(device.Open(vendor->Path().c_str(), 1, 0, 1, 0));
    const BYTE frame[64] = {4};
    EXPECT_FALSE(device.WriteReport(frame, sizeof(frame), nullptr, 1000));
    // The write has to fail before any report reaches the collection.
    EXPECT_EQ(vendor->OutputReportCount(), 0u);
}

// The scan thread's liveness check opens a path with no access rights.
TEST_F(HidOpen, OpenWithoutAccessTellsWhetherTheCollectionIsThere) {
    auto vendor = hid.AddCollection(hidtest::VendorCollection());
    HidBackend& backend = GetHidBackend();
    const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE;
    // An access of 0 asks for neither reading nor writing, only whether the path can be opened.
    HANDLE probe = backend.OpenPath(vendor->Path().c_str(), 0, share, 0);
    ASSERT_NE(probe, INVALID_HANDLE_VALUE);
    backend.CloseHandle(probe);
    vendor->Unplug();
    EXPECT_EQ(backend.OpenPath(vendor->Path().c_str(), 0, share, 0), INVALID_HANDLE_VALUE);
    // The probe was closed and the second open failed, so no handle may remain on the collection.
    EXPECT_TRUE(vendor->WaitForOpenHandleCount(0, 2000));
}

}  // namespace
