#pragma once
// What the screen shows of another process's window. A window of another process cannot be asked to paint
// into this process's memory, so its client area is read back from the screen.
#include <windows.h>

#include <string>
#include <vector>

namespace process_test {

// The main window's title bar and device row, in window pixels at the largest scale the program uses: what
// changes when a device comes or goes, and stays still while a device page animates its preview.
inline constexpr int kTopBandHeight = 180;

class ScreenGrab {
public:
    // The window's client area, or its top `bandHeight` pixels when that is above 0.
    explicit ScreenGrab(HWND window, int bandHeight = 0);

    bool IsEmpty() const { return pixels.empty(); }
    // Empty, or one colour throughout: nothing of the window is drawn there yet.
    bool IsBlank() const;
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

// The window's picture (or its top band) once two pictures in a row agree and are not blank: what the
// program draws after the window showed (device entries, power panels, the page) has settled. A window
// not painted yet on a loaded machine is blank twice in a row and so never counts as settled. The last
// picture on the deadline.
ScreenGrab SettledGrab(HWND window, int bandHeight = 0);

}  // namespace process_test
