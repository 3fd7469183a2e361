#include "app/MsgWnd.h"

#include <memory>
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
        *m_answer = 1;
        Close(1);
    } else if (_wcsicmp(sender->GetName(), DialogNames::CancelBtn) == 0) {
        *m_answer = 0;
        Close(0);
    }
}

// The box takes its old size scaled to the new DPI and centres again; lParam is not read, since any process
// can send this number with any value.
void CMsgWnd::OnDpiChanged(WPARAM wParam) {
    m_pm.SetDPI(LOWORD(wParam));
    m_pm.ResetDPIAssets();
    CenterWindow();
    if (CControlUI* root = m_pm.GetRoot()) root->NeedUpdate();
}

LRESULT CMsgWnd::HandleAppMessage(UINT uMsg, WPARAM wParam, LPARAM, BOOL& bHandled) {
    if (uMsg == WM_DPICHANGED) OnDpiChanged(wParam);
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
    // The close code is not the answer: any process can close the box with any code.
    const std::shared_ptr<const int> answer = box->Answer();
    box->ShowModal();
    return *answer;
}
