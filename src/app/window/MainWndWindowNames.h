#pragma once
// The names the main window's window messages, tray and title bar share with the skin and the tests.

namespace MainWndWindowNames {
// The title-bar buttons, found once when the window is set up; any may be missing from a layout.
inline constexpr wchar_t CloseBtn[] = L"closebtn";
inline constexpr wchar_t MaxBtn[] = L"maxbtn";
inline constexpr wchar_t RestoreBtn[] = L"restorebtn";
inline constexpr wchar_t MinBtn[] = L"minbtn";
inline constexpr wchar_t SkinBtn[] = L"skinbtn";
inline constexpr wchar_t GameModeBtn[] = L"gamemodebtn";
inline constexpr wchar_t CloudBtn[] = L"cloudbtn";
inline constexpr wchar_t SmartEyesBtn[] = L"smarteyesbtn";
inline constexpr wchar_t SetBtn[] = L"setbtn";
inline constexpr const wchar_t* CaptionButtons[] = {CloseBtn,    MaxBtn,   RestoreBtn,   MinBtn, SkinBtn,
                                                    GameModeBtn, CloudBtn, SmartEyesBtn, SetBtn};
inline constexpr int CaptionButtonCount = sizeof(CaptionButtons) / sizeof(CaptionButtons[0]);

// The light-control switch of the title bar and its two texts.
inline constexpr wchar_t LightControlStatus[] = L"control_light_status";
inline constexpr wchar_t HostControlsLight[] = L"控制灯光";
inline constexpr wchar_t HostLeavesLight[] = L"不控制灯光";
inline constexpr wchar_t SettingProgress[] = L"setting_progress";
inline constexpr wchar_t Root[] = L"root";

// The language text file of the window, and the tray menu with its one item the window handles itself.
inline constexpr wchar_t LanguageFile[] = L"lan_cn.xml";
inline constexpr wchar_t LanguageList[] = L"Language.config";
inline constexpr char LanguageListKey[] = "Language";
inline constexpr wchar_t TrayMenu[] = L"menu.xml";
inline constexpr wchar_t ExitItem[] = L"exit";
// The taskbar's window class.
inline constexpr wchar_t TaskbarClass[] = L"Shell_TrayWnd";
}  // namespace MainWndWindowNames
