#include "app/AboutWnd.h"

#include "app/DialogNames.h"
#include "ui/UIControl.h"

using namespace DuiLib;

CAboutWnd::CAboutWnd() {
    BindNotify(DUI_MSGTYPE_CLICK, &CAboutWnd::OnClick);
    BindNotify(DUI_MSGTYPE_ITEMSELECT, [](TNotifyUI&) {});
    BindNotify(DUI_MSGTYPE_SELECTCHANGED, [](TNotifyUI&) {});
}

LPCTSTR CAboutWnd::GetWndClassName() const { return DialogNames::AboutWndClass; }

CDuiString CAboutWnd::GetSkinLayoutName() { return DialogNames::AboutLayout; }

void CAboutWnd::InitWindow() {
    m_closeBtn = m_pm.FindControl(DialogNames::CloseBtn);
    m_maxBtn = m_pm.FindControl(DialogNames::MaxBtn);
    m_restoreBtn = m_pm.FindControl(DialogNames::RestoreBtn);
    m_minBtn = m_pm.FindControl(DialogNames::MinBtn);
    m_menuBtn = m_pm.FindControl(DialogNames::MenuBtn);
}

void CAboutWnd::OnFinalMessage(HWND hWnd) {
    WindowImplBase::OnFinalMessage(hWnd);
    delete this;
}

void CAboutWnd::SetVersionText(const CDuiString& version) {
    m_version = version;
    CControlUI* label = m_pm.FindControl(DialogNames::SoftwareVerLabel);
    if (!label) return;
    CDuiString prefix;
    if (CControlUI* textTest = m_pm.FindControl(DialogNames::TextTest)) {
        textTest->SetText(DialogNames::SoftwareRevText);
        prefix = textTest->GetText();
    }
    // The label holds a finished text: it must not be looked up in the language table again.
    label->SetResourceText(false);
    label->SetText(prefix + version);
}

void CAboutWnd::OnClick(TNotifyUI& msg) {
    CControlUI* sender = msg.pSender;
    if (!sender) return;
    if (sender == m_closeBtn) {
        Close(0);
    } else if (sender == m_minBtn) {
        SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    } else if (sender == m_maxBtn) {
        SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    } else if (sender == m_restoreBtn) {
        SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    }
    // The menu button and "homepage_btn" do nothing.
}

LRESULT CAboutWnd::OnSysCommand(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) {
    if ((wParam & 0xFFF0) == SC_CLOSE) {
        Close(0);
        bHandled = TRUE;
        return 0;
    }
    const bool wasZoomed = ::IsZoomed(m_hWnd) != FALSE;
    const LRESULT result = ::DefWindowProcW(m_hWnd, uMsg, wParam, lParam);
    bHandled = TRUE;
    const bool zoomed = ::IsZoomed(m_hWnd) != FALSE;
    if (zoomed != wasZoomed) {
        if (m_maxBtn) m_maxBtn->SetVisible(!zoomed);
        if (m_restoreBtn) m_restoreBtn->SetVisible(zoomed);
    }
    return result;
}

void CAboutWnd::OnLanguageChanged() {
    // The version label is a finished text, so it is built again from the key in the new language.
    SetVersionText(m_version);
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    if (CControlUI* root = m_pm.GetRoot()) root->NeedUpdate();
    m_pm.NeedUpdate();
}

LRESULT CAboutWnd::HandleAppMessage(UINT uMsg, WPARAM, LPARAM, BOOL& bHandled) {
    if (uMsg == DialogNames::LanguageChangedMessage) OnLanguageChanged();
    bHandled = FALSE;
    return 0;
}

void ShowAboutWindow(HWND owner, HWND& aboutHandle, const CDuiString& versionText) {
    if (aboutHandle && ::IsWindow(aboutHandle)) return;
    auto* about = new CAboutWnd;
    HWND hwnd = about->Create(owner, DialogNames::AboutWndTitle, WS_POPUP | WS_VISIBLE, WS_EX_TOOLWINDOW, 0,
                              0, DialogNames::AboutWidth, DialogNames::AboutHeight);
    // A failed creation may already have deleted the object through its final message: never delete here.
    if (!hwnd) return;
    about->SetVersionText(versionText);
    aboutHandle = hwnd;
    about->CenterWindow();
    about->ShowModal();
    aboutHandle = nullptr;
}
