// Which language change rebuilds the fonts and with which face, and what counts as an entry of the list.
#include <gtest/gtest.h>

#include <string>

#include "app/window/LanguageFonts.h"
#include "app/window/LanguageList.h"

namespace {

using namespace LanguageFonts;

// Tests two sets of rules without a window. NeedsRebuild and FaceFor work on positions in the
// language list, not on language ids, and Rows is the table of fonts that a rebuild adds.
// ReadLanguageEntry and FindLanguageById work on JSON that Parse and ListOf make from short texts.
// Both parts run tables of cases, where the expected result stands beside the input.
struct RebuildCase {
    int previous;
    int next;
    bool rebuilds;
    const wchar_t* face;  // when it rebuilds
};

TEST(LanguageFonts, RebuildRuleAndFace) {
    // Positions 0, 2 and 15 have faces of their own, and the other positions used here share the
    // common face. A rebuild is due when the face changes: 5 to 6 stays on the common face and
    // keeps the fonts, 3 to 2 moves to the traditional one.
    const RebuildCase cases[] = {
        {NoLanguage, 0, true, ChineseFace},  // the first apply always rebuilds
        {NoLanguage, 1, true, CommonFace},
        {NoLanguage, 5, true, CommonFace},
        {15, 5, true, CommonFace},
        {5, 6, false, nullptr},
        {1, 3, false, nullptr},
        {3, 2, true, TraditionalFace},
        {2, 4, true, CommonFace},
        {0, 1, true, CommonFace},
        {1, 0, true, ChineseFace},
        {4, 15, true, ThaiFace},
        {15, 2, true, TraditionalFace},
        {16, 14, false, nullptr},
        {1, 16, false, nullptr},
    };
    for (const RebuildCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.previous) + " -> " + std::to_string(c.next));
        EXPECT_EQ(NeedsRebuild(c.previous, c.next), c.rebuilds);
        // Cases without a rebuild carry no face, and there is nothing to compare for them.
        if (c.face) {
            EXPECT_STREQ(FaceFor(c.next), c.face);
        }
    }
}

TEST(LanguageFonts, TableAddsFontZeroFirstThenTheDefaultThenTheRest) {
    const int ids[] = {0, DefaultId, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 50};
    // The sizes are asserted first because the loop reads Rows by the index of ids. Both hold 14:
    // font 0, the default, 1 to 11, and 50.
    ASSERT_EQ(sizeof(Rows) / sizeof(Rows[0]), sizeof(ids) / sizeof(ids[0]));
    for (size_t i = 0; i < sizeof(ids) / sizeof(ids[0]); ++i) EXPECT_EQ(Rows[i].id, ids[i]) << i;
    for (const FontRow& row : Rows) {
        // Font 50 is the only bold row and font 1 the only underlined one. Comparing for equality
        // checks the other rows for the absence of both.
        EXPECT_EQ(row.bold, row.id == 50) << row.id;
        EXPECT_EQ(row.underline, row.id == 1) << row.id;
    }
}

Json::Value Parse(const std::string& text) {
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << text;
    return value;
}

// The text goes between the brackets unchanged, so several entries separated by commas make a
// longer list.
std::string ListOf(const std::string& entry) { return "{\"Language\":[" + entry + "]}"; }

struct EntryCase {
    const char* what;
    std::string list;
    int index;
    bool valid;
};

TEST(LanguageList, AnEntryCountsOnlyWhenEveryMemberHasItsType) {
    // The smallest entry that counts: an integer id, a name and a file. The text key is optional,
    // as the case after it shows.
    const std::string good = R"({"Language_ID":1033,"Language_name":"English","Language_file":"lan_en.xml"})";
    // Apart from the valid ones, each case spoils a single thing: the index, the list, the entry,
    // or one member. The file must be a plain name, so a parent folder, a subfolder, a drive path
    // and a device name are all refused.
    const EntryCase cases[] = {
        {"a whole entry", ListOf(good), 0, true},
        {"text too",
         ListOf(R"({"Language_ID":1033,"Language_name":"E","Language_file":"e.xml","Language_text":"k"})"), 0,
         true},
        {"past the end", ListOf(good), 1, false},
        {"a negative index", ListOf(good), -1, false},
        {"no list", "{}", 0, false},
        {"a list that is an object", R"({"Language":{"0":1}})", 0, false},
        {"a document that is an array", "[1]", 0, false},
        {"an entry that is a number", ListOf("7"), 0, false},
        {"no id", ListOf(R"({"Language_name":"E","Language_file":"e.xml"})"), 0, false},
        {"an id as text", ListOf(R"({"Language_ID":"1033","Language_name":"E","Language_file":"e.xml"})"), 0,
         false},
        {"an id as boolean", ListOf(R"({"Language_ID":true,"Language_name":"E","Language_file":"e.xml"})"), 0,
         false},
        {"an id with a fraction",
         ListOf(R"({"Language_ID":1.5,"Language_name":"E","Language_file":"e.xml"})"), 0, false},
        {"an id past 32 bits",
         ListOf(R"({"Language_ID":99999999999,"Language_name":"E","Language_file":"e.xml"})"), 0, false},
        {"a name as number", ListOf(R"({"Language_ID":1,"Language_name":5,"Language_file":"e.xml"})"), 0,
         false},
        {"no file", ListOf(R"({"Language_ID":1,"Language_name":"E"})"), 0, false},
        {"a file as array", ListOf(R"({"Language_ID":1,"Language_name":"E","Language_file":["e.xml"]})"), 0,
         false},
        {"a file up a folder", ListOf(R"({"Language_ID":1,"Language_name":"E","Language_file":"..\\x.xml"})"),
         0, false},
        {"a file in a folder", ListOf(R"({"Language_ID":1,"Language_name":"E","Language_file":"sub/x.xml"})"),
         0, false},
        {"a full path", ListOf(R"({"Language_ID":1,"Language_name":"E","Language_file":"C:\\x.xml"})"), 0,
         false},
        {"a device name", ListOf(R"({"Language_ID":1,"Language_name":"E","Language_file":"CON"})"), 0, false},
        {"an empty file name", ListOf(R"({"Language_ID":1,"Language_name":"E","Language_file":""})"), 0,
         false},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.what);
        LanguageEntry entry;
        // A number that no case uses as an id. When it is still there after a refusal, the id was
        // not written before the later members had been checked.
        entry.id = -7;
        EXPECT_EQ(ReadLanguageEntry(Parse(c.list), c.index, entry), c.valid);
        if (!c.valid) {
            EXPECT_EQ(entry.id, -7);
        }  // untouched
    }
    LanguageEntry entry;
    // The whole result is checked once, with a name outside ASCII, to show that the UTF-8 text of
    // the list arrives as the right wide characters.
    ASSERT_TRUE(ReadLanguageEntry(
        Parse(ListOf(R"({"Language_ID":2052,"Language_name":"简体中文","Language_file":"lan_cn.xml"})")), 0,
        entry));
    EXPECT_EQ(entry.id, 2052);
    EXPECT_STREQ(entry.name.GetData(), L"简体中文");
    EXPECT_STREQ(entry.file.GetData(), L"lan_cn.xml");
}

TEST(LanguageList, TheStoredIdFindsItsEntryInAnyOrder) {
    // These entries hold nothing but an id: the search doesn't require a whole entry, so a found
    // index may still be refused by ReadLanguageEntry.
    const Json::Value cnFirst = Parse(ListOf(R"({"Language_ID":2052},{"Language_ID":1033})"));
    const Json::Value enFirst = Parse(ListOf(R"({"Language_ID":1033},{"Language_ID":2052})"));
    EXPECT_EQ(FindLanguageById(cnFirst, 2052), 0);
    EXPECT_EQ(FindLanguageById(cnFirst, 1033), 1);
    EXPECT_EQ(FindLanguageById(enFirst, 2052), 1);
    EXPECT_EQ(FindLanguageById(enFirst, 1033), 0);
    // The number for an unset id must match no entry; -1 is the answer for not found.
    EXPECT_EQ(FindLanguageById(enFirst, LanguageNames::UnsetId), -1);
    // The first of two equal ids wins; entries whose id is no integer are passed over.
    EXPECT_EQ(
        FindLanguageById(Parse(ListOf(R"({"Language_ID":"7"},{"Language_ID":7},{"Language_ID":7})")), 7), 1);
    // A missing list and a list that is a text are both treated as having no entries.
    EXPECT_EQ(FindLanguageById(Parse("{}"), 2052), -1);
    EXPECT_EQ(FindLanguageById(Parse(R"({"Language":"x"})"), 2052), -1);
}

}  // namespace
