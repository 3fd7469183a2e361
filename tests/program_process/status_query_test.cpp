// The sibling tool window asks for the program's status; the reply is one 1024-byte block by WM_COPYDATA
// with dwData 5, the same whatever is plugged in. A tool window that stalls or hangs never stops the main
// window answering.
#include <gtest/gtest.h>

#include "ProcessTestSupport.h"
#include "ScreenGrab.h"
#include "app/discovery/DeviceTables.h"
#include "app/window/StatusBlock.h"
#include "base/LittleEndian.h"

using namespace process_test;

namespace {

// Three replies of a second each and the activation, with room for a slow machine; well short of the
// probe's stall, so a reply that waited for the probe would miss it.
constexpr DWORD kAnswerDeadlineMs = 12000;
constexpr DWORD kStaysHiddenMs = 1500;

uint32_t Field(const std::vector<unsigned char>& block, size_t offset) {
    uint32_t value = 0xFFFFFFFFu;
    GetLe32(block.data(), block.size(), offset, value);
    return value;
}

// The layout the tool reads: a fixed header, the category count, then one row per category.
void ExpectBlockLayout(const std::vector<unsigned char>& block) {
    ASSERT_EQ(block.size(), StatusBlock::kSize);
    const uint32_t header[] = {2, 3, 0, 2};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(testing::Message() << "header value " << i);
        EXPECT_EQ(Field(block, 4 * i), header[i]);
    }
    ASSERT_EQ(Field(block, 16), 4u);
    ASSERT_EQ(DeviceCategoryTableCount, 4);
    for (int i = 0; i < DeviceCategoryTableCount; ++i) {
        SCOPED_TRACE(testing::Message() << "category row " << i);
        EXPECT_EQ(Field(block, 20 + 12 * i), static_cast<uint32_t>(DeviceCategoryTable[i].vendorId));
        EXPECT_EQ(Field(block, 24 + 12 * i), static_cast<uint32_t>(DeviceCategoryTable[i].productId));
        EXPECT_EQ(Field(block, 28 + 12 * i), static_cast<uint32_t>(DeviceCategoryTable[i].deviceType));
    }
    for (size_t at = 20 + 12 * 4; at < block.size(); ++at) {
        if (block[at] != 0) {
            ADD_FAILURE() << "byte " << at << " is " << int(block[at]) << ", not 0";
            break;
        }
    }
}

// The block as built, without any process: the mouse and the headset rows carry their ids.
TEST(StatusBlockTest, HoldsTheHeaderAndOneRowPerCategory) {
    const StatusBlockBytes built = BuildStatusBlock();
    ExpectBlockLayout(std::vector<unsigned char>(built.begin(), built.end()));
    const std::vector<unsigned char> block(built.begin(), built.end());
    EXPECT_EQ(Field(block, 20), 0x248Au);
    EXPECT_EQ(Field(block, 24), 0x5B50u);
    EXPECT_EQ(Field(block, 28), 2u);
}

// "copydata <dwData> <cbData> <hex>" as the probe writes it.
struct CopyData {
    unsigned long long id = 0;
    unsigned long size = 0;
    std::vector<unsigned char> bytes;
};

CopyData ParseCopyData(const std::string& line) {
    CopyData data;
    char hex[2 * StatusBlock::kSize + 2] = {};
    if (sscanf(line.c_str(), "copydata %llu %lu %2049s", &data.id, &data.size, hex) >= 2)
        data.bytes = FromHex(hex);
    return data;
}

class StatusQueryTest : public ::testing::Test {
protected:
    void TearDown() override {
        m_probe.Close();
        if (m_window) {
            DWORD exitCode = 99;
            EXPECT_TRUE(CloseAndWait(m_window, m_program, exitCode));
            EXPECT_EQ(exitCode, 0u);
        }
        m_program.Kill();
    }
    void Start(const std::wstring& arguments) {
        ASSERT_TRUE(m_program.Start(BinFolder() + kSimProgram, arguments));
        m_window = WaitForShownMainWindow(m_program);
        ASSERT_NE(m_window, nullptr);
    }

    ProbeListener m_probe;
    ChildProcess m_program;
    HWND m_window = nullptr;
};

TEST_F(StatusQueryTest, TheToolGetsTheBlockWhateverIsPluggedIn) {
    struct Case {
        const char* label;
        const wchar_t* arguments;
    };
    const Case cases[] = {{"no device", L"--no-device"}, {"the mouse", L""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(m_probe.Start());
        Start(c.arguments);
        for (const wchar_t* how : {L"send", L"post"}) {
            const size_t before = m_probe.LinesStartingWith("copydata").size();
            EXPECT_EQ(RunProbe(std::wstring(how) + L" status-query 0 0"), 0);
            ASSERT_TRUE(m_probe.WaitForLines("copydata", before + 1));
            const CopyData reply = ParseCopyData(m_probe.LinesStartingWith("copydata").back());
            EXPECT_EQ(reply.id, StatusBlock::kCopyDataId);
            // The tool knows the block by the number 5 itself, whatever our constant says.
            EXPECT_EQ(reply.id, 5u);
            EXPECT_EQ(reply.size, StatusBlock::kSize);
            ExpectBlockLayout(reply.bytes);
        }
        TearDown();
        m_window = nullptr;
    }
}

// The tool's window is busy (stalls inside each WM_COPYDATA) or has stopped taking messages at all: each
// reply gives up within its second, so the main window goes on with its queue. What shows it: the window,
// hidden, comes back on the activation message posted after three queries.
TEST_F(StatusQueryTest, AStalledOrHungToolLeavesTheWindowAnswering) {
    struct Case {
        const char* label;
        const wchar_t* probeOptions;
    };
    const Case cases[] = {{"stalls on every reply", L"--stall 30000"}, {"hangs", L"--hang 30000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(m_probe.Start(c.probeOptions));
        Start(L"");
        SettledGrab(m_window, kTopBandHeight);
        ASSERT_TRUE(HideUntilItStaysHidden(m_window, kStaysHiddenMs)) << "something keeps showing the window";
        for (int query = 0; query < 3; ++query) EXPECT_EQ(RunProbe(L"post status-query 0 0"), 0);
        EXPECT_EQ(RunProbe(L"post instance-activate 0 1"), 0);
        EXPECT_TRUE(WaitUntil([&] { return ::IsWindowVisible(m_window) != FALSE; }, kAnswerDeadlineMs));
        EXPECT_TRUE(m_program.IsRunning());
        m_probe.Close();
        TearDown();
        m_window = nullptr;
    }
}

}  // namespace
