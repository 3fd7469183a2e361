#pragma once
// Decoded skin images (GDI+ bitmaps kept premultiplied for fast drawing) and the image string syntax:
// a plain file name, or attributes
//   file='x.png' (or res='x.png')   the image, a file under the skin folder
//   res='101' restype='PNG'          an image of the program's own resources, by name or number and type
//   source='l,t,r,b'                 the part of the image drawn, in image pixels
//   dest='l,t,r,b'                   where it goes inside the control (skin units), clipped to it
//   corner='l,t,r,b'                 borders kept unstretched (nine-part stretch)
//   hole='true'                      the middle part of a nine-part image left out (a frame)
//   xtiled='true' ytiled='true'      the image (the middle parts of a nine-part one) repeated, not stretched
//   mask='#FFFF00FF'                 pixels of this colour drawn transparent
//   fade='0..255'                    opacity
//   hsl='h,s,l'                      hue turned by h degrees (-180..180), saturation and lightness in
//                                    percent of the image's own (0..200, 100 leaves them)
#include <windows.h>

#include <cstdint>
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
    // Never reused within the process, so that a drawing kept of a dropped image cannot stand for a new one.
    uint64_t uSerial = 0;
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
    std::wstring sResType;  // empty: a skin file
    DWORD dwMask = 0;       // 0xAARRGGBB; drawn transparent when bHasMask
    bool bHasMask = false;
    bool bHole = false;
    bool bTiledX = false;
    bool bTiledY = false;
    int nHue = 0;           // degrees, -180..180
    int nSaturation = 100;  // percent, 0..200
    int nLightness = 100;   // percent, 0..200
    bool HasHsl() const { return nHue != 0 || nSaturation != 100 || nLightness != 100; }
};

TDrawInfo ParseImageString(const wchar_t* str);  // an empty name when the string names no file

void EnsureGdiplus();
std::unique_ptr<TImageInfo> LoadSkinImage(const std::wstring& path);  // null when unreadable
// An image of the program's resources (CPaintManagerUI::GetInstance), decoded once; null when missing.
const TImageInfo* GetResourceImage(const std::wstring& name, const std::wstring& type);

}  // namespace DuiLib
