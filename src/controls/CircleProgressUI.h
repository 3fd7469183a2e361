#pragma once
// CCircleProgressUI: a progress control drawn as a ring. The background colour fills the whole disc, the
// fore colour the part of it the value covers, starting at the bottom and turning clockwise; a white disc
// inside leaves only the ring.
#include "ui/UIProgress.h"

inline constexpr wchar_t kCircleProgressClass[] = L"CircleProgress";
inline constexpr wchar_t kCircleProgressFactory[] = L"CCircleProgressUI";

class CCircleProgressUI : public DuiLib::CProgressUI {
public:
    static DuiLib::CControlUI* CreateControl();

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    void PaintBkColor(HDC hDC) override;
    void PaintForeColor(HDC hDC) override;
    void PaintForeImage(HDC hDC) override;

    // Degrees of the ring the value covers: 0 to 360, and 0 for a range that is empty or reversed.
    static float SweepAngle(int value, int minimum, int maximum);

    // The white disc leaves a ring this many pixels wide.
    static constexpr int kRingWidth = 10;
};
