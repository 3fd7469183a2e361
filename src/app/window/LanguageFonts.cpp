#include "app/window/LanguageFonts.h"

#include <windows.h>

#include <cwchar>

namespace LanguageFonts {

namespace {
int CALLBACK FoundFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool HasOwnFace(int index) {
    return index == ChineseIndex || index == TraditionalIndex || index == ThaiIndex;
}
}  // namespace

bool NeedsRebuild(int previous, int next) {
    return HasOwnFace(next) || HasOwnFace(previous) || previous == NoLanguage;
}

const wchar_t* FaceFor(int index) {
    switch (index) {
        case ThaiIndex:
            return ThaiFace;
        case ChineseIndex:
            return ChineseFace;
        case TraditionalIndex:
            return TraditionalFace;
        default:
            return CommonFace;
    }
}

// The program's own font files are added for this process only, and such fonts are not listed to
// enumeration; the face a font of that name actually gets tells of them.
bool IsInstalled(const wchar_t* face) {
    if (!face || !*face || std::wcslen(face) >= LF_FACESIZE) return false;
    LOGFONTW wanted = {};
    wanted.lfCharSet = DEFAULT_CHARSET;
    std::wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    bool found = false;
    HDC dc = ::GetDC(nullptr);
    ::EnumFontFamiliesExW(dc, &wanted, FoundFamily, reinterpret_cast<LPARAM>(&found), 0);
    if (!found) {
        HFONT font = ::CreateFontIndirectW(&wanted);
        HGDIOBJ old = ::SelectObject(dc, font);
        wchar_t got[LF_FACESIZE] = {};
        found = ::GetTextFaceW(dc, LF_FACESIZE, got) > 0 && ::lstrcmpiW(got, face) == 0;
        ::SelectObject(dc, old);
        ::DeleteObject(font);
    }
    ::ReleaseDC(nullptr, dc);
    return found;
}

}  // namespace LanguageFonts
