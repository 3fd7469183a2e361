/*
 * Paints a window's client area into a 32-bit bitmap whose pixels tests read directly, compare by
 * colour or write out as PNG. The constructor does all the capturing; when it fails, size and
 * pixel pointer stay zero, so later reads give 0 and saving returns false.
 */
#include "common/WindowShot.h"

#include <gdiplus.h>

#include <cwchar>
#include <vector>

#include "base/ProgramFolder.h"
#include "ui/UIImage.h"

namespace testsupport {

HBITMAP CreateTopDownBitmap(HDC reference, int width, int height, DWORD*& bits) {
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = width;
    // A negative height puts the top row first, which the indexing in Pixel relies on.
    bmi.bmiHeader.biHeight = -height;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bits = nullptr;
    return ::CreateDIBSection(reference, &bmi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
}

WindowShot::WindowShot(HWND wnd) {
    RECT rc = {};
    ::GetClientRect(wnd, &rc);
    w = rc.right;
    h = rc.bottom;
    if (w <= 0 || h <= 0) {
        w = h = 0;
        return;
    }
    HDC screen = ::GetDC(wnd);
    dc = ::CreateCompatibleDC(screen);
    bitmap = CreateTopDownBitmap(screen, w, h, bits);
    ::ReleaseDC(wnd, screen);
    // Whichever of the two was created is still released by the destructor.
    if (!dc || !bitmap) {
        w = h = 0;
        bits = nullptr;
        return;
    }
    // Kept to be put back later. After painting, GdiFlush finishes batched drawing before the
    // pixels are read from memory.
    m_old = ::SelectObject(dc, bitmap);
    ::PrintWindow(wnd, dc, PW_CLIENTONLY);
    ::GdiFlush();
}

WindowShot::~WindowShot() {
    // A bitmap cannot be deleted while it is selected into a DC.
    if (m_old) ::SelectObject(dc, m_old);
    if (bitmap) ::DeleteObject(bitmap);
    if (dc) ::DeleteDC(dc);
}

DWORD WindowShot::Pixel(int x, int y) const {
    if (!bits || x < 0 || y < 0 || x >= w || y >= h) return 0;
    // 32-bit rows have no padding: at width 100, pixel (3, 2) is element 203. The mask drops the
    // unused top byte.
    return bits[y * w + x] & 0xFFFFFF;
}

bool ColorsNear(DWORD a, DWORD b, int distance) {
    for (int shift : {0, 8, 16}) {
        // With distance 8, channels 0x10 and 0x18 match, 0x10 and 0x19 do not.
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (d > distance || -d > distance) return false;
    }
    return true;
}

int WindowShot::CountNear(const RECT& rc, DWORD rgb, int distance) const {
    int n = 0;
    // Right and bottom are exclusive. Points outside the picture read as black, so they count when
    // `rgb` is near black.
    for (int y = rc.top; y < rc.bottom; ++y) {
        for (int x = rc.left; x < rc.right; ++x) n += ColorsNear(Pixel(x, y), rgb, distance);
    }
    return n;
}

std::wstring ScreensFolder() {
    std::wstring folder = GetProgramFolder().str() + std::wstring(L"screens\\");
    ::CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

bool WindowShot::SavePng(const std::wstring& path) const {
    if (!bits) return false;
    // "main.png" goes to the screens folder; "out\main.png" is used as given.
    const bool bare = path.find_first_of(L"\\/:") == std::wstring::npos;
    const std::wstring target = bare ? ScreensFolder() + path : path;
    DuiLib::EnsureGdiplus();
    // Straight from the pixels: GDI+ must not be given a bitmap that is selected into a DC.
    Gdiplus::Bitmap image(w, h, w * 4, PixelFormat32bppRGB, reinterpret_cast<BYTE*>(bits));
    return SavePngImage(image, target);
}

bool SavePngImage(Gdiplus::Bitmap& image, const std::wstring& path) {
    UINT count = 0, size = 0;
    Gdiplus::GetImageEncodersSize(&count, &size);
    if (count == 0 || size == 0) return false;
    // Sized in bytes, not entries, because the encoders' strings lie in the same block behind the
    // array.
    std::vector<BYTE> buffer(size);
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    Gdiplus::GetImageEncoders(count, size, encoders);
    for (UINT i = 0; i < count; ++i) {
        if (wcscmp(encoders[i].MimeType, L"image/png") == 0)
            return image.Save(path.c_str(), &encoders[i].Clsid, nullptr) == Gdiplus::Ok;
    }
    return false;
}

}  // namespace testsupport
