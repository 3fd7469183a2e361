#include <gtest/gtest.h>
#include <windows.h>

#include "RoutedWindow.h"

namespace {

// The window's update region, or an empty one.
struct UpdateRegion {
    explicit UpdateRegion(HWND hWnd) : rgn(::CreateRectRgn(0, 0, 0, 0)) {
        kind = ::GetUpdateRgn(hWnd, rgn, FALSE);
    }
    ~UpdateRegion() { ::DeleteObject(rgn); }
    HRGN rgn;
    int kind;
};

}  // namespace

// Invalidations inside a batch, nested or not, reach the window only when the outermost batch ends, and
// then as the spots themselves, not the area between them.
TEST(InvalidateBatch, GathersSpotsIntoOneRegionAtTheOutermostEnd) {
    uitest::RoutedWindow window;
    ::ShowWindow(window.hWnd, SW_SHOWNOACTIVATE);
    ::ValidateRect(window.hWnd, nullptr);
    {
        DuiLib::CInvalidateBatch outer(&window.pm);
        window.pm.Invalidate(RECT{0, 0, 5, 5});
        {
            DuiLib::CInvalidateBatch inner(&window.pm);
            window.pm.Invalidate(RECT{20, 20, 25, 25});
        }
        EXPECT_EQ(UpdateRegion(window.hWnd).kind, NULLREGION);
    }
    UpdateRegion after(window.hWnd);
    EXPECT_EQ(after.kind, COMPLEXREGION);
    EXPECT_TRUE(::PtInRegion(after.rgn, 2, 2));
    EXPECT_TRUE(::PtInRegion(after.rgn, 22, 22));
    EXPECT_FALSE(::PtInRegion(after.rgn, 10, 10));
}
