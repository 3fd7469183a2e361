/*
 * Draws a control's text from a colour, font index, padding and a set of DT_ style bits.
 * SetAttribute translates markup values and passes them to the setters, which store them and ask
 * for a repaint; nothing is measured or laid out until painting. PaintText picks the colour by
 * enabled state and leaves the drawing to PaintTextInColor, which can also be called with another
 * colour.
 */
#include "ui/UILabel.h"

#include <cwchar>

#include "ui/UIManager.h"
#include "ui/UIParse.h"
#include "ui/UIRender.h"

namespace DuiLib {

LPCTSTR CLabelUI::GetClass() const { return L"Label"; }

LPVOID CLabelUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, L"Label") == 0) return this;
    // Names not matched here go on to the base class, so a label also answers to the interfaces of
    // CControlUI.
    return CControlUI::GetInterface(pstrName);
}

void CLabelUI::SetTextStyle(UINT uStyle) {
    m_uTextStyle = uStyle;
    Invalidate();
}

void CLabelUI::SetTextColor(DWORD dwTextColor) {
    m_dwTextColor = dwTextColor;
    Invalidate();
}

void CLabelUI::SetDisabledTextColor(DWORD dwTextColor) {
    m_dwDisabledTextColor = dwTextColor;
    Invalidate();
}

void CLabelUI::SetFont(int index) {
    m_iFont = index;
    Invalidate();
}

RECT CLabelUI::GetTextPadding() const {
    // Padding is stored unscaled and scaled on each read, so a DPI change needs no update here.
    // Without a manager there is no DPI to apply and the raw values are returned.
    return m_pManager ? m_pManager->GetDPIObj()->Scale(m_rcTextPadding) : m_rcTextPadding;
}

void CLabelUI::SetTextPadding(RECT rc) {
    m_rcTextPadding = rc;
    Invalidate();
}

void CLabelUI::SetShowHtml(bool bShowHtml) {
    if (m_bShowHtml == bShowHtml) return;
    m_bShowHtml = bShowHtml;
    Invalidate();
}

void CLabelUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!pstrName || !pstrValue) return;
    if (IsAttribute(pstrName, L"align")) {
        // Old alignment bits are cleared first, or "right" after "center" would leave both set.
        // DT_LEFT is 0, so "left" needs no test of its own; the same goes for DT_TOP below.
        UINT style = m_uTextStyle & ~(DT_LEFT | DT_CENTER | DT_RIGHT);
        if (wcsstr(pstrValue, L"center")) style |= DT_CENTER;
        if (wcsstr(pstrValue, L"right")) style |= DT_RIGHT;
        SetTextStyle(style);
    } else if (IsAttribute(pstrName, L"valign")) {
        UINT style = m_uTextStyle & ~(DT_TOP | DT_VCENTER | DT_BOTTOM);
        if (wcsstr(pstrValue, L"center")) style |= DT_VCENTER;
        if (wcsstr(pstrValue, L"bottom")) style |= DT_BOTTOM;
        SetTextStyle(style);
    } else if (IsAttribute(pstrName, L"endellipsis")) {
        SetTextStyle(ParseBool(pstrValue) ? (m_uTextStyle | DT_END_ELLIPSIS)
                                          : (m_uTextStyle & ~DT_END_ELLIPSIS));
    } else if (IsAttribute(pstrName, L"multiline")) {
        // The two bits are swapped as a pair, because DT_SINGLELINE would defeat DT_WORDBREAK if
        // both stayed set.
        SetTextStyle(ParseBool(pstrValue) ? ((m_uTextStyle & ~DT_SINGLELINE) | DT_WORDBREAK)
                                          : ((m_uTextStyle & ~DT_WORDBREAK) | DT_SINGLELINE));
    } else if (IsAttribute(pstrName, L"font")) {
        // Text that does not read as a number gives -1 as the font index.
        SetFont(ParseInt(pstrValue, -1));
    } else if (IsAttribute(pstrName, L"textcolor")) {
        SetTextColor(ParseColor(pstrValue));
    } else if (IsAttribute(pstrName, L"disabledtextcolor")) {
        SetDisabledTextColor(ParseColor(pstrValue));
    } else if (IsAttribute(pstrName, L"textpadding")) {
        SetTextPadding(ParseRect(pstrValue));
    } else if (IsAttribute(pstrName, L"showhtml")) {
        SetShowHtml(ParseBool(pstrValue));
    } else {
        CControlUI::SetAttribute(pstrName, pstrValue);
    }
}

void CLabelUI::PaintText(HDC hDC) {
    PaintTextInColor(hDC, IsEnabled() ? m_dwTextColor : m_dwDisabledTextColor);
}

void CLabelUI::PaintTextInColor(HDC hDC, DWORD color) {
    CDuiString text = GetText();
    if (text.IsEmpty()) return;
    // This padding is already scaled, so it can be taken straight off m_rcItem. An item from 10 to
    // 110 with left and right padding of 4 leaves text from 14 to 106.
    RECT padding = GetTextPadding();
    RECT rc = m_rcItem;
    rc.left += padding.left;
    rc.top += padding.top;
    rc.right -= padding.right;
    rc.bottom -= padding.bottom;
    if (m_bShowHtml) {
        // Both branches take the same rectangle, colour, font and style, so switching showhtml
        // changes only how the text is interpreted.
        CRenderEngine::DrawHtmlText(hDC, m_pManager, rc, text, color, m_iFont, m_uTextStyle);
    } else {
        CRenderEngine::DrawText(hDC, m_pManager, rc, text, color, m_iFont, m_uTextStyle);
    }
}

}  // namespace DuiLib
