#pragma once
// CControlUI: the base of every skin control. It holds the attributes of one rectangle of the window
// and paints itself in layers; containers place it with SetPos.
#include <windows.h>

#include "ui/UIDefine.h"
#include "base/DuiString.h"

namespace DuiLib {

class CPaintManagerUI;

class CControlUI {
public:
    CControlUI();
    virtual ~CControlUI();
    CControlUI(const CControlUI&) = delete;
    CControlUI& operator=(const CControlUI&) = delete;

    virtual CDuiString GetName() const { return m_sName; }
    virtual void SetName(LPCTSTR pstrName);
    virtual LPCTSTR GetClass() const;
    virtual LPVOID GetInterface(LPCTSTR pstrName);
    virtual UINT GetControlFlags() const { return 0; }
    virtual bool Activate();  // true when the control is visible and enabled
    virtual CPaintManagerUI* GetManager() const { return m_pManager; }
    virtual void SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit = true);
    virtual CControlUI* GetParent() const { return m_pParent; }

    // Text. When the stored text is a key of the language table, GetText gives its translation.
    virtual CDuiString GetText() const;
    virtual void SetText(LPCTSTR pstrText);
    bool IsResourceText() const { return m_bResourceText; }
    void SetResourceText(bool bResource);

    // Look.
    DWORD GetBkColor() const { return m_dwBackColor; }
    void SetBkColor(DWORD dwColor);
    LPCTSTR GetBkImage() const { return m_sBkImage; }
    void SetBkImage(LPCTSTR pStrImage);
    DWORD GetForeColor() const { return m_dwForeColor; }
    void SetForeColor(DWORD dwColor);
    LPCTSTR GetForeImage() const { return m_sForeImage; }
    void SetForeImage(LPCTSTR pStrImage);
    DWORD GetBorderColor() const { return m_dwBorderColor; }
    void SetBorderColor(DWORD dwColor);
    int GetBorderSize() const;
    void SetBorderSize(int nSize);
    SIZE GetBorderRound() const;
    void SetBorderRound(SIZE cxyRound);
    bool DrawImage(HDC hDC, LPCTSTR pStrImage, LPCTSTR pStrModify = nullptr);

    // Position and size. Fixed sizes and padding are skin units (96 DPI); getters give pixels.
    virtual const RECT& GetPos() const { return m_rcItem; }
    virtual void SetPos(RECT rc, bool bNeedInvalidate = true);
    virtual int GetWidth() const { return m_rcItem.right - m_rcItem.left; }
    virtual int GetHeight() const { return m_rcItem.bottom - m_rcItem.top; }
    virtual int GetX() const { return m_rcItem.left; }
    virtual int GetY() const { return m_rcItem.top; }
    virtual RECT GetPadding() const;
    virtual void SetPadding(RECT rcPadding);
    virtual SIZE GetFixedXY() const;  // position of a floating control inside its parent
    virtual void SetFixedXY(SIZE szXY);
    virtual int GetFixedWidth() const;
    virtual void SetFixedWidth(int cx);
    virtual int GetFixedHeight() const;
    virtual void SetFixedHeight(int cy);
    virtual int GetMinWidth() const;
    virtual void SetMinWidth(int cx);
    virtual int GetMaxWidth() const;
    virtual void SetMaxWidth(int cx);
    virtual int GetMinHeight() const;
    virtual void SetMinHeight(int cy);
    virtual int GetMaxHeight() const;
    virtual void SetMaxHeight(int cy);
    virtual bool IsFloat() const { return m_bFloat; }
    virtual void SetFloat(bool bFloat = true);
    virtual SIZE EstimateSize(SIZE szAvailable);

    // Tool tip and user data.
    virtual CDuiString GetToolTip() const;
    virtual void SetToolTip(LPCTSTR pstrText) { m_sToolTip = pstrText; }
    virtual const CDuiString& GetUserData() const { return m_sUserData; }
    virtual void SetUserData(LPCTSTR pstrText) { m_sUserData = pstrText; }
    virtual UINT_PTR GetTag() const { return m_pTag; }
    virtual void SetTag(UINT_PTR pTag) { m_pTag = pTag; }
    // A control that asks for the context menu gets "menu" on a right click (or the menu key) over it or
    // over a control it holds that does not ask for it; wParam is the key state, lParam the point.
    bool IsContextMenuUsed() const { return m_bMenuUsed; }
    void SetContextMenuUsed(bool bMenuUsed) { m_bMenuUsed = bMenuUsed; }
    // Notifications of a control (or of its ancestors) with a virtual window go to that window's pump.
    CDuiString GetVirtualWnd() const;
    void SetVirtualWnd(LPCTSTR pstrValue) { m_sVirtualWnd = pstrValue; }

    // State.
    virtual bool IsVisible() const { return m_bVisible && m_bInternVisible; }
    // Hidden by itself, whatever its parents show.
    bool IsOwnVisible() const { return m_bVisible; }
    virtual void SetVisible(bool bVisible = true);
    virtual void SetInternVisible(bool bVisible = true);  // set by a container on its children
    // Enabled only when the control and every container above it are: a disabled container takes the
    // press, focus, hover and keys from all it holds, and they draw in their disabled look.
    virtual bool IsEnabled() const;
    // Enabled by itself, whatever its containers are.
    bool IsOwnEnabled() const { return m_bEnabled; }
    virtual void SetEnabled(bool bEnable = true);
    // Called when IsEnabled changes, through the control's own state or a container's: a control that
    // keeps a press, a hover look or a popup drops them here on becoming disabled.
    virtual void OnEnabledChanged();
    virtual bool IsMouseEnabled() const { return m_bMouseEnabled; }
    virtual void SetMouseEnabled(bool bEnable = true) { m_bMouseEnabled = bEnable; }
    virtual bool IsKeyboardEnabled() const { return m_bKeyboardEnabled; }
    virtual void SetKeyboardEnabled(bool bEnable = true) { m_bKeyboardEnabled = bEnable; }
    virtual bool IsFocused() const { return m_bFocused; }
    virtual void SetFocus();

    virtual CControlUI* FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags);

    // The root of a layout file built on its own (a panel, a device page, a window's layout). Option
    // groups are kept apart per such root, so pages built from one layout do not share groups.
    bool IsLayoutRoot() const { return m_bLayoutRoot; }
    void SetLayoutRoot(bool bRoot = true) { m_bLayoutRoot = bRoot; }
    // The nearest layout root above this control, or null.
    CControlUI* GetLayoutScope() const;

    void Invalidate();
    bool IsUpdateNeeded() const { return m_bUpdateNeeded; }
    void NeedUpdate();
    void NeedParentUpdate();

    void Init();  // once per control: DoInit
    virtual void DoInit() {}
    virtual void DoEvent(TEventUI& event);
    virtual void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue);
    CControlUI* ApplyAttributeList(LPCTSTR pstrList);
    void ApplyStyle(LPCTSTR pstrStyle);  // a named style of the skin (see UIStyle.h)

    // Paint layers, bottom to top.
    virtual void DoPaint(HDC hDC, const RECT& rcPaint);
    virtual void PaintBkColor(HDC hDC);
    virtual void PaintBkImage(HDC hDC);
    virtual void PaintStatusImage(HDC hDC);
    virtual void PaintForeColor(HDC hDC);
    virtual void PaintForeImage(HDC hDC);
    virtual void PaintText(HDC hDC);
    virtual void PaintBorder(HDC hDC);

protected:
    CPaintManagerUI* m_pManager = nullptr;
    CControlUI* m_pParent = nullptr;
    CDuiString m_sName;
    CDuiString m_sText;
    CDuiString m_sToolTip;
    CDuiString m_sUserData;
    CDuiString m_sVirtualWnd;
    UINT_PTR m_pTag = 0;
    bool m_bResourceText = true;
    bool m_bInited = false;
    bool m_bUpdateNeeded = true;
    bool m_bVisible = true;
    bool m_bInternVisible = true;
    bool m_bEnabled = true;
    bool m_bMouseEnabled = true;
    bool m_bKeyboardEnabled = false;
    bool m_bFocused = false;
    bool m_bFloat = false;
    bool m_bLayoutRoot = false;
    bool m_bMenuUsed = false;
    RECT m_rcItem = {0, 0, 0, 0};
    RECT m_rcPadding = {0, 0, 0, 0};
    RECT m_rcPaint = {0, 0, 0, 0};
    SIZE m_cXY = {0, 0};
    SIZE m_cxyFixed = {0, 0};
    SIZE m_cxyMin = {0, 0};
    SIZE m_cxyMax = {9999, 9999};
    SIZE m_cxyBorderRound = {0, 0};
    DWORD m_dwBackColor = 0;
    DWORD m_dwForeColor = 0;
    DWORD m_dwBorderColor = 0;
    int m_nBorderSize = 0;
    CDuiString m_sBkImage;
    CDuiString m_sForeImage;

    int ScaleValue(int value) const;  // skin units to pixels through the manager's DPI
};

}  // namespace DuiLib
