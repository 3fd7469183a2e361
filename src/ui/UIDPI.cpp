/*
 * Takes a DPI within bounds and scales rectangles, sizes and points member by member; at 144 DPI a
 * 10 becomes 15.
 */
#include "ui/UIDPI.h"

namespace DuiLib {

void CDPI::SetScale(UINT dpi) {
    if (dpi >= 48 && dpi <= 480) m_dpi = static_cast<int>(dpi);
}

RECT CDPI::Scale(RECT rc) const {
    return RECT{Scale(rc.left), Scale(rc.top), Scale(rc.right), Scale(rc.bottom)};
}

SIZE CDPI::Scale(SIZE size) const { return SIZE{Scale(size.cx), Scale(size.cy)}; }

POINT CDPI::Scale(POINT pt) const { return POINT{Scale(pt.x), Scale(pt.y)}; }

}  // namespace DuiLib
