// Writing a device's settings after the user changed one: the profile file first, so it keeps the change
// when the device does not take it.
#include "app/DialogNames.h"
#include "app/window/MainWnd.h"
#include "app/window/MainWndMessages.h"
#include "app/MsgWnd.h"
#include "devices/TavrinUSBDevice.h"

namespace {

constexpr int kWriteFailedMessage = 7;
constexpr int kSettingsRecord = 0;
constexpr int kSettingsProfileByte = 0;
constexpr int kSettingsFlag = 1;

}  // namespace

bool CMainWnd::SaveAndWriteSettings(CTavrinUSBDevice* device) {
    if (!device) return false;
    device->SaveProfile();
    if (device->WriteDeviceSettings(kSettingsRecord, kSettingsProfileByte, kSettingsFlag, screenWidth,
                                    screenHeight) == 1)
        return true;
    DuiLib::CDuiString key;
    key.Format(L"%s%d", DialogNames::MessageKeyPrefix, kWriteFailedMessage);
    ShowMessageBox(m_hWnd, DuiLib::CDuiString(), key, m_pm.GetDPIObj()->GetDPI(), 1, CMsgWnd::kConfirmOnly);
    return false;
}
