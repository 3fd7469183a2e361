#pragma once
// CColorPaletteUI: picks a colour. The upper field runs through the hues from left to right and from
// full saturation at the top to grey at the bottom; the bar below sets the brightness. Pressing or
// dragging in either moves the pick; the release sends "colorchanged". The selected colour is ARGB
// (0xFFRRGGBB).
#include <vector>

#include "ui/UIControl.h"

namespace DuiLib {

#define DUI_MSGTYPE_COLORCHANGED L"colorchanged"

class CColorPaletteUI : public CControlUI {
public:
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;

    DWORD GetSelectColor() const;
    void SetSelectColor(DWORD dwColor);  // shows the colour without a notification
    void SetPalletHeight(int nHeight);
    int GetPalletHeight() const;
    void SetBarHeight(int nHeight);
    int GetBarHeight() const;

    void DoEvent(TEventUI& event) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void PaintStatusImage(HDC hDC) override;

    // Hue 0-360, saturation and brightness 0-1.
    static DWORD HsbToArgb(double h, double s, double b);
    static void ArgbToHsb(DWORD argb, double& h, double& s, double& b);

private:
    enum class Drag { None, Field, Bar };
    RECT FieldRect() const;
    RECT BarRect() const;
    void PickAt(POINT pt);

    double m_dHue = 0.0;
    double m_dSaturation = 1.0;
    double m_dBrightness = 1.0;
    int m_nPalletHeight = 0;  // skin units; 0: what the bar leaves
    int m_nBarHeight = 12;
    Drag m_drag = Drag::None;
};

}  // namespace DuiLib
