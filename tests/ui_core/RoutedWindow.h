#pragma once
// A real (hidden) window whose messages go to its paint manager first, as the program's windows route
// them, holding a root with one empty row; onMessage sees every message before the manager.
#include <windows.h>

#include <functional>

#include "ui/UILib.h"

namespace uitest {

class RoutedWindow {
public:
    RoutedWindow() {
        const wchar_t* kTree = L"<VerticalLayout name='root'><HorizontalLayout name='row'/></VerticalLayout>";
        WNDCLASSW wc = {};
        wc.lpfnWndProc = Proc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"Rx7kaPostTestWindow";
        ::RegisterClassW(&wc);
        hWnd = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 40, 40, nullptr, nullptr,
                                 wc.hInstance, nullptr);
        ::SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        pm.Init(hWnd);
        DuiLib::CDialogBuilder builder;
        pm.AttachDialog(builder.Create(kTree, nullptr, nullptr, &pm));
    }
    ~RoutedWindow() {
        if (::IsWindow(hWnd)) ::DestroyWindow(hWnd);
    }
    DuiLib::CContainerUI* Row() { return static_cast<DuiLib::CContainerUI*>(pm.FindControl(L"row")); }

    HWND hWnd = nullptr;
    DuiLib::CPaintManagerUI pm;
    std::function<bool(UINT, WPARAM, LPARAM)> onMessage;  // true: handled

private:
    static LRESULT CALLBACK Proc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<RoutedWindow*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA));
        if (self) {
            if (self->onMessage && self->onMessage(msg, wParam, lParam)) return 0;
            LRESULT lRes = 0;
            if (self->pm.MessageHandler(msg, wParam, lParam, lRes)) return lRes;
        }
        return ::DefWindowProcW(hWnd, msg, wParam, lParam);
    }
};

}  // namespace uitest
