#pragma once
// CTrayIcon: one icon in the notification area. Mouse actions on it reach the receiving window as
// the callback message (0x401 unless told otherwise) with the icon id in wParam and the mouse message
// in lParam.
#include <windows.h>
#include <shellapi.h>

#include "base/DuiString.h"

namespace DuiLib {

constexpr UINT UIMSG_TRAYICON = WM_USER + 1;

class CTrayIcon {
public:
    CTrayIcon() = default;
    ~CTrayIcon();
    CTrayIcon(const CTrayIcon&) = delete;
    CTrayIcon& operator=(const CTrayIcon&) = delete;

    // uIconIDResource: an icon resource of the program (the application icon when it has none).
    bool CreateTrayIcon(HWND hWndRecv, UINT uIconIDResource, LPCTSTR lpszToolTipText = nullptr,
                        UINT uMessage = UIMSG_TRAYICON);
    void DeleteTrayIcon();
    bool SetTooltipText(LPCTSTR pszToolTipText);
    bool SetIcon(HICON hIcon);
    bool IsVisible() const { return m_bVisible; }
    UINT GetCallbackMessage() const { return m_uMessage; }
    HWND GetReceiver() const { return m_hWndRecv; }

private:
    NOTIFYICONDATAW m_data = {};
    HWND m_hWndRecv = nullptr;
    UINT m_uMessage = UIMSG_TRAYICON;
    bool m_bVisible = false;
};

}  // namespace DuiLib
