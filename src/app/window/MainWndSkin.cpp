// The skin chooser popup of the caption's skin button, and the main window as the receiver of its choices.
#include "app/skin/SkinFrame.h"
#include "app/skin/SkinNames.h"
#include "app/window/MainWnd.h"
#include "app/window/MainWndWindowNames.h"

// The popup lives on its own: it deletes itself once its window is gone.
void CMainWnd::ShowSkinChooser() { new CSkinFrame(m_hWnd, KeptCaptionButton(MainWndWindowNames::SkinBtn)); }

bool CMainWnd::Receive(SkinChangedParam param) {
    DuiLib::CControlUI* root = m_pm.FindControl(SkinNames::Root);
    if (!root) return true;
    root->SetBkColor(param.isColour ? param.bkColor : 0);
    root->SetBkImage(param.isColour ? L"" : param.bgImage.GetData());
    return true;
}

void CMainWnd::CloseSkinChooserOn(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    CSkinFrame* open = CSkinFrame::Current();
    switch (uMsg) {
        case WM_DESTROY:
            DetachObservers();
            CSkinFrame::CloseCurrent();
            return;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
            CSkinFrame::CloseCurrent();
            return;
        case WM_SHOWWINDOW:
            if (!wParam) CSkinFrame::CloseCurrent();
            return;
        case WM_ACTIVATE:
            // The popup itself taking the activation (a system that ignores its no-activate style) keeps it.
            if (LOWORD(wParam) == WA_INACTIVE && !(open && reinterpret_cast<HWND>(lParam) == open->GetHWND()))
                CSkinFrame::CloseCurrent();
            return;
        default:
            return;
    }
}
