// The macro list on a temporary folder: naming, renaming, deleting, importing and exporting, and what the
// list file holds after each.
#include <gtest/gtest.h>

#include "MacroPanelSupport.h"

using namespace DuiLib;
using namespace macrotest;

namespace {

using MacroList = MacroPanelTest;

TEST_F(MacroList, AddNamesTheFirstFreeNumberAndWritesTheList) {
    // The lowest free number wins, compared without regard to case: macro_1 and macro_3 leave 2
    // free, while macro_1 and MACRO_2 leave 3. A lone macro_2 gives 1, so the number does not
    // follow from the count.
    const struct {
        const char* name;
        std::vector<std::wstring> existing;
        const wchar_t* added;
    } cases[] = {
        {"empty", {}, L"macro_1"},
        {"gap", {L"macro_1", L"macro_3"}, L"macro_2"},
        {"case", {L"macro_1", L"MACRO_2"}, L"macro_3"},
        {"only 2", {L"macro_2"}, L"macro_1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without the list the previous one left behind.
        DeleteFileW(Files().ListPath().c_str());
        WriteMacros(c.existing);
        panel->LoadMacroList();
        EXPECT_EQ(panel->AddMacro(), c.added);
        const std::vector<MacroListEntry> list = ListFile();
        // Stops here if the entry was not written, as the checks below rely on the last entry
        // being the new one.
        ASSERT_EQ(list.size(), c.existing.size() + 1);
        EXPECT_EQ(list.back().name, c.added);
        EXPECT_FALSE(list.back().guid.empty());
        // The new macro is selected, shown empty, and has no file until it is saved.
        EXPECT_EQ(panel->GetSelectedMacroIndex(), static_cast<int>(c.existing.size()));
        EXPECT_EQ(Actions()->GetCount(), 0);
        EXPECT_TRUE(Files().MacroFilePath(list.back().guid).size() > 0);
        EXPECT_EQ(GetFileAttributesW(Files().MacroFilePath(list.back().guid).c_str()),
                  INVALID_FILE_ATTRIBUTES);
        // Export is offered although no file exists yet, because it can write the steps shown on
        // the panel.
        EXPECT_TRUE(Find(MacroPanelNames::ExportButton)->IsEnabled());
    }
}

TEST_F(MacroList, TheFiftiethIsTheLast) {
    std::vector<std::wstring> names;
    // Fills the list to one below the limit, so the first AddMacro takes the last place and the
    // second is refused.
    for (int i = 1; i <= 49; ++i) names.push_back(L"macro_" + std::to_wstring(i));
    WriteMacros(names);
    panel->LoadMacroList();
    EXPECT_EQ(panel->AddMacro(), L"macro_50");
    // The empty answer comes from the limit and not from the name, as macro_51 would be free.
    // Neither the file nor the shown list may grow.
    EXPECT_EQ(panel->AddMacro(), L"");
    EXPECT_EQ(ListFile().size(), 50u);
    EXPECT_EQ(Macros()->GetCount(), 50);
}

TEST_F(MacroList, NewGuidsNameNoEntryAndNoFile) {
    panel->LoadMacroList();
    std::vector<std::wstring> guids;
    for (int i = 0; i < 5; ++i) {
        panel->AddMacro();
        const std::wstring guid = ListFile().back().guid;
        // Compares with all earlier guids, not just the previous one, so a pattern that alternates
        // is caught too.
        for (const std::wstring& other : guids) EXPECT_NE(guid, other);
        guids.push_back(guid);
        // A file left by an earlier macro of the same name must not be taken over.
        testsupport::WriteBytes(Files().MacroFilePath(guid), "{}");
    }
}

TEST_F(MacroList, RenameRefusesBlankAndTakenNames) {
    WriteMacros({L"macro_1", L"macro_2", L"macro_3"});
    Open(1);
    // The answer and the index together tell the outcomes apart: IsEmpty with -1 for a blank name,
    // an empty answer with the selected row for a taken one, and the new name with its row on
    // success.
    const struct {
        const wchar_t* typed;
        int index;
        const wchar_t* answer;
    } cases[] = {
        {L"", -1, L"IsEmpty"}, {L"   ", -1, L"IsEmpty"},
        {L"MACRO_1", 1, L""},  {L"Macro_2", 1, L""},  // its own name in another case
        {L"jump", 1, L"jump"},
    };
    // The cases share one panel and their order matters: the first four are refused, so row 1 is
    // still macro_2 when its own name is typed in another case. Only the last case changes the
    // list.
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(c.typed));
        SetText(MacroPanelNames::RenameEdit, c.typed);
        // Starts at a value no case expects, which proves that the call sets the index itself.
        int index = 7;
        EXPECT_EQ(panel->RenameSelectedMacro(index), c.answer);
        EXPECT_EQ(index, c.index);
    }
    EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"macro_1", L"jump", L"macro_3"}));
    EXPECT_EQ(ListFile()[1].name, L"jump");
    // The guid names the macro's file, so a rename must keep it or the steps would be lost to the
    // entry.
    EXPECT_EQ(ListFile()[1].guid, L"g1");
    EXPECT_TRUE(Find(MacroPanelNames::RenameEdit)->GetText().IsEmpty());
    // Names read at the page's first load stay as they were.
    EXPECT_EQ(panel->GetMacroNames()[1], L"macro_2");
}

TEST_F(MacroList, RenameWithoutSelectionDoesNothing) {
    WriteMacros({L"macro_1"});
    panel->LoadMacroList();
    // The name is usable, so only the missing selection can be the cause of the refusal. The index
    // of -1 tells this from a taken name, which also gives an empty answer.
    SetText(MacroPanelNames::RenameEdit, L"x");
    int index = 7;
    EXPECT_EQ(panel->RenameSelectedMacro(index), L"");
    EXPECT_EQ(index, -1);
}

TEST_F(MacroList, DeleteRowTwoOfFive) {
    WriteMacros({L"a", L"b", L"c", L"d", L"e"}, 2);
    Open(2);
    // The index counts from zero, so this removes "c", the third macro, whose guid is g2.
    EXPECT_EQ(panel->DeleteSelectedMacro(), 2);
    EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"a", L"b", L"d", L"e"}));
    const std::vector<MacroListEntry> list = ListFile();
    ASSERT_EQ(list.size(), 4u);
    // The entries after the deleted one move up with their guids: g3 goes from place 3 to place 2.
    EXPECT_EQ(list[2].guid, L"g3");
    EXPECT_EQ(list[3].guid, L"g4");
    // Only the deleted macro's file goes; the check on its neighbour guards against removing a
    // file by the index after the rows have moved.
    EXPECT_EQ(GetFileAttributesW(Files().MacroFilePath(L"g2").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributesW(Files().MacroFilePath(L"g3").c_str()), INVALID_FILE_ATTRIBUTES);
    // The selection goes to the first row, not to the row that took the deleted one's place, and
    // the step list follows it.
    EXPECT_EQ(Macros()->GetCurSel(), 0);
    EXPECT_EQ(Actions()->GetCount(), 2);  // row 0's steps
}

TEST_F(MacroList, DeletingTheLastMacroDisablesItsControls) {
    WriteMacros({L"only"});
    Open(0);
    // Checked as enabled first, so the later check proves a change and not just the state the
    // layout starts with.
    for (const wchar_t* name :
         {MacroPanelNames::ActionLayout, MacroPanelNames::MoveLayout, MacroPanelNames::ExportButton,
          MacroPanelNames::DeleteButton, MacroPanelNames::RenameButton})
        EXPECT_TRUE(Find(name)->IsEnabled());
    // The answer is the row that was deleted, so 0 is a success here; -1 means that nothing was.
    EXPECT_EQ(panel->DeleteSelectedMacro(), 0);
    EXPECT_EQ(panel->DeleteSelectedMacro(), -1);
    for (const wchar_t* name :
         {MacroPanelNames::ActionLayout, MacroPanelNames::MoveLayout, MacroPanelNames::ExportButton,
          MacroPanelNames::DeleteButton, MacroPanelNames::RenameButton})
        EXPECT_FALSE(Find(name)->IsEnabled()) << Utf8(name);
    EXPECT_TRUE(ListFile().empty());
}

TEST_F(MacroList, AFailedListWriteRemovesNothing) {
    WriteMacros({L"a", L"b"}, 1);
    Open(1);
    // Held open without delete sharing, the list cannot be replaced: every write of it fails.
    testsupport::HeldFile held(Files().ListPath());
    ASSERT_TRUE(held.IsHeld());
    EXPECT_EQ(panel->DeleteSelectedMacro(), -1);
    EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"a", L"b"}));
    // The macro's file may go only once the list without its entry is written. Otherwise a failed
    // write would leave an entry whose steps are gone.
    EXPECT_NE(GetFileAttributesW(Files().MacroFilePath(L"g1").c_str()), INVALID_FILE_ATTRIBUTES);
    // Adding needs the same write, so it is refused as well and no row appears that the file does
    // not hold.
    EXPECT_EQ(panel->AddMacro(), L"");
    EXPECT_EQ(Macros()->GetCount(), 2);
}

TEST_F(MacroList, NamesAreThoseOfTheFirstLoad) {
    WriteMacros({L"a", L"b"});
    panel->LoadMacroList();
    panel->AddMacro();
    // The names are a snapshot taken at the load, so the macro added afterwards is missing from
    // them though the list shows it.
    EXPECT_EQ(panel->GetMacroNames(), (std::vector<CDuiString>{L"a", L"b"}));
}

TEST_F(MacroList, ARowTheListFileLacksIsNeitherRenamedNorDeleted) {
    WriteMacros({L"a", L"b"});
    panel->LoadMacroList();
    // Changes the file without loading it again: the panel still shows "b" in row 1, but the file
    // has only one entry.
    WriteMacros({L"a"});
    Macros()->SelectItem(1, false, false);
    SetText(MacroPanelNames::RenameEdit, L"c");
    int index = 7;
    EXPECT_EQ(panel->RenameSelectedMacro(index), L"");
    EXPECT_EQ(index, -1);
    // Both calls check the row against the file as it is now. Trusting the shown row would reach
    // past the end of the stored entries.
    EXPECT_EQ(panel->DeleteSelectedMacro(), -1);
    EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"a", L"b"}));
}

TEST_F(MacroList, LoadingTwiceShowsTheListOnce) {
    WriteMacros({L"a", L"b"});
    panel->LoadMacroList();
    // The second load has to replace the rows and the names; appending would show four of each.
    panel->LoadMacroList();
    EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"a", L"b"}));
    EXPECT_EQ(panel->GetMacroNames().size(), 2u);
}

TEST_F(MacroList, AnUnreadableListIsShownEmptyAndKeptAside) {
    const std::string junk = "{ \"MacroInfo\": [ broken";
    testsupport::WriteBytes(Files().ListPath(), junk);
    panel->LoadMacroList();
    EXPECT_EQ(Macros()->GetCount(), 0);
    // Loading only reads, so the broken bytes are still in place until something has to be
    // written.
    EXPECT_EQ(testsupport::ReadBytes(Files().ListPath()), junk);
    // An unreadable list counts as empty, so numbering starts at 1. This first write moves the old
    // bytes to the .bak copy before a new list takes their place.
    EXPECT_EQ(panel->AddMacro(), L"macro_1");
    EXPECT_EQ(testsupport::ReadBytes(Files().ListPath() + L".bak"), junk);
    ASSERT_EQ(ListFile().size(), 1u);
}

TEST_F(MacroList, AnUnreadableListWithoutItsCopyIsNotWritten) {
    const std::string junk = "not json";
    testsupport::WriteBytes(Files().ListPath(), junk);
    // A folder where the copy would go keeps the copy from being made.
    ASSERT_TRUE(CreateDirectoryW((Files().ListPath() + L".bak").c_str(), nullptr));
    panel->LoadMacroList();
    // Without the copy, a write would destroy the only version of the old list, so adding is
    // refused and the file keeps its bytes.
    EXPECT_EQ(panel->AddMacro(), L"");
    EXPECT_EQ(testsupport::ReadBytes(Files().ListPath()), junk);
    RemoveDirectoryW((Files().ListPath() + L".bak").c_str());
}

TEST_F(MacroList, WithoutAFolderNothingIsListedOrWritten) {
    // With no folder there is no place for the list, so loading shows nothing and adding gives the
    // empty answer.
    panel->SetMacroFolder(L"");
    panel->LoadMacroList();
    EXPECT_EQ(Macros()->GetCount(), 0);
    EXPECT_EQ(panel->AddMacro(), L"");
}

// ---- import and export

// A file of `count` events, each an empty object.
std::string EventsFile(int count) {
    // The comma goes before every object but the first, so a count of 2 gives {"Events":[{},{}]}
    // and a count of 0 gives an empty array.
    std::string text = "{\"Events\":[";
    for (int i = 0; i < count; ++i) text += std::string(i ? "," : "") + "{}";
    return text + "]}";
}

TEST_F(MacroList, ImportTakesOnlyAUsableMacroFile) {
    // The table below keeps bare pointers into these two strings, so they must stay alive and
    // unchanged until the loop ends. They lie on either side of the limit: MAX_MACRO_ROWS events
    // are taken, one more is not.
    const std::string full = EventsFile(MAX_MACRO_ROWS);
    const std::string big = EventsFile(MAX_MACRO_ROWS + 1);
    // A usable file is an object with an Events array that is not too long. The single events are
    // not judged, so an array holding just the number 1 is taken.
    const struct {
        const char* name;
        const char* bytes;  // null: no file
        bool taken;
    } cases[] = {
        {"valid",
         "{\"Events\":[{\"Type\":10,\"Button\":4,\"Action\":\"down\",\"Delay\":\"5\"}],\"Version\":64}",
         true},
        {"events of a number", "{\"Events\":[1]}", true},
        {"not an object", "[{\"Events\":[]}]", false},
        {"no events", "{\"Version\":64}", false},
        {"not json", "hello", false},
        {"as long as a recording can be", full.c_str(), true},
        {"one event longer", big.c_str(), false},
        {"missing", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteFileW(Files().ListPath().c_str());
        panel->LoadMacroList();
        const std::wstring source = File(L"source.mac");
        // Removes the source of the case before, which would otherwise be imported by the case
        // that has no file.
        DeleteFileW(source.c_str());
        if (c.bytes) testsupport::WriteBytes(source, c.bytes);
        const CDuiString name = panel->ImportMacroFile(source.c_str());
        EXPECT_EQ(!name.IsEmpty(), c.taken);
        EXPECT_EQ(ListFile().size(), c.taken ? 1u : 0u);
        if (c.taken) {
            // The file is stored as it came and not written anew from the steps, so fields such as
            // Version survive unchanged.
            EXPECT_EQ(testsupport::ReadBytes(Files().MacroFilePath(ListFile()[0].guid)), c.bytes);
        }
    }
    EXPECT_EQ(panel->ImportMacroFile(L""), L"");
}

TEST_F(MacroList, ImportShowsTheStepsOfTheFile) {
    panel->LoadMacroList();
    testsupport::WriteBytes(File(L"in.mac"),
                            "{\"Events\":[{\"Type\":10,\"Button\":4,\"Action\":\"down\",\"Delay\":\"5\"},"
                            "{\"Type\":10,\"Button\":4,\"Action\":\"up\",\"Delay\":\"0\"}]}");
    EXPECT_EQ(panel->ImportMacroFile(File(L"in.mac").c_str()), L"macro_1");
    // Each step reads as type, button, action and delay, in the order of the file.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"10/4/down/5", "10/4/up/0"}));
}

TEST_F(MacroList, ImportIntoAFullListAddsNothing) {
    std::vector<std::wstring> names;
    // The names leave macro_1 free, so only the limit of 50 can refuse the import.
    for (int i = 1; i <= 50; ++i) names.push_back(L"m" + std::to_wstring(i));
    WriteMacros(names);
    panel->LoadMacroList();
    testsupport::WriteBytes(File(L"in.mac"), "{\"Events\":[]}");
    EXPECT_EQ(panel->ImportMacroFile(File(L"in.mac").c_str()), L"");
    EXPECT_EQ(ListFile().size(), 50u);
}

std::vector<std::wstring> GuidsOf(const std::vector<MacroListEntry>& list) {
    std::vector<std::wstring> guids;
    for (const MacroListEntry& entry : list) guids.push_back(entry.guid);
    return guids;
}

// A hidden list cannot select the row the import adds: no row, or an older one, stays selected. The import
// then takes nothing, and no other macro's file is written over.
TEST_F(MacroList, ImportWithoutTheNewRowSelectedChangesNothing) {
    const struct {
        const char* name;
        std::vector<std::wstring> existing;
        int selected;  // -1: none
    } cases[] = {
        {"empty list", {}, -1},
        {"nothing selected", {L"a", L"b"}, -1},
        {"another macro selected", {L"a", L"b"}, 1},
    };
    testsupport::WriteBytes(File(L"in.mac"), "{\"Events\":[]}");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteFileW(Files().ListPath().c_str());
        // The case before left the list hidden, and a hidden list would not take the selection
        // that Open makes.
        Macros()->SetVisible(true);
        // Each macro gets two steps, so a file overwritten with the empty import would show in the
        // comparison below.
        WriteMacros(c.existing, 2);
        Open(c.selected);
        const std::vector<std::wstring> guidsBefore = GuidsOf(ListFile());
        std::vector<std::string> filesBefore;
        for (const std::wstring& guid : guidsBefore)
            filesBefore.push_back(testsupport::ReadBytes(Files().MacroFilePath(guid)));
        // Hidden only after the old selection is made, so that selection stays while the import's
        // new row cannot take it.
        Macros()->SetVisible(false);
        EXPECT_TRUE(panel->ImportMacroFile(File(L"in.mac").c_str()).IsEmpty());
        // The entry added for the import has to be taken back, both from the file and from the
        // shown rows.
        EXPECT_EQ(GuidsOf(ListFile()), guidsBefore);
        for (size_t i = 0; i < guidsBefore.size(); ++i)
            EXPECT_EQ(testsupport::ReadBytes(Files().MacroFilePath(guidsBefore[i])), filesBefore[i]);
        EXPECT_EQ(Shown(), c.existing);
        EXPECT_EQ(panel->GetSelectedMacroIndex(), c.selected);
    }
    Macros()->SetVisible(true);
}

TEST_F(MacroList, ExportCopiesTheSavedFileByteForByte) {
    WriteMacros({L"a"}, 3);
    Open(0);
    const std::string saved = testsupport::ReadBytes(Files().MacroFilePath(L"g0"));
    panel->ExportSelectedMacro(File(L"out.mac").c_str());
    EXPECT_EQ(testsupport::ReadBytes(File(L"out.mac")), saved);
}

TEST_F(MacroList, ExportOfANeverSavedMacroWritesWhatASaveWould) {
    panel->LoadMacroList();
    panel->AddMacro();
    panel->InsertLeftDown();
    // The export must come before the save: once the macro has a file, the export would copy it
    // and prove nothing about unsaved steps.
    panel->ExportSelectedMacro(File(L"out.mac").c_str());
    const std::wstring guid = ListFile()[0].guid;
    // Exporting must not create the macro's own file as a side effect.
    EXPECT_EQ(GetFileAttributesW(Files().MacroFilePath(guid).c_str()), INVALID_FILE_ATTRIBUTES);
    panel->SaveMacro();
    EXPECT_EQ(testsupport::ReadBytes(File(L"out.mac")), testsupport::ReadBytes(Files().MacroFilePath(guid)));
}

TEST_F(MacroList, ExportToAnUnwritableTargetLeavesNothing) {
    WriteMacros({L"a"}, 1);
    Open(0);
    // The folder does not exist, so the target cannot be created.
    const std::wstring target = File(L"nofolder\\out.mac");
    panel->ExportSelectedMacro(target.c_str());
    EXPECT_EQ(GetFileAttributesW(target.c_str()), INVALID_FILE_ATTRIBUTES);
    // Nothing is checked after this call; it only has to return with an empty target.
    panel->ExportSelectedMacro(L"");
}

}  // namespace
