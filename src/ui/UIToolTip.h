#pragma once
// Tool tips: what a hovered control shows (its "tooltip" text, or a title and text of its own), the window's
// say over it, and the small native tip window that shows it.
#include <windows.h>

#include "base/DuiString.h"

namespace DuiLib {

class CControlUI;

// A control whose tip is more than its "tooltip" attribute answers GetInterface(kToolTipSourceInterface).
inline constexpr wchar_t kToolTipSourceInterface[] = L"ToolTipSource";

class IToolTipSourceUI {
public:
    // Both empty: the control's "tooltip" text stands.
    virtual CDuiString GetToolTipTitle() const = 0;
    virtual CDuiString GetToolTipText() const = 0;

protected:
    ~IToolTipSourceUI() = default;
};

// The window is asked before a tip shows; it may change title and text. An empty text shows no tip.
class IToolTipCallBack {
public:
    virtual void OnShowToolTip(CControlUI* pControl, CDuiString& sTitle, CDuiString& sText) = 0;

protected:
    ~IToolTipCallBack() = default;
};

// The title and text a control's tip shows, after the callback (may be null); false when there is no tip.
bool GetControlToolTip(CControlUI* pControl, IToolTipCallBack* pCallback, CDuiString& sTitle,
                       CDuiString& sText);

// One tracking tip window owned by a paint window, shown below the pointer and hidden on demand. The
// control it shows for is kept only to be compared, never used.
class CToolTipWnd {
public:
    CToolTipWnd() = default;
    ~CToolTipWnd();
    CToolTipWnd(const CToolTipWnd&) = delete;
    CToolTipWnd& operator=(const CToolTipWnd&) = delete;

    // ptScreen: where the pointer is; nMaxWidth: pixels before a line wraps. The same tip for the same
    // control again changes nothing; a changed title or text is shown in place.
    bool Show(HWND hWndOwner, CControlUI* pControl, POINT ptScreen, LPCTSTR pstrTitle, LPCTSTR pstrText,
              int nMaxWidth);
    void Hide();
    void Destroy();  // before the owner goes
    bool IsShown() const { return m_pShownFor != nullptr; }
    CControlUI* ShownFor() const { return m_pShownFor; }
    HWND GetHWND() const { return m_hWnd; }

private:
    bool Create(HWND hWndOwner);

    HWND m_hWnd = nullptr;
    HWND m_hWndOwner = nullptr;
    CControlUI* m_pShownFor = nullptr;
    CDuiString m_sTitle;
    CDuiString m_sText;
};

}  // namespace DuiLib
