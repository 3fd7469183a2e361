// Opening the settings window for the main window: one at a time, centred or beside the owner.
#include "app/settings/SetWnd.h"
#include "app/settings/SetWndNames.h"

using namespace DuiLib;

void ShowSettingsWindow(const SettingsWindowRequest& request, HWND& handle) {
    if (handle && ::IsWindow(handle)) return;
    auto* window = new CSetWnd;
    HWND hwnd = window->Create(request.owner, SetWndNames::WndTitle, WS_POPUP | WS_VISIBLE, WS_EX_TOOLWINDOW,
                               0, 0, SetWndNames::Width, SetWndNames::Height);
    // A failed creation may already have deleted the object through its final message: never delete here.
    if (!hwnd) return;
    window->SetDpi(request.ownerDpi);
    const SIZE size = window->GetWindowSize();
    RECT ownerRect = {};
    ::GetWindowRect(request.owner, &ownerRect);
    const int x = ownerRect.right - size.cx - ::MulDiv(SetWndNames::SideRightGap, request.ownerDpi, 96);
    const int y = ownerRect.top + ::MulDiv(SetWndNames::SideTopGap, request.ownerDpi, 96);
    handle = hwnd;
    window->SetOwner(request.owner, request.languageIndex);
    window->SetVersionList(request.versions);
    if (request.centred) {
        window->CenterWindow();
    } else {
        // The side position holds even partly off-screen.
        ::SetWindowPos(hwnd, nullptr, x, y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    window->ShowModal();
    handle = nullptr;
}
