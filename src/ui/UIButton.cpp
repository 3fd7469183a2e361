/*
 * Mouse presses and keys become one click notification, and the same state bits choose the
 * button's picture and text colour. DoEvent gives each event to CPressState::Track first, which
 * works on m_uButtonState; a completed press and the Space or Enter key both end in Activate. The
 * paint methods only read that state, and the image setters store a value and ask for a repaint.
 */
#include "ui/UIButton.h"

#include <cwchar>

#include "ui/UIManager.h"
#include "ui/UIParse.h"
#include "ui/UIPressState.h"

namespace DuiLib {

CButtonUI::CButtonUI() {
    m_bKeyboardEnabled = true;
    // DT_VCENTER takes effect only together with DT_SINGLELINE.
    m_uTextStyle = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
}

LPCTSTR CButtonUI::GetClass() const { return L"Button"; }

LPVOID CButtonUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, L"Button") == 0) return this;
    return CLabelUI::GetInterface(pstrName);
}

UINT CButtonUI::GetControlFlags() const {
    return (IsKeyboardEnabled() ? UIFLAG_TABSTOP : 0) | (IsEnabled() ? UIFLAG_SETCURSOR : 0);
}

// If the base refuses, no click is sent. Without a manager the result is still true. Nothing
// touches a member after SendNotify, since the button may be gone by then.
bool CButtonUI::Activate() {
    if (!CLabelUI::Activate()) return false;
    if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_CLICK);
    return true;
}

void CButtonUI::OnEnabledChanged() {
    // Clears the press state before the base reacts, so that a press begun while enabled is not
    // carried on.
    if (!IsEnabled()) CPressState::Clear(m_uButtonState, *this);
    CLabelUI::OnEnabledChanged();
}

void CButtonUI::DoEvent(TEventUI& event) {
    switch (CPressState::Track(m_uButtonState, *this, event)) {
        case PressStep::Released:
            Activate();  // last: a click handler may delete this button
            return;
        // Only events that are no part of a press go on to the switch below; the other steps end
        // here.
        case PressStep::Other:
            break;
        default:
            return;
    }
    switch (event.Type) {
        case UIEVENT_KEYDOWN:
            // Clicks on key down, not on release. Other keys end here too and do not reach the
            // base class.
            if (IsKeyboardEnabled() && (event.chKey == VK_SPACE || event.chKey == VK_RETURN)) Activate();
            return;
        case UIEVENT_SETCURSOR:
            ::SetCursor(::LoadCursor(nullptr, IDC_HAND));
            return;
        default:
            CLabelUI::DoEvent(event);
    }
}

void CButtonUI::SetNormalImage(LPCTSTR pStrImage) {
    m_sNormalImage = pStrImage;
    Invalidate();
}

void CButtonUI::SetHotImage(LPCTSTR pStrImage) {
    m_sHotImage = pStrImage;
    Invalidate();
}

void CButtonUI::SetPushedImage(LPCTSTR pStrImage) {
    m_sPushedImage = pStrImage;
    Invalidate();
}

void CButtonUI::SetFocusedImage(LPCTSTR pStrImage) {
    m_sFocusedImage = pStrImage;
    Invalidate();
}

void CButtonUI::SetDisabledImage(LPCTSTR pStrImage) {
    m_sDisabledImage = pStrImage;
    Invalidate();
}

void CButtonUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!pstrName || !pstrValue) return;
    if (IsAttribute(pstrName, L"normalimage")) {
        SetNormalImage(pstrValue);
    } else if (IsAttribute(pstrName, L"hotimage")) {
        SetHotImage(pstrValue);
    } else if (IsAttribute(pstrName, L"pushedimage")) {
        SetPushedImage(pstrValue);
    } else if (IsAttribute(pstrName, L"focusedimage")) {
        SetFocusedImage(pstrValue);
    } else if (IsAttribute(pstrName, L"disabledimage")) {
        SetDisabledImage(pstrValue);
    } else if (IsAttribute(pstrName, L"hottextcolor")) {
        SetHotTextColor(ParseColor(pstrValue));
    } else if (IsAttribute(pstrName, L"pushedtextcolor")) {
        SetPushedTextColor(ParseColor(pstrValue));
    } else {
        // Names not known here go to the label.
        CLabelUI::SetAttribute(pstrName, pstrValue);
    }
}

void CButtonUI::PaintText(HDC hDC) {
    DWORD color = IsEnabled() ? m_dwTextColor : m_dwDisabledTextColor;
    // A colour of 0 counts as not set: a pushed button without a pushed colour takes the hot
    // colour if it is also hot, otherwise the normal one.
    if (IsEnabled() && (m_uButtonState & UISTATE_PUSHED) && m_dwPushedTextColor) {
        color = m_dwPushedTextColor;
    } else if (IsEnabled() && (m_uButtonState & UISTATE_HOT) && m_dwHotTextColor) {
        color = m_dwHotTextColor;
    }
    PaintTextInColor(hDC, color);
}

LPCTSTR CButtonUI::StateImage() const {
    // A disabled button does not fall through to the pushed, hot or focused pictures. For an
    // enabled one an unset picture passes the choice on to the next state.
    if (!IsEnabled()) return m_sDisabledImage.IsEmpty() ? nullptr : m_sDisabledImage.GetData();
    if ((m_uButtonState & UISTATE_PUSHED) && !m_sPushedImage.IsEmpty()) return m_sPushedImage;
    if ((m_uButtonState & UISTATE_HOT) && !m_sHotImage.IsEmpty()) return m_sHotImage;
    if (IsFocused() && !m_sFocusedImage.IsEmpty()) return m_sFocusedImage;
    return nullptr;
}

void CButtonUI::PaintStatusImage(HDC hDC) {
    LPCTSTR image = StateImage();
    // The normal image also stands in when the state's picture could not be drawn.
    if (image && DrawImage(hDC, image)) return;
    if (!m_sNormalImage.IsEmpty()) DrawImage(hDC, m_sNormalImage);
}

}  // namespace DuiLib
