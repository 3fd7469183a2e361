/*
 * Starts an edit box in multi-line mode and handles two attributes itself, leaving other names to
 * CEditUI.
 */
#include "ui/UIRichEdit.h"

#include <cwchar>

#include "ui/UIParse.h"

namespace DuiLib {

CRichEditUI::CRichEditUI() {
    m_bMultiLine = true;
    SetMaxChar(32767);
    m_rcTextPadding = RECT{4, 4, 4, 4};
}

LPCTSTR CRichEditUI::GetClass() const { return L"RichEdit"; }

LPVOID CRichEditUI::GetInterface(LPCTSTR pstrName) {
    // Callers get a void pointer, so they must cast it back to exactly this class.
    if (pstrName && wcscmp(pstrName, L"RichEdit") == 0) return static_cast<CRichEditUI*>(this);
    return CEditUI::GetInterface(pstrName);
}

void CRichEditUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!pstrName || !pstrValue) return;
    if (IsAttribute(pstrName, L"wantreturn")) {
        SetWantReturn(ParseBool(pstrValue));
    } else if (IsAttribute(pstrName, L"multiline")) {
        SetMultiLine(ParseBool(pstrValue));
    } else {
        CEditUI::SetAttribute(pstrName, pstrValue);
    }
}

}  // namespace DuiLib
