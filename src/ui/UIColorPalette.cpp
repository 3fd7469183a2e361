/*
 * Holds the pick as hue, saturation and brightness and converts to and from ARGB only at its
 * edges, in GetSelectColor and SetSelectColor. A button press chooses the field or the bar as the
 * drag target. PickAt then maps each mouse position to that target's values until the release
 * reports the result. Painting applies the same mapping the other way round, from pixel to colour
 * and from pick to marker, so both sides must keep the same formulas. FieldRect and BarRect supply
 * the geometry to both.
 */
#include "ui/UIColorPalette.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "ui/UIManager.h"
#include "ui/UIParse.h"
#include "ui/UIRender.h"

namespace DuiLib {

namespace {

const int kGap = 4;  // skin units between the field and the bar

// Pixels of one row band, written as a top-down 32-bit DIB.
void BlitPixels(HDC hDC, const RECT& rc, const std::vector<DWORD>& pixels) {
    const int w = rc.right - rc.left;
    const int h = rc.bottom - rc.top;
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = w;
    // The negative height makes row 0 the top row, matching the y * width + x order in which the
    // caller fills the vector; a positive one would show the field upside down.
    bmi.bmiHeader.biHeight = -h;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    ::SetDIBitsToDevice(hDC, rc.left, rc.top, w, h, 0, 0, 0, h, pixels.data(), &bmi, DIB_RGB_COLORS);
}

double Clamp01(double v) { return std::max(0.0, std::min(1.0, v)); }

}  // namespace

LPCTSTR CColorPaletteUI::GetClass() const { return L"ColorPalette"; }

LPVOID CColorPaletteUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, L"ColorPalette") == 0) return static_cast<CColorPaletteUI*>(this);
    return CControlUI::GetInterface(pstrName);
}

DWORD CColorPaletteUI::HsbToArgb(double h, double s, double b) {
    // A hue of 360 wraps to 0, which is red again, while a negative hue is raised to 0 and does
    // not wrap.
    h = std::fmod(std::max(0.0, h), 360.0);
    s = Clamp01(s);
    b = Clamp01(b);
    const double c = b * s;
    const double x = c * (1.0 - std::fabs(std::fmod(h / 60.0, 2.0) - 1.0));
    const double m = b - c;
    double r = 0, g = 0, bl = 0;
    switch (static_cast<int>(h / 60.0)) {
        case 0:
            r = c;
            g = x;
            break;
        case 1:
            r = x;
            g = c;
            break;
        case 2:
            g = c;
            bl = x;
            break;
        case 3:
            g = x;
            bl = c;
            break;
        case 4:
            r = x;
            bl = c;
            break;
        default:
            r = c;
            bl = x;
            break;
    }
    // With s and b clamped, v + m stays within 0 to 1, so each result fits in 8 bits and cannot
    // spill into the neighbouring channel.
    auto byte = [m](double v) { return static_cast<DWORD>(std::lround((v + m) * 255.0)); };
    return 0xFF000000 | (byte(r) << 16) | (byte(g) << 8) | byte(bl);
}

// Ignores alpha and finds the hue from whichever channel is largest. 0xFF80FF00 has green on top
// and d = 1, so h = 60 * (2 - 128 / 255), about 89.9: rounding to bytes makes the round trip with
// HsbToArgb approximate.
void CColorPaletteUI::ArgbToHsb(DWORD argb, double& h, double& s, double& b) {
    const double r = ((argb >> 16) & 0xFF) / 255.0;
    const double g = ((argb >> 8) & 0xFF) / 255.0;
    const double bl = (argb & 0xFF) / 255.0;
    const double hi = std::max(r, std::max(g, bl));
    const double lo = std::min(r, std::min(g, bl));
    const double d = hi - lo;
    b = hi;
    s = hi > 0 ? d / hi : 0.0;
    if (d <= 0) {
        h = 0;
    } else if (hi == r) {
        // Adding 6 before the remainder keeps hues just below red positive: (g - bl) / d = -0.5
        // becomes 5.5, so 330 degrees and not -30.
        h = 60.0 * std::fmod((g - bl) / d + 6.0, 6.0);
    } else if (hi == g) {
        h = 60.0 * ((bl - r) / d + 2.0);
    } else {
        h = 60.0 * ((r - g) / d + 4.0);
    }
}

DWORD CColorPaletteUI::GetSelectColor() const { return HsbToArgb(m_dHue, m_dSaturation, m_dBrightness); }

void CColorPaletteUI::SetSelectColor(DWORD dwColor) {
    double h = 0, s = 0, b = 0;
    ArgbToHsb(dwColor, h, s, b);
    // A grey or black has no hue of its own; the field keeps the one it shows.
    if (s > 0 && b > 0) m_dHue = h;
    // Black has no saturation either, so that is kept too. Setting 0xFF000000 after pure green
    // leaves hue 120 and saturation 1 and changes only the brightness.
    if (b > 0) m_dSaturation = s;
    m_dBrightness = b;
    Invalidate();
}

void CColorPaletteUI::SetPalletHeight(int nHeight) {
    // A height of 0, which negative values become, tells FieldRect to use all the room above the
    // bar.
    m_nPalletHeight = std::max(0, nHeight);
    Invalidate();
}

// Returns the scaled height, whereas SetPalletHeight takes skin units; passing the result back
// would scale it twice.
int CColorPaletteUI::GetPalletHeight() const { return ScaleValue(m_nPalletHeight); }

void CColorPaletteUI::SetBarHeight(int nHeight) {
    m_nBarHeight = std::max(0, nHeight);
    Invalidate();
}

int CColorPaletteUI::GetBarHeight() const { return ScaleValue(m_nBarHeight); }

RECT CColorPaletteUI::BarRect() const {
    // The bar sits at the bottom edge; when the control is lower than the bar, the maximum keeps
    // its top inside the control.
    return RECT{m_rcItem.left, std::max(m_rcItem.top, m_rcItem.bottom - GetBarHeight()), m_rcItem.right,
                m_rcItem.bottom};
}

RECT CColorPaletteUI::FieldRect() const {
    const RECT bar = BarRect();
    // The maximum leaves an empty field, not an inverted one, when the bar and gap use up the
    // height. Unscaled, a control 100 high with a bar of 12 has the bar at 88 and the field ending
    // at 84.
    LONG bottom = std::max(m_rcItem.top, bar.top - ScaleValue(kGap));
    if (m_nPalletHeight > 0) bottom = std::min(bottom, m_rcItem.top + GetPalletHeight());
    return RECT{m_rcItem.left, m_rcItem.top, m_rcItem.right, bottom};
}

// Goes by m_drag and not by where the point lies, so a drag that leaves its area carries on,
// clamped to the nearest edge. The caller must set m_drag first.
void CColorPaletteUI::PickAt(POINT pt) {
    if (m_drag == Drag::Field) {
        const RECT f = FieldRect();
        // Dividing by the width less one lets the last pixel reach exactly 1.0; the lower limit of
        // 1 avoids a division by zero in a field one pixel wide.
        const int w = std::max(1, static_cast<int>(f.right - f.left - 1));
        const int h = std::max(1, static_cast<int>(f.bottom - f.top - 1));
        // Stops short of 360 because HsbToArgb would wrap that to 0, and the marker would jump
        // from the right edge to the left.
        m_dHue = 359.999 * Clamp01(static_cast<double>(pt.x - f.left) / w);
        m_dSaturation = 1.0 - Clamp01(static_cast<double>(pt.y - f.top) / h);
    } else if (m_drag == Drag::Bar) {
        const RECT b = BarRect();
        const int w = std::max(1, static_cast<int>(b.right - b.left - 1));
        m_dBrightness = Clamp01(static_cast<double>(pt.x - b.left) / w);
    }
    Invalidate();
}

void CColorPaletteUI::DoEvent(TEventUI& event) {
    switch (event.Type) {
        case UIEVENT_BUTTONDOWN: {
            if (!IsEnabled()) return;
            const RECT field = FieldRect();
            const RECT bar = BarRect();
            if (::PtInRect(&field, event.ptMouse)) {
                m_drag = Drag::Field;
            } else if (::PtInRect(&bar, event.ptMouse)) {
                m_drag = Drag::Bar;
            } else {
                return;
            }
            PickAt(event.ptMouse);
            return;
        }
        case UIEVENT_MOUSEMOVE:
            if (m_drag != Drag::None && IsEnabled()) PickAt(event.ptMouse);
            return;
        case UIEVENT_BUTTONUP:
            if (m_drag == Drag::None) return;
            // Disabled while a drag was under way (its section switched off): the drag ends unreported.
            if (!IsEnabled()) {
                m_drag = Drag::None;
                return;
            }
            // The release position still counts, and PickAt needs m_drag to know the target, so
            // the drag is cleared only afterwards.
            PickAt(event.ptMouse);
            m_drag = Drag::None;
            // Sent last, so a handler that calls GetSelectColor gets the final colour and finds no
            // drag under way.
            if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_COLORCHANGED);
            return;
        default:
            CControlUI::DoEvent(event);
    }
}

void CColorPaletteUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!pstrName || !pstrValue) return;
    if (IsAttribute(pstrName, L"palletheight")) {
        SetPalletHeight(ParseInt(pstrValue));
    } else if (IsAttribute(pstrName, L"barheight")) {
        SetBarHeight(ParseInt(pstrValue, 12));
    } else if (IsAttribute(pstrName, L"selectcolor")) {
        SetSelectColor(ParseColor(pstrValue));
    } else {
        CControlUI::SetAttribute(pstrName, pstrValue);
    }
}

void CColorPaletteUI::PaintStatusImage(HDC hDC) {
    const int saved = ::SaveDC(hDC);
    ::IntersectClipRect(hDC, m_rcPaint.left, m_rcPaint.top, m_rcPaint.right, m_rcPaint.bottom);
    const RECT f = FieldRect();
    const int fw = f.right - f.left;
    const int fh = f.bottom - f.top;
    if (fw > 0 && fh > 0) {
        std::vector<DWORD> pixels(static_cast<size_t>(fw) * fh);
        for (int y = 0; y < fh; ++y) {
            // The inverse of PickAt: row 0 has saturation 1 and the last row 0, with the same
            // guard for a field one pixel high.
            const double s = 1.0 - static_cast<double>(y) / std::max(1, fh - 1);
            for (int x = 0; x < fw; ++x) {
                const double h = 359.999 * x / std::max(1, fw - 1);
                pixels[static_cast<size_t>(y) * fw + x] = HsbToArgb(h, s, m_dBrightness) & 0x00FFFFFF;
            }
        }
        BlitPixels(hDC, f, pixels);
        const int mx = f.left + static_cast<int>(std::lround(m_dHue / 359.999 * (fw - 1)));
        const int my = f.top + static_cast<int>(std::lround((1.0 - m_dSaturation) * (fh - 1)));
        // The marker is black on a bright field and white on a dark one, so that it stays visible
        // at either end of the bar.
        const DWORD mark = m_dBrightness > 0.5 ? 0xFF000000 : 0xFFFFFFFF;
        CRenderEngine::DrawRect(hDC, RECT{mx - 4, my - 4, mx + 5, my + 5}, 1, mark);
    }
    const RECT b = BarRect();
    const int bw = b.right - b.left;
    const int bh = b.bottom - b.top;
    if (bw > 0 && bh > 0) {
        std::vector<DWORD> pixels(static_cast<size_t>(bw) * bh);
        for (int x = 0; x < bw; ++x) {
            // Each column shows the current hue and saturation at its own brightness, so the
            // colour is computed once and copied down the rows.
            const DWORD c =
                HsbToArgb(m_dHue, m_dSaturation, static_cast<double>(x) / std::max(1, bw - 1)) & 0x00FFFFFF;
            for (int y = 0; y < bh; ++y) pixels[static_cast<size_t>(y) * bw + x] = c;
        }
        BlitPixels(hDC, b, pixels);
        const int mx = b.left + static_cast<int>(std::lround(m_dBrightness * (bw - 1)));
        CRenderEngine::DrawRect(hDC, RECT{mx - 2, b.top, mx + 3, b.bottom}, 1, 0xFFFFFFFF);
    }
    if (!IsEnabled()) {
        // Disabled: the colours sink under a veil of the control's own background.
        const DWORD back = GetBkColor() ? GetBkColor() : 0xFF202328;
        // The alpha 0xB4 is 180 of 255, so the veil is about 70 percent opaque and the colours
        // still show faintly.
        CRenderEngine::DrawColor(hDC, m_rcItem, (back & 0x00FFFFFF) | 0xB4000000);
    }
    ::RestoreDC(hDC, saved);
}

}  // namespace DuiLib
