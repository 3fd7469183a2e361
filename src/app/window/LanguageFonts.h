#pragma once
// The main window's shared font table and the face each language draws it with. Three languages have a
// face of their own; every other one shares a common face, so only a change into or out of one of those
// three (or the first apply) rebuilds the table.

namespace LanguageFonts {

struct FontRow {
    int id;  // DefaultId: the paint manager's default font
    int size;
    bool bold;
    bool underline;
};

inline constexpr int DefaultId = -1;
inline constexpr int NoLanguage = -1;  // no language applied yet
inline constexpr int ChineseIndex = 0;
inline constexpr int TraditionalIndex = 2;
inline constexpr int ThaiIndex = 15;

inline constexpr wchar_t ChineseFace[] = L"汉仪菱心体简";
inline constexpr wchar_t TraditionalFace[] = L"Noto Sans CJK TC Regular";
inline constexpr wchar_t ThaiFace[] = L"Noto Sans Thai";
inline constexpr wchar_t CommonFace[] = L"Verdana Unicode MS";

// In the order they are added: font 0 comes before the default font, the rest follow.
inline constexpr FontRow Rows[] = {
    {0, 15, false, false},  {DefaultId, 14, false, false}, {1, 14, false, true},  {2, 18, false, false},
    {3, 30, false, false},  {4, 16, false, false},         {5, 20, false, false}, {6, 22, false, false},
    {7, 14, false, false},  {8, 12, false, false},         {9, 11, false, false}, {10, 10, false, false},
    {11, 28, false, false}, {50, 18, true, false},
};

// Whether going from language previous to language next rebuilds the table.
bool NeedsRebuild(int previous, int next);
// The face the table is rebuilt with for language index.
const wchar_t* FaceFor(int index);
// Whether the system (with the program's own font files) has a family of that name. A face it lacks would
// leave the system to pick any font, which may draw every character of a script as the same box.
bool IsInstalled(const wchar_t* face);

}  // namespace LanguageFonts
