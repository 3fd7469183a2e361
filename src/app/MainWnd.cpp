// The main window's life: construction, window set-up and the start and end of the device machinery.
#include "app/MainWnd.h"

#include "app/DeviceOptionUI.h"
#include "app/MainWndNames.h"
#include "app/MainWndNotifyNames.h"
#include "base/DebugOutput.h"

using namespace DuiLib;

// Notifications reach Notify first; the map takes what the routing leaves to it, and the "mainpage"
// virtual window takes its own controls' clicks and selections.
CMainWnd::CMainWnd() {
    BindNotify(NotifyNames::TypeItemActivate, &CMainWnd::OnNotifyItemActivate);
    BindNotify(NotifyNames::TypeSetFocus, &CMainWnd::OnNotifySetFocus);
    m_mainPage.SetPaintManager(&m_pm);
    AddVirtualWnd(NotifyNames::MainPage, &m_mainPage);
}

// The threads go before the control tree that holds the device objects they may reach.
CMainWnd::~CMainWnd() {
    StopWorkerThreads();
    RemoveVirtualWnd(NotifyNames::MainPage);
}

void CMainWnd::InitWindow() { DebugOutput(L"InitWindow"); }

// The device part of the window's start: slots, pages, then the scan. The window stays hidden until a
// device arrives or the scan's first pass ends.
void CMainWnd::OnWindowInit() {
    {
        CSingleLock hold(&m_slotLock, true);
        if (!m_slots.empty()) return;
        m_slots = MakeSlotVector();
    }
    CreateDevicePages();
    ::ShowWindow(m_hWnd, SW_HIDE);
    StartWorkerThreads();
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
