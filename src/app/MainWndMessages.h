#pragma once
// Window messages of device discovery. The scan thread sends arrival and removal to the main window
// synchronously, with the slot index as wParam; the activation message is registered process-wide, so a
// second instance can broadcast it too.
#include <windows.h>

constexpr UINT WM_DEVICE_ARRIVED_MSG = 0xC12;
constexpr UINT WM_DEVICE_REMOVED_MSG = 0xC13;

// Registered under the program's name, so the number is the same in every process of the session.
UINT InstanceActivateMessage();
