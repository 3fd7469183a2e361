#pragma once
// CMenuWnd: a popup menu built from an XML layout (<Menu> holding <MenuElement name text/>). A pick
// closes the menu and posts WM_MENUCLICK (0x479) to the owner window with a ticket in wParam; the
// owner turns the ticket into the chosen item with TakeMenuCmd while it handles that message. Tickets
// are values this process made and can be taken once, by the window they were posted to: a forged or
// replayed 0x479 yields nothing, and no pointer ever travels in the message. A pick not taken is let go
// through the owner's paint manager queue (CPaintManagerUI::Post) once the owner has handled its
// messages, or when the owner window is gone.
//
// The program owns every CMenuWnd it creates and deletes it; a menu closes itself when it loses the
// focus, on Escape or after a pick, and keeps its object until then.
#include <windows.h>

#include "ui/UIDlgBuilder.h"
#include "ui/UIList.h"
#include "ui/UIListElements.h"
#include "ui/UIManager.h"
#include "ui/UIPtrMap.h"
#include "ui/UIWindow.h"

namespace DuiLib {

constexpr UINT WM_MENUCLICK = WM_USER + 121;

enum MenuAlignment {
    eMenuAlignment_Left = 1 << 1,    // the menu opens to the right of the point
    eMenuAlignment_Top = 1 << 2,     // the menu opens below the point
    eMenuAlignment_Right = 1 << 3,   // the menu opens to the left of the point
    eMenuAlignment_Bottom = 1 << 4,  // the menu opens above the point
};

struct MenuCmd {
    wchar_t szName[256];
    wchar_t szUserData[1024];
    wchar_t szText[1024];
    BOOL bChecked;
};

// The menu's root: a list whose rows are the menu items.
class CMenuUI : public CListUI {
public:
    CMenuUI();
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
};

class CMenuElementUI : public CListContainerElementUI {
public:
    CMenuElementUI();
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    bool IsChecked() const { return m_bChecked; }
    void SetChecked(bool bChecked);
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void DrawItemText(HDC hDC, const RECT& rcItem) override;
    void PaintText(HDC hDC) override;

private:
    bool m_bChecked = false;
};

class CMenuWnd : public CWindowWnd, public INotifyUI, public IDialogBuilderCallback {
public:
    CMenuWnd() = default;
    ~CMenuWnd() override;

    // pOwner (a parent menu item) and pMenuCheckInfo are accepted for the callers' sake; menus here
    // have no sub-menus and keep their check marks in their layout.
    static CMenuWnd* CreateMenu(CMenuElementUI* pOwner, LPCTSTR xml, POINT point,
                                CPaintManagerUI* pMainPaintManager,
                                CStdStringPtrMap* pMenuCheckInfo = nullptr,
                                DWORD dwAlignment = eMenuAlignment_Left | eMenuAlignment_Top);
    bool Init(CMenuElementUI* pOwner, LPCTSTR xml, POINT point, CPaintManagerUI* pMainPaintManager,
              CStdStringPtrMap* pMenuCheckInfo = nullptr,
              DWORD dwAlignment = eMenuAlignment_Left | eMenuAlignment_Top);
    static void DestroyMenu();  // closes every open menu of the process

    // The pick behind a WM_MENUCLICK that hWnd received, taken once; false for anything else.
    static bool TakeMenuCmd(HWND hWnd, WPARAM wParam, MenuCmd& cmd);

    CPaintManagerUI* GetManager() { return &m_pm; }
    void Notify(TNotifyUI& msg) override;
    CControlUI* CreateControl(LPCTSTR pstrClass) override;

protected:
    LPCTSTR GetWndClassName() const override { return L"DuiMenuWnd"; }
    UINT GetClassStyle() const override { return CS_DBLCLKS | CS_DROPSHADOW; }
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnFinalMessage(HWND hWnd) override;

private:
    SIZE MenuSize() const;
    void Pick(CMenuElementUI* pItem);

    CPaintManagerUI m_pm;
    HWND m_hWndOwner = nullptr;
    CPaintManagerUI::TPostTarget m_ownerTarget;  // the owner window's manager, for letting picks go
    POINT m_ptOpen = {0, 0};
    DWORD m_dwAlignment = 0;
};

}  // namespace DuiLib
