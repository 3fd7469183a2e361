/*
 * Tests how the macro list and the macro files are stored in a folder, read back and guarded
 * against bad names and contents. The tests write raw bytes into a temporary folder, load them
 * through CMacroFolder and compare the result, or save through it and parse the file
 * independently. Further tests cover the free functions beside it, which choose names, accept
 * imports, back up unreadable files and turn events into packets. Apart from the empty-folder
 * test, which changes the working directory for its duration, they share no state.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "common/TempDir.h"
#include "macro/MacroFiles.h"
#include "profile/JsonFileHelper.h"

namespace {

using testsupport::TempDir;
using testsupport::WriteBytes;

// CMacroFolder puts file names directly behind the folder text, so the text must end with a
// backslash.
std::wstring FolderOf(const TempDir& dir) { return dir.Path() + L"\\"; }

TEST(MacroList, MissingEmptyAndUnreadableFilesAreToldApart) {
    TempDir dir;
    CMacroFolder folder(FolderOf(dir));
    // The list starts filled to show that a failed load empties it instead of leaving old entries
    // behind.
    std::vector<MacroListEntry> list{{L"x", L"y"}};
    EXPECT_EQ(folder.LoadList(list), MacroListStatus::Missing);
    EXPECT_TRUE(list.empty());

    // A file of zero bytes counts as missing, not as unreadable.
    WriteBytes(folder.ListPath(), "");
    EXPECT_EQ(folder.LoadList(list), MacroListStatus::Missing);

    // Text cut off in the middle fails to parse; the array further down parses but is no object.
    // Both give Unreadable.
    WriteBytes(folder.ListPath(), "{\"MacroInfo\": [ {\"MacroName\": \"a\"");
    EXPECT_EQ(folder.LoadList(list), MacroListStatus::Unreadable);
    WriteBytes(folder.ListPath(), "[1, 2]");
    EXPECT_EQ(folder.LoadList(list), MacroListStatus::Unreadable);

    // Any object counts as a loaded list. Without a MacroInfo array it is simply a list with no
    // macros, so a wrong type there is no error.
    for (const char* text : {"{}", "{\"MacroInfo\": []}", "{\"MacroInfo\": 7}"}) {
        WriteBytes(folder.ListPath(), text);
        EXPECT_EQ(folder.LoadList(list), MacroListStatus::Loaded) << text;
        EXPECT_TRUE(list.empty()) << text;
    }
}

TEST(MacroList, SavesAndLoadsEntriesInOrder) {
    TempDir dir;
    CMacroFolder folder(FolderOf(dir));
    std::vector<MacroListEntry> list;
    // The list is still empty when the name is chosen, which gives macro_1.
    list.push_back({NextMacroName(list), L"2024_01_02_03_04_05_006"});
    list.push_back({L"\u5b8f two", L"2024_01_02_03_04_05_007"});
    ASSERT_TRUE(folder.SaveList(list));

    std::vector<MacroListEntry> read;
    ASSERT_EQ(folder.LoadList(read), MacroListStatus::Loaded);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].name, L"macro_1");
    EXPECT_EQ(read[1].name, L"\u5b8f two");
    EXPECT_EQ(read[1].guid, L"2024_01_02_03_04_05_007");

    // Parsed without CMacroFolder, so that a mistake made alike in saving and loading cannot hide.
    Json::Value document = CJsonFileHelper().LoadJsonFile(folder.ListPath().c_str());
    EXPECT_EQ(document.getMemberNames(), std::vector<std::string>{"MacroInfo"});
    // Names are stored as UTF-8: U+5B8F becomes the three bytes E5 AE 8F.
    EXPECT_EQ(document["MacroInfo"][1]["MacroName"].asString(), "\xe5\xae\x8f two");
}

// A broken entry keeps its place in the list. Dropping it would shift the index of each macro
// behind it, and macros are addressed by index when the area is built.
TEST(MacroList, WrongTypedEntriesReadAsEmptyTexts) {
    TempDir dir;
    CMacroFolder folder(FolderOf(dir));
    WriteBytes(folder.ListPath(),
               R"({"MacroInfo": [null, {"MacroName": 5, "Guid": ["x"]}, {"Guid": "g1"}]})");
    std::vector<MacroListEntry> list;
    ASSERT_EQ(folder.LoadList(list), MacroListStatus::Loaded);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].name, L"");
    EXPECT_EQ(list[1].guid, L"");
    EXPECT_EQ(list[2].guid, L"g1");
}

// A number is free when no name equals "macro_" plus that number, compared without case. The whole
// name must match: macro_01 and macro_1x leave number 1 free, and a gap is filled before the end
// is extended, so 1 and 3 in use give 2.
TEST(MacroNames, NextNameTakesTheSmallestFreeNumberIgnoringCase) {
    struct Case {
        std::vector<std::wstring> names;
        std::wstring next;
    } cases[] = {
        {{}, L"macro_1"},
        {{L"macro_1", L"MACRO_2"}, L"macro_3"},
        {{L"macro_2"}, L"macro_1"},
        {{L"Macro_1", L"macro_3"}, L"macro_2"},
        {{L"macro_01", L"macro_1x"}, L"macro_1"},
    };
    for (const Case& c : cases) {
        std::vector<MacroListEntry> list;
        for (const std::wstring& name : c.names) list.push_back({name, L""});
        EXPECT_EQ(NextMacroName(list), c.next);
    }
    std::vector<MacroListEntry> full;
    // Fills the list to its limit of 50. The name search does not enforce that limit and goes on
    // to 51.
    for (int i = 1; i <= MAX_MACRO_COUNT; ++i) full.push_back({L"macro_" + std::to_wstring(i), L""});
    EXPECT_EQ(NextMacroName(full), L"macro_51");
    EXPECT_TRUE(IsMacroNameTaken(full, L"MACRO_50"));
    // Only case is ignored; a trailing space makes a different name.
    EXPECT_FALSE(IsMacroNameTaken(full, L"macro_50 "));
}

// A macro file carries its name, id and version beside the events, but loading returns the events
// alone. The entry in the list decides which macro a file belongs to.
TEST(MacroFile, WritesItsFormAndReadsOnlyEvents) {
    TempDir dir;
    CMacroFolder folder(FolderOf(dir));
    Json::Value events(Json::arrayValue);
    Json::Value e;
    e["Type"] = 10;
    e["Button"] = 4;
    e["Action"] = "down";
    e["Delay"] = "120";
    events.append(e);
    ASSERT_TRUE(folder.SaveMacroFile({L"macro_1", L"g_1"}, events));

    Json::Value document = CJsonFileHelper().LoadJsonFile((dir.Path() + L"\\g_1.mac").c_str());
    EXPECT_EQ(document["MacroName"].asString(), "macro_1");
    EXPECT_EQ(document["Guid"].asString(), "g_1");
    EXPECT_EQ(document["Version"].asInt(), 64);
    // The loaded events equal the saved ones in value and type: Delay stays a string, the numbers
    // stay numbers.
    EXPECT_EQ(folder.LoadEvents(L"g_1"), events);

    // An imported file keeps a foreign name and id inside; readers ignore both.
    WriteBytes(dir.File(L"g_2.mac"), R"({"MacroName":"other","Guid":"zzz","Events":[{"Type":1}]})");
    EXPECT_EQ(folder.LoadEvents(L"g_2").size(), 1u);
}

// An id becomes part of a path, so one with separators, a drive, wildcards or control characters,
// or one that is empty, dots only or a reserved device name such as nul, gets an empty path.
// Loading then gives no events and saving fails.
TEST(MacroFile, OnlyOneFileNameNamesAFileInTheFolder) {
    TempDir dir;
    CMacroFolder folder(FolderOf(dir));
    WriteBytes(dir.File(L"ok.mac"), R"({"Events":[{"Type":1}]})");
    // This file is what an empty id would lead to if it were simply joined with the extension, so
    // the empty case below has something to find wrongly.
    WriteBytes(dir.File(L".mac"), R"({"Events":[{"Type":1}]})");
    for (const wchar_t* guid : {L"..\\ok", L"sub/ok", L"C:\\x", L"", L"..", L"o*k", L"ok\t", L"nul"}) {
        EXPECT_TRUE(folder.MacroFilePath(guid).empty()) << guid;
        EXPECT_EQ(folder.LoadEvents(guid).size(), 0u) << guid;
        EXPECT_FALSE(folder.SaveMacroFile({L"n", guid}, Json::Value(Json::arrayValue))) << guid;
    }
    EXPECT_EQ(folder.MacroFilePath(L"2024_01_02_03_04_05_006"),
              FolderOf(dir) + L"2024_01_02_03_04_05_006.mac");
    // Ids written by other tools, such as a GUID in braces, name their file like any other.
    for (const wchar_t* guid : {L"{6F9619FF-8B86-D011-B42D-00C04FC964FF}", L"a b", L"ok.mac"}) {
        // The extension is always appended, even to an id that already ends in it: ok.mac names
        // ok.mac.mac. The two events here tell these files from the one-event ok.mac above.
        WriteBytes(FolderOf(dir) + guid + L".mac", R"({"Events":[{"Type":1},{"Type":2}]})");
        EXPECT_EQ(folder.LoadEvents(guid).size(), 2u) << guid;
    }
}

TEST(MacroFile, FolderThatCouldNotBeHadNamesNoFileInTheWorkingDirectory) {
    // A device whose user data folder fails gives an empty folder; its files must not land where the
    // process happens to run.
    TempDir cwd;
    // Restores the previous working directory on leaving the test. It is declared after cwd and so
    // destroyed before it, because Windows does not remove a directory that is a process's current
    // one.
    struct WorkingDirectory {
        explicit WorkingDirectory(const std::wstring& path) {
            GetCurrentDirectoryW(MAX_PATH, previous);
            SetCurrentDirectoryW(path.c_str());
        }
        ~WorkingDirectory() { SetCurrentDirectoryW(previous); }
        wchar_t previous[MAX_PATH] = {};
    } inTemp(cwd.Path());
    // With an empty folder text, a plain join would give the relative names macro.config and
    // g.mac. Both exist here, so a lookup in the working directory would succeed and fail the
    // test.
    WriteBytes(cwd.File(L"macro.config"), R"({"MacroInfo":[{"MacroName":"stray","Guid":"g"}]})");
    WriteBytes(cwd.File(L"g.mac"), R"({"Events":[{"Type":1}]})");

    CMacroFolder folder(L"");
    std::vector<MacroListEntry> list;
    EXPECT_EQ(folder.LoadList(list), MacroListStatus::Missing);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(folder.ListPath().empty());
    EXPECT_TRUE(folder.MacroFilePath(L"g").empty());
    EXPECT_EQ(folder.LoadEvents(L"g").size(), 0u);
    EXPECT_FALSE(folder.SaveList({{L"macro_1", L"h"}}));
    EXPECT_FALSE(folder.SaveMacroFile({L"macro_1", L"h"}, Json::Value(Json::arrayValue)));
    // A false result alone would not prove that nothing was written, so the file itself is looked
    // for.
    EXPECT_EQ(GetFileAttributesW(cwd.File(L"h.mac").c_str()), INVALID_FILE_ATTRIBUTES);
}

// Reading events has no error result: a missing file, broken text and an Events member that is an
// object all look like a macro with no steps. Code that must tell them apart before overwriting
// needs KeepUnreadableMacroFile.
TEST(MacroFile, MissingOrForeignFilesAreMacrosWithoutEvents) {
    TempDir dir;
    CMacroFolder folder(FolderOf(dir));
    EXPECT_EQ(folder.LoadEvents(L"missing").size(), 0u);
    WriteBytes(dir.File(L"bad.mac"), "{ not json");
    EXPECT_EQ(folder.LoadEvents(L"bad").size(), 0u);
    WriteBytes(dir.File(L"obj.mac"), R"({"Events":{"0":{}}})");
    EXPECT_EQ(folder.LoadEvents(L"obj").size(), 0u);
}

// Before a save replaces a macro file, a file that holds no macro we can read is copied aside whole; a
// missing file or a macro file needs no copy.
TEST(MacroFile, AFileThatCouldNotBeReadIsKeptBeforeASave) {
    struct Case {
        const char* what;
        const char* bytes;  // null: no file
        bool kept;
    } cases[] = {
        {"no file", nullptr, false},
        {"a macro", R"({"Events":[{"Type":10}],"Version":64})", false},
        {"a broken step", R"({"Events":[{"Type":10},{"Type":,"Button":4}]})", true},
        {"no object", "[1, 2]", true},
        {"no events array", R"({"Events":5})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case, so a backup from an earlier one cannot be mistaken for
        // this one's.
        TempDir dir;
        const std::wstring path = dir.File(L"g.mac");
        if (c.bytes) WriteBytes(path, c.bytes);
        // True means the save may go on, whether a copy was made or none was needed.
        EXPECT_TRUE(KeepUnreadableMacroFile(path));
        const std::wstring backup = path + L".bak";
        EXPECT_EQ(GetFileAttributesW(backup.c_str()) != INVALID_FILE_ATTRIBUTES, c.kept);
        if (c.kept) {
            // The copy must match byte for byte, since the text cannot be parsed and written again
            // without loss.
            EXPECT_EQ(testsupport::ReadBytes(backup), c.bytes);
        }
    }
}

// The member name is matched with case, and an array around a valid object is refused. An empty
// Events array is enough; the steps are not required.
TEST(MacroFile, ImportAcceptsOnlyObjectsWithAnEventsArray) {
    struct Case {
        const char* json;
        bool usable;
    } cases[] = {
        {R"({"Events":[]})", true},    {R"({"Events":[{"Type":1}],"Version":64})", true},
        {R"({"Events":{}})", false},   {R"({"events":[]})", false},
        {R"([{"Events":[]}])", false}, {"null", false},
        {R"({"Events":"[]"})", false},
    };
    for (const Case& c : cases) {
        Json::Value document;
        ParseJsonText(c.json, document);
        EXPECT_EQ(IsUsableMacroFile(document), c.usable) << c.json;
    }
}

// The number and null give no packet at all, rather than a packet of zeros, so four array elements
// become two packets in their original order.
TEST(MacroFile, PacketsSkipEventsThatAreNoObjects) {
    Json::Value events;
    ASSERT_TRUE(ParseJsonText(R"([{"Type":10,"Button":4,"Action":"down","Delay":"1"}, 5, null,
                                  {"Type":10,"Button":4,"Action":"up","Delay":"2"}])",
                              events));
    const std::vector<MacroEventPacket> packets = EventsToPackets(events);
    ASSERT_EQ(packets.size(), 2u);
    // 0x8A is type 10 with the press bit 0x80. The second packet starts with delay 2, which shows
    // it came from the last element.
    EXPECT_EQ(packets[0].bytes[2], 0x8A);
    EXPECT_EQ(packets[1].bytes[0], 2);
}

}  // namespace
