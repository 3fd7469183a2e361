/*
 * Turns pointer, wheel and attribute input into the value of a progress bar and paints a thumb
 * over it. DoEvent lets CPressState::Track sort each event into a press step: down, drag and
 * release go through ValueFromPoint to SetValue, and what is left falls to the wheel, cursor or
 * base handling. GetThumbRect is the reverse mapping, from value to rectangle, and PaintForeImage
 * draws there. Both mappings rest on the same travel, the control's length less the scaled thumb,
 * so a change to one needs its match in the other.
 */
#include "ui/UISlider.h"

#include <cwchar>

#include "ui/UIManager.h"
#include "ui/UIParse.h"
#include "ui/UIPressState.h"
#include "ui/UIRender.h"

namespace DuiLib {

CSliderUI::CSliderUI() { m_bKeyboardEnabled = true; }

LPCTSTR CSliderUI::GetClass() const { return L"Slider"; }

LPVOID CSliderUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, L"Slider") == 0) return this;
    return CProgressUI::GetInterface(pstrName);
}

UINT CSliderUI::GetControlFlags() const { return IsEnabled() ? UIFLAG_SETCURSOR : 0; }

void CSliderUI::OnEnabledChanged() {
    // Disabling can come in the middle of a drag, so the press state is cleared before the base
    // class reacts.
    if (!IsEnabled()) CPressState::Clear(m_uButtonState, *this);
    CProgressUI::OnEnabledChanged();
}

void CSliderUI::SetThumbSize(SIZE szXY) {
    m_szThumb = szXY;
    Invalidate();
}

SIZE CSliderUI::ThumbSize() const { return SIZE{ScaleValue(m_szThumb.cx), ScaleValue(m_szThumb.cy)}; }

RECT CSliderUI::GetThumbRect() const {
    const SIZE thumb = ThumbSize();
    const int range = m_nMax - m_nMin;
    // MulDiv returns -1 for a zero divisor, so an empty range counts as 0 done out of 1 and the
    // thumb rests at its start.
    const int done = range > 0 ? m_nValue - m_nMin : 0;
    const int span = range > 0 ? range : 1;
    if (m_bHorizontal) {
        // Width 210, thumb 10, range 0 to 100 and value 25 give 200 * 25 / 100, so the thumb
        // starts 50 pixels in.
        const int left = m_rcItem.left + MulDiv(GetWidth() - thumb.cx, done, span);
        const int top = (m_rcItem.top + m_rcItem.bottom - thumb.cy) / 2;
        return RECT{left, top, left + thumb.cx, top + thumb.cy};
    }
    // Vertical sliders grow upwards: the minimum is at the bottom and the travel is subtracted
    // from there.
    const int top = m_rcItem.bottom - thumb.cy - MulDiv(GetHeight() - thumb.cy, done, span);
    const int left = (m_rcItem.left + m_rcItem.right - thumb.cx) / 2;
    return RECT{left, top, left + thumb.cx, top + thumb.cy};
}

int CSliderUI::ValueFromPoint(POINT pt) const {
    const SIZE thumb = ThumbSize();
    const int travel = m_bHorizontal ? GetWidth() - thumb.cx : GetHeight() - thumb.cy;
    // A control no longer than its thumb leaves no travel to divide by.
    if (travel <= 0) return m_nMin;
    // Where the thumb's centre would be, as a share of the travel.
    const int offset =
        m_bHorizontal ? pt.x - m_rcItem.left - thumb.cx / 2 : m_rcItem.bottom - pt.y - thumb.cy / 2;
    // A drag past either end gives a negative offset or one beyond the travel, hence the two
    // clamps before rounding to a step.
    int value = m_nMin + MulDiv(offset, m_nMax - m_nMin, travel);
    if (value < m_nMin) value = m_nMin;
    if (value > m_nMax) value = m_nMax;
    // Steps count from m_nMin, to the nearest one. In 0 to 100 with step 40, 100 becomes (100 +
    // 20) / 40 * 40 = 120, which the last line brings back to 100.
    if (m_nStep > 1) value = m_nMin + (value - m_nMin + m_nStep / 2) / m_nStep * m_nStep;
    return value > m_nMax ? m_nMax : value;
}

void CSliderUI::DoEvent(TEventUI& event) {
    // The thumb stays pushed for the whole drag, wherever the pointer goes.
    switch (CPressState::Track(m_uButtonState, *this, event, false)) {
        // The press moves the value but sends no notification from here; the release does.
        case PressStep::Down:
            SetValue(ValueFromPoint(event.ptMouse));
            return;
        case PressStep::Drag: {
            const int value = ValueFromPoint(event.ptMouse);
            // Several pointer positions map to one value, so only a real change is announced.
            if (value == m_nValue) return;
            SetValue(value);
            if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_VALUECHANGED_MOVE);
            return;
        }
        case PressStep::Up:
        case PressStep::Released:
            // The release notifies even when the value is the same as before the press.
            SetValue(ValueFromPoint(event.ptMouse));
            if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_VALUECHANGED);
            return;
        case PressStep::Other:
            break;
        default:
            return;
    }
    switch (event.Type) {
        case UIEVENT_SCROLLWHEEL:
            if (IsEnabled()) {
                const int before = m_nValue;
                SetValue(m_nValue + (LOWORD(event.wParam) == SB_LINEUP ? m_nStep : -m_nStep));
                // Compared after SetValue, so a wheel turn that leaves the value as it was stays
                // silent.
                if (m_nValue != before && m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_VALUECHANGED);
            }
            return;
        case UIEVENT_SETCURSOR:
            ::SetCursor(::LoadCursor(nullptr, IDC_HAND));
            return;
        default:
            CProgressUI::DoEvent(event);
    }
}

void CSliderUI::SetThumbImage(LPCTSTR pStrImage) {
    m_sThumbImage = pStrImage;
    Invalidate();
}

void CSliderUI::SetThumbHotImage(LPCTSTR pStrImage) {
    m_sThumbHotImage = pStrImage;
    Invalidate();
}

void CSliderUI::SetThumbPushedImage(LPCTSTR pStrImage) {
    m_sThumbPushedImage = pStrImage;
    Invalidate();
}

void CSliderUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!pstrName || !pstrValue) return;
    if (IsAttribute(pstrName, L"thumbsize")) {
        SetThumbSize(ParseSize(pstrValue));
    } else if (IsAttribute(pstrName, L"thumbimage")) {
        SetThumbImage(pstrValue);
    } else if (IsAttribute(pstrName, L"thumbhotimage")) {
        SetThumbHotImage(pstrValue);
    } else if (IsAttribute(pstrName, L"thumbpushedimage")) {
        SetThumbPushedImage(pstrValue);
    } else if (IsAttribute(pstrName, L"step")) {
        SetChangeStep(ParseInt(pstrValue, 1));
    } else {
        CProgressUI::SetAttribute(pstrName, pstrValue);
    }
}

void CSliderUI::PaintForeImage(HDC hDC) {
    CProgressUI::PaintForeImage(hDC);
    const CDuiString* image = &m_sThumbImage;
    const bool enabled = IsEnabled();
    // Pushed wins over hot, and a state without its own image falls back to the normal one. If
    // that is empty too, no thumb is drawn.
    if (enabled && (m_uButtonState & UISTATE_PUSHED) && !m_sThumbPushedImage.IsEmpty()) {
        image = &m_sThumbPushedImage;
    } else if (enabled && (m_uButtonState & UISTATE_HOT) && !m_sThumbHotImage.IsEmpty()) {
        image = &m_sThumbHotImage;
    }
    if (image->IsEmpty()) return;
    // A disabled slider keeps showing where its value is, faded like its track.
    CRenderEngine::DrawImageString(hDC, m_pManager, GetThumbRect(), m_rcPaint, *image,
                                   enabled ? nullptr : L"fade='110'");
}

}  // namespace DuiLib
