#pragma once
// What the main window's placement leaves: the DPI the monitor calls for, the layout's 1000 x 640 scaled
// by it, centred on the work area.
#include <gtest/gtest.h>
#include <windows.h>

#include "app/window/MainWnd.h"

namespace e2e {

inline void ExpectPlacedForTheMonitor(CMainWnd& wnd) {
    const int dpi =
        CMainWnd::PickMonitorDpi(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    EXPECT_EQ(wnd.GetDpi(), dpi);
    RECT rc = {};
    ::GetWindowRect(wnd.GetHWND(), &rc);
    EXPECT_EQ(rc.right - rc.left, MulDiv(1000, dpi, 96));
    EXPECT_EQ(rc.bottom - rc.top, MulDiv(640, dpi, 96));
    RECT work = {};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_NEAR((rc.left + rc.right) / 2, (work.left + work.right) / 2, 1);
    EXPECT_NEAR((rc.top + rc.bottom) / 2, (work.top + work.bottom) / 2, 1);
}

}  // namespace e2e
