#pragma once
// What the screen shows of another process's window. A window of another process cannot be asked to paint
// into this process's memory, so its client area is read back from the screen.
#include <windows.h>

#include <string>
#include <vector>

namespace process_test {

class ScreenGrab {
public:
    // The window's client area, or its top `bandHeight` pixels when that is above 0.
    explicit ScreenGrab(HWND window, int bandHeight = 0);

    bool IsEmpty() const { return pixels.empty(); }
    // 0xRRGGBB; 0 outside.
    DWORD Pixel(int x, int y) const;
    // Pixels whose colour differs from the other picture's by more than `distance` in a channel; every
    // pixel when the sizes differ.
    int CountDifferent(const ScreenGrab& other, int distance = 0) const;
    // A bare name goes to the "screens" folder beside the test exe.
    bool SavePng(const std::wstring& path) const;

    int w = 0;
    int h = 0;
    std::vector<DWORD> pixels;
};

}  // namespace process_test
