// The mouse page's profile bar as a user works it: new, copy, delete, rename, import, export, reset, the
// device's defaults and a switch of profiles in the combo, by cable and through the receiver. Every step is
// a click, a pick or typing through the harness; boxes and file dialogs are answered through their seams;
// what the program kept is read back from "ProfileList.ini", the profile files and the device's frames.
// Picture: mouse_profile_menu.png (the open menu).
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cstdio>
#include <cwctype>
#include <string>
#include <vector>

#include "MouseAppSupport.h"
#include "app/MsgWnd.h"
#include "app/window/FileDialogs.h"
#include "base/KeyInfo.h"
#include "e2e/KeptMacro.h"
#include "e2e/KeyPanel.h"
#include "macro/MacroFiles.h"
#include "panels/ProfileControls.h"
#include "panels/ProfileListEditor.h"
#include "panels/ProfileListFile.h"
#include "profile/JsonFileHelper.h"
#include "profile/SaveTempName.h"
#include "ui/UIButton.h"
#include "ui/UICombo.h"
#include "ui/UIContainer.h"

namespace {

using mouse_e2e::Way;
namespace Names = ProfilePanelNames;

// Boxes are recognised by the message key they were asked to show, not by the translated text, so
// these checks do not depend on the language.
constexpr wchar_t kNameTakenMessage[] = L"message_text_5";
constexpr wchar_t kNameBlankMessage[] = L"message_text_25";
constexpr wchar_t kConfirmResetMessage[] = L"message_text_22";
constexpr wchar_t kKeySaveButton[] = L"key_butt_prosave";
// What app.boxes.Answer hands back to the program for the next question: 1 goes ahead, 0 backs
// out.
constexpr int kAnswerOk = 1;
constexpr int kAnswerCancel = 0;
constexpr int kRecordIndex = 0;  // the main window writes record 0
constexpr int kStage = 2;
// LetThePickApply moves the timers on by this much. It must not be shorter than the delay the
// window gives its profile timer, or the tests would look before the pick was applied.
constexpr DWORD kProfileApplyDelayMs = 400;

// Offset of a stage's first DPI byte inside one settings record. Stages lie kMouseRecordDpiStride
// apart, so stage 2 starts two strides after MouseRecordStageDpi.
int StageDpiOffset(int stage) { return MouseRecordStageDpi + kMouseRecordDpiStride * stage; }

// A key value in the files' packing: type, parameter 1, parameter 2 from the high byte down.
constexpr int kVolumeUp = 0x30E900;
// The shifts bind tighter than the bar, so the macro's index lands in the middle byte and the low
// byte stays 0. Macro 0 gives the bare type in the high byte; macro 1 adds 0x100.
constexpr int MacroKeyValue(int macro) { return KeyTypeMacro << 16 | macro << 8; }

// Binary mode keeps the bytes as given. The file is closed even after a short write, and since
// fclose flushes, its failure counts as a failed write too. An empty text makes an empty file and
// returns true, which the taken temporary names rely on.
bool WriteText(const std::wstring& path, const std::string& text) {
    FILE* file = _wfopen(path.c_str(), L"wb");
    if (!file) return false;
    const bool written = fwrite(text.data(), 1, text.size(), file) == text.size();
    return fclose(file) == 0 && written;
}

// Works on its own copy, so the caller's name keeps its case.
std::wstring Upper(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(::towupper(c));
    return text;
}

// The tests compare this text before and after a command, which also shows a rewrite that changed
// only the layout of the JSON and would be lost in a comparison of parsed values.
std::string ReadBytes(const std::wstring& path) { return CJsonFileHelper().ReadFileText(path.c_str()); }

// Whether the table holds this key value at some entry.
bool TableHolds(const std::vector<uint8_t>& table, int value) {
    // Entries are three bytes, so the walk goes by threes and bytes that match across two entries
    // do not count. 0x30E900 is found only as 30, E9, 00 in one entry. A tail shorter than an
    // entry is ignored, and an empty table gives false.
    for (size_t at = 0; at + 3 <= table.size(); at += 3) {
        if (table[at] == ((value >> 16) & 0xFF) && table[at + 1] == ((value >> 8) & 0xFF) &&
            table[at + 2] == (value & 0xFF))
            return true;
    }
    return false;
}

// Helpers shared by the plain and the parameterised fixtures below. It is not a GoogleTest fixture
// itself, so each of them can add its own test base. It keeps no fields: every question about the
// list or a profile reads the file again, so an answer tells what is on disk at that moment.
class ProfileBar : public mouse_e2e::MouseApp {
protected:
    std::wstring Folder() { return Mouse().GetUserDataFolder().str(); }
    Json::Value List() { return e2e::ReadJsonFile(Folder() + L"ProfileList.ini"); }
    int ListCount() { return static_cast<int>(List()[ProfileListKey::ProfileList].size()); }
    // The index is a place in the stored list, which shifts when a profile is deleted, so take an
    // id before the deletion if it is needed afterwards. An index past the end gives an empty
    // string instead of an error, because jsoncpp adds a null entry to the temporary value.
    std::string IdAt(int index) {
        return List()[ProfileListKey::ProfileList][index][ProfileKey::ProfileUUID].asString();
    }
    std::string NameAt(int index) {
        return List()[ProfileListKey::ProfileList][index][ProfileKey::ProfileName].asString();
    }
    // A profile's file is named by its id, not its display name, so a rename leaves the path as it
    // is. The id is widened character by character, which holds for plain ASCII only.
    std::wstring ProfileFile(int index) {
        const std::string id = IdAt(index);
        return Folder() + std::wstring(id.begin(), id.end()) + L".Json";
    }
    Json::Value Profile(int index) { return e2e::ReadJsonFile(ProfileFile(index)); }
    int Selected() { return mouse_e2e::IntOf(List()[ProfileListKey::ProfileSelect]); }
    // The profile the mouse object has loaded, as opposed to Selected, which is the index stored
    // in the list file. The two part ways after New: the stored index moves to the new entry while
    // this still gives the first profile's id.
    std::string CurrentId() {
        const std::wstring id = Mouse().GetCurrentProfileName().str();
        return std::string(id.begin(), id.end());
    }

    // Null when the control is not found or is not a combo; ComboNames then returns an empty list
    // and ComboCount 0, so a lost combo shows as a failed count and not as a crash.
    DuiLib::CComboUI* Combo() {
        DuiLib::CControlUI* control = app.Control(Names::Combo);
        return control ? static_cast<DuiLib::CComboUI*>(control->GetInterface(L"Combo")) : nullptr;
    }
    std::vector<std::wstring> ComboNames() {
        std::vector<std::wstring> names;
        DuiLib::CComboUI* combo = Combo();
        for (int i = 0; combo && i < combo->GetCount(); ++i)
            names.push_back(combo->GetItemAt(i)->GetText().str());
        return names;
    }
    int ComboCount() { return static_cast<int>(ComboNames().size()); }

    ::testing::AssertionResult OpenMenu() {
        // The toggle also closes the menu, so an open one is left alone; a click here would hide
        // the button the caller wants.
        if (app.State(Names::NewButton).visible) return ::testing::AssertionSuccess();
        ::testing::AssertionResult clicked = app.Click(Names::MenuToggle);
        if (!clicked) return clicked;
        // The click only starts the opening. Waiting for a button to become visible lets the
        // caller click it right away.
        return app.WaitForControl(
            Names::NewButton, [](const e2e::ControlState& s) { return s.visible; }, 1000);
    }
    // A click on one of the menu's buttons, the menu opened first.
    ::testing::AssertionResult MenuClick(const wchar_t* button) {
        ::testing::AssertionResult opened = OpenMenu();
        if (!opened) return opened;
        ::testing::AssertionResult clicked = app.Click(button);
        // Lets the command's work finish before the caller reads files or boxes. What is returned
        // tells only whether the click was delivered, not whether the command did anything.
        app.Settle();
        return clicked;
    }
    ::testing::AssertionResult Rename(const wchar_t* name) {
        ::testing::AssertionResult typed = app.TypeText(Names::NameEdit, name);
        if (!typed) return typed;
        // A refused name still returns success here, because typing and clicking both worked;
        // callers must look at the boxes and the stored names to learn the outcome.
        return MenuClick(Names::RenameButton);
    }
    // The timer a pick arms, stepped past; the apply it runs writes to the device before this returns.
    void LetThePickApply() {
        // The timer has to fire before settling: settling first would find nothing to wait for, as
        // the pick's work starts only when the timer runs out.
        app.AdvanceTimers(kProfileApplyDelayMs);
        app.Settle();
    }

    // Sets stage 2's DPI and button 3's function in a profile's file, so a write shows which file it took.
    void MarkProfile(int index, int dpi, int key) {
        // Only the file changes. The page goes on with what it has loaded, so the mark reaches the
        // device when the profile is next picked, or when a deletion makes it the current one.
        Json::Value profile = Profile(index);
        Json::Value& entry = profile[ProfileKey::Device][0];
        Json::Value& stage = entry[ProfileKey::DPIStages][ProfileKey::StageDPIs][kStage];
        stage[ProfileKey::StageDPIX] = dpi;
        stage[ProfileKey::StageDPIY] = dpi;
        // The key list counts from 0, so index 2 is button 3; the reset test looks at the same
        // index in GetKeyList.
        entry[ProfileKey::KeyList][2][ProfileKey::Assignment] = key;
        ASSERT_TRUE(CJsonFileHelper().SaveJsonFile(ProfileFile(index).c_str(), profile));
    }

    // The mouse's macro list: one macro of `events` key events.
    void KeepOneMacro(int events) {
        // The list gets exactly one entry, so MacroKeyValue(0) points at a macro that exists and
        // MacroKeyValue(1) at one that does not. Both the list and the macro's own file are saved,
        // since the list entry holds only a name and an id.
        const CMacroFolder folder(Folder());
        const MacroListEntry entry = {L"Kept", L"2026_01_02_03_04_05_007"};
        ASSERT_TRUE(folder.SaveList({entry}));
        ASSERT_TRUE(SaveMacroFileAt(folder.MacroFilePath(entry.guid), entry, e2e::KeyPressEvents(events)));
    }
    // Sets button n's function in a profile file.
    void SetFileKey(const std::wstring& path, int n, int value) {
        // Takes a path and not an index because the template is edited this way too, and it has no
        // place in the list. n counts from 0. A failed ASSERT leaves only this helper, which is
        // why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        Json::Value profile = e2e::ReadJsonFile(path);
        profile[ProfileKey::Device][0][ProfileKey::KeyList][n][ProfileKey::Assignment] = value;
        ASSERT_TRUE(CJsonFileHelper().SaveJsonFile(path.c_str(), profile));
    }

    // Counts over all boxes since the last Clear, so a test can require a message to be absent
    // while other boxes were shown.
    int BoxesNamed(const wchar_t* key) {
        int count = 0;
        for (const e2e::ShownBox& box : app.boxes.Boxes()) count += box.text == key ? 1 : 0;
        return count;
    }

    // A file outside the program's folders, as a user keeps one.
    std::wstring OutsideFile(const wchar_t* name) { return app.folders.LocalAppData() + L"\\" + name; }
};

class ProfileBarByCable : public ::testing::Test, public ProfileBar {
protected:
    // A fatal failure in SetUp keeps the test body from running, so each test by cable may assume
    // a connected mouse.
    void SetUp() override { ASSERT_TRUE(PlugAndConnect(mouse_e2e::kByCable)); }
};

TEST_F(ProfileBarByCable, NewAddsTemplateProfilesUpToFifty) {
    ASSERT_EQ(ComboCount(), 1);
    const std::string firstId = IdAt(0);
    ASSERT_TRUE(MenuClick(Names::NewButton));
    ASSERT_EQ(ComboCount(), 2);
    ASSERT_EQ(ListCount(), 2);
    const std::string name = NameAt(1);
    EXPECT_EQ(ComboNames()[1], std::wstring(name.begin(), name.end()));
    EXPECT_NE(IdAt(1), firstId);
    const Json::Value template_ = e2e::ReadJsonFile(Mouse().GetDefaultProfilePath().str());
    // The settings must equal the template's while the id is the profile's own: a plain copy of
    // the template file would pass the first check and fail the next.
    EXPECT_EQ(Profile(1)[ProfileKey::Device], template_[ProfileKey::Device]);
    EXPECT_EQ(Profile(1)[ProfileKey::ProfileUUID].asString(), IdAt(1));
    // A new profile is listed and stored as the one to open with next time, but not applied now: the device
    // keeps playing the first.
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(CurrentId(), firstId);

    // The menu stays open, so the button is clicked directly. From 2 entries it takes
    // MaxNewProfiles - 2 clicks if each adds one; the bound on the clicks ends the loop even if a
    // click adds nothing.
    for (int click = 0; click < MaxNewProfiles && ComboCount() < MaxNewProfiles; ++click)
        ASSERT_TRUE(app.Click(Names::NewButton));
    app.Settle();
    // One click past the limit. Both counts must stay at MaxNewProfiles, and no box tells the
    // user.
    ASSERT_TRUE(app.Click(Names::NewButton));
    app.Settle();
    EXPECT_EQ(ComboCount(), MaxNewProfiles);
    EXPECT_EQ(ListCount(), MaxNewProfiles);
    EXPECT_EQ(app.boxes.Count(), 0u);
}

TEST_F(ProfileBarByCable, CopyCarriesTheSettingsUnderANewName) {
    // Marked before copying so that the profile differs from the template; a copy made from the
    // template would then fail the comparison of the Device parts.
    MarkProfile(0, 33, kVolumeUp);
    ASSERT_TRUE(MenuClick(Names::CopyButton));
    ASSERT_EQ(ListCount(), 2);
    ASSERT_EQ(ComboCount(), 2);
    EXPECT_EQ(NameAt(1), NameAt(0) + " copy");
    EXPECT_NE(IdAt(1), IdAt(0));
    const Json::Value copy = Profile(1);
    EXPECT_EQ(copy[ProfileKey::Device], Profile(0)[ProfileKey::Device]);
    EXPECT_EQ(copy[ProfileKey::ProfileName].asString(), NameAt(1));
    EXPECT_EQ(copy[ProfileKey::ProfileUUID].asString(), IdAt(1));
    // Unlike New, Copy leaves the stored selection on the original.
    EXPECT_EQ(Selected(), 0);
}

TEST_F(ProfileBarByCable, DeleteRemovesTheFileAndAppliesTheRemainingPick) {
    ASSERT_TRUE(MenuClick(Names::NewButton));
    ASSERT_TRUE(MenuClick(Names::NewButton));
    // The neighbour is marked before the deletion, so 23 on the device later proves that this file
    // was loaded and written.
    MarkProfile(1, 23, kVolumeUp);
    ASSERT_TRUE(app.PickComboItem(Names::Combo, 2));
    LetThePickApply();
    ASSERT_EQ(CurrentId(), IdAt(2));
    // The path and the id are taken now because both are looked up in the list, where index 2 is
    // gone after the deletion.
    const std::wstring deleted = ProfileFile(2);
    const std::string remaining = IdAt(1);

    e2e::FrameWatch watch(app.Firmware());
    ASSERT_TRUE(MenuClick(Names::DeleteButton));
    LetThePickApply();
    EXPECT_EQ(ListCount(), 2);
    EXPECT_EQ(ComboCount(), 2);
    EXPECT_FALSE(e2e::FileExists(deleted));
    // Three profiles with the last one picked: deleting index 2 leaves 0 and 1, and the pick falls
    // to 1. As with a pick by hand, the timer must run before the device holds that profile, hence
    // LetThePickApply above.
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(CurrentId(), remaining);
    EXPECT_EQ(app.rig.mouse.Record(kRecordIndex)[StageDpiOffset(kStage)], 23);
    EXPECT_TRUE(TableHolds(app.rig.mouse.WrittenKeyTable(), kVolumeUp));
    EXPECT_FALSE(e2e::Only(watch.Frames(), {CMD_WRITE_KEY_TABLE}).empty());

    // The last profile stays.
    ASSERT_TRUE(MenuClick(Names::DeleteButton));
    // Two profiles remain here. This deletion leaves one, and the next click must change nothing
    // and show no box.
    LetThePickApply();
    ASSERT_TRUE(MenuClick(Names::DeleteButton));
    LetThePickApply();
    EXPECT_EQ(ListCount(), 1);
    EXPECT_EQ(ComboCount(), 1);
    EXPECT_EQ(CurrentId(), IdAt(0));
    EXPECT_EQ(app.boxes.Count(), 0u);
}

TEST_F(ProfileBarByCable, RenameRefusesTakenAndBlankNames) {
    ASSERT_TRUE(MenuClick(Names::NewButton));
    const std::string second = NameAt(1);

    ASSERT_TRUE(Rename(L"Tournament"));
    EXPECT_EQ(NameAt(0), "Tournament");
    EXPECT_EQ(ComboNames()[0], L"Tournament");
    EXPECT_EQ(Profile(0)[ProfileKey::ProfileName].asString(), "Tournament");
    EXPECT_EQ(app.boxes.Count(), 0u);

    struct Case {
        const char* what;
        std::wstring typed;
        const wchar_t* message;  // null: no box
    };
    const std::wstring secondWide(second.begin(), second.end());
    // Names are compared without regard to case, so the upper-case form of the second name is
    // taken as well. Spaces alone bring a message, while an empty box is ignored silently; in all
    // four cases the old name stays.
    const Case cases[] = {
        {"another profile's name", secondWide, kNameTakenMessage},
        {"another profile's name in other case", Upper(secondWide), kNameTakenMessage},
        {"blank", L"   ", kNameBlankMessage},
        {"empty", L"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so the count below belongs to this rename alone and index 0 is
        // its box.
        app.boxes.Clear();
        const std::string list = ReadBytes(Folder() + L"ProfileList.ini");
        const std::string file = ReadBytes(ProfileFile(0));
        ASSERT_TRUE(Rename(c.typed.c_str()));
        ASSERT_EQ(app.boxes.Count(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(app.boxes.Boxes()[0].text, c.message);
            EXPECT_EQ(app.boxes.Boxes()[0].isKey, 1);
            EXPECT_EQ(app.boxes.Boxes()[0].mode, CMsgWnd::kConfirmOnly);
        }
        // Compared as whole texts, since a refusal must not touch either file, not even to save
        // the same values again.
        EXPECT_EQ(ReadBytes(Folder() + L"ProfileList.ini"), list);
        EXPECT_EQ(ReadBytes(ProfileFile(0)), file);
        EXPECT_EQ(ComboNames()[0], L"Tournament");
    }
}

TEST_F(ProfileBarByCable, ImportTakesAProfileDocumentAndRefusesOthersSilently) {
    // Starts from a real profile and changes its name, id and one DPI, so each check after the
    // import can tell the outside document from the profile already there.
    Json::Value outside = Profile(0);
    outside[ProfileKey::ProfileName] = "Someone's";
    outside[ProfileKey::ProfileUUID] = "2020_01_01_00_00_00_000";
    outside[ProfileKey::Device][0][ProfileKey::DPIStages][ProfileKey::StageDPIs][kStage]
           [ProfileKey::StageDPIX] = 41;
    const std::wstring good = OutsideFile(L"Borrowed.json");
    ASSERT_TRUE(CJsonFileHelper().SaveJsonFile(good.c_str(), outside));

    struct Refused {
        const char* what;
        const wchar_t* file;
        std::string text;
    };
    Json::Value noId = outside;
    noId.removeMember(ProfileKey::ProfileUUID);
    Json::Value noName = outside;
    noName.removeMember(ProfileKey::ProfileName);
    // Complete except that the id is a number, so having both members is not enough: the id must
    // be a string.
    Json::Value numberId = outside;
    numberId[ProfileKey::ProfileUUID] = 7;
    const CJsonFileHelper files;
    // The plain text holds both member names, so a search for the words alone would let it in; it
    // has to parse as a JSON object. The last three are valid documents with one thing wrong each.
    const Refused refused[] = {
        {"not an object", L"Array.json", "[1, 2, 3]"},
        {"not JSON", L"Text.json", "profilename profileUUID"},
        {"no profileUUID", L"NoId.json", files.JsonFileText(noId)},
        {"no profilename", L"NoName.json", files.JsonFileText(noName)},
        {"a number for profileUUID", L"NumberId.json", files.JsonFileText(numberId)},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.what);
        const std::wstring path = OutsideFile(r.file);
        ASSERT_TRUE(WriteText(path, r.text));
        // The folder and the list are noted anew for each file, after it was written outside the
        // folder, so a difference can come only from the import.
        const std::vector<std::wstring> before = e2e::ListFiles(Folder());
        const std::string list = ReadBytes(Folder() + L"ProfileList.ini");
        app.dialogs.Choose(path);
        ASSERT_TRUE(MenuClick(Names::ImportButton));
        EXPECT_EQ(e2e::ListFiles(Folder()), before);
        EXPECT_EQ(ReadBytes(Folder() + L"ProfileList.ini"), list);
        EXPECT_EQ(ComboCount(), 1);
        EXPECT_EQ(app.boxes.Count(), 0u);
    }

    // Drops the requests of the refused files, so the one made next is number 0 and the only one
    // counted.
    app.dialogs.Clear();
    app.dialogs.Choose(good);
    ASSERT_TRUE(MenuClick(Names::ImportButton));
    ASSERT_EQ(app.dialogs.Count(), 1u);
    const FileDialogRequest& request = app.dialogs.Requests()[0];
    EXPECT_EQ(request.kind, FileDialogKind::Open);
    EXPECT_EQ(request.filter, FileDialogFilter(FileFilters::Profile));
    EXPECT_EQ(request.owner, app.hwnd);
    ASSERT_EQ(ListCount(), 2);
    // The name comes from the file's name, Borrowed.json, and not from the "Someone's" inside it.
    // The id is replaced as well, so importing the same document again could not clash with a
    // profile that already uses it.
    EXPECT_EQ(NameAt(1), "Borrowed");
    EXPECT_EQ(ComboNames()[1], L"Borrowed");
    EXPECT_NE(IdAt(1), "2020_01_01_00_00_00_000");
    const Json::Value imported = Profile(1);
    EXPECT_EQ(imported[ProfileKey::Device], outside[ProfileKey::Device]);
    EXPECT_EQ(imported[ProfileKey::ProfileName].asString(), "Borrowed");
    EXPECT_EQ(imported[ProfileKey::ProfileUUID].asString(), IdAt(1));

    // A cancelled dialog imports nothing.
    app.dialogs.Cancel();
    ASSERT_TRUE(MenuClick(Names::ImportButton));
    EXPECT_EQ(ListCount(), 2);
    EXPECT_EQ(app.boxes.Count(), 0u);
}

// A profile whose own file cannot be written is not listed, whichever command adds it: the combo, the list
// and the folder stay as they were. The file's save fails because every name it would give its temporary file
// is taken; the list's save, were it tried, would find a free one.
TEST_F(ProfileBarByCable, NewCopyOrImportWhoseFileCannotBeWrittenListsNothing) {
    const std::wstring outside = OutsideFile(L"Borrowed.json");
    ASSERT_TRUE(CJsonFileHelper().SaveJsonFile(outside.c_str(), Profile(0)));
    const std::wstring listPath = Folder() + L"ProfileList.ini";
    const std::vector<std::wstring> comboBefore = ComboNames();
    const std::string listBefore = ReadBytes(listPath);
    const std::vector<std::wstring> filesBefore = e2e::ListFiles(Folder());
    struct Add {
        const char* what;
        const wchar_t* button;
        bool chooses;
    } adds[] = {
        {"new", Names::NewButton, false},
        {"copy", Names::CopyButton, false},
        {"import", Names::ImportButton, true},
    };
    // More than the names one save tries (100), with room for a few saves elsewhere before the click's.
    constexpr unsigned kTaken = 120;
    for (const Add& add : adds) {
        SCOPED_TRACE(add.what);
        // Opened before the names are taken, so that little happens between reading the counter
        // and the save the click starts.
        ASSERT_TRUE(OpenMenu());
        if (add.chooses) app.dialogs.Choose(outside);
        std::vector<std::wstring> taken;
        const unsigned next = PeekSaveTempAttempt();
        // With next at 7 this takes 7 to 126. A save that starts at 7 finds its 100 names used up,
        // and so does one that starts as late as 27, while a following save from 107 on would
        // reach the free 127. That is how a list saved by mistake would show up.
        for (unsigned attempt = next; attempt < next + kTaken; ++attempt) {
            taken.push_back(Folder() + SaveTempFileName(::GetCurrentProcessId(), attempt));
            ASSERT_TRUE(WriteText(taken.back(), ""));
        }
        ASSERT_TRUE(MenuClick(add.button));
        // Removed before the folder is compared, or the 120 files would count as a difference; the
        // next round also starts with a clean folder.
        for (const std::wstring& path : taken) ::DeleteFileW(path.c_str());
        EXPECT_EQ(ComboNames(), comboBefore);
        EXPECT_EQ(ReadBytes(listPath), listBefore);
        EXPECT_EQ(e2e::ListFiles(Folder()), filesBefore);
    }
    EXPECT_EQ(app.boxes.Count(), 0u);
}

TEST_F(ProfileBarByCable, ExportWritesTheStoredDocumentAndCancelWritesNothing) {
    // The mark is in the file alone, so an export built from what the page has loaded would lack
    // it and differ from Profile(0).
    MarkProfile(0, 29, kVolumeUp);
    const std::wstring target = OutsideFile(L"Mine.json");
    const std::vector<std::wstring> outsideBefore = e2e::ListFiles(app.folders.LocalAppData());
    const std::vector<std::wstring> profilesBefore = e2e::ListFiles(Folder());

    app.dialogs.Cancel();
    ASSERT_TRUE(MenuClick(Names::ExportButton));
    // The cancelled dialog is a request too, so the count proves the command got as far as asking,
    // and the real export below is number 2 at index 1.
    ASSERT_EQ(app.dialogs.Count(), 1u);
    EXPECT_EQ(e2e::ListFiles(app.folders.LocalAppData()), outsideBefore);
    EXPECT_EQ(e2e::ListFiles(Folder()), profilesBefore);

    app.dialogs.Choose(target);
    ASSERT_TRUE(MenuClick(Names::ExportButton));
    ASSERT_EQ(app.dialogs.Count(), 2u);
    const FileDialogRequest& request = app.dialogs.Requests()[1];
    EXPECT_EQ(request.kind, FileDialogKind::Save);
    EXPECT_EQ(request.filter, FileDialogFilter(FileFilters::Profile));
    EXPECT_EQ(request.owner, app.hwnd);
    ASSERT_TRUE(e2e::FileExists(target));
    // Compared as parsed values, so the export may be laid out differently from the stored file.
    EXPECT_EQ(e2e::ReadJsonFile(target), Profile(0));
    EXPECT_EQ(e2e::ListFiles(Folder()), profilesBefore);
    EXPECT_EQ(app.boxes.Count(), 0u);
}

TEST_F(ProfileBarByCable, MenuToggleShowsAndHidesTheCommands) {
    ASSERT_FALSE(app.State(Names::NewButton).visible);
    ASSERT_TRUE(app.Click(Names::MenuToggle));
    EXPECT_TRUE(app.WaitForControl(
        Names::NewButton, [](const e2e::ControlState& s) { return s.visible; }, 1000));
    // Every command lies inside the bar the page gives it, so a click reaches it.
    const RECT bar = app.Control(Names::Instance)->GetPos();
    for (const wchar_t* button : {Names::NewButton, Names::DeleteButton, Names::CopyButton,
                                  Names::ImportButton, Names::ExportButton, Names::ResetButton}) {
        SCOPED_TRACE(app.Utf8(button));
        const RECT at = app.Control(button)->GetPos();
        EXPECT_TRUE(at.left >= bar.left && at.right <= bar.right && at.top >= bar.top &&
                    at.bottom <= bar.bottom);
    }
    app.Screenshot(L"mouse_profile_menu.png");
    ASSERT_TRUE(app.Click(Names::MenuToggle));
    EXPECT_TRUE(app.WaitForControl(
        Names::NewButton, [](const e2e::ControlState& s) { return !s.visible; }, 1000));
}

// Reset rewrites the picked profile from the template and writes it; Cancel at the question keeps every
// file as it was and sends nothing.
TEST_F(ProfileBarByCable, ResetAsksThenRewritesReloadsAndWrites) {
    MarkProfile(0, 31, kVolumeUp);
    // The copy carries the same mark and is not picked. Its text must be unchanged after both
    // answers, which shows that the reset touches the picked profile only.
    ASSERT_TRUE(MenuClick(Names::CopyButton));
    const std::string list = ReadBytes(Folder() + L"ProfileList.ini");
    const std::string file = ReadBytes(ProfileFile(0));
    const std::string copy = ReadBytes(ProfileFile(1));
    // A key edit that has not reached the device yet.
    app.wnd.SetEditIdle(false, false);

    e2e::FrameWatch cancelled(app.Firmware());
    app.boxes.Answer(kAnswerCancel);
    ASSERT_TRUE(MenuClick(Names::ResetButton));
    ASSERT_EQ(app.boxes.Count(), 1u);
    EXPECT_EQ(app.boxes.Boxes()[0].text, kConfirmResetMessage);
    EXPECT_EQ(app.boxes.Boxes()[0].mode, CMsgWnd::kConfirmCancel);
    EXPECT_EQ(app.boxes.Boxes()[0].owner, app.hwnd);
    EXPECT_EQ(ReadBytes(Folder() + L"ProfileList.ini"), list);
    EXPECT_EQ(ReadBytes(ProfileFile(0)), file);
    EXPECT_EQ(ReadBytes(ProfileFile(1)), copy);
    // Other commands may appear in the watch, such as the page's own polls, so only the two writes
    // a reset would send are looked for.
    EXPECT_TRUE(e2e::Only(cancelled.Frames(), {CMD_WRITE_SETTINGS, CMD_WRITE_KEY_TABLE}).empty());
    EXPECT_FALSE(app.wnd.IsEditIdle());

    e2e::FrameWatch watch(app.Firmware());
    app.boxes.Answer(kAnswerOk);
    ASSERT_TRUE(MenuClick(Names::ResetButton));
    // The second question and nothing more: a box for a failed write would make it three.
    ASSERT_EQ(app.boxes.Count(), 2u);
    const Json::Value template_ = e2e::ReadJsonFile(Mouse().GetDefaultProfilePath().str());
    const Json::Value reset = Profile(0);
    EXPECT_EQ(reset[ProfileKey::Device], template_[ProfileKey::Device]);
    EXPECT_EQ(reset[ProfileKey::ProfileName].asString(), NameAt(0));
    EXPECT_EQ(reset[ProfileKey::ProfileUUID].asString(), IdAt(0));
    EXPECT_EQ(ReadBytes(ProfileFile(1)), copy);
    const std::vector<uint8_t> commands =
        e2e::Commands(e2e::Only(watch.Frames(), {CMD_WRITE_SETTINGS, CMD_WRITE_KEY_TABLE}));
    ASSERT_FALSE(commands.empty());
    // Settings first and key table last. The device's defaults go the other way round, key table
    // first, so the two commands need their own expectations.
    EXPECT_EQ(commands.front(), CMD_WRITE_SETTINGS);
    EXPECT_EQ(commands.back(), CMD_WRITE_KEY_TABLE);
    const int templateDpi = template_[ProfileKey::Device][0][ProfileKey::DPIStages][ProfileKey::StageDPIs]
                                     [kStage][ProfileKey::StageDPIX]
                                         .asInt();
    EXPECT_EQ(app.rig.mouse.Record(kRecordIndex)[StageDpiOffset(kStage)], templateDpi);
    EXPECT_FALSE(TableHolds(app.rig.mouse.WrittenKeyTable(), kVolumeUp));
    // Index 2 is the button MarkProfile set to volume up. The page's list must show the template's
    // mouse button again, not just the file and the device.
    EXPECT_EQ(Mouse().GetKeyList()[2].Current.Type, KeyTypeMouseButton);
    // A completed write clears the pending edit, which also disables the save button. The
    // cancelled reset above left it pending.
    EXPECT_TRUE(app.wnd.IsEditIdle());
    EXPECT_FALSE(app.State(kKeySaveButton).enabled);
    EXPECT_EQ(BoxesNamed(L"message_text_7"), 0);
}

// A template whose button plays a macro the device's memory cannot hold: the reset rewrites the profile,
// but its write stops at the message, so the key edit stays pending and the write button stays usable.
TEST_F(ProfileBarByCable, AResetWhoseWriteStopsLeavesTheEditPending) {
    ASSERT_NO_FATAL_FAILURE(KeepOneMacro(260));
    // The macro goes into the template, not the profile, so it is the reset itself that brings it
    // in. Index 0 is the macro kept just above.
    ASSERT_NO_FATAL_FAILURE(SetFileKey(Mouse().GetDefaultProfilePath().str(), 4, MacroKeyValue(0)));
    app.rig.mouse.SetDeviceInfo(sim::kSimMouseKeyCount, 1);
    app.wnd.SetEditIdle(false, false);

    e2e::FrameWatch watch(app.Firmware());
    app.boxes.Answer(kAnswerOk);
    ASSERT_TRUE(MenuClick(Names::ResetButton));
    // The question is answered with OK, then the message about the macros follows. The profile is
    // already rewritten by then, which is why the key list below shows the macro although no key
    // or macro frame was sent.
    ASSERT_EQ(app.boxes.Count(), 2u);
    EXPECT_EQ(app.boxes.Boxes()[0].text, kConfirmResetMessage);
    EXPECT_EQ(app.boxes.Boxes()[1].text, Numbered(L"message_text_16", 234));
    EXPECT_EQ(Mouse().GetKeyList()[4].Current.Type, KeyTypeMacro) << "the profile was reset to the template";
    EXPECT_TRUE(e2e::Only(watch.Frames(), {CMD_WRITE_KEY_TABLE, CMD_WRITE_MACROS}).empty());
    EXPECT_FALSE(app.wnd.IsEditIdle());
    EXPECT_TRUE(app.State(kKeySaveButton).enabled);
}

// A profile kept from when the mouse had more macros: on the pick, its button on the macro that is gone gets
// its default function back before the keys go out, and a button on the macro still there keeps it.
TEST_F(ProfileBarByCable, APickGivesKeysOnMacrosThatAreGoneTheirDefault) {
    ASSERT_NO_FATAL_FAILURE(KeepOneMacro(2));
    ASSERT_TRUE(MenuClick(Names::NewButton));
    // One macro is kept, so index 1 is gone and index 0 is still there. Using two buttons in one
    // profile shows that only the broken one is changed.
    ASSERT_NO_FATAL_FAILURE(SetFileKey(ProfileFile(1), 3, MacroKeyValue(1)));
    ASSERT_NO_FATAL_FAILURE(SetFileKey(ProfileFile(1), 4, MacroKeyValue(0)));

    e2e::FrameWatch watch(app.Firmware());
    ASSERT_TRUE(app.PickComboItem(Names::Combo, 1));
    LetThePickApply();
    ASSERT_EQ(CurrentId(), IdAt(1));
    const KeyAssignment gone = Mouse().GetKeyList().at(3);
    // Compared with the button's own default and not with a fixed value, so the check holds
    // whatever button 4 does by default.
    EXPECT_TRUE(SameKeyValue(gone.Current, gone.Default)) << e2e::AssignmentWord(gone.Current);
    EXPECT_EQ(e2e::AssignmentWord(Mouse().GetKeyList().at(4).Current), MacroKeyValue(0));
    // The other button still plays macro 0, so the pick has to send the macros as well as the key
    // table.
    EXPECT_FALSE(e2e::Only(watch.Frames(), {CMD_WRITE_MACROS}).empty());
    EXPECT_FALSE(e2e::Only(watch.Frames(), {CMD_WRITE_KEY_TABLE}).empty());
    EXPECT_EQ(app.boxes.Count(), 0u);
}

// The skin has no button for the device's defaults; the test puts one on the profile bar as a layout would.
TEST_F(ProfileBarByCable, RestoreDefaultsAsksThenWritesTheTemplate) {
    MarkProfile(0, 27, kVolumeUp);
    ASSERT_TRUE(OpenMenu());
    auto* menu = static_cast<DuiLib::CContainerUI*>(app.Control(Names::Menu)->GetInterface(L"Container"));
    ASSERT_NE(menu, nullptr);
    auto* button = new DuiLib::CButtonUI;
    button->SetName(NotifyNames::DefaultBtn);
    button->SetFixedWidth(16);
    // From here the container owns the button and deletes it with its other children, so the test
    // must not.
    ASSERT_TRUE(menu->AddAt(button, 0));
    // The page loads the marked file as a pick would, so the defaults have something to replace.
    ASSERT_TRUE(MenuClick(Names::NewButton));
    // Profile 0 is already loaded without its mark, and New does not load the profile it adds.
    // Going to 1 and back to 0 makes the page read the marked file and send it.
    ASSERT_TRUE(app.PickComboItem(Names::Combo, 1));
    LetThePickApply();
    ASSERT_TRUE(app.PickComboItem(Names::Combo, 0));
    LetThePickApply();
    ASSERT_TRUE(TableHolds(app.rig.mouse.WrittenKeyTable(), kVolumeUp));
    const std::string file = ReadBytes(ProfileFile(0));

    e2e::FrameWatch cancelled(app.Firmware());
    app.boxes.Answer(kAnswerCancel);
    ASSERT_TRUE(MenuClick(NotifyNames::DefaultBtn));
    ASSERT_EQ(app.boxes.Count(), 1u);
    EXPECT_EQ(app.boxes.Boxes()[0].text, kConfirmResetMessage);
    EXPECT_EQ(ReadBytes(ProfileFile(0)), file);
    EXPECT_TRUE(e2e::Only(cancelled.Frames(), {CMD_WRITE_SETTINGS, CMD_WRITE_KEY_TABLE}).empty());

    // Unlike a reset, this command leaves the pending state alone, so the value from before is
    // kept for comparison and no particular one is required.
    const bool idle = app.wnd.IsEditIdle();
    e2e::FrameWatch watch(app.Firmware());
    app.boxes.Answer(kAnswerOk);
    ASSERT_TRUE(MenuClick(NotifyNames::DefaultBtn));
    ASSERT_EQ(app.boxes.Count(), 2u);
    const std::vector<e2e::DeviceFrame> frames = watch.Frames();
    const std::vector<uint8_t> commands =
        e2e::Commands(e2e::Only(frames, {CMD_WRITE_SETTINGS, CMD_WRITE_KEY_TABLE, CMD_WRITE_MACROS}));
    ASSERT_FALSE(commands.empty());
    // The reverse of a reset or a pick: the keys go out first and the settings last. No macros go
    // with them.
    EXPECT_EQ(commands.front(), CMD_WRITE_KEY_TABLE);
    EXPECT_EQ(commands.back(), CMD_WRITE_SETTINGS);
    EXPECT_TRUE(e2e::Only(frames, {CMD_WRITE_MACROS}).empty());
    const Json::Value template_ = e2e::ReadJsonFile(Mouse().GetDefaultProfilePath().str());
    EXPECT_EQ(Profile(0)[ProfileKey::Device], template_[ProfileKey::Device]);
    EXPECT_EQ(Profile(0)[ProfileKey::ProfileUUID].asString(), IdAt(0));
    EXPECT_FALSE(TableHolds(app.rig.mouse.WrittenKeyTable(), kVolumeUp));
    EXPECT_EQ(app.wnd.IsEditIdle(), idle);
    EXPECT_EQ(BoxesNamed(L"message_text_7"), 0);
}

// Two quick picks in the combo: only the second profile is loaded and written, each way.
class ProfileSwitch : public ::testing::TestWithParam<Way>, public ProfileBar {
protected:
    const Way& way() const { return GetParam(); }
};

TEST_P(ProfileSwitch, TwoQuickPicksWriteOnlyTheSecondProfile) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_TRUE(MenuClick(Names::NewButton));
    ASSERT_TRUE(MenuClick(Names::NewButton));
    ASSERT_EQ(ComboCount(), 3);
    // Each profile gets its own DPI and its own key value, so the device's record and key table
    // both tell which file they came from. A shared value would hide a write of the first profile.
    MarkProfile(1, 23, 0x30EA00);
    MarkProfile(2, 37, kVolumeUp);
    // The table must not hold the value yet, or finding it after the picks would prove nothing.
    ASSERT_FALSE(TableHolds(app.rig.mouse.WrittenKeyTable(), kVolumeUp));

    e2e::FrameWatch watch(app.Firmware());
    ASSERT_TRUE(app.PickComboItem(Names::Combo, 1));
    // The pick has only armed the timer, and as the test has not moved the timers on, nothing is
    // written yet. The second pick therefore falls inside the delay of the first.
    ASSERT_TRUE(app.wnd.IsMainTimerArmed(CMainWnd::TIMER_MAIN_PROFILE_APPLY));
    ASSERT_TRUE(mouse_e2e::SettingsWrites(watch.Frames()).empty())
        << "the first pick applied before the second";
    ASSERT_TRUE(app.PickComboItem(Names::Combo, 2));
    LetThePickApply();
    EXPECT_FALSE(app.wnd.IsMainTimerArmed(CMainWnd::TIMER_MAIN_PROFILE_APPLY));

    const std::vector<e2e::DeviceFrame> frames = watch.Frames();
    SCOPED_TRACE(::testing::Message() << "frames: " << frames);
    const std::vector<e2e::DeviceFrame> settings = mouse_e2e::SettingsWrites(frames);
    std::vector<int> lengths;
    int offset = kRecordIndex * static_cast<int>(kMouseRecordSize);
    for (const e2e::DeviceFrame& chunk : settings) {
        lengths.push_back(chunk.length);
        // Each chunk must start where the one before ended. A second record would start again at
        // the first offset and fail here.
        EXPECT_EQ(chunk.offset, offset) << chunk;
        offset += chunk.length;
    }
    // The chunks one record needs on this way, the last one cut to what is left: a record of 10
    // bytes in chunks of 4 would give 4, 4, 2. Equal lists mean one settings write; two profiles
    // written would double the list.
    std::vector<int> want;
    for (int at = 0; at < way().recordLength; at += way().chunk)
        want.push_back(std::min<int>(way().chunk, way().recordLength - at));
    EXPECT_EQ(lengths, want);
    const std::vector<uint8_t> record = e2e::JoinedData(settings);
    ASSERT_EQ(record.size(), way().recordLength);
    EXPECT_EQ(record[StageDpiOffset(kStage)], 37);

    // The settings first, then the key table that goes with them.
    const std::vector<uint8_t> order =
        e2e::Commands(e2e::Only(frames, {CMD_WRITE_SETTINGS, CMD_WRITE_KEY_TABLE}));
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), CMD_WRITE_SETTINGS);
    EXPECT_EQ(order.back(), CMD_WRITE_KEY_TABLE);
    EXPECT_TRUE(TableHolds(app.rig.mouse.WrittenKeyTable(), kVolumeUp));
    EXPECT_FALSE(TableHolds(app.rig.mouse.WrittenKeyTable(), 0x30EA00));

    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(CurrentId(), IdAt(2));
    ASSERT_TRUE(OpenDpiTab());
    EXPECT_EQ(app.State(mouse_e2e::Indexed(kDpiSliderPrefix, kStage).c_str()).value, 37);
    EXPECT_EQ(app.boxes.Count(), 0u);
}

// A device that refuses the settings and the key table: the user hears of it once for the pick, and the
// pick stays stored.
TEST_P(ProfileSwitch, RefusedWritesAreToldOnceAndThePickStays) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_TRUE(MenuClick(Names::NewButton));
    MarkProfile(1, 37, kVolumeUp);
    // Kept from before the pick, to show at the end that refused writes did not change the
    // profile's file.
    const Json::Value marked = Profile(1);
    app.rig.mouse.device.ArmFault({sim::SimFaultKind::StatusFF, CMD_WRITE_SETTINGS, -1, -1});
    app.rig.mouse.device.ArmFault({sim::SimFaultKind::StatusFF, CMD_WRITE_KEY_TABLE, -1, -1});

    e2e::FrameWatch watch(app.Firmware());
    ASSERT_TRUE(app.PickComboItem(Names::Combo, 1));
    LetThePickApply();
    const std::vector<e2e::DeviceFrame> frames = watch.Frames();
    SCOPED_TRACE(::testing::Message() << "frames: " << frames);
    EXPECT_FALSE(mouse_e2e::SettingsWrites(frames).empty());
    // The key table is still tried after the settings were refused, so two writes fail, yet the
    // checks below allow a single box.
    EXPECT_FALSE(e2e::Only(frames, {CMD_WRITE_KEY_TABLE}).empty());
    EXPECT_EQ(BoxesNamed(L"message_text_7"), 1);
    EXPECT_EQ(app.boxes.Count(), 1u);
    // The stored index and the loaded profile both move to the pick although the device took
    // neither write.
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(CurrentId(), IdAt(1));
    EXPECT_EQ(Profile(1)[ProfileKey::Device], marked[ProfileKey::Device]);
}

// The names come from the port alone, so a further way on a port already listed would repeat a
// name, which GoogleTest does not accept.
INSTANTIATE_TEST_SUITE_P(Ways, ProfileSwitch,
                         ::testing::Values(mouse_e2e::kByCable, mouse_e2e::kThroughReceiver),
                         [](const ::testing::TestParamInfo<Way>& info) {
                             return info.param.port == sim::SimPort::Wired ? "ByCable" : "ThroughReceiver";
                         });

}  // namespace
