// The first steps of a macro file: a file that fits is read whole as before; of a longer one only its head
// is read, and it is marked so that nothing writes the shown rows back over it.
#include <gtest/gtest.h>

#include <string>

#include "common/TempDir.h"
#include "macro/MacroFileHead.h"
#include "macro/MacroFiles.h"
#include "profile/JsonFileHelper.h"

namespace {

using testsupport::TempDir;
using testsupport::WriteBytes;

std::string Step(int i) {
    return "{\"Type\": 10, \"Button\": " + std::to_string(4 + i % 200) + ", \"Action\": \"" +
           (i % 2 ? "up" : "down") + "\", \"Delay\": \"" + std::to_string(i) + "\"}";
}

std::string Steps(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? ",\r\n" : "") + Step(i);
    return text;
}

std::string MacroText(int count, const std::string& tail = "]}") {
    return "{\"Events\": [" + Steps(count) + tail;
}

TEST(MacroFileHead, ReadsAsFarAsTheLimitAndNoFurther) {
    constexpr Json::ArrayIndex kLimit = 3;
    struct Case {
        const char* name;
        std::string text;
        bool longer;
        int events;  // -1: null, as a missing or unreadable file reads
    } cases[] = {
        {"no events", "{\"Guid\": \"g\", \"Version\": 64}", false, 0},
        {"fewer than the limit", MacroText(2), false, 2},
        {"as many as the limit", MacroText(3), false, 3},
        {"one more than the limit", MacroText(4), true, 3},
        {"far more", MacroText(5000), true, 3},
        {"the events after other members", "{\"Guid\": \"g\", \"Events\": [" + Steps(4) + "]}", true, 3},
        // Past the head nothing is read: a longer file is shown in part whatever follows, and kept.
        {"broken after the head", MacroText(4, ", oops"), true, 3},
        {"broken within the head", "{\"Events\": [" + Step(0) + ", oops, " + Step(1) + "]}", false, -1},
        {"a short file broken after its events", MacroText(3, "] oops"), false, -1},
        {"no object", "[1, 2, 3, 4]", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::wstring path = dir.File(L"m.mac");
        WriteBytes(path, c.text);
        const MacroFileHead head = LoadMacroFileHead(path, kLimit);
        EXPECT_EQ(head.longer, c.longer);
        if (c.events < 0) {
            EXPECT_TRUE(head.events.isNull());
            continue;
        }
        ASSERT_TRUE(head.events.isArray());
        ASSERT_EQ(head.events.size(), static_cast<Json::ArrayIndex>(c.events));
        for (Json::ArrayIndex i = 0; i < head.events.size(); ++i)
            EXPECT_EQ(head.events[i]["Delay"].asString(), std::to_string(i)) << i;
    }
}

TEST(MacroFileHead, AMissingOrEmptyFileHasNoEvents) {
    TempDir dir;
    const MacroFileHead missing = LoadMacroFileHead(dir.File(L"none.mac"), 3);
    EXPECT_TRUE(missing.events.isNull());
    EXPECT_FALSE(missing.longer);
    WriteBytes(dir.File(L"empty.mac"), "");
    const MacroFileHead empty = LoadMacroFileHead(dir.File(L"empty.mac"), 3);
    EXPECT_TRUE(empty.events.isNull());
    EXPECT_FALSE(empty.longer);
    EXPECT_FALSE(LoadMacroFileHead(L"", 3).longer);
}

// A head beyond the first read is found by reading on; the steps keep their order.
TEST(MacroFileHead, AHeadLargerThanTheFirstReadIsReadOn) {
    TempDir dir;
    const std::wstring path = dir.File(L"m.mac");
    WriteBytes(path, MacroText(40001));
    const MacroFileHead head = LoadMacroFileHead(path, 40000);
    EXPECT_TRUE(head.longer);
    ASSERT_EQ(head.events.size(), 40000u);
    EXPECT_EQ(head.events[39999]["Delay"].asString(), "39999");
}

// A file larger than any whole read takes could never be read back after a save: it is kept as it is.
TEST(MacroFileHead, AFileTooLargeToReadWholeIsNeverShortEnoughToRewrite) {
    TempDir dir;
    const std::wstring path = dir.File(L"m.mac");
    const std::string padding(static_cast<size_t>(kMaxJsonFileBytes), ' ');
    WriteBytes(path, MacroText(2, "], \"Pad\": \"x\"" + padding + "}"));
    const MacroFileHead head = LoadMacroFileHead(path, 3);
    EXPECT_TRUE(head.longer);
    EXPECT_TRUE(head.events.isArray());
    EXPECT_TRUE(LoadMacroEventsAt(path).isNull()) << "the whole read refuses it";
}

}  // namespace
