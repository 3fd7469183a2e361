// What the window messages and the notification dispatch both reach: the flags every device object is
// told, and the child windows.
#include "app/AboutWnd.h"
#include "app/window/MainWnd.h"
#include "app/VersionList.h"
#include "base/DebugOutput.h"
#include "devices/TavrinUSBDevice.h"

// A headset drives its lights by itself: only mice, mouse pads and keyboards are told.
void CMainWnd::BroadcastPageActive(int flag) {
    ForEachLightControlledDevice(LightLists(),
                                 [flag](CTavrinUSBDevice& device) { device.SetPageActive(flag); });
}

void CMainWnd::BroadcastHostLightControl(int flag) {
    ForEachLightControlledDevice(LightLists(),
                                 [flag](CTavrinUSBDevice& device) { device.SetHostLightControl(flag); });
}

void CMainWnd::ShowSettingsWindow(bool) { DebugOutput(L"settings window not built"); }

void CMainWnd::ShowAboutWindow() {
    ::ShowAboutWindow(m_hWnd, m_aboutWindow, ApplicationProduct().versionText);
}
