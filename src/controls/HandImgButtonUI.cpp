/*
 * Adds a second image and hover notifications to a plain button. An event goes first to
 * HandleHandHover, which consumes enters and leaves; the rest goes to CPressState::Track, whose
 * answer decides between activating the button, passing the event to the base class and doing
 * nothing more. Both helpers work on the same m_uButtonState.
 */
#include "controls/HandImgButtonUI.h"

#include <cwchar>

#include "ui/UIManager.h"
#include "ui/UIPressState.h"

using namespace DuiLib;

bool HandleHandHover(CButtonUI& button, UINT& state, const TEventUI& event) {
    if (event.Type != UIEVENT_MOUSEENTER && event.Type != UIEVENT_MOUSELEAVE) return false;
    // True still means "handled": a disabled button consumes the event without turning hot or
    // notifying, and the caller does not pass it on.
    if (!button.IsEnabled()) return true;
    const bool enter = event.Type == UIEVENT_MOUSEENTER;
    state = enter ? (state | UISTATE_HOT) : (state & ~UISTATE_HOT);
    if (CPaintManagerUI* pm = button.GetManager())
        pm->SendNotify(&button, enter ? DUI_MSGTYPE_MOUSEENTER : DUI_MSGTYPE_MOUSELEAVE);
    button.Invalidate();
    return true;
}

CControlUI* CHandImgButtonUI::CreateControl() { return new CHandImgButtonUI(); }

LPCTSTR CHandImgButtonUI::GetClass() const { return kHandImgButtonClass; }

LPVOID CHandImgButtonUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, kHandImgButtonClass) == 0) return static_cast<CHandImgButtonUI*>(this);
    return CButtonUI::GetInterface(pstrName);
}

void CHandImgButtonUI::DoEvent(TEventUI& event) {
    if (HandleHandHover(*this, m_uButtonState, event)) return;
    switch (CPressState::Track(m_uButtonState, *this, event)) {
        case PressStep::Released:
            Activate();  // last: a click handler may delete this button
            return;
        case PressStep::Other:
            CButtonUI::DoEvent(event);
            return;
        default:
            return;
    }
}

void CHandImgButtonUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!pstrName || !pstrValue) return;
    if (_wcsicmp(pstrName, kHandImageAttribute) == 0) {
        m_sHandImage = pstrValue;
        Invalidate();
    } else if (_wcsicmp(pstrName, kDeleteNormalImageAttribute) == 0) {
        // Stored without a repaint, unlike the hand image, because PaintStatusImage does not use
        // it.
        m_sDeleteNormalImage = pstrValue;
    } else if (_wcsicmp(pstrName, kDeleteHotImageAttribute) == 0) {
        m_sDeleteHotImage = pstrValue;
    } else {
        CButtonUI::SetAttribute(pstrName, pstrValue);
    }
}

void CHandImgButtonUI::PaintStatusImage(HDC hDC) {
    CButtonUI::PaintStatusImage(hDC);
    // Drawn after the base class's image, so it lies on top of it in whatever state the button is.
    if (!m_sHandImage.IsEmpty()) DrawImage(hDC, m_sHandImage);
}
