// What the window messages and the notification dispatch both reach: the flags every device object is
// told, and the child windows.
#include "app/AboutWnd.h"
#include "app/window/MainWnd.h"
#include "app/VersionList.h"
#include "base/DebugOutput.h"
#include "devices/TavrinUSBDevice.h"

void CMainWnd::BroadcastPageActive(int flag) {
    for (auto* list : {&m_mousePads, &m_mice, &m_keyboards, &m_headsets})
        for (CTavrinUSBDevice* device : *list)
            if (device) device->SetPageActive(flag);
}

void CMainWnd::BroadcastHostLightControl(int flag) {
    for (auto* list : {&m_mousePads, &m_mice, &m_keyboards, &m_headsets})
        for (CTavrinUSBDevice* device : *list)
            if (device) device->SetHostLightControl(flag);
}

void CMainWnd::ShowSettingsWindow(bool) { DebugOutput(L"settings window not built"); }

void CMainWnd::ApplySelectedProfile() {}

void CMainWnd::ShowAboutWindow() {
    ::ShowAboutWindow(m_hWnd, m_aboutWindow, ApplicationProduct().versionText);
}
