// The product carries no simulator: the simulated HID class names its pipes with a prefix of its own, which
// the program on simulated devices holds and the product must not.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ProcessTestSupport.h"
#include "common/TempDir.h"

using namespace process_test;

namespace {

// The prefix as the exe stores it: UTF-16, low byte first.
std::string Utf16Bytes(const char* text) {
    std::string bytes;
    for (const char* c = text; *c; ++c) {
        bytes += *c;
        bytes += '\0';
    }
    return bytes;
}

bool Holds(const std::wstring& exe, const std::string& needle) {
    const std::string bytes = testsupport::ReadBytes(exe);
    return std::search(bytes.begin(), bytes.end(), needle.begin(), needle.end()) != bytes.end();
}

TEST(ProductExeTest, HoldsNoSimulatorCode) {
    const std::string marker = Utf16Bytes("rx7ka-simhid");
    ASSERT_TRUE(Holds(BinFolder() + kSimProgram, marker)) << "the marker no longer names simulator code";
    EXPECT_FALSE(Holds(BinFolder() + kProductProgram, marker));
}

}  // namespace
