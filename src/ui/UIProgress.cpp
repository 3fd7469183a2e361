#include "ui/UIProgress.h"

#include <cwchar>

#include "ui/UIImage.h"
#include "ui/UIManager.h"
#include "ui/UIParse.h"
#include "ui/UIRender.h"

namespace DuiLib {

LPCTSTR CProgressUI::GetClass() const { return L"Progress"; }

LPVOID CProgressUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, L"Progress") == 0) return this;
    return CLabelUI::GetInterface(pstrName);
}

void CProgressUI::SetHorizontal(bool bHorizontal) {
    m_bHorizontal = bHorizontal;
    Invalidate();
}

void CProgressUI::SetMinValue(int nMin) {
    m_nMin = nMin;
    if (m_nMax < m_nMin) m_nMax = m_nMin;
    SetValue(m_nValue);
    Invalidate();
}

void CProgressUI::SetMaxValue(int nMax) {
    m_nMax = nMax;
    if (m_nMin > m_nMax) m_nMin = m_nMax;
    SetValue(m_nValue);
    Invalidate();
}

void CProgressUI::SetValue(int nValue) {
    if (nValue < m_nMin) nValue = m_nMin;
    if (nValue > m_nMax) nValue = m_nMax;
    if (nValue == m_nValue) return;
    m_nValue = nValue;
    Invalidate();
}

void CProgressUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!pstrName || !pstrValue) return;
    if (_wcsicmp(pstrName, L"hor") == 0) {
        SetHorizontal(ParseBool(pstrValue));
    } else if (_wcsicmp(pstrName, L"min") == 0) {
        SetMinValue(ParseInt(pstrValue));
    } else if (_wcsicmp(pstrName, L"max") == 0) {
        SetMaxValue(ParseInt(pstrValue));
    } else if (_wcsicmp(pstrName, L"value") == 0) {
        SetValue(ParseInt(pstrValue));
    } else {
        CLabelUI::SetAttribute(pstrName, pstrValue);
    }
}

RECT CProgressUI::ValueRect() const {
    RECT rc = m_rcItem;
    const int range = m_nMax - m_nMin;
    const int done = m_nValue - m_nMin;
    if (range <= 0) return rc;
    if (m_bHorizontal) {
        rc.right = rc.left + MulDiv(rc.right - rc.left, done, range);
    } else {
        rc.top = rc.bottom - MulDiv(rc.bottom - rc.top, done, range);
    }
    return rc;
}

void CProgressUI::PaintForeColor(HDC hDC) {
    if (m_dwForeColor == 0) return;
    RECT value = ValueRect();
    RECT rc;
    if (::IntersectRect(&rc, &value, &m_rcPaint)) CRenderEngine::DrawColor(hDC, rc, m_dwForeColor);
}

void CProgressUI::PaintForeImage(HDC hDC) {
    if (m_sForeImage.IsEmpty() || !m_pManager) return;
    TDrawInfo info = ParseImageString(m_sForeImage);
    const TImageInfo* image = m_pManager->GetImageEx(info.sImageName.c_str());
    if (!image) return;
    const RECT value = ValueRect();
    if (!info.bHasSource) {
        // The image is cut, not squeezed: the covered part of the control shows that part of it.
        info.rcSource = RECT{0, 0, image->nX, image->nY};
        info.bHasSource = true;
    }
    RECT& src = info.rcSource;
    const int width = GetWidth();
    const int height = GetHeight();
    if (m_bHorizontal && width > 0) {
        src.right = src.left + MulDiv(src.right - src.left, value.right - value.left, width);
    } else if (!m_bHorizontal && height > 0) {
        src.top = src.bottom - MulDiv(src.bottom - src.top, value.bottom - value.top, height);
    }
    info.bHasDest = false;
    CRenderEngine::DrawImage(hDC, m_pManager, value, m_rcPaint, info);
}

}  // namespace DuiLib
