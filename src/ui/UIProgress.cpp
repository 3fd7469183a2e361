/*
 * Clamps a value to its range and turns it into the rectangle that both paint steps fill. Setters
 * and attributes change the state, fit the value again when a limit moves, and invalidate the
 * control; painting reads that state back through ValueRect. The colour step fills the rectangle,
 * while the image step also cuts its source by the same share.
 */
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

void CProgressUI::SetReverse(bool bReverse) {
    m_bReverse = bReverse;
    Invalidate();
}

// The limit set last wins and drags the other along. From 0 to 100 with value 30, a minimum of 120
// gives maximum 120 and value 120.
void CProgressUI::SetMinValue(int nMin) {
    m_nMin = nMin;
    if (m_nMax < m_nMin) m_nMax = m_nMin;
    SetValue(m_nValue);
    // SetValue returns early when the value still fits, but its share of the bar has changed, so
    // the repaint is requested here.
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

// Attributes act in the order they arrive: under the default maximum of 100, a value of 150 set
// before a maximum of 200 stays at 100.
void CProgressUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!pstrName || !pstrValue) return;
    if (IsAttribute(pstrName, L"hor")) {
        SetHorizontal(ParseBool(pstrValue));
    } else if (IsAttribute(pstrName, L"reverse")) {
        SetReverse(ParseBool(pstrValue));
    } else if (IsAttribute(pstrName, L"min")) {
        SetMinValue(ParseInt(pstrValue));
    } else if (IsAttribute(pstrName, L"max")) {
        SetMaxValue(ParseInt(pstrValue));
    } else if (IsAttribute(pstrName, L"value")) {
        SetValue(ParseInt(pstrValue));
    } else {
        CLabelUI::SetAttribute(pstrName, pstrValue);
    }
}

RECT CProgressUI::ValueRect() const {
    RECT rc = m_rcItem;
    const int range = m_nMax - m_nMin;
    const int done = m_nValue - m_nMin;
    // An empty range covers the whole control and keeps a zero divisor from MulDiv.
    if (range <= 0) return rc;
    // Rounded to nearest: value 30 of 0 to 100 on a control 200 wide covers 60.
    const int width = MulDiv(rc.right - rc.left, done, range);
    const int height = MulDiv(rc.bottom - rc.top, done, range);
    if (m_bHorizontal && m_bReverse) {
        rc.left = rc.right - width;
    } else if (m_bHorizontal) {
        rc.right = rc.left + width;
    } else if (m_bReverse) {
        rc.bottom = rc.top + height;
    } else {
        rc.top = rc.bottom - height;
    }
    return rc;
}

namespace {

// A disabled bar shows its value faded into the background.
const BYTE kDisabledFade = 90;

DWORD Faded(DWORD argb, bool enabled) {
    if (enabled) return argb;
    // Alpha 255 becomes 90 and 128 becomes 45.
    const DWORD alpha = (argb >> 24) * kDisabledFade / 255;
    return (alpha << 24) | (argb & 0x00FFFFFF);
}

}  // namespace

void CProgressUI::PaintForeColor(HDC hDC) {
    if (m_dwForeColor == 0) return;
    const DWORD color = Faded(m_dwForeColor, IsEnabled());
    RECT value = ValueRect();
    const SIZE round = GetBorderRound();
    // Passes the uncut value rectangle, since cutting it to the paint rectangle first would round
    // corners at the cut.
    if ((round.cx > 0 || round.cy > 0) && value.right > value.left && value.bottom > value.top) {
        // A rounded bar keeps its round ends where the value part meets them.
        CRenderEngine::DrawRoundColor(hDC, value, round.cx, round.cy, color);
        return;
    }
    RECT rc;
    if (::IntersectRect(&rc, &value, &m_rcPaint)) CRenderEngine::DrawColor(hDC, rc, color);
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
    // The part of the image at the end the value grows from.
    if (m_bHorizontal && width > 0) {
        // With an image 300 wide, a control of 200 and a value part of 60, 90 source columns
        // remain, so the scale matches a full bar.
        const int part = MulDiv(src.right - src.left, value.right - value.left, width);
        if (m_bReverse) {
            src.left = src.right - part;
        } else {
            src.right = src.left + part;
        }
    } else if (!m_bHorizontal && height > 0) {
        const int part = MulDiv(src.bottom - src.top, value.bottom - value.top, height);
        if (m_bReverse) {
            src.bottom = src.top + part;
        } else {
            src.top = src.bottom - part;
        }
    }
    // A destination from the image string would be placed within the value rectangle and might not
    // fill it.
    info.bHasDest = false;
    if (!IsEnabled()) info.uFade = static_cast<BYTE>(info.uFade * kDisabledFade / 255);
    CRenderEngine::DrawImage(hDC, m_pManager, value, m_rcPaint, info);
}

}  // namespace DuiLib
