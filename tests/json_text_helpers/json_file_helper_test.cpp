/*
 * Takes JSON from text to disk and back: strict parsing, styled output, saves and copies through a
 * temporary file, and typed reads of members. ParseJsonText and LoadJsonFile give a Json::Value,
 * which is null when the input is refused; JsonFileText makes the bytes that SaveJsonFile puts on
 * disk. Tests that write files work in a TempDir of their own, so a listing of the folder shows
 * any temporary file left behind. The names of those temporary files depend on an attempt number
 * that lives across saves, so a test that needs the next name has to read the number just before
 * saving.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <regex>
#include <set>
#include <vector>

#include "base/ProgramFolder.h"
#include "common/TempDir.h"
#include "profile/JsonAccess.h"
#include "profile/JsonFileHelper.h"
#include "profile/SaveTempName.h"
#include "profile/StyledJson.h"

using testsupport::ReadBytes;
using testsupport::TempDir;
using testsupport::WriteBytes;

// A save through the temporary file, of bytes as they are or of a JSON document, and the target holding it.
static void SaveAndExpectWritten(bool bytes, const std::wstring& target, const Json::Value& v) {
    if (bytes) {
        EXPECT_TRUE(WriteFileThroughTemp(target, "copied bytes"));
        EXPECT_EQ(ReadBytes(target), "copied bytes");
    } else {
        EXPECT_TRUE(CJsonFileHelper().SaveJsonFile(target.c_str(), v));
        // The expected bytes come from JsonFileText, so this shows that the save writes that text
        // unchanged, not that the layout is right. The layout is pinned by other tests.
        EXPECT_EQ(ReadBytes(target), CJsonFileHelper().JsonFileText(v));
    }
}

// A missing, empty, broken or too deeply nested file all look the same to the caller: LoadJsonFile
// returns null. Comments do not make a file unreadable.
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
        // The range constructor widens the name one char at a time, which is correct for plain
        // ASCII names like these.
        std::wstring path = dir.File(std::wstring(c.name, c.name + strlen(c.name)) + L".json");
        if (c.text) WriteBytes(path, c.text);
        // The deep case has no text in the table, so its file is written here. With 100000 open
        // brackets a parser that recurses without a limit would run out of stack; the load has to
        // come back with null.
        if (std::string(c.name) == "deep") WriteBytes(path, std::string(100000, '['));
        Json::Value v = helper.LoadJsonFile(path.c_str());
        EXPECT_EQ(!v.isNull(), c.parses) << c.name;
    }
}

// Files the program cannot rewrite faithfully are unreadable: text after the root would vanish at the next
// save, and the loose forms are not JSON.
TEST(JsonFileHelper, ReadsOnlyStrictJsonWithComments) {
    struct Case {
        std::string text;
        bool parses;
    } cases[] = {
        {"{\"a\": [1, -0, 0.5, 2e3, -1.5E-2, true, null, \"\\u00e9\\n\"]}", true},
        {"\xEF\xBB\xBF/* lead */ {\"a\": 1} // tail", true},
        {"{\"a\": 1 /* inline */, // line\n \"b\": 2}\r\n", true},
        {"{\"Device\": []} {\"Device\": [{}]}", false},
        {"{} x", false},
        {std::string("{}\0{\"a\": 1}", 10), false},
        {"[1, 2,]", false},
        {"{\"a\": 1,}", false},
        {"{\"a\": 01}", false},
        {"{\"a\": +1}", false},
        {"{\"a\": 1.}", false},
        {"{\"a\": -}", false},
        {"{\"a\": .5}", false},
        {"{\"a\": 1e}", false},
        {"{\"a\": \"tab\there\"}", false},
        {"{\"a\": \"line\nbreak\"}", false},
        {"{\"a\": \"\\x\"}", false},
        {"{\"a\": 1} /* open", false},
        {"{\"a\": 1} /", false},
        {"{'a': 1}", false},
        {"{\"a\" 1}", false},
        {"[1 2]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Json::Value root;
        EXPECT_EQ(ParseJsonText(c.text, root), c.parses);
        // A refused text must leave root null, not holding the part read before the error. For {}
        // x that part would be a complete empty object.
        EXPECT_EQ(root.isNull(), !c.parses);
    }
}

// The bytes are pinned exactly: an indent of three spaces, a space on both sides of the colon,
// CRLF line ends and one empty line at the end. Loading the file again shows that the strict
// reader accepts the extra line end after the root.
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

TEST(JsonFileHelper, FailedSaveLeavesOldFileWholeAndNoTemporaryFile) {
    TempDir dir;
    CJsonFileHelper helper;
    std::wstring path = dir.File(L"keep.json");
    WriteBytes(path, "{\"old\":true}");
    Json::Value v;
    v["new"] = true;
    {
        // Held open without delete sharing, the file cannot be renamed over.
        testsupport::HeldFile held(path);
        ASSERT_TRUE(held.IsHeld());
        EXPECT_FALSE(helper.SaveJsonFile(path.c_str(), v));
    }
    // The hold ended with the block, so the file can be read again. The old bytes show that the
    // new text was not written straight into the target, and the listing shows that the temporary
    // file was removed after the rename failed.
    EXPECT_EQ(ReadBytes(path), "{\"old\":true}");
    EXPECT_EQ(testsupport::FileNames(dir.Path()), std::vector<std::wstring>{L"keep.json"});
    // A save does not create missing folders; it fails.
    EXPECT_FALSE(helper.SaveJsonFile(dir.File(L"no\\such\\folder.json").c_str(), v));
}

// An export goes to a folder the user chose, where any name may already be taken by a file of the user's:
// a save touches its target and nothing else, and leaves no file of its own behind.
TEST(JsonFileHelper, ASaveLeavesEveryOtherFileOfTheFolderAsItWas) {
    struct Case {
        const char* what;
        std::wstring name;
        DWORD attributes;
    } cases[] = {
        {"read-only <target>.tmp", L"out.json.tmp", FILE_ATTRIBUTE_READONLY},
        {"<target>.tmp", L"out.json.tmp", FILE_ATTRIBUTE_NORMAL},
        {"<title>.tmp", L"out.tmp", FILE_ATTRIBUTE_NORMAL},
    };
    // The CRLF and the 0x1A byte are there to expose text-mode file access, which would translate
    // line ends or stop reading at 0x1A.
    const std::string mine = "the user's own file\r\n\x1A tail";
    Json::Value v;
    v["new"] = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool bytes : {false, true}) {
            TempDir dir;
            const std::wstring target = dir.File(L"out.json");
            const std::wstring other = dir.File(c.name);
            WriteBytes(target, "{\"old\": 1}");
            WriteBytes(other, mine);
            ASSERT_TRUE(SetFileAttributesW(other.c_str(), c.attributes));
            SaveAndExpectWritten(bytes, target, v);
            EXPECT_EQ(ReadBytes(other), mine);
            // The read-only bit has to survive as well: a save that cleared it to reuse the name
            // would be caught here even if it left the bytes alone.
            EXPECT_EQ(GetFileAttributesW(other.c_str()) & FILE_ATTRIBUTE_READONLY,
                      c.attributes & FILE_ATTRIBUTE_READONLY);
            std::vector<std::wstring> expected{L"out.json", c.name};
            // The listing is compared element by element, so the expected names are put in sorted
            // order first.
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(testsupport::FileNames(dir.Path()), expected);
        }
    }
}

// A save's temporary file is always a new file of its own: a file already at a name the save tries (left by a
// killed save of a process that had this id before, or put there by a user) is left byte for byte, and the
// save takes the next free name.
TEST(JsonFileHelper, ASaveLeavesAFileAtTheTemporaryNameItWouldTakeAsItWas) {
    const std::string mine = "left by another save\r\n\x1A tail";
    Json::Value v;
    v["new"] = 1;
    for (bool bytes : {false, true}) {
        SCOPED_TRACE(bytes ? "bytes" : "JSON");
        TempDir dir;
        const std::wstring target = dir.File(L"out.json");
        WriteBytes(target, "{\"old\": 1}");
        std::vector<std::wstring> expected{L"out.json"};
        // Read anew in each pass, because the save of the pass before has used numbers up. If the
        // next attempt is 7, the files made below take 7, 8 and 9, and the save has to get past
        // all three.
        const unsigned next = PeekSaveTempAttempt();
        for (unsigned attempt = next; attempt < next + 3; ++attempt) {
            const std::wstring name = SaveTempFileName(GetCurrentProcessId(), attempt);
            WriteBytes(dir.File(name), mine);
            expected.push_back(name);
        }
        SaveAndExpectWritten(bytes, target, v);
        // Starts at 1 because entry 0 is the target, which now holds the new content. The loop has
        // to run before the sort, which may move the target away from the front.
        for (size_t i = 1; i < expected.size(); ++i) EXPECT_EQ(ReadBytes(dir.File(expected[i])), mine);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(testsupport::FileNames(dir.Path()), expected);
    }
}

// A copy takes the source's bytes as they are, far past what any JSON read takes, through the temporary
// file and the rename. A source that is missing, or held by a program that lets nobody read it, leaves the
// target as it was and no file of the copy behind.
TEST(JsonFileHelper, ACopyTakesTheWholeSourceOrLeavesTheTargetAsItWas) {
    // The size lies above the limit for JSON reads, and the extra 7 bytes leave a short last piece
    // for a copy that works in blocks of an even size.
    std::string large(static_cast<size_t>(kMaxJsonFileBytes) + 3 * 1024 * 1024 + 7, ' ');
    // A letter every 4093 bytes, 'a' at 0 and 'l' at 4093, falls at a different place in each
    // successive block of a usual buffer size. Blocks left out, repeated or swapped would
    // therefore change the comparison, which a run of plain spaces would hide.
    for (size_t i = 0; i < large.size(); i += 4093) large[i] = static_cast<char>('a' + i % 26);
    enum Source { Readable, Missing, HeldWithoutReadSharing };
    struct Case {
        const char* what;
        Source source;
        std::string bytes;
    } cases[] = {
        {"a small file", Readable, "{\"Events\": []}\r\n\x1A tail"},
        {"an empty file", Readable, ""},
        {"a file larger than a JSON read takes", Readable, large},
        {"a missing file", Missing, ""},
        {"a file held without read sharing", HeldWithoutReadSharing, "{\"Events\": []}"},
    };
    const std::string earlier = "the user's earlier file";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir from;
        TempDir to;
        const std::wstring source = from.File(L"source.mac");
        const std::wstring target = to.File(L"target.mac");
        if (c.source != Missing) WriteBytes(source, c.bytes);
        WriteBytes(target, earlier);
        HANDLE held = INVALID_HANDLE_VALUE;
        if (c.source == HeldWithoutReadSharing) {
            // A share mode of 0 makes every other attempt to open the file fail until this handle
            // is closed.
            held = CreateFileW(source.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
            ASSERT_NE(held, INVALID_HANDLE_VALUE);
        }
        const bool copied = CopyFileThroughTemp(source, target);
        // Closed before the checks, and before the TempDir goes, since an open handle without
        // delete sharing keeps the file from being deleted.
        if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
        const std::string now = ReadBytes(target);
        const std::string& expected = c.source == Readable ? c.bytes : earlier;
        EXPECT_EQ(copied, c.source == Readable);
        // Compared with == inside EXPECT_TRUE so that a failure prints two sizes and not megabytes
        // of content.
        EXPECT_TRUE(now == expected) << "the target holds " << now.size() << " bytes of " << expected.size();
        EXPECT_EQ(testsupport::FileNames(to.Path()), std::vector<std::wstring>{L"target.mac"});
    }
}

// Calls in a loop can come several to a millisecond, so formatting the clock is not enough to keep
// ids apart. The three last digits allow 1000 ids for one second, so 2000 different ids must
// spread over at least two values of the seconds.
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

// Both kinds of slash end the folder part, and only the last extension is cut, so y.tar.gz gives
// y.tar. A name without folder or extension comes back unchanged.
TEST(JsonFileHelper, FileTitle) {
    CJsonFileHelper helper;
    EXPECT_EQ(helper.GetFileTitle(L"C:\\a\\b\\2021_03_07.Json"), L"2021_03_07");
    EXPECT_EQ(helper.GetFileTitle(L"plain"), L"plain");
    EXPECT_EQ(helper.GetFileTitle(L"C:/x/y.tar.gz"), L"y.tar");
}

// A member of the wrong type gives the fallback and is not converted: the number 5 is no string
// and no bool, and -3 is no unsigned value.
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
    // An object has members but counts as an array of size 0, so a loop over the size never
    // indexes into it.
    EXPECT_EQ(JsonArraySize(root, "obj"), 0u);
    // Element 1 is the string "x", so the fallback 4 is returned; an index past the end, as below,
    // reads as null.
    EXPECT_EQ(JsonInt(JsonElement(JsonMember(root, "arr"), 1), 4), 4);
    EXPECT_TRUE(JsonElement(JsonMember(root, "arr"), 99).isNull());
    // A non-object parent never throws.
    EXPECT_EQ(JsonInt(JsonMember(root, "arr"), "k", 3), 3);
    EXPECT_EQ(JsonInt(JsonMember(JsonMember(root, "obj"), "k"), 0), 1);
}

// The files keep the layout the library's classic styled writer gave them, so files written before read the
// same and a rewrite of an unchanged file reproduces its bytes.
TEST(StyledJson, MatchesTheLibrarysStyledWriter) {
    std::vector<Json::Value> documents;
    for (const wchar_t* name :
         {L"mouse.Json", L"keyboard.Json", L"MousePad.Json", L"HD.Json", L"default_light.json"}) {
        const std::wstring path = GetProgramFolder().str() + L"DefaultData\\" + name;
        documents.push_back(CJsonFileHelper().LoadJsonFile(path.c_str()));
        // LoadJsonFile returns null for a missing file, and both writers would agree on null. This
        // check keeps the comparison from passing on nothing.
        ASSERT_TRUE(documents.back().isObject()) << name;
    }
    for (const char* text : {
             "[]",
             "{}",
             "5",
             "\"\\u00e9 \\ud83d\\ude00 \\u0001\\t\\\"/\"",
             "[[], {}, [1], {\"a\": null}]",
             "[1.5, -2, 18446744073709551615, -9223372036854775808, 1e300, true, false, null]",
             "[\"a long text that with its neighbours passes the right margin\", \"of seventy four\"]",
             "// before\n{\"a\": 1, // after a\n \"b\": [1, /* in */ 2], \"c\": {\"d\": [[]]}}\n// end",
         }) {
        Json::Value root;
        ASSERT_TRUE(ParseJsonText(text, root)) << text;
        documents.push_back(root);
    }
    Json::Value wide(Json::arrayValue);
    // The thirty numbers have 50 digits and 29 separators of two characters, 108 in all, so the
    // array passes the margin of 74 although each element is short.
    for (int i = 0; i < 30; ++i) wide.append(i);
    documents.push_back(wide);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Json::StyledWriter writer;
    // The library's writer ends lines with a bare \n, so StyledJsonText does too; the CRLF of a
    // saved file is added after this step.
    for (const Json::Value& document : documents) EXPECT_EQ(StyledJsonText(document), writer.write(document));
#pragma GCC diagnostic pop
}

TEST(StyledJson, KeysHoldingNulAndTextThatIsNoUtf8SurviveASave) {
    TempDir dir;
    CJsonFileHelper helper;
    Json::Value root;
    ASSERT_TRUE(ParseJsonText(R"({"a\u0000b": {"\u0000": 1}, "a": 2, "t": "x\u0000y"})", root));
    // Three kinds of invalid UTF-8 in 8 bytes: a lead byte C3 without its second byte, a sequence
    // E2 82 cut short, and ED A0 80, an encoded surrogate. The length is given because the bytes
    // have to be taken exactly as they stand.
    root["raw"] = std::string("\xC3(\xE2\x82 \xED\xA0\x80", 8);
    // Four members, so the key a, NUL, b was not cut at its NUL and merged with the key a.
    ASSERT_EQ(root.getMemberNames().size(), 4u);
    const std::wstring path = dir.File(L"keys.json");
    ASSERT_TRUE(helper.SaveJsonFile(path.c_str(), root));
    const Json::Value reread = helper.LoadJsonFile(path.c_str());
    EXPECT_EQ(reread, root);
    EXPECT_EQ(reread.getMemberNames(), root.getMemberNames());
    // Writing the reread document gives the same bytes again, so repeated saves do not wear such
    // text down.
    EXPECT_EQ(ReadBytes(path), helper.JsonFileText(reread));
}

// Integers convert as the library's asInt and asUInt do, but what would make those throw reads as missing.
TEST(JsonAccess, IntegersFollowTheLibrarysConversionWithoutItsExceptions) {
    // Fractions are cut towards zero, but the range is checked on the value before the cut. So
    // 2147483647.5 is refused as an int although its whole part would fit, and -0.5 reads as int 0
    // but is refused as unsigned. Where a read flag is false, the value beside it is a filler that
    // is not compared.
    struct Case {
        const char* json;
        bool intRead;
        int intValue;
        bool uintRead;
        unsigned uintValue;
    } cases[] = {
        {"7", true, 7, true, 7u},
        {"-7", true, -7, false, 0u},
        {"2.9", true, 2, true, 2u},
        {"-2.9", true, -2, false, 0u},
        {"-0.5", true, 0, false, 0u},
        {"true", true, 1, true, 1u},
        {"false", true, 0, true, 0u},
        {"2147483647", true, 2147483647, true, 2147483647u},
        {"2147483647.5", false, 0, true, 2147483647u},
        {"-2147483648", true, -2147483647 - 1, false, 0u},
        {"-2147483648.5", false, 0, false, 0u},
        {"2147483648", false, 0, true, 2147483648u},
        {"4294967295", false, 0, true, 4294967295u},
        {"4294967296", false, 0, false, 0u},
        {"1e300", false, 0, false, 0u},
        {"\"5\"", false, 0, false, 0u},
        {"null", false, 0, false, 0u},
        {"[5]", false, 0, false, 0u},
        {"{\"a\": 5}", false, 0, false, 0u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Json::Value value;
        ASSERT_TRUE(ParseJsonText(std::string("[") + c.json + "]", value));
        // The outputs start at 99, a value no case yields, to show that a failed read leaves the
        // variable untouched. A caller can therefore set its default first and ignore the result.
        int i = 99;
        unsigned u = 99;
        EXPECT_EQ(JsonGetInt(value[0], i), c.intRead);
        EXPECT_EQ(i, c.intRead ? c.intValue : 99);
        EXPECT_EQ(JsonGetUInt(value[0], u), c.uintRead);
        EXPECT_EQ(u, c.uintRead ? c.uintValue : 99u);
    }
}
