/*
 * Copies a window's client area from the screen into a pixel array, and compares, tests or saves
 * such pictures. The constructor does the capture, and a failed one leaves the picture empty with
 * zero size. SettledGrab takes pictures in turn until two agree, relying on IsBlank and
 * CountDifferent.
 */
#include "ScreenGrab.h"

#include <gdiplus.h>

#include <cwchar>

#include "ProcessTestSupport.h"
#include "common/WindowShot.h"
#include "ui/UIImage.h"

namespace process_test {

namespace {

constexpr DWORD kSettleStepMs = 500;
constexpr DWORD kSettleDeadlineMs = 15000;

}  // namespace

ScreenGrab::ScreenGrab(HWND window, int bandHeight) {
    RECT client = {};
    if (!window || !::GetClientRect(window, &client)) return;
    // The copy reads from the whole screen's DC, so the client corner is needed in screen
    // coordinates; anything covering the window is captured too.
    POINT origin = {0, 0};
    ::ClientToScreen(window, &origin);
    const int width = client.right;
    // A band of 180 on a client height of 120 gives 120.
    const int height = bandHeight > 0 && bandHeight < client.bottom ? bandHeight : client.bottom;
    if (width <= 0 || height <= 0) return;
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    DWORD* bits = nullptr;
    HBITMAP bitmap = testsupport::CreateTopDownBitmap(screen, width, height, bits);
    if (memory && bitmap) {
        HGDIOBJ old = ::SelectObject(memory, bitmap);
        // GDI may batch drawing calls, so the flush has to come before the bits are read directly.
        if (::BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY)) {
            ::GdiFlush();
            pixels.assign(bits, bits + static_cast<size_t>(width) * height);
            w = width;
            h = height;
        }
        ::SelectObject(memory, old);
    }
    if (bitmap) ::DeleteObject(bitmap);
    if (memory) ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
}

bool ScreenGrab::IsBlank() const {
    // The top byte carries no colour and is masked out. With no pixels the loop does not run and
    // the answer is true.
    for (size_t i = 1; i < pixels.size(); ++i)
        if ((pixels[i] & 0xFFFFFF) != (pixels[0] & 0xFFFFFF)) return false;
    return true;
}

DWORD ScreenGrab::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;
    return pixels[static_cast<size_t>(y) * w + x] & 0xFFFFFF;
}

int ScreenGrab::CountDifferent(const ScreenGrab& other, int distance) const {
    // Different sizes give the larger area: 200x100 against 200x150 counts 30000.
    if (w != other.w || h != other.h) return w * h > other.w * other.h ? w * h : other.w * other.h;
    int different = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            different += !testsupport::ColorsNear(Pixel(x, y), other.Pixel(x, y), distance);
    return different;
}

bool ScreenGrab::SavePng(const std::wstring& path) const {
    if (pixels.empty()) return false;
    const bool bare = path.find_first_of(L"\\/:") == std::wstring::npos;
    const std::wstring target = bare ? testsupport::ScreensFolder() + path : path;
    DuiLib::EnsureGdiplus();
    // The GDI+ bitmap works on this buffer without copying it, so the buffer must outlive image.
    std::vector<DWORD> copy = pixels;
    Gdiplus::Bitmap image(w, h, w * 4, PixelFormat32bppRGB, reinterpret_cast<BYTE*>(copy.data()));
    return testsupport::SavePngImage(image, target);
}

ScreenGrab SettledGrab(HWND window, int bandHeight) {
    ScreenGrab last(window, bandHeight);
    // The sleep sits inside the condition, so the poll interval is 0 and two compared pictures are
    // at least one step apart.
    WaitUntil(
        [&] {
            ::Sleep(kSettleStepMs);
            ScreenGrab next(window, bandHeight);
            const bool same = !next.IsBlank() && next.CountDifferent(last) == 0;
            last = next;
            return same;
        },
        kSettleDeadlineMs, 0);
    return last;
}

}  // namespace process_test
