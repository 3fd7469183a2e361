// The head of a document's array member: how far a reader of its first elements has to go, and where those
// elements end, without walking the rest of the document.
#include <gtest/gtest.h>

#include <string>

#include "profile/StrictJson.h"

namespace {

TEST(JsonArrayHead, TellsShortLongAndUnfinishedArraysApart) {
    constexpr size_t kLimit = 2;
    struct Case {
        std::string text;
        JsonArrayHead scan;
        std::string head;  // text[arrayStart, headEnd) for Long
    } cases[] = {
        {"{}", JsonArrayHead::Short, ""},
        {"{\"Other\": [1, 2, 3]}", JsonArrayHead::Short, ""},
        {"{\"Events\": 7, \"Guid\": \"x\"}", JsonArrayHead::Short, ""},
        {"{\"Events\": []}", JsonArrayHead::Short, ""},
        {"{\"Events\": [1, 2]}", JsonArrayHead::Short, ""},
        {"{\"Events\": [1, 2, 3]}", JsonArrayHead::Long, "[1, 2"},
        {"{\"Events\": [1, 2, 3]", JsonArrayHead::Long, "[1, 2"},
        // Only the elements up to the one past the limit count: what follows them is never read.
        {"{\"Events\": [{\"a\": [1]} ,\r\n {}, \"]\", broken", JsonArrayHead::Long, "[{\"a\": [1]} ,\r\n {}"},
        {"\xEF\xBB\xBF/* c */ {\"Guid\": {\"Events\": [0, 0, 0]}, // c\n \"Events\": [ 1, 2 /* c */, 3 ]}",
         JsonArrayHead::Long, "[ 1, 2"},
        {"{\"Events\": [1, 2, 3", JsonArrayHead::Unfinished, ""},
        {"{\"Events\": [1, 2, 3,", JsonArrayHead::Long, "[1, 2"},
        {"{\"Events\": [1, 2, 3 /* open", JsonArrayHead::Unfinished, ""},
        {"{\"Events\": [1, 2, tru", JsonArrayHead::Unfinished, ""},
        {"{\"Events\": [1, 2, \"open", JsonArrayHead::Unfinished, ""},
        {"{\"Events\": [1, 2, 03]}", JsonArrayHead::Unfinished, ""},
        {"{\"Events\": [1,, 2, 3]}", JsonArrayHead::Unfinished, ""},
        {"{\"Events\" [1, 2, 3]}", JsonArrayHead::Unfinished, ""},
        {"{\"Guid\": \"x\" \"Events\": [1, 2, 3]}", JsonArrayHead::Unfinished, ""},
        {"[1, 2, 3]", JsonArrayHead::Unfinished, ""},
        {"", JsonArrayHead::Unfinished, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        size_t arrayStart = 99;
        size_t headEnd = 99;
        EXPECT_EQ(ScanJsonArrayHead(c.text, "Events", kLimit, arrayStart, headEnd), c.scan);
        if (c.scan == JsonArrayHead::Long) {
            ASSERT_LE(headEnd, c.text.size());
            EXPECT_EQ(c.text.substr(arrayStart, headEnd - arrayStart), c.head);
        }
    }
}

TEST(JsonArrayHead, ALimitOfNothingHeadsWithTheBracketAlone) {
    const std::string text = "{\"Events\": [ 5 ]}";
    size_t arrayStart = 0;
    size_t headEnd = 0;
    ASSERT_EQ(ScanJsonArrayHead(text, "Events", 0, arrayStart, headEnd), JsonArrayHead::Long);
    EXPECT_EQ(text.substr(arrayStart, headEnd - arrayStart), "[");
}

}  // namespace
