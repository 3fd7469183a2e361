#pragma once
// CDPI: the scale of one paint manager. Skin sizes are written for 96 DPI and scaled when used.
#include <windows.h>

namespace DuiLib {

class CDPI {
public:
    int GetDPI() const { return m_dpi; }
    int GetScale() const { return MulDiv(m_dpi, 100, 96); }  // percent
    void SetScale(UINT dpi);                                 // a DPI below 48 or above 480 is refused
    int Scale(int value) const { return MulDiv(value, m_dpi, 96); }
    RECT Scale(RECT rc) const;
    SIZE Scale(SIZE size) const;
    POINT Scale(POINT pt) const;
    void Scale(RECT* rc) const { *rc = Scale(*rc); }
    void Scale(SIZE* size) const { *size = Scale(*size); }

private:
    int m_dpi = 96;
};

}  // namespace DuiLib
