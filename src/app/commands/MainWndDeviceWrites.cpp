// Writing a device's settings after the user changed one: the profile file first, so it keeps the change
// when the device does not take it.
#include "app/MsgWnd.h"
#include "app/window/MainWnd.h"
#include "app/window/MainWndMessages.h"
#include "devices/TavrinUSBDevice.h"

namespace {

constexpr int kWriteFailedMessage = 7;
constexpr int kSettingsRecord = 0;
constexpr int kSettingsProfileByte = 0;
constexpr int kSettingsFlag = 1;

}  // namespace

// The device is the one the command starts on: its writes are the command's, whatever the page shows
// once a message box of the command has let the device list change.
CMainWnd::DeviceCommandScope::DeviceCommandScope(CMainWnd& wnd) : m_wnd(wnd) {
    if (m_wnd.m_deviceCommandDepth++ == 0) m_wnd.m_writeFailureShown = false;
    if (CTavrinUSBDevice* device = m_wnd.GetCurrentDevice()) m_quiet.emplace(device->GetCommandChannel());
}

CMainWnd::DeviceCommandScope::~DeviceCommandScope() { --m_wnd.m_deviceCommandDepth; }

bool CMainWnd::SaveAndWriteSettings(CTavrinUSBDevice* device) {
    if (!device) return false;
    device->SaveProfile();
    return WriteSettingsAndReport(device);
}

bool CMainWnd::WriteSettingsAndReport(CTavrinUSBDevice* device) {
    if (!device) return false;
    if (device->WriteDeviceSettings(kSettingsRecord, kSettingsProfileByte, kSettingsFlag, screenWidth,
                                    screenHeight) == 1)
        return true;
    ShowWriteFailed();
    return false;
}

// A command whose writes all fail tells the user once, not once a write.
void CMainWnd::ShowWriteFailed() {
    if (m_deviceCommandDepth > 0 && m_writeFailureShown) return;
    m_writeFailureShown = true;
    ShowKeyMessage(kWriteFailedMessage, m_hWnd, CMsgWnd::kConfirmOnly);
}
