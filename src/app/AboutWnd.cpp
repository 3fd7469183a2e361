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

void CAboutWnd::InitWindow() { m_caption.Bind(m_pm); }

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
    // "homepage_btn" does nothing.
    m_caption.HandleClick(msg.pSender, *this, 0);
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
        m_caption.ShowZoomed(zoomed);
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
