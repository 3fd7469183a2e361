// The settings window against the simulated update service over HTTP, with the program's own client: an
// offered firmware reaches the mouse's row, and with no service the window says so. And closing by the
// rows' states: the window stays while a row waits, downloads or updates.
#include <gtest/gtest.h>

#include "SettingsWindow.h"
#include "app/update/UpdateService.h"
#include "sim/SimUpdateService.h"

namespace {

using namespace settings_tests;
using testsupport::PumpFor;

TEST_F(SettingsWindow, TheSimulatedServiceOffersNewerMouseFirmwareOverHttp) {
    SetUpdateQuery(nullptr);  // the program's own client, not the script
    for (bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        sim::SimUpdateService serviceOverHttp(online);
        if (!app.hwnd) {
            ASSERT_TRUE(StartWithWiredMouse());
        }
        int status = -1;
        int state = -1;
        std::wstring offered;
        const bool ran = WhileOpen([&](HWND, CSetWnd& window, DuiLib::CPaintManagerUI& pm) {
            ASSERT_TRUE(testsupport::PumpUntil(
                [&] { return window.GetUpdateStatus() != SetWndNames::StatusChecking; }, 8000));
            status = window.GetUpdateStatus();
            state = window.GetRow(0) ? window.GetRow(0)->GetState() : -1;
            offered = Text(pm, UpdateRowNames::NewVersion);
            ::SendMessageW(window.GetHWND(), WM_SYSCOMMAND, SC_CLOSE, 0);
        });
        ASSERT_TRUE(ran);
        if (online) {
            EXPECT_EQ(status, SetWndNames::StatusUpdatesAvailable);
            EXPECT_EQ(state, RowNeedUpdate);
            EXPECT_EQ(offered, L"V0102");
        } else {
            EXPECT_EQ(status, SetWndNames::StatusNoServer);
            EXPECT_EQ(state, RowUpdateOk);
        }
    }
}

TEST_F(SettingsWindow, TheCloseButtonClosesOnlyWhileNoRowIsBusy) {
    ASSERT_TRUE(StartWithWiredMouse());
    service.OfferToAll(NewerVersion(L"V0100", L"V0101"));
    for (int state = 0; state < UpdateRowStateCount; ++state) {
        SCOPED_TRACE(state);
        const bool busy = state == RowLessUpdate || state == RowDownloadWait || state == RowDownloading ||
                          state == RowDownloadOk || state == RowUpdating;
        bool closed = false;
        const bool ran = WhileOpen([&](HWND open, CSetWnd& window, DuiLib::CPaintManagerUI& pm) {
            ASSERT_TRUE(WaitForResult(window));
            ASSERT_NE(window.GetRow(0), nullptr);
            window.GetRow(0)->SetState(state);
            ASSERT_TRUE(e2e::Click(pm, SetWndNames::LaterBtn));
            closed = testsupport::PumpUntil([&] { return !::IsWindow(open); }, busy ? 200 : 2000);
            if (!closed) ::SendMessageW(open, WM_SYSCOMMAND, SC_CLOSE, 0);
        });
        ASSERT_TRUE(ran);
        EXPECT_EQ(closed, !busy);
        app.Settle();
        EXPECT_TRUE(SettingsWindowGone());
        EXPECT_TRUE(::IsWindowEnabled(app.hwnd));
    }
}

}  // namespace
