#pragma once
// WindowImplBase: a skin window. At WM_CREATE it builds its layout file into its paint manager and
// calls InitWindow; notifications reach Notify (and then the notify map); messages neither the
// window's handlers nor HandleAppMessage take go to the paint manager, then to the system. A control
// that rests under the pointer shows its tool tip; Escape and Return go to ResponseDefaultKeyEvent.
#include "ui/UIDefine.h"
#include "ui/UIDlgBuilder.h"
#include "ui/UIManager.h"
#include "ui/UINotifyPump.h"
#include "ui/UIToolTip.h"
#include "ui/UIWindow.h"

namespace DuiLib {

class WindowImplBase : public CWindowWnd,
                       public CNotifyPump,
                       public INotifyUI,
                       public IMessageFilterUI,
                       public IDialogBuilderCallback,
                       public IQueryControlText,
                       public IToolTipCallBack {
public:
    WindowImplBase() = default;
    ~WindowImplBase() override = default;

    virtual void InitWindow() {}
    void Notify(TNotifyUI& msg) override;
    CControlUI* CreateControl(LPCTSTR pstrClass) override;
    LPCTSTR QueryControlText(LPCTSTR lpstrId, LPCTSTR lpstrType) override;
    LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;
    void OnShowToolTip(CControlUI* pControl, CDuiString& sTitle, CDuiString& sText) override {}
    CPaintManagerUI* GetPaintManager() { return &m_pm; }
    HWND GetToolTipWindow() const { return m_toolTip.IsShown() ? m_toolTip.GetHWND() : nullptr; }

protected:
    virtual CDuiString GetSkinLayoutName() = 0;  // a layout file or resource index id
    UINT GetClassStyle() const override { return CS_DBLCLKS; }
    void OnFinalMessage(HWND hWnd) override;

    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // For every message the window's own handlers leave; bHandled stops further processing.
    virtual LRESULT HandleAppMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);

    virtual LRESULT OnCreate(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnClose(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnDestroy(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnNcHitTest(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnGetMinMaxInfo(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnSize(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnSysCommand(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnKeyDown(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnLButtonDown(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnLButtonUp(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnMouseMove(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    // A key-down of Escape or Return, before the focused control sees it; nonzero takes the key. Escape
    // closes the window (IDCANCEL); Return is left to the focused control.
    virtual LRESULT ResponseDefaultKeyEvent(WPARAM wParam);

    CPaintManagerUI m_pm;

private:
    void TrackToolTip(UINT uMsg, WPARAM wParam, LPARAM lParam);
    void ShowToolTipAt(POINT pt);

    CToolTipWnd m_toolTip;
};

}  // namespace DuiLib
