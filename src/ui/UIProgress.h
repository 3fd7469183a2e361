#pragma once
// CProgressUI: a value between a minimum and a maximum, shown as the part of the fore colour or
// fore image that the value covers (left to right, or bottom to top when vertical; reversed, from the
// other end).
#include "ui/UILabel.h"

namespace DuiLib {

class CProgressUI : public CLabelUI {
public:
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;

    bool IsHorizontal() const { return m_bHorizontal; }
    void SetHorizontal(bool bHorizontal = true);
    bool IsReverse() const { return m_bReverse; }
    void SetReverse(bool bReverse = true);
    int GetMinValue() const { return m_nMin; }
    void SetMinValue(int nMin);
    int GetMaxValue() const { return m_nMax; }
    void SetMaxValue(int nMax);
    int GetValue() const { return m_nValue; }
    void SetValue(int nValue);  // kept within the range

    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void PaintForeColor(HDC hDC) override;
    void PaintForeImage(HDC hDC) override;

protected:
    RECT ValueRect() const;  // the part of the control the value covers

    bool m_bHorizontal = true;
    bool m_bReverse = false;
    int m_nMin = 0;
    int m_nMax = 100;
    int m_nValue = 0;
};

}  // namespace DuiLib
