/*
 * Carries out the start-up steps that RunProgram calls in turn: private fonts, the instance mutex
 * and its broadcast, the skin with its control classes, then the main window. The skin must be set
 * up before RunMainWindow, since the window is built from it. Failures of fonts or skin are
 * tolerated, while a window that cannot be created ends the run.
 */
#include "app/Startup.h"

#include <memory>
#include <new>

#include "app/window/AppMessages.h"
#include "app/window/MainWnd.h"
#include "app/StartupControls.h"
#include "app/StartupResource.h"
#include "base/ProgramFolder.h"
#include "devices/DevicePaths.h"
#include "ui/UIManager.h"
#include "ui/UIResourceManager.h"

const wchar_t* const kProgramFontFiles[] = {
    L"Font\\Simplified_Chinese.ttf",
    L"Font\\Corvid-Regular.otf",
    L"Font\\NotoSansThai-Regular.ttf",
    L"Font\\NotoSansCJKtc-Regular.otf",
};
const std::size_t kProgramFontCount = sizeof(kProgramFontFiles) / sizeof(kProgramFontFiles[0]);

namespace {

constexpr wchar_t kSkinFolder[] = L"skin\\";
constexpr wchar_t kResourceIndex[] = L"res.xml";
constexpr int kMainWndWidth = 800;
constexpr int kMainWndHeight = 572;
constexpr DWORD kMainWndStyle =
    WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

}  // namespace

ProgramFonts::ProgramFonts() : ProgramFonts(GetProgramFolder().str()) {}

// FontResource cannot be copied, so each element is built in place from its own initializer.
ProgramFonts::ProgramFonts(const std::wstring& folder)
    : m_fonts{FontResource(folder), FontResource(folder), FontResource(folder), FontResource(folder)} {}

void ProgramFonts::LoadAll() {
    // m_fonts has four elements, so a fifth file name would make the loop below index past its
    // end.
    static_assert(sizeof(kProgramFontFiles) / sizeof(kProgramFontFiles[0]) == 4, "one object per font file");
    for (std::size_t i = 0; i < kProgramFontCount; ++i) m_fonts[i].Load(kProgramFontFiles[i]);
}

void ProgramFonts::ReleaseAll() {
    // The unsigned counter stays one above the index, visiting 3, 2, 1, 0; counting down to i >= 0
    // would never end.
    for (std::size_t i = kProgramFontCount; i > 0; --i) m_fonts[i - 1].Release();
}

InstanceMutex CreateInstanceMutex() {
    InstanceMutex mutex;
    mutex.handle.Reset(::CreateMutexW(nullptr, TRUE, kProductName));
    // CreateMutexW also succeeds for an existing name and tells the difference only through the
    // last error, so that is read before another call can overwrite it.
    mutex.alreadyRunning = mutex.handle.IsValid() && ::GetLastError() == ERROR_ALREADY_EXISTS;
    return mutex;
}

void BroadcastInstanceActivate(UINT message) {
    DWORD recipients = BSM_APPLICATIONS;
    ::BroadcastSystemMessageW(BSF_POSTMESSAGE, &recipients, message, 0, 1);
}

bool InitUiResources(HINSTANCE instance) {
    return InitUiResources(instance, GetModuleFolder(instance).str());
}

bool InitUiResources(HINSTANCE instance, const std::wstring& programFolder) {
    DuiLib::CPaintManagerUI::SetInstance(instance);
    DuiLib::CPaintManagerUI::SetResourceType(1);
    const std::wstring skinPath = programFolder + kSkinFolder;
    DuiLib::CPaintManagerUI::SetResourcePath(skinPath.c_str());
    const bool loaded = DuiLib::CResourceManager::GetInstance()->LoadResource(kResourceIndex, nullptr);
    RegisterStartupControls();
    return loaded;
}

ScopedUiResources::~ScopedUiResources() { DuiLib::CResourceManager::Release(); }

namespace {

void SetMainIcon(HINSTANCE instance, HWND window) {
    HICON icon = ::LoadIconW(instance, MAKEINTRESOURCEW(IDI_MAIN_ICON));
    if (icon) ::SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
}

}  // namespace

int RunMainWindow(HINSTANCE instance) {
    std::unique_ptr<CMainWnd> window(new (std::nothrow) CMainWnd());
    if (!window) return 0;
    HWND hwnd = window->Create(nullptr, kProductName, kMainWndStyle, 0, 0, 0, kMainWndWidth, kMainWndHeight);
    if (!hwnd) return 0;
    SetMainIcon(instance, hwnd);
    window->CenterWindow();
    // Runs until the quit message that CMainWnd posts on WM_DESTROY; only then does the unique_ptr
    // delete the window object.
    DuiLib::CPaintManagerUI::MessageLoop();
    return 0;
}
