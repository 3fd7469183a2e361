#pragma once
// COptionUI: a button with a selected state. Options of one group are exclusive within the layout that
// built them (the nearest layout root above them, see CControlUI::GetLayoutScope).
// An option may be bound to a page of a tab layout, which it shows when selected.
#include "ui/UIButton.h"

namespace DuiLib {

class COptionUI : public CButtonUI {
public:
    ~COptionUI() override;
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    void SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit = true) override;

    bool Activate() override;
    bool IsSelected() const { return m_bSelected; }
    // Setting the state the option already has does nothing and sends nothing.
    virtual void Selected(bool bSelected, bool bTriggerEvent = true);

    LPCTSTR GetGroup() const { return m_sGroupName; }
    void SetGroup(LPCTSTR pStrGroupName = nullptr);
    LPCTSTR GetSelectedImage() const { return m_sSelectedImage; }
    void SetSelectedImage(LPCTSTR pStrImage);
    LPCTSTR GetSelectedHotImage() const { return m_sSelectedHotImage; }
    void SetSelectedHotImage(LPCTSTR pStrImage);
    void SetSelectedTextColor(DWORD dwTextColor) { m_dwSelectedTextColor = dwTextColor; }
    void BindTabIndex(int iIndex) { m_iBindTabIndex = iIndex; }
    int GetBindTabLayoutIndex() const { return m_iBindTabIndex; }
    void BindTabLayoutName(LPCTSTR pstrName) { m_sBindTabLayoutName = pstrName; }
    LPCTSTR GetBindTabLayoutName() const { return m_sBindTabLayoutName; }

    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void PaintStatusImage(HDC hDC) override;
    void PaintText(HDC hDC) override;

protected:
    void ShowBoundTab();

    bool m_bSelected = false;
    CDuiString m_sGroupName;
    CDuiString m_sSelectedImage;
    CDuiString m_sSelectedHotImage;
    DWORD m_dwSelectedTextColor = 0;
    int m_iBindTabIndex = -1;
    CDuiString m_sBindTabLayoutName;
};

}  // namespace DuiLib
