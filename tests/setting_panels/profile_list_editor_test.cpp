// The profile bar's list operations on a temporary folder.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/DeviceKind.h"
#include "common/TempDir.h"
#include "panels/ProfileListEditor.h"
#include "profile/JsonFileHelper.h"
#include "profile/ProfileKeys.h"
#include "base/TextConvert.h"

using DuiLib::CDuiString;

namespace {

// Keeps the combo rows, the selection and the name text in plain members, so a test can run the
// editor without a window, put the controls in any state directly and read back what the editor
// did to them. Calls that read or change a row ignore an index outside the list, while SelectItem
// stores whatever it is given.
class FakeProfileControls : public IProfileControls {
public:
    bool HasCombo() const override { return hasCombo; }
    // Without a combo the count is 0 whatever items holds. The row calls test their index against
    // this count, so they turn into no-ops at the same time.
    int GetItemCount() const override { return hasCombo ? static_cast<int>(items.size()) : 0; }
    CDuiString GetItemText(int i) const override {
        return i >= 0 && i < GetItemCount() ? items[i] : CDuiString();
    }
    void AddItem(const CDuiString& name) override {
        if (hasCombo) items.push_back(name);
    }
    void RemoveItem(int i) override {
        if (i < 0 || i >= GetItemCount()) return;
        items.erase(items.begin() + i);
        // Tested after the erase, against the new count. With three rows and selection 2, removing
        // a row leaves two, so the selection becomes -1; with selection 1, removing row 1 keeps 1,
        // which is now the row that followed.
        if (selection >= GetItemCount()) selection = -1;
    }
    void SetItemText(int i, const CDuiString& name) override {
        if (i >= 0 && i < GetItemCount()) items[i] = name;
    }
    int GetSelection() const override { return hasCombo ? selection : -1; }
    // Counts a notification only when asked to, which is how DeleteIndexTable tells a silent
    // selection from one the owner hears of.
    void SelectItem(int i, bool notify) override {
        selection = i;
        if (notify) ++notifications;
    }
    void SetNameText(const CDuiString& text) override { nameText = text; }

    bool hasCombo = true;
    std::vector<CDuiString> items;
    int selection = -1;
    int notifications = 0;
    CDuiString nameText;
};

// Widens byte by byte without decoding UTF-8, so it is right for ASCII only. The tests use it on
// profile ids, not on names.
std::wstring W(const std::string& s) { return std::wstring(s.begin(), s.end()); }

// Each test gets its own temporary folder with a template document and an editor started on it, so
// it begins with one stored profile, profile1. Tests act through the editor and check both sides:
// controls for what the bar shows, and List and ProfileAt for what reached the disk.
class ProfileListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // File names are appended to this by plain concatenation, so it has to end in a separator.
        folder = dir.Path() + L"\\";
        templatePath = dir.File(L"template.Json");
        Json::Value doc(Json::objectValue);
        // A name and an id that no new profile should end up with: a profile file that still
        // carries them was copied without being given its own.
        doc[ProfileKey::ProfileName] = "template";
        doc[ProfileKey::ProfileUUID] = "template";
        // Mode 3 and "template eq" mark settings that come from the template. Tests write 9 or
        // "mine" into a profile to tell its own settings from these.
        doc[ProfileKey::Device][0][ProfileKey::LightInfo]["Mode"] = 3;
        doc[ProfileKey::Device][0][ProfileKey::CustomEQNameInfo] = "template eq";
        files.SaveJsonFile(templatePath.c_str(), doc);
        Start(KindMouse);
    }

    // A fresh panel, as after a restart of the program.
    void Start(int kind) {
        // Assigned in place, so the editor made next is bound to the same object the tests read.
        // Rows, selection, notification count and hasCombo all return to their defaults, and only
        // the files in the folder carry over.
        controls = FakeProfileControls();
        editor.reset(new CProfileListEditor(controls));
        // Kind and paths have to be set before InitProfileList, which reads the list in that
        // folder or creates it.
        editor->SetDeviceKind(kind);
        editor->SetProfilePaths(folder.c_str(), templatePath.c_str());
        editor->InitProfileList();
    }

    // Loads from disk on each call, so a check sees what was stored and not what the editor holds
    // in memory.
    Json::Value List() const { return files.LoadJsonFile((folder + L"ProfileList.ini").c_str()); }
    // An index past the end gives an empty string: the loaded value is a temporary that grows a
    // null entry, and null reads as "".
    std::string IdAt(int i) const {
        return List()[ProfileListKey::ProfileList][i][ProfileKey::ProfileUUID].asString();
    }
    // The file is named by the id and not by the profile name, so a rename leaves the path alone.
    // The id is looked up in the stored list, so a test that deletes a profile must take the path
    // first.
    std::wstring FileOf(int i) const { return folder + W(IdAt(i)) + L".Json"; }
    Json::Value ProfileAt(int i) const { return files.LoadJsonFile(FileOf(i).c_str()); }
    int Select() const { return List()[ProfileListKey::ProfileSelect].asInt(); }
    bool Exists(const std::wstring& path) const {
        // The call fails for a missing path. A folder counts as existing too.
        return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    }
    // Takes raw text, so a test can store what a JSON writer would not produce, such as broken
    // text or a second root.
    void WriteList(const std::string& text) { testsupport::WriteBytes(folder + L"ProfileList.ini", text); }
    // Counts combo rows, and each pass must add one for the loop to end. It therefore needs a
    // combo, a writable list and a count of at most MaxNewProfiles.
    void Grow(int count) {
        while (static_cast<int>(controls.items.size()) < count) editor->NewProfile();
    }

    using FileWriter = std::function<bool(const std::wstring& path, const Json::Value& document,
                                          const std::vector<std::wstring>& writesSoFar)>;
    // Each way of adding a profile in turn (new, copy, import), on a fresh store whose files `writer` writes;
    // `check` is given the paths the store asked to write. Each add fails, and leaves the list's bytes and
    // the folder's files as they were.
    void EachAddFailing(const FileWriter& writer,
                        const std::function<void(const std::vector<std::wstring>&)>& check) {
        const std::wstring listPath = folder + L"ProfileList.ini";
        const std::wstring importFile = dir.File(L"x.json");
        // A valid document, so that the import gets as far as writing. It is saved before the
        // folder is listed below, because it lies in the same folder and would otherwise look like
        // a file the add left behind.
        files.SaveJsonFile(importFile.c_str(), ProfileAt(0));
        const std::string listBefore = testsupport::ReadBytes(listPath);
        const std::vector<std::wstring> filesBefore = testsupport::FileNames(dir.Path());
        // These calls go to CProfileStore itself, below the editor, because it takes the file
        // writer and returns an index, with -1 for failure.
        const std::function<int(CProfileStore&)> adds[] = {
            [](CProfileStore& store) { return store.CreateFromTemplate(L"new", true); },
            [](CProfileStore& store) { return store.CopyProfile(0, L"profile1 copy"); },
            [&](CProfileStore& store) { return store.ImportProfile(importFile, L"x"); },
        };
        for (size_t i = 0; i < sizeof(adds) / sizeof(adds[0]); ++i) {
            SCOPED_TRACE(i);
            CProfileStore store;
            store.SetDeviceKind(KindMouse);
            store.SetPaths(folder.c_str(), templatePath.c_str());
            std::vector<std::wstring> writes;
            store.SetFileWriter([&](const std::wstring& path, const Json::Value& document) {
                // Recorded before the writer runs, so the list the writer receives already ends
                // with the current path: during the second write it holds two.
                writes.push_back(path);
                return writer(path, document, writes);
            });
            EXPECT_EQ(adds[i](store), -1);
            // An ASSERT inside check only leaves check itself. This wrapper ends EachAddFailing as
            // well.
            ASSERT_NO_FATAL_FAILURE(check(writes));
            EXPECT_EQ(testsupport::ReadBytes(listPath), listBefore);
            EXPECT_EQ(testsupport::FileNames(dir.Path()), filesBefore);
        }
    }

    testsupport::TempDir dir;
    std::wstring folder;
    std::wstring templatePath;
    CJsonFileHelper files;
    FakeProfileControls controls;
    // Declared after controls and dir, so it is destroyed before the controls it refers to and the
    // folder it works in.
    std::unique_ptr<CProfileListEditor> editor;
};

// SetUp has already made the first start in an empty folder, so the test only reads the result.
TEST_F(ProfileListTest, FirstStartCreatesProfile1FromTheTemplate) {
    const Json::Value list = List();
    ASSERT_EQ(list[ProfileListKey::ProfileList].size(), 1u);
    const Json::Value& entry = list[ProfileListKey::ProfileList][0];
    EXPECT_EQ(entry[ProfileKey::ProfileName].asString(), "profile1");
    EXPECT_EQ(entry[ProfileListKey::ProfileIsLink].asInt(), 0);
    // A missing member would be null and not a string, so this also proves that the entry has one.
    EXPECT_TRUE(entry[ProfileListKey::ProfileLinkName].isString());
    EXPECT_EQ(list[ProfileListKey::ProfileSelect].asInt(), 0);
    const Json::Value doc = ProfileAt(0);
    EXPECT_EQ(doc[ProfileKey::ProfileName].asString(), "profile1");
    EXPECT_EQ(doc[ProfileKey::ProfileUUID].asString(), IdAt(0));
    EXPECT_EQ(doc[ProfileKey::Device][0][ProfileKey::LightInfo]["Mode"].asInt(), 3);
    ASSERT_EQ(controls.items.size(), 1u);
    EXPECT_EQ(controls.items[0], L"profile1");
    EXPECT_EQ(controls.selection, 0);
    EXPECT_EQ(controls.nameText, L"profile1");
    EXPECT_EQ(editor->GetCurrentProfileUUID(), W(IdAt(0)).c_str());
}

// Every list the panel cannot use as one is copied aside before the fresh list replaces it.
TEST_F(ProfileListTest, EmptyOrBrokenListsStartOver) {
    // An object whose list is empty or missing holds no profiles, so it is replaced without a
    // copy; the other forms are kept. The text after the root begins with a valid empty list: a
    // parser that stopped at the first root would take it for the empty case and make no copy.
    const struct {
        const char* name;
        std::string text;
        bool keptAside;
    } cases[] = {
        {"empty array", R"({"profilelist": [], "profileselect": 3})", false},
        {"no list", R"({"profileselect": 0})", false},
        {"list of wrong type", R"({"profilelist": {"0": {"profilename": "mine"}}})", true},
        {"root of wrong type", R"([{"profilename": "mine", "profileUUID": "x"}])", true},
        {"text after the root", R"({"profilelist": []} {"profilelist": [{"profilename": "mine"}]})", true},
        {"not JSON", "garbage{", true},
        {"empty file", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the copy made by the previous case, so that the check below answers for this one.
        DeleteFileW((folder + L"ProfileList.ini.bak").c_str());
        WriteList(c.text);
        Start(KindMouse);
        EXPECT_EQ(List()[ProfileListKey::ProfileList].size(), 1u);
        EXPECT_EQ(Select(), 0);
        EXPECT_EQ(controls.items.size(), 1u);
        EXPECT_EQ(Exists(folder + L"ProfileList.ini.bak"), c.keptAside);
        if (c.keptAside) {
            EXPECT_EQ(testsupport::ReadBytes(folder + L"ProfileList.ini.bak"), c.text);
        }
    }
}

TEST_F(ProfileListTest, AnUnusableListIsNotReplacedWhenItsCopyCannotBeMade) {
    // Valid JSON, but with a string where the array belongs, so the list cannot be used and would
    // have to be copied aside before being replaced.
    const std::string text = R"({"profilelist": "mine"})";
    WriteList(text);
    // A folder in the way of the copy makes the backup fail.
    ASSERT_TRUE(CreateDirectoryW((folder + L"ProfileList.ini.bak").c_str(), nullptr));
    Start(KindMouse);
    // Both the start and a later edit meet the unusable list, and neither may overwrite it while
    // the copy fails.
    editor->NewProfile();
    RemoveDirectoryW((folder + L"ProfileList.ini.bak").c_str());
    EXPECT_EQ(testsupport::ReadBytes(folder + L"ProfileList.ini"), text);
    EXPECT_EQ(controls.items.size(), 1u);
}

TEST_F(ProfileListTest, StoredSelectionOutsideTheListFallsBackToTheFirst) {
    Grow(3);
    // Past the end, negative, and a string. With three profiles 2 would be a valid index, so
    // falling back to 0 shows that a string is not converted to a number.
    for (const char* select : {"7", "-1", "\"2\""}) {
        Json::Value list = List();
        // Parses straight into the member, which gives it the type of the text: a number for the
        // first two, a string for the third.
        Json::Reader().parse(select, list[ProfileListKey::ProfileSelect]);
        files.SaveJsonFile((folder + L"ProfileList.ini").c_str(), list);
        Start(KindMouse);
        EXPECT_EQ(controls.selection, 0) << select;
        EXPECT_EQ(List()[ProfileListKey::ProfileList].size(), 3u) << select;
        // The fallback is stored as well as shown.
        EXPECT_EQ(Select(), 0);
    }
}

TEST_F(ProfileListTest, NewProfileNamesIgnoreCaseAndApplyOnRestart) {
    // The spelling is changed in the combo only. A comparison that minded case would find profile1
    // free again; ignoring it, the first add takes profile2 and, once that row reads Profile2, the
    // next takes profile3.
    controls.items[0] = L"PROFILE1";
    editor->NewProfile();  // profile2
    controls.items[1] = L"Profile2";
    editor->NewProfile();
    EXPECT_EQ(controls.items.back(), L"profile3");
    EXPECT_EQ(controls.selection, 0);  // not applied now
    // The new profile's index is already stored while the combo stays on row 0, and the restart
    // below picks it up.
    EXPECT_EQ(Select(), 2);
    EXPECT_EQ(ProfileAt(2)[ProfileKey::ProfileName].asString(), "profile3");
    Start(KindMouse);
    EXPECT_EQ(controls.selection, 2);
}

TEST_F(ProfileListTest, TheLimitOf50HoldsForNewOnly) {
    Grow(MaxNewProfiles);
    // The list is at the limit, so this adds nothing. The copy and the import that follow still go
    // through, to 51 and 52.
    editor->NewProfile();
    EXPECT_EQ(List()[ProfileListKey::ProfileList].size(), 50u);
    editor->CopyProfile();
    EXPECT_EQ(List()[ProfileListKey::ProfileList].size(), 51u);
    const std::wstring importFile = dir.File(L"x.json");
    files.SaveJsonFile(importFile.c_str(), ProfileAt(0));
    editor->ImportProfile(importFile.c_str());
    EXPECT_EQ(List()[ProfileListKey::ProfileList].size(), 52u);
    EXPECT_EQ(controls.items.size(), 52u);
}

TEST_F(ProfileListTest, CopyNamesChainAndCarryTheSettings) {
    controls.items[0] = L"a";
    // The row already reads "a", but a profile's own row does not count as a clash. The call
    // brings the stored list and the profile file to the same name.
    editor->RenameProfile(L"a");
    Json::Value doc = ProfileAt(0);
    doc[ProfileKey::Device][0][ProfileKey::LightInfo]["Mode"] = 9;
    files.SaveJsonFile(FileOf(0).c_str(), doc);
    // The selection stays on row 0, so both copies are taken from "a". The second finds "a copy"
    // in use and appends the suffix again instead of a number.
    editor->CopyProfile();
    editor->CopyProfile();
    ASSERT_EQ(controls.items.size(), 3u);
    EXPECT_EQ(controls.items[1], L"a copy");
    EXPECT_EQ(controls.items[2], L"a copy copy");
    EXPECT_EQ(ProfileAt(2)[ProfileKey::ProfileName].asString(), "a copy copy");
    // 9 comes from the source profile; a copy made from the template would have 3.
    EXPECT_EQ(ProfileAt(2)[ProfileKey::Device][0][ProfileKey::LightInfo]["Mode"].asInt(), 9);
    // Unlike a new profile, a copy does not become the stored selection.
    EXPECT_EQ(Select(), 0);
}

TEST_F(ProfileListTest, CopyOfAnUnreadableProfileStartsFromTheTemplate) {
    // The source cannot be parsed, so the copy gets the template's Mode 3, and the bytes of the
    // source must stay as they are.
    testsupport::WriteBytes(FileOf(0), "not json");
    editor->CopyProfile();
    EXPECT_EQ(ProfileAt(1)[ProfileKey::Device][0][ProfileKey::LightInfo]["Mode"].asInt(), 3);
    EXPECT_EQ(testsupport::ReadBytes(FileOf(0)), "not json");
}

TEST_F(ProfileListTest, ImportNamesChainFromTheFileTitle) {
    const std::wstring importFile = dir.File(L"x.json");
    Json::Value doc(Json::objectValue);
    doc[ProfileKey::ProfileName] = "other";
    // Neither the name nor the id of an imported document is kept. The name is formed from the
    // file title and the id is the one in the new list entry, so this text must not show up in
    // either.
    doc[ProfileKey::ProfileUUID] = "../../evil";
    doc["Extra"] = 5;
    files.SaveJsonFile(importFile.c_str(), doc);
    // Each number is appended to the last name tried, not to the title: x is free at first, then
    // x(1) is, and when both are in use the third becomes x(1)(2).
    for (int i = 0; i < 3; ++i) editor->ImportProfile(importFile.c_str());
    ASSERT_EQ(controls.items.size(), 4u);
    EXPECT_EQ(controls.items[1], L"x");
    EXPECT_EQ(controls.items[2], L"x(1)");
    EXPECT_EQ(controls.items[3], L"x(1)(2)");
    const Json::Value imported = ProfileAt(3);
    EXPECT_EQ(imported[ProfileKey::ProfileName].asString(), "x(1)(2)");
    EXPECT_EQ(imported[ProfileKey::ProfileUUID].asString(), IdAt(3));
    // Members the program does not set itself pass through the import unchanged.
    EXPECT_EQ(imported["Extra"].asInt(), 5);

    // Valid JSON, but an array and not a profile object, so no row is added.
    testsupport::WriteBytes(importFile, "[1, 2]");
    editor->ImportProfile(importFile.c_str());
    EXPECT_EQ(controls.items.size(), 4u);
}

TEST_F(ProfileListTest, DeleteIndexTable) {
    // A stored value of -1 marks the delete that is refused, that of the last profile. Otherwise
    // it is the index selected afterwards: 0 stays 0, where the old second profile has moved up,
    // and a higher index steps down by one, 2 to 1 and 1 to 0.
    const struct { int count, cur, stored; } cases[] = {{1, 0, -1}, {3, 0, 0}, {3, 2, 1}, {3, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << " profiles, delete " << c.cur);
        // Without a list the start makes a new one with a single profile, so no case inherits
        // entries from the one before.
        for (const wchar_t* f : {L"ProfileList.ini"}) DeleteFileW((folder + f).c_str());
        Start(KindMouse);
        Grow(c.count);
        // Selected without notifying, so the one notification counted below comes from the delete.
        editor->SelectProfile(c.cur, false);
        // Taken now, since after the delete this index names another profile or none.
        const std::wstring deleted = FileOf(c.cur);
        // The id expected at index 0 once the profile is gone: the second one if the first is
        // deleted, else the first. The remainder keeps the index inside a list of one, as 1 % 1 is
        // 0.
        const std::string survivor = IdAt(c.cur == 0 ? 1 % c.count : 0);
        editor->DeleteProfile();
        if (c.stored < 0) {
            EXPECT_EQ(List()[ProfileListKey::ProfileList].size(), 1u);
            EXPECT_TRUE(Exists(deleted));
            continue;
        }
        EXPECT_EQ(List()[ProfileListKey::ProfileList].size(), static_cast<unsigned>(c.count - 1));
        EXPECT_EQ(controls.items.size(), static_cast<size_t>(c.count - 1));
        EXPECT_FALSE(Exists(deleted));
        EXPECT_EQ(Select(), c.stored);
        // The panel moves to the neighbour itself and tells its owner.
        EXPECT_EQ(controls.selection, c.stored);
        EXPECT_EQ(controls.notifications, 1);
        EXPECT_EQ(editor->GetCurrentProfileUUID(), W(IdAt(c.stored)).c_str());
        if (c.cur == 0) {
            EXPECT_EQ(IdAt(0), survivor);
        }
    }
}

TEST_F(ProfileListTest, RenameResults) {
    Grow(2);
    controls.items[1] = L"Other";
    editor->SelectProfile(1, false);
    editor->RenameProfile(L"Other");
    editor->SelectProfile(0, false);
    // The cases run in order on profile 0, so each starts from the name the last one left. OTHER
    // clashes with the second profile's Other because case is ignored, while PROFILE1 differs from
    // the profile's own name only in case and is accepted. After a refusal the list, the file and
    // the combo must all still hold the old name.
    const struct {
        const wchar_t* name;
        int result;
        const char* stored;
    } cases[] = {
        {L"   ", RenameBlank, "profile1"},
        {L"OTHER", RenameTaken, "profile1"},
        {L"PROFILE1", RenameDone, "PROFILE1"},
        {L"fresh", RenameDone, "fresh"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(editor->RenameProfile(c.name), c.result) << c.stored;
        EXPECT_EQ(List()[ProfileListKey::ProfileList][0][ProfileKey::ProfileName].asString(), c.stored);
        EXPECT_EQ(ProfileAt(0)[ProfileKey::ProfileName].asString(), c.stored);
        EXPECT_EQ(controls.items[0], Utf8ToDuiString(c.stored));
    }
    controls.selection = -1;
    // The name is free, but with no row selected the answer is the same as for a taken one.
    EXPECT_EQ(editor->RenameProfile(L"x"), RenameTaken);
    controls.hasCombo = false;
    // The lack of a row is noticed before the blank name, or this would be RenameBlank.
    EXPECT_EQ(editor->RenameProfile(L"   "), RenameTaken);
}

TEST_F(ProfileListTest, RenameKeepsAnUnreadableProfileFile) {
    testsupport::WriteBytes(FileOf(0), "broken");
    // The list takes the new name and the call reports success, although the name cannot be put
    // into a file that does not parse.
    EXPECT_EQ(editor->RenameProfile(L"new name"), RenameDone);
    EXPECT_EQ(List()[ProfileListKey::ProfileList][0][ProfileKey::ProfileName].asString(), "new name");
    EXPECT_EQ(testsupport::ReadBytes(FileOf(0)), "broken");
}

TEST_F(ProfileListTest, NamesTravelAsUtf8) {
    // Two characters outside ASCII. The restart clears the combo, so the text compared afterwards
    // has been through the stored list and back.
    EXPECT_EQ(editor->RenameProfile(L"\x914D\x7F6E"), RenameDone);
    Start(KindMouse);
    EXPECT_EQ(controls.items[0], L"\x914D\x7F6E");
}

TEST_F(ProfileListTest, ResetTakesTheTemplateAndAHeadsetKeepsItsEq) {
    for (int kind : {KindMouse, KindUsbHeadset}) {
        SCOPED_TRACE(kind);
        // Each kind starts from a newly made profile, not from the one reset in the previous
        // round.
        DeleteFileW((folder + L"ProfileList.ini").c_str());
        Start(kind);
        Json::Value doc = ProfileAt(0);
        // All three values differ from the template, which has no Hz member. After the reset the
        // Mode is 3 for both kinds, but only the headset still has "mine" and the 4.
        doc[ProfileKey::Device][0][ProfileKey::LightInfo]["Mode"] = 9;
        doc[ProfileKey::Device][0][ProfileKey::CustomEQNameInfo] = "mine";
        doc[ProfileKey::Device][0][ProfileKey::CustomEQHzValueInfo] = Json::Value(Json::arrayValue);
        doc[ProfileKey::Device][0][ProfileKey::CustomEQHzValueInfo].append(4);
        files.SaveJsonFile(FileOf(0).c_str(), doc);
        editor->ResetProfile();
        const Json::Value reset = ProfileAt(0);
        EXPECT_EQ(reset[ProfileKey::Device][0][ProfileKey::LightInfo]["Mode"].asInt(), 3);
        EXPECT_EQ(reset[ProfileKey::ProfileName].asString(), "profile1");
        EXPECT_EQ(reset[ProfileKey::ProfileUUID].asString(), IdAt(0));
        if (kind == KindUsbHeadset) {
            EXPECT_EQ(reset[ProfileKey::Device][0][ProfileKey::CustomEQNameInfo].asString(), "mine");
            EXPECT_EQ(reset[ProfileKey::Device][0][ProfileKey::CustomEQHzValueInfo][0].asInt(), 4);
        } else {
            EXPECT_EQ(reset[ProfileKey::Device][0][ProfileKey::CustomEQNameInfo].asString(), "template eq");
            // The member must be gone, not just empty, since the template does not have it.
            EXPECT_FALSE(reset[ProfileKey::Device][0].isMember(ProfileKey::CustomEQHzValueInfo));
        }
    }
}

TEST_F(ProfileListTest, ResetCopiesAnUnusableProfileFileAsideFirst) {
    // One text is no JSON, the other a valid object with text behind it; both count as unusable.
    // In the second round the .bak of the first is still there and has to be replaced.
    for (const std::string text : {"not json", R"({"Device": {"0": {}}} trailing)"}) {
        SCOPED_TRACE(text);
        testsupport::WriteBytes(FileOf(0), text);
        editor->ResetProfile();
        EXPECT_EQ(testsupport::ReadBytes(FileOf(0) + L".bak"), text);
        EXPECT_EQ(ProfileAt(0)[ProfileKey::Device][0][ProfileKey::LightInfo]["Mode"].asInt(), 3);
    }
}

TEST_F(ProfileListTest, HeadsetResetWithoutEqMembersAddsNone) {
    Start(KindUsbHeadset);
    Json::Value doc = ProfileAt(0);
    // The profile now has neither EQ member. A reset that copied them without asking would put
    // null over the template's name and create an Hz member that is in neither document.
    doc[ProfileKey::Device][0].removeMember(ProfileKey::CustomEQNameInfo);
    files.SaveJsonFile(FileOf(0).c_str(), doc);
    editor->ResetProfile();
    const Json::Value reset = ProfileAt(0);
    EXPECT_EQ(reset[ProfileKey::Device][0][ProfileKey::CustomEQNameInfo].asString(), "template eq");
    EXPECT_FALSE(reset[ProfileKey::Device][0].isMember(ProfileKey::CustomEQHzValueInfo));
}

TEST_F(ProfileListTest, ExportRewritesTheStoredDocument) {
    const std::wstring out = dir.File(L"out.json");
    // With nothing selected the export does not create the file.
    controls.selection = -1;
    editor->ExportProfile(out.c_str());
    EXPECT_FALSE(Exists(out));
    controls.selection = 0;
    editor->ExportProfile(out.c_str());
    // Compared as JSON values, so spacing in the written file does not matter.
    EXPECT_EQ(files.LoadJsonFile(out.c_str()), ProfileAt(0));
}

TEST_F(ProfileListTest, TwoCreationsInOneMillisecondGetTwoFiles) {
    // Two calls with no wait between them, so ids taken from the clock alone could come out equal
    // and the second profile would overwrite the first one's file.
    editor->NewProfile();
    editor->NewProfile();
    ASSERT_EQ(List()[ProfileListKey::ProfileList].size(), 3u);
    EXPECT_NE(IdAt(1), IdAt(2));
    EXPECT_TRUE(Exists(FileOf(1)));
    EXPECT_TRUE(Exists(FileOf(2)));
}

TEST_F(ProfileListTest, ProfilePathsForTheMacroCheck) {
    Grow(2);
    ASSERT_EQ(editor->GetProfileCount(), 2);
    EXPECT_EQ(editor->GetProfileFilePath(1), FileOf(1).c_str());
    // Indexes run from 0, so with two profiles 2 is one past the end and gives an empty path.
    EXPECT_TRUE(editor->GetProfileFilePath(2).IsEmpty());
    // An id that is no plain file title never becomes a path.
    Json::Value list = List();
    list[ProfileListKey::ProfileList][1][ProfileKey::ProfileUUID] = "..\\..\\windows\\x";
    files.SaveJsonFile((folder + L"ProfileList.ini").c_str(), list);
    // Called for its effect, with the result unused: the list was changed on disk behind the
    // editor, which has to take it up before it is asked for a path.
    editor->GetProfileCount();
    EXPECT_TRUE(editor->GetProfileFilePath(1).IsEmpty());
    // Any single file name is an id, as ids written by other tools are.
    list[ProfileListKey::ProfileList][1][ProfileKey::ProfileUUID] = "{6F9619FF-8B86-D011-B42D-00C04FC964FF}";
    files.SaveJsonFile((folder + L"ProfileList.ini").c_str(), list);
    editor->GetProfileCount();
    EXPECT_EQ(editor->GetProfileFilePath(1),
              (folder + L"{6F9619FF-8B86-D011-B42D-00C04FC964FF}.Json").c_str());
    editor->SelectProfile(1, false);
    EXPECT_EQ(editor->GetCurrentProfileUUID(), L"{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
}

TEST_F(ProfileListTest, AnEntryOfTheWrongShapeNeitherCrashesNorNamesAFile) {
    // The first entry is a number instead of an object; the second has a number for its name and
    // an id with a separator. Both still get a row, so combo indexes keep matching stored ones and
    // the stored selection 1 stays valid.
    WriteList(R"({"profilelist": [5, {"profilename": 7, "profileUUID": "a/b"}], "profileselect": 1})");
    Start(KindMouse);
    EXPECT_EQ(controls.items.size(), 2u);
    EXPECT_EQ(controls.selection, 1);
    EXPECT_TRUE(editor->GetCurrentProfileUUID().IsEmpty());
    // The entry has no usable id and so no file to remove, yet it must leave the list.
    editor->DeleteProfile();
    EXPECT_EQ(List()[ProfileListKey::ProfileList].size(), 1u);
}

// The combo mirrors the stored list, so an edit that cannot reach the list changes neither.
TEST_F(ProfileListTest, AListThatCannotBeReadOrWrittenKeepsComboAndFilesInStep) {
    Grow(2);
    const std::wstring listPath = folder + L"ProfileList.ini";
    const std::wstring importFile = dir.File(L"x.json");
    files.SaveJsonFile(importFile.c_str(), ProfileAt(0));

    const std::string good = testsupport::ReadBytes(listPath);
    // Broken while the editor is running and not at a start: an edit then gives up and leaves the
    // text alone, where a start would put a new list in its place.
    WriteList("garbage{");
    editor->NewProfile();
    editor->ImportProfile(importFile.c_str());
    EXPECT_EQ(testsupport::ReadBytes(listPath), "garbage{");
    EXPECT_EQ(controls.items.size(), 2u);

    WriteList(good);
    // Looked up while the list is readable, to check after the failed delete that the profile's
    // file is still there.
    const std::wstring second = FileOf(1);
    {
        // Held open without delete sharing, the list cannot be replaced: every list write fails.
        testsupport::HeldFile held(listPath);
        ASSERT_TRUE(held.IsHeld());
        editor->NewProfile();
        editor->CopyProfile();
        editor->SelectProfile(1, false);
        editor->DeleteProfile();
    }
    EXPECT_EQ(testsupport::ReadBytes(listPath), good);
    EXPECT_EQ(controls.items.size(), 2u);
    EXPECT_TRUE(Exists(second));
}

// An added profile's file is written before the list entry that names it: a save stopped between the two
// leaves a file no entry names, which nothing shows, never an entry without its file. When the list write
// then fails, the list is as it was and the file goes again.
TEST_F(ProfileListTest, NewCopyAndImportWriteTheFileBeforeTheListEntry) {
    const std::wstring listPath = folder + L"ProfileList.ini";
    // Set by the writer, then read and cleared by check, so each of the three adds has to set it
    // again.
    bool fileOnDiskAtListWrite = false;
    EachAddFailing(
        [&](const std::wstring& path, const Json::Value& document, const std::vector<std::wstring>& writes) {
            // Profile files are really written and only the list is refused, so there is a file on
            // disk that the store has to remove again.
            if (path != listPath) return files.SaveJsonFile(path.c_str(), document);
            fileOnDiskAtListWrite = writes.size() > 1 && Exists(writes.front());
            return false;
        },
        [&](const std::vector<std::wstring>& writes) {
            // One profile file, then the list, and no further attempt after the refusal.
            ASSERT_EQ(writes.size(), 2u);
            EXPECT_EQ(writes.back(), listPath);
            EXPECT_TRUE(std::exchange(fileOnDiskAtListWrite, false));
        });
}

// An added profile whose own file could not be written is not listed: the list is not written at all, so it
// keeps its bytes, and no file is left.
TEST_F(ProfileListTest, NewCopyAndImportWhoseFileCannotBeWrittenAreNotListed) {
    const std::wstring listPath = folder + L"ProfileList.ini";
    EachAddFailing(
        [&](const std::wstring& path, const Json::Value& document, const std::vector<std::wstring>&) {
            // Writing the list would succeed if it were tried, so its absence from the recorded
            // paths shows that the store stopped at the failed file.
            return path == listPath && files.SaveJsonFile(path.c_str(), document);
        },
        [&](const std::vector<std::wstring>& writes) {
            ASSERT_EQ(writes.size(), 1u);
            EXPECT_NE(writes.front(), listPath);
        });
}

TEST_F(ProfileListTest, WithoutTheComboNothingIsAdded) {
    // Taken away after the start, so the list already holds profile1 and must still hold just
    // that.
    controls.hasCombo = false;
    editor->NewProfile();
    editor->CopyProfile();
    editor->DeleteProfile();
    EXPECT_EQ(List()[ProfileListKey::ProfileList].size(), 1u);
}

}  // namespace
