#include <gtest/gtest.h>
#include <windows.h>

#include <regex>
#include <set>

#include "common/TempDir.h"
#include "profile/JsonAccess.h"
#include "profile/JsonFileHelper.h"

using testsupport::ReadBytes;
using testsupport::TempDir;
using testsupport::WriteBytes;

TEST(JsonFileHelper, LoadsMissingEmptyBrokenAndCommentedFiles) {
    TempDir dir;
    CJsonFileHelper helper;
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file
        bool parses;
    } cases[] = {
        {"missing", nullptr, false},
        {"empty", "", false},
        {"broken", "{\"a\": ", false},
        {"deep", nullptr, false},
        {"comments", "// note\n{ \"a\": 1 /* inline */ }\n", true},
    };
    for (const Case& c : cases) {
        std::wstring path = dir.File(std::wstring(c.name, c.name + strlen(c.name)) + L".json");
        if (c.text) WriteBytes(path, c.text);
        if (std::string(c.name) == "deep") WriteBytes(path, std::string(100000, '['));
        Json::Value v = helper.LoadJsonFile(path.c_str());
        EXPECT_EQ(!v.isNull(), c.parses) << c.name;
    }
}

TEST(JsonFileHelper, SavesStyledTextWithTwoLineEnds) {
    TempDir dir;
    CJsonFileHelper helper;
    Json::Value v;
    v["a"] = 1;
    v["b"] = "x";
    std::wstring path = dir.File(L"out.json");
    ASSERT_TRUE(helper.SaveJsonFile(path.c_str(), v));
    std::string text = ReadBytes(path);
    EXPECT_EQ(text, "{\r\n   \"a\" : 1,\r\n   \"b\" : \"x\"\r\n}\r\n\r\n");
    EXPECT_EQ(helper.LoadJsonFile(path.c_str()), v);
}

TEST(JsonFileHelper, FailedSaveLeavesOldFileWhole) {
    TempDir dir;
    CJsonFileHelper helper;
    std::wstring path = dir.File(L"keep.json");
    WriteBytes(path, "{\"old\":true}");
    // A folder in the way of the temporary file makes the write fail before the target is touched.
    CreateDirectoryW((path + L".tmp").c_str(), nullptr);
    Json::Value v;
    v["new"] = true;
    EXPECT_FALSE(helper.SaveJsonFile(path.c_str(), v));
    EXPECT_EQ(ReadBytes(path), "{\"old\":true}");
    EXPECT_FALSE(helper.SaveJsonFile(dir.File(L"no\\such\\folder.json").c_str(), v));
}

TEST(JsonFileHelper, TimeStampIdsAreWellFormedAndUnique) {
    CJsonFileHelper helper;
    std::set<std::string> ids;
    const std::regex shape("\\d{4}_\\d{2}_\\d{2}_\\d{2}_\\d{2}_\\d{2}_\\d{3}");
    for (int i = 0; i < 2000; ++i) {
        std::string id = helper.MakeTimeStampId();
        ASSERT_TRUE(std::regex_match(id, shape)) << id;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 2000u);
}

TEST(JsonFileHelper, FileTitle) {
    CJsonFileHelper helper;
    EXPECT_EQ(helper.GetFileTitle(L"C:\\a\\b\\2021_03_07.Json"), L"2021_03_07");
    EXPECT_EQ(helper.GetFileTitle(L"plain"), L"plain");
    EXPECT_EQ(helper.GetFileTitle(L"C:/x/y.tar.gz"), L"y.tar");
}

TEST(JsonAccess, WrongTypesReadAsMissing) {
    Json::Value root;
    ASSERT_TRUE(
        ParseJsonText(R"({"i": 5, "s": "t", "b": true, "neg": -3, "arr": [1, "x"], "obj": {"k": 1}})", root));
    EXPECT_EQ(JsonInt(root, "i", 9), 5);
    EXPECT_EQ(JsonInt(root, "s", 9), 9);
    EXPECT_EQ(JsonInt(root, "missing", 9), 9);
    EXPECT_EQ(JsonUInt(root, "neg", 7u), 7u);
    EXPECT_EQ(JsonString(root, "i", "fb"), "fb");
    EXPECT_TRUE(JsonBool(root, "b", false));
    EXPECT_FALSE(JsonBool(root, "i", false));
    EXPECT_EQ(JsonArraySize(root, "arr"), 2u);
    EXPECT_EQ(JsonArraySize(root, "obj"), 0u);
    EXPECT_EQ(JsonInt(JsonElement(JsonMember(root, "arr"), 1), 4), 4);
    EXPECT_TRUE(JsonElement(JsonMember(root, "arr"), 99).isNull());
    // A non-object parent never throws.
    EXPECT_EQ(JsonInt(JsonMember(root, "arr"), "k", 3), 3);
    EXPECT_EQ(JsonInt(JsonMember(JsonMember(root, "obj"), "k"), 0), 1);
}
