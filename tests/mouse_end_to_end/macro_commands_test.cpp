// The macro list's delete, import and export buttons on the mouse's macro page, as a user works them by
// cable. The profiles and macros a user made earlier are laid in the folder before the mouse is plugged;
// every step after that is a click, and what the program kept is read back from the files and the frames
// the mouse received.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "MouseAppSupport.h"
#include "app/commands/MacroKeyRenumbering.h"
#include "app/window/FileDialogs.h"
#include "e2e/UserInput.h"
#include "macro/MacroFiles.h"
#include "panels/KeySetControls.h"
#include "panels/ProfileStore.h"
#include "profile/JsonFileHelper.h"
#include "profile/MouseProfiledata.h"

namespace {

using mouse_e2e::kByCable;

constexpr wchar_t kDeleteQuestion[] = L"message_text_4";
constexpr wchar_t kInUseQuestion[] = L"message_text_2";
constexpr int kAnswerOk = 1;
constexpr int kAnswerCancel = 0;
// Keys of the mouse's list that the prepared profiles bind to macros; none is the left button.
constexpr size_t kKeyA = 2;
constexpr size_t kKeyB = 3;
constexpr size_t kKeyC = 4;

std::string FileBytes(const std::wstring& path) { return CJsonFileHelper().ReadFileText(path.c_str()); }

KeyInfo MacroKey(const KeyInfo& current, int macro) {
    KeyInfo value = current;
    value.Type = KeyTypeMacro;
    value.Param1 = static_cast<uint8_t>(macro);
    value.Param2 = 0;
    return value;
}

bool SameKey(const KeyInfo& a, const KeyInfo& b) { return SameKeyValue(a, b); }

class MacroCommands : public ::testing::Test, public mouse_e2e::MouseApp {
protected:
    // The files are laid before the window starts, as an earlier run left them: the page binds its macro
    // list when the window builds it.
    void SetUp() override {
        m_folder = app.UserFile(L"mouse\\");
        for (size_t end = m_folder.find(L'\\', 3); end != std::wstring::npos;
             end = m_folder.find(L'\\', end + 1))
            ::CreateDirectoryW(m_folder.substr(0, end).c_str(), nullptr);
        m_defaultProfile = app.folders.DefaultDataFolder() + L"mouse.Json";
        ASSERT_TRUE(e2e::FileExists(m_defaultProfile));
    }

    // Five macros "m0" to "m4"; the one at `longMacro` has 260 events (more than the device takes in one).
    void LayMacros(int longMacro = -1) {
        CMacroFolder folder(m_folder);
        m_macros.clear();
        for (int i = 0; i < 5; ++i)
            m_macros.push_back({L"m" + std::to_wstring(i), L"2026_01_02_03_04_05_00" + std::to_wstring(i)});
        ASSERT_TRUE(folder.SaveList(m_macros));
        for (int i = 0; i < 5; ++i) {
            const int count = i == longMacro ? 260 : 2;
            Json::Value events(Json::arrayValue);
            for (int e = 0; e < count; ++e) {
                Json::Value event;
                event["Delay"] = "10";
                event["Type"] = 10;
                event["Action"] = e % 2 == 0 ? "down" : "up";
                event["Button"] = 4 + i;
                events.append(event);
            }
            ASSERT_TRUE(SaveMacroFileAt(folder.MacroFilePath(m_macros[i].guid), m_macros[i], events));
        }
    }

    // "profile1" (selected, the current one) and the named others, each from the template.
    void LayProfiles(const std::vector<std::wstring>& others) {
        CProfileStore store;
        store.SetDeviceKind(KindMouse);
        store.SetPaths(m_folder.c_str(), m_defaultProfile.c_str());
        store.LoadOrCreateList();
        for (const std::wstring& name : others) ASSERT_GE(store.CreateFromTemplate(name.c_str(), false), 1);
        CProfileListFile list;
        list.Load(store.ListPath());
        m_profiles.clear();
        for (int i = 0; i < list.Count(); ++i) m_profiles.push_back(store.ProfilePath(list.IdAt(i)));
        ASSERT_EQ(m_profiles.size(), others.size() + 1);
    }

    CMouseProfiledata Document() {
        CMouseProfiledata document;
        document.SetDefaultProfilePath(m_defaultProfile.c_str());
        document.SetDeviceIndex(0);
        return document;
    }
    std::vector<KeyAssignment> Keys(size_t profile) {
        CMouseProfiledata document = Document();
        document.LoadOtherProfile(m_profiles[profile].c_str());
        return document.GetOtherKeyList();
    }
    // Binds keys of a profile file to macros: {key index, macro position}.
    void BindMacros(size_t profile, const std::vector<std::pair<size_t, int>>& bindings) {
        CMouseProfiledata document = Document();
        document.LoadOtherProfile(m_profiles[profile].c_str());
        std::vector<KeyAssignment> keys = document.GetOtherKeyList();
        for (const auto& binding : bindings) {
            ASSERT_LT(binding.first, keys.size());
            keys[binding.first].Current = MacroKey(keys[binding.first].Current, binding.second);
        }
        document.SetOtherKeyList(keys);
        document.SaveOtherProfile(m_profiles[profile].c_str());
    }

    ::testing::AssertionResult ConnectAndOpenMacros() {
        ::testing::AssertionResult connected = PlugAndConnect(kByCable);
        if (!connected) return connected;
        if (Mouse().GetDefaultProfilePath().CompareNoCase(m_defaultProfile.c_str()) != 0)
            return ::testing::AssertionFailure() << "the files were laid from another default profile";
        if (Mouse().GetProfileName().CompareNoCase(m_profiles[0].c_str()) != 0)
            return ::testing::AssertionFailure() << "the current profile is not the first laid";
        ::testing::AssertionResult clicked = app.Click(NotifyNames::MacroTab);
        if (!clicked) return clicked;
        return app.WaitForControl(
            NotifyNames::MacroNameSubBtn, [](const e2e::ControlState& s) { return s.visible; }, 1000);
    }

    DuiLib::CContainerUI* Container(const wchar_t* name) {
        DuiLib::CControlUI* control = app.Control(name);
        return control ? static_cast<DuiLib::CContainerUI*>(control->GetInterface(L"Container")) : nullptr;
    }
    ::testing::AssertionResult PickMacro(int index) {
        DuiLib::CContainerUI* list = Container(NotifyNames::MacroNameList);
        if (!list || index >= list->GetCount())
            return ::testing::AssertionFailure() << "the macro list has no row " << index;
        ::testing::AssertionResult clicked = e2e::Click(list->GetItemAt(index));
        if (!clicked) return clicked;
        app.Settle();
        return ::testing::AssertionSuccess();
    }
    // The list's delete button clicked, the questions it asks answered in turn.
    ::testing::AssertionResult DeleteAnswering(const std::vector<int>& answers) {
        for (int answer : answers) app.boxes.Answer(answer);
        ::testing::AssertionResult clicked = app.Click(NotifyNames::MacroNameSubBtn);
        app.Settle();
        return clicked;
    }
    std::vector<std::wstring> MacroNames() {
        std::vector<MacroListEntry> list;
        CMacroFolder(m_folder).LoadList(list);
        std::vector<std::wstring> names;
        for (const MacroListEntry& entry : list) names.push_back(entry.name);
        return names;
    }
    std::vector<std::wstring> KeyMacroNames() {
        std::vector<std::wstring> names;
        DuiLib::CContainerUI* combo = Container(KeySetPanelNames::Of(KeyCombo::Macro));
        for (int i = 0; combo && i < combo->GetCount(); ++i)
            names.push_back(combo->GetItemAt(i)->GetText().str());
        return names;
    }
    std::vector<std::wstring> Questions() {
        std::vector<std::wstring> texts;
        for (const auto& box : app.boxes.Boxes()) texts.push_back(box.text);
        return texts;
    }
    // Every file of the mouse's folder, by name.
    std::map<std::wstring, std::string> FolderBytes() {
        std::map<std::wstring, std::string> files;
        for (const std::wstring& name : e2e::ListFiles(m_folder)) files[name] = FileBytes(m_folder + name);
        return files;
    }
    // The dialog asked for: of `kind` over the main window, for macro files.
    void ExpectMacroDialog(const FileDialogRequest& request, FileDialogKind kind, DWORD flags) {
        EXPECT_EQ(request.kind, kind);
        EXPECT_EQ(request.owner, app.hwnd);
        EXPECT_EQ(request.filter, FileDialogFilter(FileFilters::Macro));
        EXPECT_EQ(request.flags, flags);
        EXPECT_EQ(request.defaultExtension, L"mac");
    }
    std::wstring MacroFile(int index) { return CMacroFolder(m_folder).MacroFilePath(m_macros[index].guid); }
    std::wstring TempPath(const wchar_t* name) { return app.UserFile(name); }

    std::wstring m_folder;
    std::wstring m_defaultProfile;
    std::vector<MacroListEntry> m_macros;
    std::vector<std::wstring> m_profiles;
};

// Another profile plays positions 2 and 4: after position 2 goes, its key on 2 is back to its default and
// the one on 4 plays the same macro at its new place 3. The current profile plays none of them, so nothing
// is asked twice and nothing is written to the mouse.
TEST_F(MacroCommands, DeletingPosition2RenumbersAnotherProfilesKeys) {
    LayMacros();
    LayProfiles({L"other"});
    BindMacros(1, {{kKeyA, 2}, {kKeyB, 4}, {kKeyC, 1}});
    const std::vector<KeyAssignment> before = Keys(1);
    ASSERT_TRUE(ConnectAndOpenMacros());
    const std::string current = FileBytes(m_profiles[0]);
    ASSERT_TRUE(PickMacro(2));
    e2e::FrameWatch watch(app.Firmware());
    ASSERT_TRUE(DeleteAnswering({kAnswerOk}));

    EXPECT_EQ(Questions(), std::vector<std::wstring>{kDeleteQuestion});
    EXPECT_EQ(MacroNames(), (std::vector<std::wstring>{L"m0", L"m1", L"m3", L"m4"}));
    EXPECT_FALSE(e2e::FileExists(MacroFile(2)));
    EXPECT_EQ(KeyMacroNames(), (std::vector<std::wstring>{L"m0", L"m1", L"m3", L"m4"}));
    const std::vector<KeyAssignment> after = Keys(1);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_TRUE(SameKey(after[kKeyA].Current, before[kKeyA].Default));
    EXPECT_TRUE(SameKey(after[kKeyB].Current, MacroKey(before[kKeyB].Current, 3)));
    EXPECT_TRUE(SameKey(after[kKeyC].Current, MacroKey(before[kKeyC].Current, 1)));
    for (size_t k = 0; k < after.size(); ++k) {
        if (k == kKeyA || k == kKeyB) continue;
        EXPECT_EQ(0, memcmp(&after[k], &before[k], sizeof(KeyAssignment))) << "key " << k;
    }
    EXPECT_EQ(FileBytes(m_profiles[0]), current) << "the current profile plays no macro";
    EXPECT_TRUE(e2e::Only(watch.Frames(), {CMD_WRITE_MACROS, CMD_WRITE_KEY_TABLE}).empty()) << watch.Frames();
}

// The current profile plays the macro: the user is asked again, and a Cancel at either question leaves
// every file of the folder as it was and the mouse untouched.
TEST_F(MacroCommands, CancelAtEitherQuestionChangesNoFile) {
    struct Case {
        const char* name;
        std::vector<int> answers;
        std::vector<std::wstring> questions;
    };
    const Case cases[] = {
        {"cancel at the delete question", {kAnswerCancel}, {kDeleteQuestion}},
        {"cancel at the in-use question", {kAnswerOk, kAnswerCancel}, {kDeleteQuestion, kInUseQuestion}},
    };
    LayMacros();
    LayProfiles({L"other"});
    BindMacros(0, {{kKeyA, 2}, {kKeyB, 4}});
    BindMacros(1, {{kKeyA, 2}, {kKeyB, 4}});
    ASSERT_TRUE(ConnectAndOpenMacros());
    ASSERT_TRUE(PickMacro(2));
    const std::map<std::wstring, std::string> files = FolderBytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.boxes.Clear();
        e2e::FrameWatch watch(app.Firmware());
        ASSERT_TRUE(DeleteAnswering(c.answers));
        EXPECT_EQ(Questions(), c.questions);
        EXPECT_EQ(FolderBytes(), files);
        EXPECT_EQ(MacroNames(), (std::vector<std::wstring>{L"m0", L"m1", L"m2", L"m3", L"m4"}));
        EXPECT_EQ(KeyMacroNames().size(), 5u);
        EXPECT_TRUE(
            e2e::Only(watch.Frames(), {CMD_WRITE_MACROS, CMD_WRITE_KEY_TABLE, CMD_WRITE_SETTINGS}).empty())
            << watch.Frames();
    }
}

// The current profile's renumbering is on disk before the mouse is written: here the macro that moves
// up is too long for the mouse, which stops the write before the key table, yet the file has the change.
TEST_F(MacroCommands, TheCurrentProfileIsSavedEvenWhenTheWriteStops) {
    LayMacros(4);
    LayProfiles({});
    BindMacros(0, {{kKeyA, 2}, {kKeyB, 4}});
    const std::vector<KeyAssignment> before = Keys(0);
    ASSERT_TRUE(ConnectAndOpenMacros());
    ASSERT_TRUE(PickMacro(2));
    e2e::FrameWatch watch(app.Firmware());
    ASSERT_TRUE(DeleteAnswering({kAnswerOk, kAnswerOk}));

    const std::vector<std::wstring> questions = Questions();
    ASSERT_GE(questions.size(), 2u);
    EXPECT_EQ(questions[0], kDeleteQuestion);
    EXPECT_EQ(questions[1], kInUseQuestion);
    EXPECT_EQ(MacroNames(), (std::vector<std::wstring>{L"m0", L"m1", L"m3", L"m4"}));
    const std::vector<KeyAssignment> after = Keys(0);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_TRUE(SameKey(after[kKeyA].Current, before[kKeyA].Default));
    EXPECT_TRUE(SameKey(after[kKeyB].Current, MacroKey(before[kKeyB].Current, 3)));
    // The page's own list follows the file.
    const std::vector<KeyAssignment> shown = Mouse().GetKeyList();
    ASSERT_EQ(shown.size(), after.size());
    EXPECT_TRUE(SameKey(shown[kKeyB].Current, after[kKeyB].Current));
    EXPECT_TRUE(e2e::Only(watch.Frames(), {CMD_WRITE_KEY_TABLE}).empty()) << watch.Frames();
    ASSERT_EQ(questions.size(), 3u) << "what stopped the write is told";
    EXPECT_EQ(app.boxes.Boxes()[2].isKey, 0) << "a numbered message, shown as its text";
}

// When the current profile played the deleted macro, the mouse gets the renumbered macros and then the key
// table that points into them, and the edit ends.
TEST_F(MacroCommands, DeletingAMacroTheCurrentProfilePlaysWritesMacrosThenKeys) {
    LayMacros();
    LayProfiles({});
    BindMacros(0, {{kKeyA, 2}, {kKeyB, 4}});
    ASSERT_TRUE(ConnectAndOpenMacros());
    ASSERT_TRUE(PickMacro(2));
    e2e::FrameWatch watch(app.Firmware());
    ASSERT_TRUE(DeleteAnswering({kAnswerOk, kAnswerOk}));

    EXPECT_EQ(Questions(), (std::vector<std::wstring>{kDeleteQuestion, kInUseQuestion}));
    const std::vector<e2e::DeviceFrame> writes =
        e2e::Only(watch.Frames(), {CMD_WRITE_MACROS, CMD_WRITE_KEY_TABLE});
    ASSERT_FALSE(writes.empty()) << watch.Frames();
    EXPECT_EQ(writes.front().command, CMD_WRITE_MACROS) << watch.Frames();
    EXPECT_EQ(writes.back().command, CMD_WRITE_KEY_TABLE) << watch.Frames();
    EXPECT_TRUE(app.wnd.IsEditIdle());
}

// A profile file that cannot be read is passed over and kept byte for byte (no copy aside either); the
// profiles after it are still renumbered.
TEST_F(MacroCommands, AnUnreadableOtherProfileIsSkippedAndKept) {
    LayMacros();
    LayProfiles({L"broken", L"other"});
    BindMacros(2, {{kKeyA, 3}});
    const std::vector<KeyAssignment> before = Keys(2);
    const std::string broken = "{ \"Device\": [ not json";
    ASSERT_TRUE(WriteFileThroughTemp(m_profiles[1], broken));
    ASSERT_TRUE(ConnectAndOpenMacros());
    ASSERT_TRUE(PickMacro(2));
    ASSERT_TRUE(DeleteAnswering({kAnswerOk}));

    EXPECT_EQ(FileBytes(m_profiles[1]), broken);
    EXPECT_FALSE(e2e::FileExists(m_profiles[1] + L".bak"));
    EXPECT_TRUE(SameKey(Keys(2)[kKeyA].Current, MacroKey(before[kKeyA].Current, 2)));
}

// An imported ".mac" file becomes a new macro, its file the imported bytes, offered to the keys at once;
// the dialog is the open dialog of macro files over the main window.
TEST_F(MacroCommands, ImportAddsTheChosenMacroFile) {
    LayMacros();
    LayProfiles({});
    ASSERT_TRUE(ConnectAndOpenMacros());
    const std::wstring source = TempPath(L"import me.mac");
    const MacroListEntry sourceEntry{L"from elsewhere", L"2026_09_09_09_09_09_009"};
    Json::Value events(Json::arrayValue);
    Json::Value event;
    event["Delay"] = "20";
    event["Type"] = 10;
    event["Action"] = "down";
    event["Button"] = 0x1E;
    events.append(event);
    ASSERT_TRUE(SaveMacroFileAt(source, sourceEntry, events));

    app.dialogs.Choose(source);
    ASSERT_TRUE(app.Click(NotifyNames::MacroImportBtn));
    app.Settle();
    ASSERT_EQ(app.dialogs.Count(), 1u);
    ExpectMacroDialog(app.dialogs.Requests()[0], FileDialogKind::Open, kOpenDialogFlags);

    std::vector<MacroListEntry> list;
    CMacroFolder(m_folder).LoadList(list);
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(FileBytes(CMacroFolder(m_folder).MacroFilePath(list[5].guid)), FileBytes(source));
    const std::vector<std::wstring> offered = KeyMacroNames();
    ASSERT_EQ(offered.size(), 6u);
    EXPECT_EQ(offered[5], list[5].name);

    // A cancelled dialog, and a chosen file that is no macro, add nothing.
    const std::wstring notAMacro = TempPath(L"not a macro.mac");
    ASSERT_TRUE(WriteFileThroughTemp(notAMacro, "{ \"Events\": 5 }"));
    const std::map<std::wstring, std::string> files = FolderBytes();
    app.dialogs.Cancel();
    app.dialogs.Choose(notAMacro);
    ASSERT_TRUE(app.Click(NotifyNames::MacroImportBtn));
    ASSERT_TRUE(app.Click(NotifyNames::MacroImportBtn));
    app.Settle();
    EXPECT_EQ(app.dialogs.Count(), 3u);
    EXPECT_EQ(FolderBytes(), files);
    EXPECT_EQ(KeyMacroNames().size(), 6u);
}

// The exported file is the stored macro, byte for byte; a cancelled save dialog writes nothing, and
// without a selected macro no dialog opens.
TEST_F(MacroCommands, ExportWritesTheStoredMacroAndCancelWritesNothing) {
    LayMacros();
    LayProfiles({});
    ASSERT_TRUE(ConnectAndOpenMacros());
    ASSERT_TRUE(PickMacro(1));
    const std::wstring target = TempPath(L"exported.mac");
    app.dialogs.Choose(target);
    ASSERT_TRUE(app.Click(NotifyNames::MacroExportBtn));
    app.Settle();
    ASSERT_EQ(app.dialogs.Count(), 1u);
    ExpectMacroDialog(app.dialogs.Requests()[0], FileDialogKind::Save, kSaveDialogFlags);
    ASSERT_TRUE(e2e::FileExists(target));
    EXPECT_EQ(FileBytes(target), FileBytes(MacroFile(1)));

    const std::vector<std::wstring> productFiles = e2e::ListFiles(app.UserFile(L""));
    const std::map<std::wstring, std::string> macroFiles = FolderBytes();
    app.dialogs.Cancel();
    ASSERT_TRUE(app.Click(NotifyNames::MacroExportBtn));
    app.Settle();
    EXPECT_EQ(app.dialogs.Count(), 2u);
    EXPECT_EQ(e2e::ListFiles(app.UserFile(L"")), productFiles);
    EXPECT_EQ(FolderBytes(), macroFiles);
}

// Deleting position m of a key list: a key on m takes its default, keys after m move up, others stay.
TEST(MacroKeyRenumbering, FollowsTheListAfterADelete) {
    const KeyInfo defaultValue{7, KeyTypeMouseButton, 0x04, 0, 0};
    struct Case {
        KeyInfo current;
        int deleted;
        bool plays;  // the key plays the deleted macro
        KeyInfo expected;
        bool changed;
    };
    const Case cases[] = {
        {{7, KeyTypeMacro, 2, 0, 0}, 2, true, defaultValue, true},
        {{7, KeyTypeMacroCycle, 2, 3, 0}, 2, true, defaultValue, true},
        {{7, KeyTypeMacro, 4, 0, 0}, 2, false, {7, KeyTypeMacro, 3, 0, 0}, true},
        {{7, KeyTypeMacroCycle, 3, 5, 0}, 0, false, {7, KeyTypeMacroCycle, 2, 5, 0}, true},
        {{7, KeyTypeMacro, 1, 0, 0}, 2, false, {7, KeyTypeMacro, 1, 0, 0}, false},
        {{7, KeyTypeKeyboard, 2, 0, 0}, 2, false, {7, KeyTypeKeyboard, 2, 0, 0}, false},
        {{7, KeyTypeKeyboard, 4, 0, 0}, 2, false, {7, KeyTypeKeyboard, 4, 0, 0}, false},
        {{7, KeyTypeMacro, 4, 0, 0}, -1, false, {7, KeyTypeMacro, 4, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << int(c.current.Type) << " on " << int(c.current.Param1)
                                          << ", deleting " << c.deleted);
        std::vector<KeyAssignment> keys{{c.current, defaultValue}};
        EXPECT_EQ(AnyKeyPlaysMacro(keys, c.deleted), c.plays);
        EXPECT_EQ(RenumberMacroKeys(keys, c.deleted), c.changed);
        EXPECT_EQ(0, memcmp(&keys[0].Current, &c.expected, sizeof(KeyInfo)));
        EXPECT_EQ(0, memcmp(&keys[0].Default, &defaultValue, sizeof(KeyInfo)));
    }
}

}  // namespace
