// A macro of a million steps, written by something other than this program, selected on the mouse's macro
// page by a user's click: the window keeps answering, the page shows the first steps with its edit and save
// controls off, and the file stays byte for byte. Picture: mouse_long_macro_page.png. Such files also come
// in by the import button and go out by the export button, and a long one whose head is broken is kept
// when a save replaces it.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "MouseAppSupport.h"
#include "app/dispatch/MainWndNotifyRows.h"
#include "app/window/MainWndNames.h"
#include "common/TempDir.h"
#include "e2e/UserInput.h"
#include "macro/MacroControlUI.h"
#include "macro/MacroControls.h"
#include "macro/MacroFiles.h"
#include "profile/JsonFileHelper.h"

namespace {

constexpr int kSteps = 1000000;
constexpr wchar_t kGuid[] = L"2026_01_02_03_04_05_006";
// Longer than this without an answer and the user sees a hung window.
constexpr DWORD kAnswerMs = 1000;
constexpr int kNoBrokenStep = -1;

std::string StepText(int i) {
    std::string text = "{\"Type\":10,\"Button\":";
    text += std::to_string(4 + i % 26);
    text += i % 2 ? ",\"Action\":\"up\",\"Delay\":\"" : ",\"Action\":\"down\",\"Delay\":\"";
    text += std::to_string(i % 100);
    return text + "\"}";
}

// One step a line, as compact as another program may write it; a step the writer broke has a member
// without its value. `padding` bytes of a text member follow the steps.
std::string StepFile(int steps, int brokenStep = kNoBrokenStep, size_t padding = 0) {
    std::string text = "{\"Events\":[\r\n";
    text.reserve(static_cast<size_t>(steps) * 56 + padding + 128);
    for (int i = 0; i < steps; ++i) {
        text += i == brokenStep ? "{\"Type\":,\"Button\":4}" : StepText(i);
        text += i + 1 < steps ? ",\r\n" : "\r\n";
    }
    text += "],";
    if (padding) text += "\"Padding\":\"" + std::string(padding, 'x') + "\",";
    text += "\"Guid\":\"2026_01_02_03_04_05_006\",\"MacroName\":\"Long\",\"Version\":64}\r\n";
    return text;
}

// A million steps stay under the size any JSON file of the program may have, so the whole file is a macro
// the program could read.
std::string MillionStepFile(int brokenStep = kNoBrokenStep) { return StepFile(kSteps, brokenStep); }

// Held open by another program that lets nobody else read it: the file cannot be opened at all.
class UnreadableFile {
public:
    explicit UnreadableFile(const std::wstring& path)
        : m_handle(::CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {}
    ~UnreadableFile() {
        if (m_handle != INVALID_HANDLE_VALUE) ::CloseHandle(m_handle);
    }
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;
    bool IsHeld() const { return m_handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_handle;
};

// Asks the window from another thread, as the system's hung-window check does, until stopped: whether an
// answer ever took longer than kAnswerMs, and the longest wait.
class AnswerWatch {
public:
    explicit AnswerWatch(HWND hwnd)
        : m_thread([this, hwnd] {
              while (!m_stop) {
                  const DWORD start = ::GetTickCount();
                  DWORD_PTR result = 0;
                  if (!::SendMessageTimeoutW(hwnd, WM_NULL, 0, 0, SMTO_NORMAL, kAnswerMs, &result))
                      m_late = true;
                  m_longest = std::max<DWORD>(m_longest, ::GetTickCount() - start);
                  ::Sleep(10);
              }
              m_done = true;
          }) {}
    // The window's thread keeps dispatching until the last question is answered.
    void Stop(e2e::AppHarness& app) {
        m_stop = true;
        app.PumpUntil([this] { return m_done.load(); }, 5000);
        m_thread.join();
    }
    bool Late() const { return m_late; }
    DWORD Longest() const { return m_longest; }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_late{false};
    std::atomic<DWORD> m_longest{0};
    std::thread m_thread;
};

class LongMacroPage : public ::testing::Test, public mouse_e2e::MouseApp {
protected:
    void SetUp() override {
        folder = app.UserFile(L"mouse\\");
        // The window makes the folder only when it starts: it is made here as an earlier run left it.
        for (size_t end = folder.find(L'\\', 3); end != std::wstring::npos; end = folder.find(L'\\', end + 1))
            ::CreateDirectoryW(folder.substr(0, end).c_str(), nullptr);
        ASSERT_TRUE(CMacroFolder(folder).SaveList({{L"Long", kGuid}}));
        list = testsupport::ReadBytes(CMacroFolder(folder).ListPath());
        path = CMacroFolder(folder).MacroFilePath(kGuid);
        bytes = MillionStepFile();
        testsupport::WriteBytes(path, bytes);
    }
    ::testing::AssertionResult OpenMacroTab() {
        ::testing::AssertionResult clicked = app.Click(NotifyNames::MacroTab);
        if (!clicked) return clicked;
        return app.WaitForControl(
            NotifyNames::MacroNameAddBtn, [](const e2e::ControlState& s) { return s.visible; }, 1000);
    }
    DuiLib::CContainerUI* Container(const wchar_t* name) {
        DuiLib::CControlUI* control = app.Control(name);
        return control ? static_cast<DuiLib::CContainerUI*>(control->GetInterface(L"Container")) : nullptr;
    }
    bool FileUnchanged() { return testsupport::ReadBytes(path) == bytes; }
    // The macro's file as another program left it, before the page reads it.
    void LayMacroFile(const std::string& text) {
        bytes = text;
        testsupport::WriteBytes(path, bytes);
    }
    ::testing::AssertionResult SelectTheMacro() {
        DuiLib::CContainerUI* names = Container(NotifyNames::MacroNameList);
        if (!names || names->GetCount() != 1)
            return ::testing::AssertionFailure() << "the macro list does not show the one macro";
        ::testing::AssertionResult clicked = e2e::Click(names->GetItemAt(0));
        if (!clicked) return clicked;
        app.Settle();
        return ::testing::AssertionSuccess();
    }
    int ShownSteps() {
        DuiLib::CContainerUI* rows = Container(MacroPanelNames::ActionList);
        return rows ? rows->GetCount() : -1;
    }
    std::vector<MacroListEntry> Listed() {
        std::vector<MacroListEntry> entries;
        CMacroFolder(folder).LoadList(entries);
        return entries;
    }

    std::wstring folder;
    std::wstring path;
    std::string bytes;
    std::string list;
};

TEST_F(LongMacroPage, SelectingItKeepsTheWindowAnsweringAndTheFileAsItIs) {
    ASSERT_TRUE(PlugAndConnect(mouse_e2e::kByCable));
    ASSERT_TRUE(OpenMacroTab());
    DuiLib::CContainerUI* names = Container(NotifyNames::MacroNameList);
    ASSERT_TRUE(names && names->GetCount() == 1);

    AnswerWatch watch(app.hwnd);
    const ULONGLONG start = ::GetTickCount64();
    ASSERT_TRUE(e2e::Click(names->GetItemAt(0)));
    const ULONGLONG took = ::GetTickCount64() - start;
    app.PumpFor(200);
    watch.Stop(app);
    std::printf("selecting a macro of %d steps took %lu ms; the longest wait for an answer %lu ms\n", kSteps,
                static_cast<unsigned long>(took), static_cast<unsigned long>(watch.Longest()));
    EXPECT_FALSE(watch.Late()) << "the window did not answer within " << kAnswerMs
                               << " ms; the selection took " << took << " ms";

    DuiLib::CContainerUI* rows = Container(MacroPanelNames::ActionList);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->GetCount(), MAX_MACRO_ROWS);
    app.PumpFor(300);
    EXPECT_TRUE(app.Screenshot(L"mouse_long_macro_page.png"));

    // Neither the save button nor anything that edits or records can be clicked; what saves on its own (a
    // delay edit losing the focus) is refused too.
    for (const wchar_t* name : {NotifyNames::MacroSaveBtn, NotifyNames::MacroRecordStartBtn,
                                NotifyNames::MacroDeleteBtn, NotifyNames::MacroMoveLeftBtn}) {
        EXPECT_FALSE(app.State(name).enabled) << app.State(name);
        EXPECT_FALSE(app.Click(name)) << "a user could click " << app.State(name);
    }
    EXPECT_FALSE(app.wnd.IsMacroRecording());
    app.wnd.SaveCurrentMacro();
    EXPECT_TRUE(app.State(NotifyNames::MacroNameEditBtn).enabled)
        << "the macro as a whole is still the user's";
    EXPECT_EQ(names->GetCount(), 1);
    EXPECT_EQ(names->GetItemAt(0)->GetText(), L"Long");
    EXPECT_TRUE(testsupport::ReadBytes(CMacroFolder(folder).ListPath()) == list);
    EXPECT_TRUE(FileUnchanged()) << "the macro's file changed";
}

// A file larger than any JSON read is shown locked with export on: the export is the file's bytes, over a
// file the user chose that was there before. A file another program holds without read sharing cannot be
// exported: the target the user chose stays as it was, and no message is shown.
TEST_F(LongMacroPage, ExportCopiesTheFileWholeWhateverItsSize) {
    constexpr size_t kPadding = 68u * 1024 * 1024;
    LayMacroFile(StepFile(MAX_MACRO_ROWS + 1, kNoBrokenStep, kPadding));
    ASSERT_GT(bytes.size(), static_cast<size_t>(kMaxJsonFileBytes));
    ASSERT_TRUE(PlugAndConnect(mouse_e2e::kByCable));
    ASSERT_TRUE(OpenMacroTab());
    ASSERT_TRUE(SelectTheMacro());
    ASSERT_FALSE(app.State(NotifyNames::MacroSaveBtn).enabled) << "the macro is not shown locked";

    testsupport::TempDir chosen;
    const std::string earlier = "{\"Events\":[],\"Version\":64}";
    const std::wstring target = chosen.File(L"exported.mac");
    testsupport::WriteBytes(target, earlier);
    app.dialogs.Choose(target);
    ASSERT_TRUE(app.Click(NotifyNames::MacroExportBtn));
    app.Settle();
    ASSERT_EQ(app.dialogs.Count(), 1u);
    const std::string exported = testsupport::ReadBytes(target);
    EXPECT_TRUE(exported == bytes) << "the export holds " << exported.size() << " bytes of " << bytes.size();

    const std::wstring second = chosen.File(L"second.mac");
    testsupport::WriteBytes(second, earlier);
    {
        UnreadableFile held(path);
        ASSERT_TRUE(held.IsHeld());
        app.dialogs.Choose(second);
        ASSERT_TRUE(app.Click(NotifyNames::MacroExportBtn));
        app.Settle();
    }
    EXPECT_EQ(app.dialogs.Count(), 2u);
    EXPECT_EQ(testsupport::ReadBytes(second), earlier) << "the target of a failed export changed";
    EXPECT_EQ(testsupport::FileNames(chosen.Path()),
              (std::vector<std::wstring>{L"exported.mac", L"second.mac"}));
    EXPECT_EQ(app.boxes.Count(), 0u);
    EXPECT_TRUE(FileUnchanged()) << "the macro's file changed";
}

// Import reads no further than the steps a macro may have: a file of a million steps, within the size any
// JSON read takes, is refused while the window keeps answering. 4000 steps are still taken, 4001 refused.
TEST_F(LongMacroPage, ImportRefusesALongFileFromItsHeadAlone) {
    ASSERT_LE(bytes.size(), static_cast<size_t>(kMaxJsonFileBytes));
    ASSERT_TRUE(PlugAndConnect(mouse_e2e::kByCable));
    ASSERT_TRUE(OpenMacroTab());
    DuiLib::CContainerUI* names = Container(NotifyNames::MacroNameList);
    ASSERT_TRUE(names && names->GetCount() == 1);
    testsupport::TempDir chosen;
    const std::wstring million = chosen.File(L"million.mac");
    testsupport::WriteBytes(million, bytes);

    AnswerWatch watch(app.hwnd);
    app.dialogs.Choose(million);
    const ULONGLONG start = ::GetTickCount64();
    ASSERT_TRUE(app.Click(NotifyNames::MacroImportBtn));
    const ULONGLONG took = ::GetTickCount64() - start;
    app.PumpFor(200);
    watch.Stop(app);
    std::printf("refusing an import of %d steps took %lu ms; the longest wait for an answer %lu ms\n", kSteps,
                static_cast<unsigned long>(took), static_cast<unsigned long>(watch.Longest()));
    EXPECT_FALSE(watch.Late()) << "the window did not answer within " << kAnswerMs << " ms; the import took "
                               << took << " ms";
    ASSERT_EQ(app.dialogs.Count(), 1u);
    EXPECT_EQ(names->GetCount(), 1);
    EXPECT_TRUE(testsupport::ReadBytes(CMacroFolder(folder).ListPath()) == list) << "the macro list changed";

    struct Case {
        const char* name;
        int steps;
        bool taken;
    } cases[] = {
        {"as many steps as a macro may have", MAX_MACRO_ROWS, true},
        {"one step more", MAX_MACRO_ROWS + 1, false},
    };
    size_t listed = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring file = chosen.File(std::to_wstring(c.steps) + L".mac");
        const std::string text = StepFile(c.steps);
        testsupport::WriteBytes(file, text);
        app.dialogs.Choose(file);
        ASSERT_TRUE(app.Click(NotifyNames::MacroImportBtn));
        app.Settle();
        if (c.taken) ++listed;
        const std::vector<MacroListEntry> entries = Listed();
        ASSERT_EQ(entries.size(), listed);
        EXPECT_EQ(names->GetCount(), static_cast<int>(listed));
        if (!c.taken) continue;
        EXPECT_TRUE(testsupport::ReadBytes(CMacroFolder(folder).MacroFilePath(entries.back().guid)) == text);
        EXPECT_EQ(ShownSteps(), c.steps);
    }
    EXPECT_TRUE(FileUnchanged()) << "the long macro's file changed";
}

// A long file whose head is broken (step 10 of a million) could not be read: it shows no steps and can be
// edited. The first save over it, by the save button or by an insert (the window saves after each), keeps
// the file's bytes beside it as "<name>.bak" and then writes the macro the page shows. Picture:
// mouse_unreadable_macro_saved.png.
TEST_F(LongMacroPage, ASaveOverAFileThatCouldNotBeReadKeepsItsBytes) {
    const std::string broken = MillionStepFile(10);
    const std::wstring backup = path + L".bak";
    ASSERT_TRUE(PlugAndConnect(mouse_e2e::kByCable));
    ASSERT_TRUE(OpenMacroTab());
    struct Way {
        const wchar_t* button;
        int stepsSaved;
    } ways[] = {{NotifyNames::MacroSaveBtn, 0}, {NotifyNames::MacroMoveLeftBtn, 1}};
    bool selected = false;
    for (const Way& way : ways) {
        SCOPED_TRACE(testing::Message() << app.State(way.button));
        LayMacroFile(broken);
        ::DeleteFileW(backup.c_str());
        // The first time the macro is picked; then the cancel button reads its file again.
        ASSERT_TRUE(selected ? app.Click(NotifyNames::MacroCancelBtn) : SelectTheMacro());
        app.Settle();
        selected = true;
        ASSERT_EQ(ShownSteps(), 0);
        ASSERT_TRUE(app.Click(way.button));
        app.Settle();
        ASSERT_TRUE(e2e::FileExists(backup)) << "the file's bytes were not kept";
        const std::string kept = testsupport::ReadBytes(backup);
        EXPECT_TRUE(kept == broken) << "the copy holds " << kept.size() << " bytes of " << broken.size();
        const Json::Value events = LoadMacroEventsAt(path);
        ASSERT_TRUE(events.isArray()) << "the save did not write the macro";
        EXPECT_EQ(events.size(), static_cast<Json::ArrayIndex>(way.stepsSaved));
    }
    app.PumpFor(300);
    EXPECT_TRUE(app.Screenshot(L"mouse_unreadable_macro_saved.png"));
}

// The record command and the menu's recording commands start nothing on a macro shown in part: no hook, the
// device list still on, no stop button. The record button is off, so its click is raised as the UI library
// raises it; the menu's picks go to the window's menu command as a pick of its menu does.
TEST_F(LongMacroPage, RecordCommandsDoNothingForALockedMacro) {
    ASSERT_TRUE(PlugAndConnect(mouse_e2e::kByCable));
    ASSERT_TRUE(OpenMacroTab());
    ASSERT_TRUE(SelectTheMacro());
    ASSERT_EQ(ShownSteps(), MAX_MACRO_ROWS);
    DuiLib::CControlUI* record = app.Control(NotifyNames::MacroRecordStartBtn);
    ASSERT_NE(record, nullptr);
    auto expectNothingStarted = [&](const std::wstring& command) {
        SCOPED_TRACE(command);
        EXPECT_FALSE(app.wnd.IsMacroRecording());
        DuiLib::CControlUI* devices = app.Control(MainWndNames::DeviceList);
        EXPECT_TRUE(devices && devices->IsEnabled()) << "the device list was locked";
        EXPECT_FALSE(app.State(NotifyNames::MacroRecordStopBtn).visible)
            << app.State(NotifyNames::MacroRecordStopBtn);
        if (app.wnd.IsMacroRecording()) app.wnd.StopMacroRecording();
    };
    app.Pm().SendNotify(record, DUI_MSGTYPE_CLICK);
    app.Settle();
    expectNothingStarted(NotifyNames::MacroRecordStartBtn);
    for (size_t i = 0; i < kMenuRecordingRowCount; ++i) {
        app.wnd.OnMenuCommand(kMenuRecordingRows[i].name);
        app.Settle();
        expectNothingStarted(kMenuRecordingRows[i].name);
    }
    EXPECT_EQ(ShownSteps(), MAX_MACRO_ROWS);
    EXPECT_TRUE(FileUnchanged()) << "the macro's file changed";
}

}  // namespace
