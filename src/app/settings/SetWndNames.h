#pragma once
// The names the settings window shares with its layout, its row layout, the language table and the tests.

namespace SetWndNames {

inline constexpr wchar_t WndClass[] = L"SetWnd";
inline constexpr wchar_t WndTitle[] = L"SetWnd";
inline constexpr wchar_t Layout[] = L"setwnd.xml";
inline constexpr int Width = 630;  // in 96-DPI units
inline constexpr int Height = 500;
// From the main window's right edge and top, in 96-DPI units.
inline constexpr int SideRightGap = 30;
inline constexpr int SideTopGap = 60;

// Controls of the window.
inline constexpr wchar_t LaterBtn[] = L"laterbtn";
inline constexpr wchar_t HomepageBtn[] = L"homepage_btn";
inline constexpr wchar_t UpdateList[] = L"device_update_list_info";
inline constexpr wchar_t LanguageCombo[] = L"Language_combox_info";
inline constexpr wchar_t StatusRing[] = L"update_status_ring";
inline constexpr wchar_t StatusText[] = L"Update_Status_text";
inline constexpr wchar_t StatusImage[] = L"update_status_image";
inline constexpr wchar_t UpdateButton[] = L"update_fw_and_ap";
inline constexpr wchar_t UpdateTabs[] = L"get_update_tab_layout";
inline constexpr wchar_t UpdateOkBtn[] = L"update_OK_btn";
inline constexpr wchar_t BackToSettingsBtn[] = L"set_in_update_wnd_btn";
inline constexpr wchar_t HintLayout[] = L"update_tishi_layout";
inline constexpr wchar_t TextTest[] = L"text_test";

// Status line keys, by status 0-4.
inline constexpr wchar_t StatusKeys[][20] = {L"GetUpdateInfoText", L"HaveUpdateInfoText", L"NoUpdateInfoText",
                                             L"ISUpdateINGText", L"UpdateIsLastText"};
inline constexpr int StatusChecking = 0;
inline constexpr int StatusUpdatesAvailable = 1;
inline constexpr int StatusNoServer = 2;
inline constexpr int StatusUpdating = 3;
inline constexpr int StatusUpToDate = 4;

// The application's entry shows this name.
inline constexpr wchar_t ApplicationRowName[] = L"AP";
inline constexpr wchar_t ApplicationProductCode[] = L"ALL";

// The date of the last check, in the per-user product folder.
inline constexpr wchar_t UpdateTimeFile[] = L"updatetime.config";
inline constexpr char UpdateTimeKey[] = "updatelasttime";
inline constexpr char UpdateTimeValue[] = "value";
// Where each row's download would go, under the temporary folder.
inline constexpr wchar_t UpdateDataFolder[] = L"UpdateData";

inline constexpr wchar_t DpiError[] = L"SET_WND DPI SET ERROR";
inline constexpr wchar_t ThreadEnded[] = L"所有对象处于激发状态";
inline constexpr wchar_t ThreadAbandoned[] = L"所有对象处于激发状态，但其中有未释放的Mutex 对象";

}  // namespace SetWndNames

namespace SetWndNames {
// Posted by the check's thread to the window: "take the steps handed over", wParam the check's id.
inline constexpr unsigned CheckStepMessage = 0x8000 + 0x112;
}  // namespace SetWndNames
