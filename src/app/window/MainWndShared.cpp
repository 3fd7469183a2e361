// What the window messages and the notification dispatch both reach: the flags every device object is
// told, and the child windows.
#include "app/AboutWnd.h"
#include "app/settings/SetWnd.h"
#include "app/update/UpdateClient.h"
#include "app/window/MainWnd.h"
#include "app/VersionList.h"
#include "app/window/MainWndNames.h"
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

void CMainWnd::ShowSettingsWindow(bool centred) {
    // The settings window hangs off the main window: without one there is nothing to open it beside.
    if (!m_hWnd || !::IsWindow(m_hWnd)) return;
    if (m_settingsWindow && ::IsWindow(m_settingsWindow)) return;
    BuildVersionList();
    SettingsWindowRequest request;
    request.owner = m_hWnd;
    request.ownerDpi = m_pm.GetDPIObj()->GetDPI();
    request.languageIndex = m_languageIndex;
    request.centred = centred;
    request.versions = KnownVersions(m_versionList);
    ::ShowSettingsWindow(request, m_settingsWindow);
}

void CMainWnd::BuildVersionList() {
    DuiLib::CControlUI* list = m_pm.FindControl(MainWndNames::DeviceList);
    auto* deviceList = list ? static_cast<DuiLib::CContainerUI*>(list->GetInterface(L"Container")) : nullptr;
    ::BuildVersionList(m_versionList, deviceList, GetInstalledAppVersion());
}

void CMainWnd::ShowAboutWindow() {
    ::ShowAboutWindow(m_hWnd, m_aboutWindow, ApplicationProduct().versionText);
}
