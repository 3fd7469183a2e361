/*
 * Works out the title and text of a control's tip and shows them in one native tooltip window
 * placed by hand. Show creates the window when first needed, gives it the text and position, and
 * remembers what it showed so that a repeat costs nothing. Hide ends the tracking but keeps the
 * window for the next tip; Destroy removes it, and Create starts afresh when the owner differs.
 */
#include "ui/UIToolTip.h"

#include <commctrl.h>

#include "ui/UIControl.h"
#include "ui/UIManager.h"

namespace DuiLib {

namespace {

// The window holds a single tool, found by owner handle and this id, so both must match those
// given to TTM_ADDTOOLW.
const UINT_PTR kToolId = 1;

bool EnsureToolTipClass() {
    // Runs once; a failure is remembered too and not tried again.
    static const bool registered = [] {
        INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES};
        return ::InitCommonControlsEx(&icc) != FALSE;
    }();
    return registered;
}

// The smaller, older record: every version of the common controls takes it.
TTTOOLINFOW ToolInfo(HWND hWndOwner, LPCTSTR pstrText) {
    TTTOOLINFOW ti = {};
    ti.cbSize = TTTOOLINFOW_V2_SIZE;
    // Tracking tips appear where TTM_TRACKPOSITION puts them, and mouse messages over the tip pass
    // through to the window below.
    ti.uFlags = TTF_TRACK | TTF_ABSOLUTE | TTF_TRANSPARENT;
    ti.hwnd = hWndOwner;
    ti.uId = kToolId;
    ti.lpszText = const_cast<LPWSTR>(pstrText);
    return ti;
}

}  // namespace

bool GetControlToolTip(CControlUI* pControl, IToolTipCallBack* pCallback, CDuiString& sTitle,
                       CDuiString& sText) {
    sTitle.Empty();
    sText.Empty();
    if (!pControl) return false;
    if (auto* source = static_cast<IToolTipSourceUI*>(pControl->GetInterface(kToolTipSourceInterface))) {
        sTitle = source->GetToolTipTitle();
        sText = source->GetToolTipText();
    }
    // Only an empty text falls back to the attribute; a title from the source is kept.
    if (sText.IsEmpty()) sText = pControl->GetToolTip();
    // Asked last and even when the text is empty, so it can supply a tip as well as suppress one.
    if (pCallback) pCallback->OnShowToolTip(pControl, sTitle, sText);
    return !sText.IsEmpty();
}

CToolTipWnd::~CToolTipWnd() { Destroy(); }

bool CToolTipWnd::Create(HWND hWndOwner) {
    // Windows destroys an owned window with its owner, so a stored handle alone does not prove
    // that the tip still exists.
    if (m_hWnd && ::IsWindow(m_hWnd) && m_hWndOwner == hWndOwner) return true;
    Destroy();
    if (!hWndOwner || !EnsureToolTipClass()) return false;
    m_hWnd =
        ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hWndOwner, nullptr,
                          CPaintManagerUI::GetInstance(), nullptr);
    if (!m_hWnd) return false;
    m_hWndOwner = hWndOwner;
    TTTOOLINFOW ti = ToolInfo(hWndOwner, L"");
    if (!::SendMessageW(m_hWnd, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti))) {
        // A window without its tool must not stay, or the next Create would accept it as ready.
        Destroy();
        return false;
    }
    return true;
}

void CToolTipWnd::Destroy() {
    if (m_hWnd && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
    m_hWndOwner = nullptr;
    m_pShownFor = nullptr;
}

bool CToolTipWnd::Show(HWND hWndOwner, CControlUI* pControl, POINT ptScreen, LPCTSTR pstrTitle,
                       LPCTSTR pstrText, int nMaxWidth) {
    if (!pControl || !pstrText || !*pstrText || !Create(hWndOwner)) {
        Hide();
        return false;
    }
    // The position is not compared, so the tip stays put while the pointer moves within one
    // control.
    if (pControl == m_pShownFor && m_sText == pstrText && m_sTitle == (pstrTitle ? pstrTitle : L""))
        return true;
    TTTOOLINFOW ti = ToolInfo(hWndOwner, pstrText);
    ::SendMessageW(m_hWnd, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
    // No title at all rather than an empty one, which would still take a line.
    ::SendMessageW(m_hWnd, TTM_SETTITLEW, TTI_NONE,
                   reinterpret_cast<LPARAM>(pstrTitle && *pstrTitle ? pstrTitle : nullptr));
    // With a width set, line breaks in the text start new lines.
    ::SendMessageW(m_hWnd, TTM_SETMAXTIPWIDTH, 0, nMaxWidth > 0 ? nMaxWidth : 300);
    // Below the pointer, so the tip never sits under it.
    const int below = ::GetSystemMetrics(SM_CYCURSOR) * 2 / 3;
    ::SendMessageW(m_hWnd, TTM_TRACKPOSITION, 0, MAKELPARAM(ptScreen.x, ptScreen.y + below));
    ::SendMessageW(m_hWnd, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&ti));
    m_pShownFor = pControl;
    m_sTitle = pstrTitle;
    m_sText = pstrText;
    return true;
}

void CToolTipWnd::Hide() {
    if (m_pShownFor && m_hWnd && ::IsWindow(m_hWnd)) {
        TTTOOLINFOW ti = ToolInfo(m_hWndOwner, nullptr);
        ::SendMessageW(m_hWnd, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&ti));
    }
    // With this null, the next Show for the same control runs in full again.
    m_pShownFor = nullptr;
}

}  // namespace DuiLib
