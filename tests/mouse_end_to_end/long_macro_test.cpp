// A macro of a million steps, written by something other than this program, selected on the mouse's macro
// page by a user's click: the window keeps answering, the page shows the first steps with its edit and save
// controls off, and the file stays byte for byte. Picture: mouse_long_macro_page.png.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

#include "MouseAppSupport.h"
#include "common/TempDir.h"
#include "e2e/UserInput.h"
#include "macro/MacroControlUI.h"
#include "macro/MacroControls.h"
#include "macro/MacroFiles.h"

namespace {

constexpr int kSteps = 1000000;
constexpr wchar_t kGuid[] = L"2026_01_02_03_04_05_006";
// Longer than this without an answer and the user sees a hung window.
constexpr DWORD kAnswerMs = 1000;

// One step a line, as compact as another program may write it: a million of them stay under the size any
// JSON file of the program may have, so the whole file is a macro the program could read.
std::string MillionStepFile() {
    std::string text = "{\"Events\":[\r\n";
    text.reserve(static_cast<size_t>(kSteps) * 56);
    for (int i = 0; i < kSteps; ++i) {
        text += "{\"Type\":10,\"Button\":";
        text += std::to_string(4 + i % 26);
        text += i % 2 ? ",\"Action\":\"up\",\"Delay\":\"" : ",\"Action\":\"down\",\"Delay\":\"";
        text += std::to_string(i % 100);
        text += i + 1 < kSteps ? "\"},\r\n" : "\"}\r\n";
    }
    text += "],\"Guid\":\"2026_01_02_03_04_05_006\",\"MacroName\":\"Long\",\"Version\":64}\r\n";
    return text;
}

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

}  // namespace
