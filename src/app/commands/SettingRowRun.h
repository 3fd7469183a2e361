#pragma once
// A setting row of the current device's page: the device runs the row on its own page and keeps the value;
// the window then saves the profile and writes the device as the row asks, the profile always before the
// device. A device whose page has no such row answers nothing.
#include "devices/TavrinUSBDevice.h"

class CMainWnd;

void RunDeviceSettingRow(CMainWnd& wnd, DeviceSettingRow row, int n = 0);
