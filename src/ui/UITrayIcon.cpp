/*
 * Keeps one notification area icon in step with m_data, the record passed to each
 * Shell_NotifyIconW call. m_bVisible tells whether the shell accepted the icon; without it the
 * setters only store their value and return false.
 */
#include "ui/UITrayIcon.h"

#include <cwchar>

#include "ui/UIManager.h"

namespace DuiLib {

namespace {
const UINT kTrayIconId = 1;
}

CTrayIcon::~CTrayIcon() { DeleteTrayIcon(); }

bool CTrayIcon::CreateTrayIcon(HWND hWndRecv, UINT uIconIDResource, LPCTSTR lpszToolTipText, UINT uMessage) {
    if (!hWndRecv) return false;
    // Must come before m_data is refilled, because the shell finds the old icon by the old window
    // and id.
    DeleteTrayIcon();
    m_hWndRecv = hWndRecv;
    m_uMessage = uMessage;
    HICON icon = ::LoadIconW(CPaintManagerUI::GetInstance(), MAKEINTRESOURCEW(uIconIDResource));
    if (!icon) icon = ::LoadIconW(nullptr, IDI_APPLICATION);
    m_data = NOTIFYICONDATAW{};
    m_data.cbSize = sizeof(m_data);
    m_data.hWnd = hWndRecv;
    m_data.uID = kTrayIconId;
    m_data.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
    m_data.uCallbackMessage = uMessage;
    m_data.hIcon = icon;
    if (lpszToolTipText) {
        wcsncpy(m_data.szTip, lpszToolTipText, ARRAYSIZE(m_data.szTip) - 1);
    }
    m_bVisible = ::Shell_NotifyIconW(NIM_ADD, &m_data) != FALSE;
    return m_bVisible;
}

void CTrayIcon::DeleteTrayIcon() {
    if (m_bVisible) ::Shell_NotifyIconW(NIM_DELETE, &m_data);
    m_bVisible = false;
    // The handle is only forgotten: icons from LoadIconW are shared, and one given to SetIcon is
    // not destroyed here.
    m_data.hIcon = nullptr;
}

bool CTrayIcon::SetTooltipText(LPCTSTR pszToolTipText) {
    m_data.szTip[0] = L'\0';
    if (pszToolTipText) wcsncpy(m_data.szTip, pszToolTipText, ARRAYSIZE(m_data.szTip) - 1);
    if (!m_bVisible) return false;
    // Only the fields named in uFlags are changed by NIM_MODIFY.
    m_data.uFlags = NIF_TIP;
    return ::Shell_NotifyIconW(NIM_MODIFY, &m_data) != FALSE;
}

bool CTrayIcon::SetIcon(HICON hIcon) {
    if (!hIcon) return false;
    m_data.hIcon = hIcon;
    if (!m_bVisible) return false;
    m_data.uFlags = NIF_ICON;
    return ::Shell_NotifyIconW(NIM_MODIFY, &m_data) != FALSE;
}

}  // namespace DuiLib
