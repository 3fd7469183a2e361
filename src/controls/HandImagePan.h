#pragma once
// The part of a large picture a small button shows, and how dragging moves it: the source rectangle, in
// picture pixels, slides with the pointer but never past the picture's edges and keeps its size.
#include <windows.h>

struct HandImagePan {
    SIZE image = {0, 0};
    RECT source = {0, 0, 0, 0};
    bool fitted = false;  // false: the picture fits the button and is drawn whole, never panned

    // Fits the source to a control of the given size: a picture wider or taller than the control shows its
    // top left corner, the rest is drawn whole.
    void Fit(SIZE picture, SIZE control);
    // Moves the source by the pointer's travel (dx, dy) since the last move.
    void Pan(int dx, int dy);

private:
    static void PanAxis(LONG& low, LONG& high, LONG size, int d);
};
