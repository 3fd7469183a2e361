/*
 * Behaves as a plain button that answers to its own class name and stores one extra image
 * attribute, which GetRedioImage hands out.
 */
#include "controls/RedioMacroButtonUI.h"

#include <cwchar>

using namespace DuiLib;

CControlUI* CRedioMacroButtonUI::CreateControl() { return new CRedioMacroButtonUI(); }

LPCTSTR CRedioMacroButtonUI::GetClass() const { return kRedioMacroButtonClass; }

LPVOID CRedioMacroButtonUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, kRedioMacroButtonClass) == 0)
        return static_cast<CRedioMacroButtonUI*>(this);
    return CButtonUI::GetInterface(pstrName);
}

// The image is only kept: events and painting stay the button's own.
void CRedioMacroButtonUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!pstrName || !pstrValue) return;
    // The name matches in any letter case and is consumed here, so the base class does not see it.
    if (_wcsicmp(pstrName, kRedioImageAttribute) == 0) {
        m_redioImage = pstrValue;
        return;
    }
    CButtonUI::SetAttribute(pstrName, pstrValue);
}
