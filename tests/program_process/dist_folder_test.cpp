// The folder a user copies to Windows holds the product and what it reads at run time, nothing of the
// tests: the product, our own hook library, the skin, the default data and the fonts, each file as the
// build made it. Started from there it finds no device, and WM_CLOSE ends it with code 0.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>
#include <string>

#include "ProcessTestSupport.h"
#include "ScreenGrab.h"
#include "app/Startup.h"
#include "common/MessagePump.h"
#include "common/TempDir.h"
#include "common/WindowShot.h"
#include "e2e/UserInput.h"
#include "macro/HookMessages.h"
#include "macro/MouseHookRecord.h"

using namespace process_test;

namespace {

constexpr wchar_t kHookLibrary[] = L"HookDLL.dll";
// The data as the source tree holds it, seen from the test's own folder in the sources.
constexpr wchar_t kSourceData[] = L"" RX7KA_TEST_DIR "\\..\\..\\data\\";

std::wstring FullPath(const std::wstring& path) {
    wchar_t full[MAX_PATH] = {};
    const DWORD length = ::GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
    return length > 0 && length < MAX_PATH ? std::wstring(full) : path;
}

std::wstring DistFolder() { return FullPath(BinFolder() + L"..\\dist\\RX7KA Driver") + L"\\"; }

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// Every file under `root`, as paths relative to it ("skin\\res.xml"); folders only through their files.
void CollectFiles(const std::wstring& root, const std::wstring& relative, std::set<std::wstring>& files) {
    WIN32_FIND_DATAW data = {};
    HANDLE find = ::FindFirstFileW((root + relative + L"*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring name = data.cFileName;
        if (name == L"." || name == L"..") continue;
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            CollectFiles(root, relative + name + L"\\", files);
        else
            files.insert(relative + name);
    } while (::FindNextFileW(find, &data));
    ::FindClose(find);
}

std::set<std::wstring> FilesUnder(const std::wstring& root) {
    std::set<std::wstring> files;
    CollectFiles(root, L"", files);
    return files;
}

// Where each shipped file comes from: the build's own output, or the source tree's data.
std::set<std::wstring> ExpectedFiles() {
    std::set<std::wstring> expected = {kProductProgram, kHookLibrary};
    for (const wchar_t* folder : {L"skin", L"DefaultData"})
        for (const std::wstring& file : FilesUnder(std::wstring(kSourceData) + folder + L"\\"))
            expected.insert(std::wstring(folder) + L"\\" + file);
    for (const std::wstring& file : FilesUnder(BinFolder() + L"Font\\")) expected.insert(L"Font\\" + file);
    return expected;
}

std::wstring SourceOf(const std::wstring& shipped) {
    if (shipped.compare(0, 5, L"Font\\") == 0 || shipped == kProductProgram) return BinFolder() + shipped;
    return kSourceData + shipped;
}

TEST(DistFolderTest, HoldsExactlyTheProductsFilesAsBuilt) {
    const std::set<std::wstring> shipped = FilesUnder(DistFolder());
    ASSERT_FALSE(shipped.empty()) << "no folder at " << Narrow(DistFolder());
    const std::set<std::wstring> expected = ExpectedFiles();
    ASSERT_GT(expected.size(), 2u) << "the source data was not found at " << Narrow(kSourceData);
    for (const std::wstring& file : shipped)
        EXPECT_TRUE(expected.count(file)) << "not part of the product: " << Narrow(file);
    for (const std::wstring& file : expected) EXPECT_TRUE(shipped.count(file)) << "missing: " << Narrow(file);
    for (const std::wstring& file : shipped) {
        if (!expected.count(file) || file == kHookLibrary) continue;
        EXPECT_EQ(testsupport::ReadBytes(DistFolder() + file), testsupport::ReadBytes(SourceOf(file)))
            << "differs from what the build made: " << Narrow(file);
    }
}

// What lies beside the tests and must never travel: the program on simulated devices, the probe, the
// test exes and every stand-in for an outside library.
TEST(DistFolderTest, HoldsNothingOfTheTests) {
    const std::set<std::wstring> shipped = FilesUnder(DistFolder());
    const wchar_t* const kNeverShipped[] = {kSimProgram,
                                            kProbe,
                                            L"test_program_process.exe",
                                            L"DrvInDll.dll",
                                            L"CommFunc.dll",
                                            L"SDK\\x64\\vista\\osConfLib.dll",
                                            L"SDK\\x64\\xp\\osConfLib.dll"};
    for (const wchar_t* name : kNeverShipped) EXPECT_FALSE(shipped.count(name)) << Narrow(name);
    for (const std::wstring& file : shipped) {
        const std::wstring extension = file.size() > 4 ? file.substr(file.size() - 4) : std::wstring();
        if (extension == L".exe") {
            EXPECT_EQ(file, kProductProgram);
        }
        if (extension == L".dll") {
            EXPECT_EQ(file, kHookLibrary);
        }
    }
}

// The hook library that ships is ours: the two entry points the program imports and none of the test
// stand-in's call log.
TEST(DistFolderTest, TheHookLibraryIsTheShippedOneNotTheStandIn) {
    HMODULE library = ::LoadLibraryW((DistFolder() + kHookLibrary).c_str());
    ASSERT_NE(library, nullptr);
    EXPECT_NE(::GetProcAddress(library, "InstallHook"), nullptr);
    EXPECT_NE(::GetProcAddress(library, "UnInstallHook"), nullptr);
    EXPECT_EQ(::GetProcAddress(library, "StandInCallCount"), nullptr);
    ::FreeLibrary(library);
}

// A plain window under the pointer that keeps the button messages the hook library sends it.
class ButtonListener {
public:
    ButtonListener() {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = &ButtonListener::Proc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"DistHookListener";
        ::RegisterClassW(&wc);
        m_hwnd = ::CreateWindowExW(WS_EX_TOPMOST, wc.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 100, 100, 200,
                                   200, nullptr, nullptr, wc.hInstance, nullptr);
        ::SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        // Under Wine, input this process injects reached no hook after the program's windows had been in
        // front, until a window of this process was brought to the front again.
        ::SetForegroundWindow(m_hwnd);
        ::SetActiveWindow(m_hwnd);
        ::SetFocus(m_hwnd);
        testsupport::PumpPending(3, 10);
    }
    ~ButtonListener() { ::DestroyWindow(m_hwnd); }

    HWND Handle() const { return m_hwnd; }
    std::vector<std::pair<UINT, MouseHookRecord>> heard;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<ButtonListener*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (self && message == HookMessageId(HookKeyMsMacro) && lParam != 0)
            self->heard.emplace_back(static_cast<UINT>(wParam),
                                     *reinterpret_cast<const MouseHookRecord*>(lParam));
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    }
    HWND m_hwnd = nullptr;
};

using InstallHookFn = int(WINAPI*)(HWND, int);
using UnInstallHookFn = int(WINAPI*)(HWND);

// The shipped library does the one thing the program needs of it: between InstallHook and UnInstallHook a
// recording's mouse buttons reach the window as the mode's message with the pointer's place.
TEST(DistFolderTest, TheShippedHookLibraryReportsTheButtonsOfARecording) {
    HMODULE library = ::LoadLibraryW((DistFolder() + kHookLibrary).c_str());
    ASSERT_NE(library, nullptr);
    auto install =
        reinterpret_cast<InstallHookFn>(reinterpret_cast<void*>(::GetProcAddress(library, "InstallHook")));
    auto uninstall = reinterpret_cast<UnInstallHookFn>(
        reinterpret_cast<void*>(::GetProcAddress(library, "UnInstallHook")));
    ASSERT_TRUE(install && uninstall);
    ButtonListener window;
    ASSERT_NE(window.Handle(), nullptr);
    const POINT at = {200, 200};
    ASSERT_TRUE(::SetCursorPos(at.x, at.y));
    constexpr int kAppendMode = 4;
    ASSERT_EQ(install(window.Handle(), kAppendMode), 1);
    ASSERT_TRUE(e2e::SystemMouseEvent(MOUSEEVENTF_LEFTDOWN));
    ASSERT_TRUE(e2e::SystemMouseEvent(MOUSEEVENTF_LEFTUP));
    ASSERT_EQ(window.heard.size(), 2u);
    EXPECT_EQ(window.heard[0].first, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_EQ(window.heard[1].first, static_cast<UINT>(WM_LBUTTONUP));
    EXPECT_EQ(window.heard[0].second.x, at.x);
    EXPECT_EQ(window.heard[0].second.y, at.y);
    EXPECT_EQ(uninstall(window.Handle()), 1);
    window.heard.clear();
    ASSERT_TRUE(e2e::SystemMouseEvent(MOUSEEVENTF_LEFTDOWN));
    ASSERT_TRUE(e2e::SystemMouseEvent(MOUSEEVENTF_LEFTUP));
    EXPECT_TRUE(window.heard.empty());
    ::FreeLibrary(library);
}

// Under Wine the machine has no device of the family: the window started from the folder shows what the
// program on simulated devices shows with none plugged in.
TEST(DistFolderTest, StartedFromTheFolderItShowsNoDeviceAndWmCloseEndsItWithCodeZero) {
    testsupport::ParkPointer();
    ScreenGrab noDevice(nullptr);  // empty until the program on simulated devices showed its window
    {
        ChildProcess sim;
        ASSERT_TRUE(sim.Start(BinFolder() + kSimProgram, L"--no-device --no-update-service"));
        HWND window = WaitForShownMainWindow(sim);
        ASSERT_NE(window, nullptr);
        noDevice = SettledGrab(window, kTopBandHeight);
        DWORD exitCode = 99;
        ASSERT_TRUE(CloseAndWait(window, sim, exitCode));
    }
    ASSERT_FALSE(noDevice.IsEmpty());

    ChildProcess product;
    ASSERT_TRUE(product.Start(DistFolder() + kProductProgram));
    HWND window = WaitForShownMainWindow(product);
    ASSERT_NE(window, nullptr);
    const ScreenGrab shown = SettledGrab(window, kTopBandHeight);
    ASSERT_FALSE(shown.IsEmpty());
    shown.SavePng(L"dist_product.png");
    EXPECT_EQ(shown.CountDifferent(noDevice), 0) << "see screens/dist_product.png";
    DWORD exitCode = 99;
    ASSERT_TRUE(CloseAndWait(window, product, exitCode));
    EXPECT_EQ(exitCode, 0u);
    EXPECT_FALSE(CreateInstanceMutex().alreadyRunning);
}

}  // namespace
