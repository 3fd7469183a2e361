#pragma once
// The main window's own message numbers and the process-wide values its handlers share. The scan thread
// sends arrival and removal synchronously, with the slot index as wParam; the activation message is
// registered process-wide, so a second instance can broadcast it too.
#include <windows.h>

#include "app/DialogNames.h"

constexpr UINT WM_TRAYICON_MSG = WM_USER + 1;         // the tray icon: icon id, mouse message
constexpr UINT WM_KEYHOOK_SWITCH_MSG = WM_USER + 30;  // the key field's focus: 1 capture on, 0 off
constexpr UINT WM_MENUCLICK_MSG = WM_USER + 121;      // a popup menu pick: the menu's ticket
constexpr UINT WM_DPI_NOTICE_MSG = 0x4C8;             // nobody in the program sends it; only logged
constexpr UINT WM_SHOW_SETTING_PROGRESS_MSG = 0xC00;
constexpr UINT WM_RESERVED_MSG = 0xC0D;
constexpr UINT WM_LANGUAGE_CHANGED_MSG = DialogNames::LanguageChangedMessage;  // language index
constexpr UINT WM_DEVICE_ARRIVED_MSG = 0xC12;
constexpr UINT WM_DEVICE_REMOVED_MSG = 0xC13;
constexpr UINT WM_UPDATE_FINISHED_MSG = 0xC14;  // the settings window's to itself
constexpr UINT WM_OPEN_SETTINGS_MSG = 0xC15;
constexpr UINT WM_UPDATE_IS_LAST_MSG = 0xC16;
constexpr UINT WM_DEVICE_PROFILE_INDEX_MSG = 0xD00;
constexpr UINT WM_DEVICE_INFO_MSG = 0xD01;
constexpr UINT WM_DEVICE_RESERVED_MSG = 0xD02;

// Registered under the program's name, so the number is the same in every process of the session.
UINT InstanceActivateMessage();

// The main window, once it has been set up; null before.
extern HWND mainWindowHandle;
// The primary screen in pixels, taken when the main window starts its device machinery; every settings
// write passes them on.
extern int screenWidth;
extern int screenHeight;
// 1 while the system runs, 0 from a suspend until the resume: the main window then skips its own timers,
// the tray, menu picks, custom messages and the hook and game messages.
extern BYTE suspendGate;
