#pragma once
// The names the message box and the About window share with their layouts, the language table and tests.

namespace DialogNames {

// Title-bar buttons of every small window; each may be missing from a layout.
inline constexpr wchar_t CloseBtn[] = L"closebtn";
inline constexpr wchar_t MaxBtn[] = L"maxbtn";
inline constexpr wchar_t RestoreBtn[] = L"restorebtn";
inline constexpr wchar_t MinBtn[] = L"minbtn";
inline constexpr wchar_t MenuBtn[] = L"menubtn";

// The message box.
inline constexpr wchar_t MsgWndClass[] = L"MsgWnd";
inline constexpr wchar_t MsgWndTitle[] = L"msgwnd";
inline constexpr wchar_t MsgLayout[] = L"XML_MSG";
inline constexpr wchar_t MsgLayoutFile[] = L"MsgWnd.xml";  // what "res.xml" names for MsgLayout
inline constexpr wchar_t MessageTitle[] = L"MessageTitle";
inline constexpr wchar_t MessageText[] = L"MessageText";
inline constexpr wchar_t ConfirmBtn[] = L"confirm_btn";
inline constexpr wchar_t CancelBtn[] = L"cancel_btn";

// The About window.
inline constexpr wchar_t AboutWndClass[] = L"AboutWnd";
inline constexpr wchar_t AboutWndTitle[] = L"  ";
inline constexpr wchar_t AboutLayout[] = L"AboutWnd.xml";
inline constexpr wchar_t SoftwareVerLabel[] = L"software_ver_label";
inline constexpr wchar_t TextTest[] = L"text_test";
inline constexpr wchar_t HomepageBtn[] = L"homepage_btn";
inline constexpr wchar_t SoftwareRevText[] = L"software_rev_text";
inline constexpr int AboutWidth = 800;
inline constexpr int AboutHeight = 572;

// The main window's hidden label that formats numbered messages.
inline constexpr wchar_t StrTest[] = L"str_test";

// Language table keys of the program's messages.
inline constexpr wchar_t MessageKeyPrefix[] = L"message_text_";
inline constexpr int MessageKeyNumbers[] = {2, 4, 5, 6, 7, 16, 22, 25, 26};

// Sent by the main window to its child windows after the language changed.
inline constexpr unsigned LanguageChangedMessage = 0xC11;

}  // namespace DialogNames
