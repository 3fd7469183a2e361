#pragma once
// CComboUI: shows its selected row and drops down a popup window (with its own paint manager) that
// lists the rows. The rows are the combo's children (usually CListLabelElementUI) and keep their index
// while hidden. Selecting from code can be silent; a pick by the user sends "itemselect" (wParam the
// new index, lParam the old one). Removing rows is code, never a pick: it sends nothing.
#include "ui/UIContainer.h"
#include "ui/UIList.h"

namespace DuiLib {

class CComboWnd;

class CComboUI : public CContainerUI, public IListOwnerUI {
public:
    CComboUI();
    ~CComboUI() override;

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    UINT GetControlFlags() const override;

    CDuiString GetText() const override;  // the selected row's text, else the combo's own
    void OnEnabledChanged() override;

    bool Add(CControlUI* pControl) override;
    bool AddAt(CControlUI* pControl, int iIndex) override;
    bool Remove(CControlUI* pControl, bool bDoNotDestroy = false) override;
    // Removing the selected row selects the row that takes its place (or, after the last row, the one
    // before it), skipping hidden and disabled rows, silently; no row left: no selection.
    bool RemoveAt(int iIndex, bool bDoNotDestroy = false) override;
    void RemoveAll() override;  // no selection afterwards, and no notification
    bool SetItemIndex(CControlUI* pControl, int iIndex) override;

    TListInfoUI* GetListInfo() override { return &m_ListInfo; }
    int GetCurSel() const override { return m_iCurSel; }
    // Selects a row not disabled on its own, hidden rows too (they stay out of the drop-down); the
    // current row again changes and sends nothing. A negative index clears the selection silently.
    bool SelectItem(int iIndex, bool bTakeFocus = false, bool bTriggerEvent = true) override;
    bool SelectItem1(int iIndex, bool bTakeFocus, bool bTriggerEvent) {
        return SelectItem(iIndex, bTakeFocus, bTriggerEvent);
    }
    bool SelectMultiItem(int iIndex, bool bTakeFocus = false) override {
        return SelectItem(iIndex, bTakeFocus);
    }
    bool UnSelectItem(int iIndex, bool bOthers = false) override;

    SIZE GetDropBoxSize() const;
    void SetDropBoxSize(SIZE szDropBox);
    DWORD GetDropBoxBkColor() const { return m_dwDropBoxBkColor; }
    DWORD GetDropBoxBorderColor() const { return m_dwDropBoxBorderColor; }
    bool IsDropped() const { return m_pWindow != nullptr; }
    HWND GetDropWindow() const;
    bool Activate() override;  // drops the list down
    void CloseDropDown();

    void SetTextPadding(RECT rc);
    RECT GetTextPadding() const;
    void SetTextColor(DWORD dwColor);
    void SetFont(int iFont);

    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    CControlUI* FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags) override;
    void DoEvent(TEventUI& event) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void DoPaint(HDC hDC, const RECT& rcPaint) override;
    void PaintStatusImage(HDC hDC) override;
    void PaintText(HDC hDC) override;

private:
    friend class CComboWnd;
    int FindSelectable(int iIndex, bool bForward) const;
    void Reindex(int iFrom);
    void OnDropWindowGone() { m_pWindow = nullptr; }

    CComboWnd* m_pWindow = nullptr;
    TListInfoUI m_ListInfo;
    int m_iCurSel = -1;
    UINT m_uButtonState = 0;
    SIZE m_szDropBox = {0, 150};
    DWORD m_dwDropBoxBkColor = 0xFFFFFFFF;
    DWORD m_dwDropBoxBorderColor = 0xFF808080;
    RECT m_rcTextPadding = {4, 0, 4, 0};
    DWORD m_dwTextColor = 0xFF000000;
    DWORD m_dwDisabledTextColor = 0xFF808080;
    int m_iFont = -1;
    CDuiString m_sNormalImage;
    CDuiString m_sHotImage;
    CDuiString m_sPushedImage;
    CDuiString m_sFocusedImage;
    CDuiString m_sDisabledImage;
};

}  // namespace DuiLib
