// What the window messages and the notification dispatch both reach: the flags every device object is
// told, and the child windows.
#include "app/AboutWnd.h"
#include "app/window/MainWnd.h"
#include "app/VersionList.h"
#include "base/DebugOutput.h"
#include "devices/TavrinUSBDevice.h"

// Every kind, the headset too: a flag one kind missed would leave it driving its lights on its own.
void CMainWnd::BroadcastPageActive(int flag) {
    for (CTavrinUSBDevice* device : m_discovery.AllDevices()) device->SetPageActive(flag);
}

void CMainWnd::BroadcastHostLightControl(int flag) {
    for (CTavrinUSBDevice* device : m_discovery.AllDevices()) device->SetHostLightControl(flag);
}

void CMainWnd::ShowSettingsWindow(bool) { DebugOutput(L"settings window not built"); }

void CMainWnd::ShowAboutWindow() {
    ::ShowAboutWindow(m_hWnd, m_aboutWindow, ApplicationProduct().versionText);
}
