// A start of the program clears the temporary files that saves killed before their end left in its own
// per-user folders, and nothing else: a running process's files, other names and other folders stay.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "ProcessTestSupport.h"
#include "app/Startup.h"
#include "common/TempDir.h"
#include "devices/DevicePaths.h"
#include "profile/SaveTempName.h"
#include "programs/sim_program/SimProgramOptions.h"

using namespace process_test;

namespace {

constexpr char kContent[] = "half a save";

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

bool Exists(const std::wstring& path) {
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::wstring Hex(unsigned long value, bool upper = false) {
    wchar_t text[16];
    swprintf(text, 16, upper ? L"%lX" : L"%lx", value);
    return text;
}

class LeftSaveTempsTest : public ::testing::Test {
protected:
    void TearDown() override {
        m_program.Kill();
        EXPECT_FALSE(CreateInstanceMutex().alreadyRunning) << "the single-instance mutex was left held";
    }

    std::wstring Product() const { return m_root.Path() + L"\\" + kProductName + L"\\"; }

    // A file of some bytes; the folder is made first.
    void Put(const std::wstring& folder, const std::wstring& name) {
        ::CreateDirectoryW(folder.c_str(), nullptr);
        testsupport::WriteBytes(folder + name, kContent);
        ASSERT_TRUE(Exists(folder + name)) << Narrow(folder + name);
    }

    // Starts the program on the folder, waits for its window (its start is done by then) and closes it.
    void RunTheProgram() {
        ASSERT_TRUE(m_program.Start(BinFolder() + kSimProgram, std::wstring(SimProgramOptionNames::NoDevice) +
                                                                   L" " + SimProgramOptionNames::UserData +
                                                                   L" \"" + m_root.Path() + L"\""));
        HWND window = WaitForShownMainWindow(m_program);
        ASSERT_NE(window, nullptr);
        DWORD exitCode = 99;
        ASSERT_TRUE(CloseAndWait(window, m_program, exitCode));
        EXPECT_EQ(exitCode, 0u);
    }

    testsupport::TempDir m_root;
    ChildProcess m_program;
};

TEST_F(LeftSaveTempsTest, AStartRemovesOnlyTheTempFilesOfEndedSavesInItsOwnFolders) {
    // A process that has ended; its handle is held, so no process can take its id meanwhile.
    ChildProcess ended;
    ASSERT_TRUE(ended.Start(BinFolder() + kProbe));
    DWORD probeExit = 0;
    ASSERT_TRUE(ended.WaitForExit(kReplyDeadlineMs, probeExit));
    const unsigned long dead = ended.Id();
    const unsigned long running = ::GetCurrentProcessId();

    std::vector<std::wstring> gone;
    std::vector<std::wstring> kept;
    for (const wchar_t* sub : {L"", L"mouse\\", L"keyboard\\", L"MousePad\\", L"HD\\"}) {
        const std::wstring folder = Product() + sub;
        for (unsigned attempt : {0u, 0x1fu}) {
            Put(folder, SaveTempFileName(dead, attempt));
            gone.push_back(folder + SaveTempFileName(dead, attempt));
        }
        Put(folder, SaveTempFileName(running, 3));
        kept.push_back(folder + SaveTempFileName(running, 3));
    }
    const std::wstring mouse = Product() + L"mouse\\";
    const std::wstring deadHex = Hex(dead);
    const std::wstring others[] = {
        L"x.tmp",
        L"~wrabc.tmp",
        L"ProfileList.ini.tmp",
        L"~wr" + deadHex + L".tmp",
        L"~wr" + deadHex + L"-.tmp",
        L"~wr-0.tmp",
        L"~wr" + deadHex + L"-0-1.tmp",
        L"~wr0" + deadHex + L"-0.tmp",
        L"~wr" + deadHex + L"-00.tmp",
        L"~WR" + Hex(dead, true) + L"-9.TMP",
        L"~wr1" + deadHex + L"00000000-0.tmp",
        L"~wr0-0.tmp",
        L"~wr" + deadHex + L"-0.tmp.bak",
        L"a~wr" + deadHex + L"-0.tmp",
    };
    for (const std::wstring& name : others) {
        Put(mouse, name);
        kept.push_back(mouse + name);
    }
    // A folder by the temp name is no file of a save.
    const std::wstring folderByTheName = mouse + SaveTempFileName(dead, 7);
    ASSERT_TRUE(::CreateDirectoryW(folderByTheName.c_str(), nullptr));
    // Folders the user may have chosen for an export: one in the program's folder, one beside it.
    for (const std::wstring& folder : {Product() + L"exports\\", m_root.Path() + L"\\elsewhere\\"}) {
        Put(folder, SaveTempFileName(dead, 0));
        kept.push_back(folder + SaveTempFileName(dead, 0));
    }

    RunTheProgram();

    for (const std::wstring& path : gone) EXPECT_FALSE(Exists(path)) << Narrow(path);
    for (const std::wstring& path : kept) {
        SCOPED_TRACE(Narrow(path));
        EXPECT_EQ(testsupport::ReadBytes(path), kContent);
    }
    const DWORD attributes = ::GetFileAttributesW(folderByTheName.c_str());
    EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY));
    // The start went on as usual: the pages made their lists in the folders.
    EXPECT_TRUE(Exists(mouse + L"ProfileList.ini"));
}

}  // namespace
