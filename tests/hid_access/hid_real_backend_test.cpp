#include <gtest/gtest.h>

#include "hid/HidBackend.h"
#include "hid/HidDevice.h"
#include "sim/SimHidBackend.h"

namespace {

// The real SetupAPI walk; Wine lists its own virtual HID devices, none of them a vendor collection of ours.
TEST(HidRealBackend, EnumeratesThePresentInterfaces) {
    CHidDevice scanner;
    ASSERT_TRUE(scanner.BeginEnumeration());
    while (const wchar_t* path = scanner.NextDevicePath()) {
        CHidDevice probe;
        if (probe.Open(path, 1, 0, 1, 0)) {
            EXPECT_NE(probe.caps.UsagePage, 0xFF1C);
        }
    }
    scanner.EndEnumeration();
}

TEST(HidRealBackend, RemovingATestBackendRestoresTheRealOne) {
    HidBackend* real = &GetHidBackend();
    {
        sim::SimHidBackend hid;
        sim::ScopedHidBackend use(hid);
        EXPECT_EQ(&GetHidBackend(), &hid);
    }
    EXPECT_EQ(&GetHidBackend(), real);
}

}  // namespace
