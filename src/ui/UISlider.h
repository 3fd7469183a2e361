/*
 * Adds a thumb, a step and press tracking to the inherited value, range and orientation. The
 * thumb's place is not stored: GetThumbRect works it out on each call, so it follows a new size or
 * range by itself.
 */
#pragma once
// CSliderUI: a progress bar with a thumb the user drags. Dragging sends "movevaluechanged" each
// time the value changes; the release sends "valuechanged".
#include "ui/UIProgress.h"

namespace DuiLib {

class CSliderUI : public CProgressUI {
public:
    CSliderUI();
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    UINT GetControlFlags() const override;

    void OnEnabledChanged() override;
    int GetChangeStep() const { return m_nStep; }
    // A step below 1 becomes 1, which keeps the wheel moving in its usual direction.
    void SetChangeStep(int step) { m_nStep = step > 0 ? step : 1; }
    void SetThumbSize(SIZE szXY);
    RECT GetThumbRect() const;
    void SetThumbImage(LPCTSTR pStrImage);
    void SetThumbHotImage(LPCTSTR pStrImage);
    void SetThumbPushedImage(LPCTSTR pStrImage);
    LPCTSTR GetThumbImage() const { return m_sThumbImage; }
    LPCTSTR GetThumbHotImage() const { return m_sThumbHotImage; }
    LPCTSTR GetThumbPushedImage() const { return m_sThumbPushedImage; }

    void DoEvent(TEventUI& event) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void PaintForeImage(HDC hDC) override;

protected:
    int ValueFromPoint(POINT pt) const;
    SIZE ThumbSize() const;

    // UISTATE_ bits, updated through CPressState and read when the thumb is painted.
    UINT m_uButtonState = 0;
    int m_nStep = 1;
    // Before scaling; use ThumbSize for pixels.
    SIZE m_szThumb = {10, 10};
    CDuiString m_sThumbImage;
    CDuiString m_sThumbHotImage;
    CDuiString m_sThumbPushedImage;
};

}  // namespace DuiLib
