#pragma once
// The client area of a window as the program paints it, read back as pixels and saved as PNG.
#include <windows.h>

#include <string>

namespace Gdiplus {
class Bitmap;
}

namespace testsupport {

class WindowShot {
public:
    explicit WindowShot(HWND wnd);
    ~WindowShot();
    WindowShot(const WindowShot&) = delete;
    WindowShot& operator=(const WindowShot&) = delete;

    // 0xRRGGBB of one pixel; 0 outside the picture.
    DWORD Pixel(int x, int y) const;
    // Pixels inside `rc` whose every channel lies within `distance` of `rgb`.
    int CountNear(const RECT& rc, DWORD rgb, int distance = 8) const;
    // Saves to `path`; a bare name goes to the "screens" folder beside the test exe.
    bool SavePng(const std::wstring& path) const;

    int w = 0;
    int h = 0;
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    DWORD* bits = nullptr;

private:
    HGDIOBJ m_old = nullptr;
};

// A 32-bit top-down DIB section of `width` x `height` compatible with `reference`; `bits` points at its
// first row. Null (and `bits` null) when the system refuses it.
HBITMAP CreateTopDownBitmap(HDC reference, int width, int height, DWORD*& bits);

// Every channel of two 0xRRGGBB colours lies within `distance`.
bool ColorsNear(DWORD a, DWORD b, int distance);

// Puts the real pointer in the screen's far corner: window tests of earlier suites leave it wherever they
// moved it, and a pointer resting on a control would draw that control hot in a screenshot.
inline void ParkPointer() {
    ::SetCursorPos(::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1);
}

// The folder "screens" beside the test exe, created on demand; ends with a backslash.
std::wstring ScreensFolder();

// Writes image to path as a PNG through GDI+'s own encoder; false when GDI+ has none or the write fails.
bool SavePngImage(Gdiplus::Bitmap& image, const std::wstring& path);

}  // namespace testsupport
