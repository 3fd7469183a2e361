#pragma once
// The rows of lists and combos. A press selects the row through its owner, the release reports
// "itemclick", a double click or Enter activates it ("itemactivate"). Rows draw their background and
// text from the owner's row style (TListInfoUI).
#include <vector>

#include "ui/UIHorizontalLayout.h"
#include "ui/UIList.h"

namespace DuiLib {

// The behaviour every row shares, kept apart from the control class a row derives from.
class CListItemState {
public:
    int m_iIndex = -1;
    IListOwnerUI* m_pOwner = nullptr;
    bool m_bSelected = false;
    bool m_bHot = false;

    void SetOwnerControl(CControlUI* pOwner);
    // The owner's row style, or a default one while the row has no owner.
    TListInfoUI* Info() const;
    // Handles the row events common to all rows; false when the event is not a row event.
    bool HandleRowEvent(CControlUI* self, TEventUI& event);
    // The mouse entering or leaving lights or clears the row; false for any other event.
    bool TrackHot(CControlUI* self, const TEventUI& event);
    // A press selects the row through its owner; Ctrl with the left button toggles it among several.
    void SelectOnPress(CControlUI* self, const TEventUI& event);
    void DrawRowBk(CControlUI* self, HDC hDC, const RECT& rcItem, const RECT& rcPaint) const;
    DWORD RowTextColor(const CControlUI* self) const;
};

class CListElementUI : public CControlUI, public IListItemUI {
public:
    CListElementUI() { m_bKeyboardEnabled = true; }
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    UINT GetControlFlags() const override { return UIFLAG_TABSTOP; }

    int GetIndex() const override { return m_row.m_iIndex; }
    void SetIndex(int iIndex) override { m_row.m_iIndex = iIndex; }
    IListOwnerUI* GetOwner() override { return m_row.m_pOwner; }
    void SetOwner(CControlUI* pOwner) override { m_row.SetOwnerControl(pOwner); }
    bool IsSelected() const override { return m_row.m_bSelected; }
    bool Select(bool bSelect = true) override;
    bool IsHot() const override { return m_row.m_bHot; }

    bool Activate() override;  // sends "itemactivate"
    void DoEvent(TEventUI& event) override;
    virtual void DrawItemBk(HDC hDC, const RECT& rcItem);
    void PaintBkColor(HDC hDC) override;
    void PaintText(HDC hDC) override;

protected:
    CListItemState m_row;
};

// A row with one text: the rows of combo boxes.
class CListLabelElementUI : public CListElementUI {
public:
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    SIZE EstimateSize(SIZE szAvailable) override;
    void DrawItemText(HDC hDC, const RECT& rcItem) override;
};

// A row with one text per column; column 0 is the control's own text. Columns share the row's width.
class CListTextElementUI : public CListLabelElementUI {
public:
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    CDuiString GetText(int iIndex) const;
    void SetText(int iIndex, LPCTSTR pstrText);
    using CListLabelElementUI::GetText;
    using CListLabelElementUI::SetText;
    int GetColumnCount() const;
    void DrawItemText(HDC hDC, const RECT& rcItem) override;

private:
    std::vector<CDuiString> m_aTexts;  // columns 1 and up
};

// A row that holds controls, laid out left to right. Children that only show something (labels and
// other controls that take no keyboard) pass the mouse to the row, so clicking them selects it.
class CListContainerElementUI : public CHorizontalLayoutUI, public IListItemUI {
public:
    CListContainerElementUI() { m_bKeyboardEnabled = true; }
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    UINT GetControlFlags() const override { return UIFLAG_TABSTOP; }

    int GetIndex() const override { return m_row.m_iIndex; }
    void SetIndex(int iIndex) override { m_row.m_iIndex = iIndex; }
    IListOwnerUI* GetOwner() override { return m_row.m_pOwner; }
    void SetOwner(CControlUI* pOwner) override { m_row.SetOwnerControl(pOwner); }
    bool IsSelected() const override { return m_row.m_bSelected; }
    bool Select(bool bSelect = true) override;
    bool IsHot() const override { return m_row.m_bHot; }
    void DrawItemText(HDC, const RECT&) override {}

    // Vertical alignment of children shorter than the row: DT_TOP, DT_VCENTER or DT_BOTTOM.
    void SetChildVAlign(UINT uAlign);
    UINT GetChildVAlign() const { return m_uChildVAlign; }

    bool Activate() override;  // sends "itemactivate"
    void DoEvent(TEventUI& event) override;
    CControlUI* FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags) override;
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    virtual void DrawItemBk(HDC hDC, const RECT& rcItem);
    void PaintBkColor(HDC hDC) override;

protected:
    CListItemState m_row;
    UINT m_uChildVAlign = DT_TOP;
};

}  // namespace DuiLib
