#include "common/WindowShot.h"

#include <gdiplus.h>

#include <cwchar>
#include <vector>

#include "base/ProgramFolder.h"

namespace testsupport {

WindowShot::WindowShot(HWND wnd) {
    RECT rc = {};
    ::GetClientRect(wnd, &rc);
    w = rc.right;
    h = rc.bottom;
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = w;
    bmi.bmiHeader.biHeight = -h;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    HDC screen = ::GetDC(wnd);
    dc = ::CreateCompatibleDC(screen);
    bitmap = ::CreateDIBSection(screen, &bmi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
    m_old = ::SelectObject(dc, bitmap);
    ::ReleaseDC(wnd, screen);
    ::PrintWindow(wnd, dc, PW_CLIENTONLY);
    ::GdiFlush();
}

WindowShot::~WindowShot() {
    ::SelectObject(dc, m_old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
}

DWORD WindowShot::Pixel(int x, int y) const {
    if (!bits || x < 0 || y < 0 || x >= w || y >= h) return 0;
    return bits[y * w + x] & 0xFFFFFF;
}

std::wstring ScreensFolder() {
    std::wstring folder = GetProgramFolder().str() + std::wstring(L"screens\\");
    ::CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

bool WindowShot::SavePng(const std::wstring& path) const {
    const bool bare = path.find_first_of(L"\\/:") == std::wstring::npos;
    const std::wstring target = bare ? ScreensFolder() + path : path;
    UINT count = 0, size = 0;
    Gdiplus::GetImageEncodersSize(&count, &size);
    std::vector<BYTE> buffer(size);
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    Gdiplus::GetImageEncoders(count, size, encoders);
    for (UINT i = 0; i < count; ++i) {
        if (wcscmp(encoders[i].MimeType, L"image/png") != 0) continue;
        Gdiplus::Bitmap image(bitmap, nullptr);
        return image.Save(target.c_str(), &encoders[i].Clsid, nullptr) == Gdiplus::Ok;
    }
    return false;
}

}  // namespace testsupport
