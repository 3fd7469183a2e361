#include "controls/HandImagePan.h"

#include <algorithm>

void HandImagePan::Fit(SIZE picture, SIZE control) {
    image = picture;
    fitted = control.cx < picture.cx || control.cy < picture.cy;
    // Along an axis where the picture is the smaller, the source stops at its edge.
    source = fitted ? RECT{0, 0, std::min(control.cx, picture.cx), std::min(control.cy, picture.cy)}
                    : RECT{0, 0, 0, 0};
}

void HandImagePan::Pan(int dx, int dy) {
    if (!fitted) return;
    PanAxis(source.left, source.right, image.cx, dx);
    PanAxis(source.top, source.bottom, image.cy, dy);
}

// The pointer going left shows more of the right of the picture, up to its edge; going right, more of the
// left, down to 0.
void HandImagePan::PanAxis(LONG& low, LONG& high, LONG size, int d) {
    if (d < 0) {
        const LONG step = std::min<LONG>(-static_cast<LONG>(d), size - high);
        if (step <= 0) return;
        low += step;
        high += step;
    } else if (low > 0) {
        const LONG step = std::min<LONG>(d, low);
        low -= step;
        high -= step;
    }
}
