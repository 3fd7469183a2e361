/*
 * Registers a virtual window whose empty handlers swallow clicks, selections and item clicks, and
 * unregisters it on destruction.
 */
#include "app/window/MainPage.h"

using namespace DuiLib;

CMainPage::CMainPage(CNotifyPump& window, CPaintManagerUI* pm) : m_window(window), m_pm(pm) {
    for (LPCTSTR type : {DUI_MSGTYPE_CLICK, DUI_MSGTYPE_SELECTCHANGED, DUI_MSGTYPE_ITEMCLICK})
        BindNotify(type, [](TNotifyUI&) {});
    m_window.AddVirtualWnd(kVirtualWnd, this);
}

CMainPage::~CMainPage() { m_window.RemoveVirtualWnd(kVirtualWnd); }
