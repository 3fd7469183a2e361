#pragma once
// Decoded skin images (GDI+ bitmaps kept premultiplied for fast drawing) and the image string
// syntax: a plain file name, or  file='x.png' source='l,t,r,b' dest='l,t,r,b' corner='l,t,r,b' fade='255'.
#include <windows.h>

#include <memory>
#include <string>

namespace Gdiplus {
class Bitmap;
}

namespace DuiLib {

struct TImageInfo {
    std::unique_ptr<Gdiplus::Bitmap> pBitmap;
    int nX = 0;
    int nY = 0;
    TImageInfo();
    ~TImageInfo();
};

struct TDrawInfo {
    std::wstring sImageName;
    RECT rcSource = {0, 0, 0, 0};  // image pixels; empty means the whole image
    RECT rcDest = {0, 0, 0, 0};    // skin units relative to the control; empty means the control
    RECT rcCorner = {0, 0, 0, 0};  // fixed borders of a nine-part stretch
    BYTE uFade = 255;
    bool bHasSource = false;
    bool bHasDest = false;
};

TDrawInfo ParseImageString(const wchar_t* str);  // an empty name when the string names no file

void EnsureGdiplus();
std::unique_ptr<TImageInfo> LoadSkinImage(const std::wstring& path);  // null when unreadable

}  // namespace DuiLib
