#include "app/MsgWnd.h"

#include <utility>

#include "app/DialogNames.h"
#include "base/DebugOutput.h"
#include "ui/UIControl.h"

using namespace DuiLib;

namespace {

HWND g_messageBoxOwner = nullptr;
MessageBoxAnswerer g_answerer;

bool IsAcceptedDpi(int dpi) {
    static const int kAccepted[] = {48, 72, 96, 120, 144, 168, 192};
    for (int accepted : kAccepted) {
        if (dpi == accepted) return true;
    }
    return false;
}

}  // namespace

CMsgWnd::CMsgWnd() { BindNotify(DUI_MSGTYPE_CLICK, &CMsgWnd::OnClick); }

LPCTSTR CMsgWnd::GetWndClassName() const { return DialogNames::MsgWndClass; }

CDuiString CMsgWnd::GetSkinLayoutName() { return DialogNames::MsgLayout; }

void CMsgWnd::InitWindow() { m_caption.Bind(m_pm); }

void CMsgWnd::OnFinalMessage(HWND hWnd) {
    WindowImplBase::OnFinalMessage(hWnd);
    delete this;
}

void CMsgWnd::SetTitle(const CDuiString& title) {
    if (title.IsEmpty()) return;
    if (CControlUI* label = m_pm.FindControl(DialogNames::MessageTitle)) label->SetText(title);
}

void CMsgWnd::SetText(const CDuiString& text, int isKey) {
    if (text.IsEmpty()) return;
    CControlUI* label = m_pm.FindControl(DialogNames::MessageText);
    if (!label) return;
    // A ready text is shown as it stands, even when it happens to spell a key of the language table.
    label->SetResourceText(isKey != 0);
    label->SetText(text);
}

void CMsgWnd::SetDpi(int dpi) {
    if (dpi == m_dpi) return;
    if (!IsAcceptedDpi(dpi)) {
        DebugOutput(L"MSG_WND DPI SET ERROR");
        dpi = 96;
    }
    m_dpi = dpi;
    CPaintManagerUI::SetAllDPI(dpi);
}

void CMsgWnd::ShowControl(LPCTSTR name, bool visible) {
    if (CControlUI* control = m_pm.FindControl(name)) control->SetVisible(visible);
}

void CMsgWnd::SetButtonMode(int mode) {
    if (mode != kConfirmOnly && mode != kConfirmCancel) return;
    ShowControl(DialogNames::ConfirmBtn, true);
    ShowControl(DialogNames::CancelBtn, mode == kConfirmCancel);
}

void CMsgWnd::OnClick(TNotifyUI& msg) {
    CControlUI* sender = msg.pSender;
    if (!sender || m_caption.HandleClick(sender, *this, 0)) return;
    if (_wcsicmp(sender->GetName(), DialogNames::ConfirmBtn) == 0) {
        Close(1);
    } else if (_wcsicmp(sender->GetName(), DialogNames::CancelBtn) == 0) {
        Close(0);
    }
}

void CMsgWnd::OnDpiChanged(WPARAM wParam, LPARAM lParam) {
    m_pm.SetDPI(LOWORD(wParam));
    m_pm.ResetDPIAssets();
    // The suggested rectangle comes with the message from the system; its size is bounded by the screen.
    const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
    if (suggested) {
        ::SetWindowPos(m_hWnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                       suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (CControlUI* root = m_pm.GetRoot()) root->NeedUpdate();
}

LRESULT CMsgWnd::HandleAppMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) {
    if (uMsg == WM_DPICHANGED) OnDpiChanged(wParam, lParam);
    bHandled = FALSE;
    return 0;
}

LRESULT CMsgWnd::ResponseDefaultKeyEvent(WPARAM wParam) {
    // Escape cancels: the box answers only 1 or 0.
    if (wParam != VK_ESCAPE) return FALSE;
    Close(0);
    return TRUE;
}

void SetMessageBoxOwner(HWND owner) { g_messageBoxOwner = owner; }

HWND GetMessageBoxOwner() { return g_messageBoxOwner; }

void SetMessageBoxAnswerer(MessageBoxAnswerer answerer) { g_answerer = std::move(answerer); }

int ShowMessageBox(HWND parent, const CDuiString& title, const CDuiString& text, int dpi, int isKey,
                   int mode) {
    if (!parent && ::IsWindow(g_messageBoxOwner)) parent = g_messageBoxOwner;
    if (g_answerer) return g_answerer(MessageBoxRequest{parent, title, text, dpi, isKey, mode}) == 1 ? 1 : 0;
    auto* box = new CMsgWnd;
    // A failed creation may already have deleted the object through its final message: never delete here.
    if (!box->Create(parent, DialogNames::MsgWndTitle, WS_POPUP | WS_CLIPCHILDREN, WS_EX_TOOLWINDOW))
        return 0;
    box->SetTitle(title);
    box->SetText(text, isKey);
    box->SetDpi(dpi);
    box->SetButtonMode(mode);
    box->CenterWindow();
    return static_cast<int>(box->ShowModal());
}
