// The main window's life: construction, window set-up and the start and end of the device machinery.
#include "app/window/MainWnd.h"

#include "app/discovery/DeviceOptionUI.h"
#include "app/window/LeftSaveTemps.h"
#include "app/window/MainWndMessages.h"
#include "app/window/MainWndNames.h"
#include "app/dispatch/MainWndNotifyNames.h"
#include "app/window/MainWndWindowNames.h"
#include "app/MsgWnd.h"
#include "app/StartupResource.h"
#include "base/DebugOutput.h"
#include "devices/DevicePaths.h"
#include "ui/UIResourceManager.h"

using namespace DuiLib;

namespace {

constexpr UINT kPlacementDelayMs = 100;

}  // namespace

// Notifications reach Notify first; the map takes what the routing leaves to it, and the "mainpage"
// virtual window takes its own controls' clicks and selections.
CMainWnd::CMainWnd() {
    BindNotify(NotifyNames::TypeItemActivate, &CMainWnd::OnNotifyItemActivate);
    BindNotify(NotifyNames::TypeSetFocus, &CMainWnd::OnNotifySetFocus);
}

// The threads go before the control tree that holds the device objects they may reach.
CMainWnd::~CMainWnd() { StopWorkerThreads(); }

// The window's own set-up, while the library creates it: texts, the title-bar buttons, the icon, the
// tray icon, and the owner of message boxes opened without a parent.
void CMainWnd::InitWindow() {
    DebugOutput(L"InitWindow");
    CResourceManager::GetInstance()->SetTextQueryInterface(this);
    CResourceManager::GetInstance()->LoadLanguage(MainWndWindowNames::LanguageFile);
    FindCaptionButtons();
    mainWindowHandle = m_hWnd;
    GetSkinObserver().AddReceiver(this);
    SetIcon(IDI_MAIN_ICON);
    m_trayIcon.CreateTrayIcon(m_hWnd, IDI_MAIN_ICON, kProductName, WM_TRAYICON_MSG);
    SetMessageBoxOwner(m_hWnd);
}

// The device part of the window's start. The window stays hidden until a device arrives or the scan's
// first pass ends; the placement timer sizes it for the monitor meanwhile.
void CMainWnd::OnWindowInit() {
    if (!m_discovery.MakeSlots()) return;
    AdmitRegisteredMessages();
    AnnounceHostLightControl(m_hostLightControl);
    ApplyLanguage(ReadLanguageIndex());
    // Once, before the pages open and write their files: what saves killed in earlier runs left goes.
    RemoveLeftSaveTempFiles();
    CreateDevicePages();
    screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    ::ShowWindow(m_hWnd, SW_HIDE);
    StartWorkerThreads();
    ArmMainTimer(TIMER_MAIN_PLACEMENT, kPlacementDelayMs);
}

// The user picked an entry: the list keeps only that one selected.
void CMainWnd::OnEntryOptionChanged(CControlUI* sender) {
    auto* option = sender ? static_cast<COptionUI*>(sender->GetInterface(L"Option")) : nullptr;
    if (!option || !option->IsSelected()) return;
    for (int i = 0; i < GetDeviceEntryCount(); ++i) {
        CDeviceOptionUI* entry = GetDeviceEntry(i);
        if (!entry || m_pm.FindSubControlByName(entry, DeviceOptionNames::SelectOption) != sender) continue;
        SelectOnlyEntry(i);
        OnDeviceEntrySelected();
        return;
    }
}
