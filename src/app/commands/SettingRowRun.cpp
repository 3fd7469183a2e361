/*
 * Hands a setting row to the current device and acts on its answer; without a device nothing runs,
 * and one command scope spans both the row and its follow-up.
 */
#include "app/commands/SettingRowRun.h"

#include "app/window/MainWnd.h"

void RunDeviceSettingRow(CMainWnd& wnd, DeviceSettingRow row, int n) {
    CTavrinUSBDevice* device = wnd.GetCurrentDevice();
    if (!device) return;
    CMainWnd::DeviceCommandScope command(wnd);
    switch (device->RunSettingRow(row, n)) {
        case SettingRowFollowUp::SaveAndWrite:
            wnd.SaveAndWriteSettings(device);
            break;
        case SettingRowFollowUp::SaveProfile:
            device->SaveProfile();
            break;
        case SettingRowFollowUp::None:
            break;
    }
}
