#pragma once
// CRichEditUI: a multi-line text box with a tip text shown while it is empty. Enter adds a line when
// "wantreturn" is on; otherwise it sends "return" like a single-line box.
#include "ui/UIEdit.h"

namespace DuiLib {

class CRichEditUI : public CEditUI {
public:
    CRichEditUI();
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;

    void SetWantReturn(bool bWantReturn) { m_bWantReturn = bWantReturn; }
    bool IsWantReturn() const { return m_bWantReturn; }
    void SetMultiLine(bool bMultiLine) { m_bMultiLine = bMultiLine; }
    bool IsMultiLine() const { return m_bMultiLine; }

    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
};

}  // namespace DuiLib
