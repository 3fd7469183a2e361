#pragma once
// CListUI: a scrolling column of list items (label, text or container rows) with one current
// selection, or several when multi-select is on. Items learn their list through IListItemUI and reach
// it back through IListOwnerUI; the combo box is the other owner of list items.
//
// Selection from code (SelectItem, SelectItemActivate) sends "itemselect" synchronously when asked
// to and never "itemactivate": only a double click or Enter on a row activates it.
#include <vector>

#include "ui/UIScrollLayout.h"

namespace DuiLib {

// How the rows of one list or combo look.
struct TListInfoUI {
    int nFont = -1;
    UINT uTextStyle = DT_VCENTER | DT_SINGLELINE;
    RECT rcTextPadding = {0, 0, 0, 0};
    DWORD dwTextColor = 0xFF000000;
    DWORD dwBkColor = 0;
    DWORD dwSelectedTextColor = 0xFF000000;
    DWORD dwSelectedBkColor = 0xFFC1E3FF;
    DWORD dwHotTextColor = 0xFF000000;
    DWORD dwHotBkColor = 0xFFE9F5FF;
    DWORD dwDisabledTextColor = 0xFFCCCCCC;
    DWORD dwDisabledBkColor = 0xFFFFFFFF;
    DWORD dwLineColor = 0;
    CDuiString sBkImage;
    CDuiString sSelectedImage;
    CDuiString sHotImage;
    CDuiString sDisabledImage;
};

// Reads one "item..." attribute of a list or combo into its row style; false for any other name.
bool SetListInfoAttribute(TListInfoUI& info, LPCTSTR pstrName, LPCTSTR pstrValue);

class IListOwnerUI {
public:
    virtual TListInfoUI* GetListInfo() = 0;
    virtual int GetCurSel() const = 0;
    virtual bool SelectItem(int iIndex, bool bTakeFocus = false, bool bTriggerEvent = true) = 0;
    virtual bool SelectMultiItem(int iIndex, bool bTakeFocus = false) = 0;
    virtual bool UnSelectItem(int iIndex, bool bOthers = false) = 0;
    virtual void DoEvent(TEventUI& event) = 0;

protected:
    ~IListOwnerUI() = default;
};

class IListItemUI {
public:
    virtual int GetIndex() const = 0;
    virtual void SetIndex(int iIndex) = 0;
    virtual IListOwnerUI* GetOwner() = 0;
    virtual void SetOwner(CControlUI* pOwner) = 0;
    virtual bool IsSelected() const = 0;
    // Changes the look only; the owner keeps the selection and sends the notifications.
    virtual bool Select(bool bSelect = true) = 0;
    virtual bool IsHot() const = 0;
    virtual void DrawItemText(HDC hDC, const RECT& rcItem) = 0;

protected:
    ~IListItemUI() = default;
};

// The list item of a control, or null when it is none.
IListItemUI* AsListItem(CControlUI* pControl);

class CListUI : public CScrollLayoutUI, public IListOwnerUI {
public:
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    UINT GetControlFlags() const override { return UIFLAG_TABSTOP; }

    bool Add(CControlUI* pControl) override;
    bool AddAt(CControlUI* pControl, int iIndex) override;
    bool Remove(CControlUI* pControl, bool bDoNotDestroy = false) override;
    // Removing the selected row leaves the list without a selection and sends nothing.
    bool RemoveAt(int iIndex, bool bDoNotDestroy = false) override;
    void RemoveAll() override;
    bool SetItemIndex(CControlUI* pControl, int iIndex) override;

    TListInfoUI* GetListInfo() override { return &m_ListInfo; }
    int GetCurSel() const override { return m_iCurSel; }
    bool SelectItem(int iIndex, bool bTakeFocus = false, bool bTriggerEvent = true) override;
    // The selection a program makes for the user: select (with "itemselect"), focus and show the row.
    bool SelectItemActivate(int iIndex);
    bool SelectMultiItem(int iIndex, bool bTakeFocus = false) override;
    bool UnSelectItem(int iIndex, bool bOthers = false) override;
    void SelectAllItems();
    void UnSelectAllItems();
    std::vector<int> GetSelectedItems() const { return m_aSelItems; }
    int GetSelectItemCount() const { return static_cast<int>(m_aSelItems.size()); }
    bool IsMultiSelect() const { return m_bMultiSel; }
    void SetMultiSelect(bool bMultiSel);
    void EnsureVisible(int iIndex);

    void DoEvent(TEventUI& event) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;

protected:
    void Reindex(int iFrom);
    void ForgetRemoved(int iIndex);
    void SetItemSelected(int iIndex, bool bSelected);

    TListInfoUI m_ListInfo;
    int m_iCurSel = -1;
    std::vector<int> m_aSelItems;
    bool m_bMultiSel = false;
};

}  // namespace DuiLib
