#pragma once
// The skin chooser's layout, its controls and the file that records the last picture chosen.
namespace SkinNames {
inline constexpr wchar_t Layout[] = L"skin.xml";
inline constexpr wchar_t WindowClass[] = L"UISkinFrame";
inline constexpr wchar_t WindowTitle[] = L"skinframe";

inline constexpr wchar_t ImageButton[] = L"skin_image_btn";
inline constexpr wchar_t ColorButton[] = L"skin_color_btn";
inline constexpr wchar_t ColorPage[] = L"skin_color";
inline constexpr wchar_t ImagePage[] = L"skin_image";
inline constexpr wchar_t Reset[] = L"skin_reset";
inline constexpr wchar_t Custom[] = L"skin_Custom";
inline constexpr wchar_t Tab[] = L"skin_tab";
inline constexpr int ImageTabPage = 0;
inline constexpr int ColorTabPage = 1;

// The main window's control that shows the chosen background.
inline constexpr wchar_t Root[] = L"root";
inline constexpr wchar_t DefaultImage[] = L"common/background.png";

inline constexpr wchar_t ChoiceFile[] = L"main.ini";
inline constexpr wchar_t Section[] = L"SKINIMAGE";
inline constexpr wchar_t FlagsKey[] = L"FLAGS";
inline constexpr wchar_t ImageKey[] = L"IMAGE";
inline constexpr wchar_t FlagsSetPicture[] = L"1";
inline constexpr wchar_t FlagsReset[] = L"0";

// The custom picture's open dialog: MFC-style pairs split at '|'.
inline constexpr wchar_t CustomFilter[] = L"(*.png) | *.png |(*.*)|*.*||";
inline constexpr wchar_t CustomExtension[] = L"png";
inline constexpr wchar_t CustomInitialName[] = L"*.png";
}  // namespace SkinNames
