/*
 * Creates a hidden top-level window whose procedure stores the parameters of each light-control
 * notice in one static list. Messages reach the procedure on the thread that created the window,
 * so that thread must dispatch messages, and is the one to read the list.
 */
#pragma once
// A top-level window standing for another program: it keeps every light-control notice the program
// broadcasts, so tests see what other programs hear.
#include <windows.h>

#include <utility>
#include <vector>

#include "app/window/AppMessages.h"

namespace e2e {

class LightNoticeWindow {
public:
    LightNoticeWindow() {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = &LightNoticeWindow::Proc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"EndToEndLightNotices";
        ::RegisterClassW(&wc);
        // It has no parent and is not message-only, because message-only windows receive no
        // broadcasts.
        hwnd = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 wc.hInstance, nullptr);
        // The list is shared by all instances, so a new window starts by emptying it.
        Notices().clear();
    }
    ~LightNoticeWindow() {
        if (hwnd) ::DestroyWindow(hwnd);
    }
    LightNoticeWindow(const LightNoticeWindow&) = delete;
    LightNoticeWindow& operator=(const LightNoticeWindow&) = delete;

    static std::vector<std::pair<WPARAM, LPARAM>>& Notices() {
        static std::vector<std::pair<WPARAM, LPARAM>> notices;
        return notices;
    }
    HWND hwnd = nullptr;

private:
    static LRESULT CALLBACK Proc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        // An id of 0 would match WM_NULL, so it is ruled out first.
        if (WM_LIGHT_CONTROL_NOTIFY_MSG != 0 && msg == WM_LIGHT_CONTROL_NOTIFY_MSG)
            Notices().emplace_back(wParam, lParam);
        return ::DefWindowProcW(wnd, msg, wParam, lParam);
    }
};

}  // namespace e2e
