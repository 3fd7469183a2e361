// The settings window opened from the title bar as a user opens it: the update list after a check that finds
// a newer version, none, or no service; the user's ticks and the confirmation; closing while an update
// waits, while a slow check runs, and when the program goes away under it.
#include <gtest/gtest.h>

#include "SettingsWindow.h"
#include "app/window/AppMessages.h"
#include "app/window/MainWndMessages.h"
#include "common/NotifyRecorder.h"
#include "common/WindowShot.h"
#include "e2e/OutsideSender.h"

namespace {

using namespace settings_tests;
using testsupport::PumpFor;
using testsupport::PumpUntil;

TEST_F(SettingsWindow, AnOfferedUpdateIsTickedAndConfirmingItKeepsTheWindowOpen) {
    ASSERT_TRUE(StartWithWiredMouse());
    service.OfferToAll(NewerVersion(L"V0100", L"V0101"));
    bool ownerDisabledAfterRefusal = false;
    bool stillOpenAfterClose = false;
    // A failed ASSERT inside this step returns from the lambda alone, so results needed once the
    // window has closed are copied into variables outside it, and ran is checked before them.
    const bool ran = WhileOpen([&](HWND open, CSetWnd& window, DuiLib::CPaintManagerUI& pm) {
        ASSERT_TRUE(WaitForResult(window));
        PumpFor(50);
        ASSERT_EQ(window.GetRowCount(), 1);
        CUpdateInfoListItemUI* row = window.GetRow(0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetState(), RowNeedUpdate);
        // Nothing has clicked the row yet: an offered update starts out ticked.
        EXPECT_TRUE(row->IsChecked());
        EXPECT_EQ(window.GetUpdateStatus(), SetWndNames::StatusUpdatesAvailable);
        // Translated puts the key into a probe control of the same window and reads back its text,
        // so the comparison holds for whichever language is in use.
        EXPECT_EQ(Text(pm, SetWndNames::StatusText), Translated(pm, L"HaveUpdateInfoText"));
        ASSERT_EQ(service.Asked().size(), 1u);
        // The row is labelled with the display name that went into the query. The scripted answer
        // calls itself "firmware", and that name must not reach the row or the window's update
        // list.
        EXPECT_EQ(Text(pm, UpdateRowNames::Check), service.Asked()[0].displayName.str());
        EXPECT_EQ(Text(pm, UpdateRowNames::OldVersion), L"V0100");
        EXPECT_EQ(Text(pm, UpdateRowNames::NewVersion), L"V0101");
        EXPECT_EQ(Text(pm, UpdateRowNames::StatusText), Translated(pm, L"NeedUpdateText"));
        EXPECT_FALSE(e2e::ReadControl(pm, SetWndNames::StatusRing).visible);
        EXPECT_TRUE(e2e::ReadControl(pm, SetWndNames::StatusImage).visible);
        const e2e::ControlState button = e2e::ReadControl(pm, SetWndNames::UpdateButton);
        EXPECT_TRUE(button.visible && button.enabled) << button;
        ASSERT_EQ(window.GetUpdateInfos().size(), 1u);
        EXPECT_EQ(window.GetUpdateInfos()[0].name, service.Asked()[0].displayName);
        // Find returns -1 when the text is absent, so this requires the local file's path to
        // contain UpdateData.
        EXPECT_NE(window.GetUpdateInfos()[0].localFile.Find(L"UpdateData"), -1);
        EXPECT_TRUE(testsupport::WindowShot(open).SavePng(L"settings_window.png"));

        // Unticking the last ticked row hides the update button; ticking it again brings it back.
        ASSERT_TRUE(e2e::Click(pm, UpdateRowNames::Check));
        EXPECT_FALSE(row->IsChecked());
        const e2e::ControlState hidden = e2e::ReadControl(pm, SetWndNames::UpdateButton);
        EXPECT_FALSE(hidden.visible || hidden.enabled) << hidden;
        ASSERT_TRUE(e2e::Click(pm, UpdateRowNames::Check));
        EXPECT_TRUE(e2e::ReadControl(pm, SetWndNames::UpdateButton).visible);

        // The confirmation page, then the ticked row waits for its download.
        ASSERT_TRUE(e2e::Click(pm, SetWndNames::UpdateButton));
        // Tab 1 is the confirmation page and tab 0 the update list; confirming returns to the
        // list.
        EXPECT_EQ(e2e::ReadControl(pm, SetWndNames::UpdateTabs).curSel, 1);
        ASSERT_TRUE(e2e::Click(pm, SetWndNames::UpdateOkBtn));
        EXPECT_EQ(row->GetState(), RowDownloadWait);
        EXPECT_EQ(e2e::ReadControl(pm, SetWndNames::UpdateTabs).curSel, 0);
        // With the row already waiting, the update button is disabled, so the same update cannot
        // be confirmed twice by clicking it.
        EXPECT_FALSE(e2e::ReadControl(pm, SetWndNames::UpdateButton).enabled);
        EXPECT_EQ(Text(pm, UpdateRowNames::StatusText), Translated(pm, L"DownloadWaitText"));

        // A row waits: the close button does not close the window, and the main window keeps waiting.
        ASSERT_TRUE(e2e::Click(pm, DialogNames::CloseBtn));
        // A close that was wrongly accepted gets time to be carried out here; without the pumping
        // the window could still exist merely because its messages had not been handled.
        PumpFor(150);
        stillOpenAfterClose = ::IsWindow(open) != FALSE;
        // The main window is disabled for as long as the settings window is modal, so finding it
        // still disabled shows that the refused close did not end the modal state halfway.
        ownerDisabledAfterRefusal = !::IsWindowEnabled(app.hwnd);
        // The system's close goes through whatever the rows do.
        ::SendMessageW(open, WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    ASSERT_TRUE(ran) << "the settings window never opened";
    EXPECT_TRUE(stillOpenAfterClose);
    EXPECT_TRUE(ownerDisabledAfterRefusal);
    app.Settle();
    EXPECT_TRUE(SettingsWindowGone());
    EXPECT_EQ(app.wnd.GetSettingsWindow(), nullptr);
    EXPECT_TRUE(::IsWindowEnabled(app.hwnd));

    // The service was asked once, about the mouse's firmware as the device reports it.
    const std::vector<ProductInfo> asked = service.Asked();
    ASSERT_EQ(asked.size(), 1u);
    // The application's own entry is asked about with kind 0, so a nonzero kind tells that this
    // query was for the device.
    EXPECT_NE(asked[0].kind, 0);
    // The version number carries its digits in hexadecimal: 0x0100 is what the row shows as V0100.
    EXPECT_EQ(asked[0].version, 0x0100);
}

// No mouse is plugged in, so the check has no product to ask about. It must still finish, and it
// ends in the same status as an unreachable service although the service was not contacted, which
// the empty Asked list confirms.
TEST_F(SettingsWindow, WithNothingToAskAboutTheListStaysEmptyAndSaysNoServer) {
    ASSERT_TRUE(app.StartShown());
    const bool ran = WhileOpen([&](HWND, CSetWnd& window, DuiLib::CPaintManagerUI& pm) {
        ASSERT_TRUE(WaitForResult(window));
        EXPECT_EQ(window.GetRowCount(), 0);
        EXPECT_EQ(window.GetUpdateStatus(), SetWndNames::StatusNoServer);
        EXPECT_EQ(Text(pm, SetWndNames::StatusText), Translated(pm, L"NoUpdateInfoText"));
        EXPECT_FALSE(e2e::ReadControl(pm, SetWndNames::UpdateButton).visible);
        ASSERT_TRUE(e2e::Click(pm, SetWndNames::LaterBtn));
    });
    ASSERT_TRUE(ran);
    app.Settle();
    EXPECT_TRUE(SettingsWindowGone());
    EXPECT_TRUE(service.Asked().empty());
}

// Nothing is scripted, so Answer returns its default with kNoLinkServer as the name.
TEST_F(SettingsWindow, AnUnreachableServiceLeavesTheRowAtItsOwnVersionAndEscapeCloses) {
    ASSERT_TRUE(StartWithWiredMouse());
    const bool ran = WhileOpen([&](HWND, CSetWnd& window, DuiLib::CPaintManagerUI& pm) {
        ASSERT_TRUE(WaitForResult(window));
        ASSERT_EQ(window.GetRowCount(), 1);
        CUpdateInfoListItemUI* row = window.GetRow(0);
        ASSERT_NE(row, nullptr);
        // An up-to-date row ends in this same state, so the row alone does not tell the two
        // outcomes apart; the window's status does, with StatusNoServer here and StatusUpToDate
        // there.
        EXPECT_EQ(row->GetState(), RowUpdateOk);
        EXPECT_FALSE(row->IsChecked());
        EXPECT_FALSE(e2e::ReadControl(pm, UpdateRowNames::Check).enabled);
        EXPECT_EQ(Text(pm, UpdateRowNames::OldVersion), L"V0100");
        EXPECT_FALSE(e2e::ReadControl(pm, UpdateRowNames::NewVersion).visible);
        EXPECT_EQ(window.GetUpdateStatus(), SetWndNames::StatusNoServer);
        e2e::PressKey(pm, VK_ESCAPE);
    });
    ASSERT_TRUE(ran);
    app.Settle();
    EXPECT_TRUE(SettingsWindowGone());
}

TEST_F(SettingsWindow, UpToDateShowsTheDateOfThePreviousCheckInEveryLanguage) {
    ASSERT_TRUE(StartWithWiredMouse());
    // Stored before the window opens, this stands for the previous check. The status line must
    // show this date, while the file must hold today's date once the check is done.
    StoreDate(L"2000-1-2");
    service.OfferToAll(NothingNewer(L"V0100"));
    // The title bar's update badge, as an earlier offer left it.
    app.Control(MainWndWindowNames::SetBtn)->SetForeImage(L"badge.png");
    std::wstring shown;
    std::wstring afterLanguage;
    const bool ran = WhileOpen([&](HWND open, CSetWnd& window, DuiLib::CPaintManagerUI& pm) {
        ASSERT_TRUE(WaitForResult(window));
        EXPECT_EQ(window.GetUpdateStatus(), SetWndNames::StatusUpToDate);
        EXPECT_EQ(window.GetRow(0)->GetState(), RowUpdateOk);
        EXPECT_FALSE(e2e::ReadControl(pm, SetWndNames::UpdateButton).visible);
        shown = Text(pm, SetWndNames::StatusText);
        ::SendMessageW(open, WM_LANGUAGE_CHANGED_MSG, 0, 0);
        // SendMessageW returns after the window has handled the language change, so the text can
        // be read without pumping. The language itself is unchanged, so the rewritten line must
        // equal the first one, date included.
        afterLanguage = Text(pm, SetWndNames::StatusText);
        EXPECT_EQ(shown, Translated(pm, L"UpdateIsLastText") + L"2000-1-2");
        ASSERT_TRUE(e2e::Click(pm, DialogNames::CloseBtn));
    });
    ASSERT_TRUE(ran);
    EXPECT_EQ(afterLanguage, shown);
    EXPECT_TRUE(DuiLib::CDuiString(app.Control(MainWndWindowNames::SetBtn)->GetForeImage()).IsEmpty())
        << "an up-to-date check clears the badge";
    app.Settle();
    EXPECT_TRUE(SettingsWindowGone());
    // The check itself is stored with today's date.
    EXPECT_EQ(StoredDate(), TodayCheckDate().str());
}

TEST_F(SettingsWindow, ASlowCheckClosedAtOnceWritesNothingAndAReopenAsksAgain) {
    ASSERT_TRUE(StartWithWiredMouse());
    StoreDate(L"2000-1-2");
    service.OfferToAll(NewerVersion(L"V0100", L"V0101"));
    // Closes the gate before the window opens, so that the check is sure to be caught inside its
    // query.
    service.Hold();
    bool closedWhileAsking = false;
    const bool ran = WhileOpen([&](HWND open, CSetWnd&, DuiLib::CPaintManagerUI& pm) {
        // Waiting for the query to arrive matters: a window closed before its check reached the
        // service would not exercise an abandoned check.
        ASSERT_TRUE(PumpUntil([&] { return service.InFlight() == 1; }, 4000));
        ASSERT_TRUE(e2e::Click(pm, DialogNames::CloseBtn));
        // Gone while the service still has not answered: the window does not wait for it.
        ASSERT_TRUE(PumpUntil([&] { return !::IsWindow(open); }, 2000));
        // Still one query in flight after the window has gone, so closing did not wait for the
        // answer. The gate gives up by itself after 10 seconds, longer than the waits up to this
        // point.
        closedWhileAsking = service.InFlight() == 1;
    });
    ASSERT_TRUE(ran);
    EXPECT_TRUE(closedWhileAsking);
    EXPECT_GE(app.log.Count(SetWndNames::ThreadAbandoned), 1);
    // The abandoned check gets its answer now and hands nothing on.
    service.Open();
    ASSERT_TRUE(PumpUntil([&] { return service.InFlight() == 0; }, 4000));
    // InFlight drops just before Answer returns, so the abandoned thread still has a little code
    // to run. The pumping gives it time, and lets a result it might wrongly hand on arrive before
    // the date is read.
    PumpFor(100);
    EXPECT_EQ(StoredDate(), L"2000-1-2");

    // A new opening runs a check of its own, which alone fills the new window.
    service.Hold();
    int rows = -1;
    int state = -1;
    const bool reopened = WhileOpen([&](HWND, CSetWnd& window, DuiLib::CPaintManagerUI& pm) {
        ASSERT_TRUE(PumpUntil([&] { return service.InFlight() == 1; }, 4000));
        // The gate opens once the new query is seen waiting, so the result shown must come from
        // the second check.
        service.Open();
        ASSERT_TRUE(WaitForResult(window));
        rows = window.GetRowCount();
        state = window.GetRow(0) ? window.GetRow(0)->GetState() : -1;
        ::SendMessageW(window.GetHWND(), WM_SYSCOMMAND, SC_CLOSE, 0);
        (void)pm;
    });
    ASSERT_TRUE(reopened);
    // One query from the abandoned check and one from the reopened window.
    EXPECT_EQ(service.Asked().size(), 2u);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(state, RowNeedUpdate);
}

// The main window is torn down from inside the modal step, so the settings window has to end its
// modal loop without its owner. The held query outlives both windows; once released it must leave
// the stored date alone.
TEST_F(SettingsWindow, TheMainWindowDestroyedMidCheckTakesTheWindowAndItsCheckAlong) {
    ASSERT_TRUE(StartWithWiredMouse());
    StoreDate(L"2000-1-2");
    service.Hold();
    const bool ran = WhileOpen([&](HWND, CSetWnd&, DuiLib::CPaintManagerUI&) {
        ASSERT_TRUE(PumpUntil([&] { return service.InFlight() == 1; }, 4000));
        app.Stop();
    });
    ASSERT_TRUE(ran);
    EXPECT_TRUE(SettingsWindowGone());
    // Released after both windows are gone, so the answer arrives with no window left to take it.
    service.Open();
    ASSERT_TRUE(PumpUntil([&] { return service.InFlight() == 0; }, 4000));
    PumpFor(100);
    EXPECT_EQ(StoredDate(), L"2000-1-2");
}

TEST_F(SettingsWindow, TrayExitClosesTheWindowEvenWhileAnUpdateWaits) {
    ASSERT_TRUE(StartWithWiredMouse());
    service.OfferToAll(NewerVersion(L"V0100", L"V0101"));
    int stateBeforeExit = -1;
    const bool ran = WhileOpen([&](HWND, CSetWnd& window, DuiLib::CPaintManagerUI& pm) {
        ASSERT_TRUE(WaitForResult(window));
        ASSERT_TRUE(e2e::Click(pm, SetWndNames::UpdateButton));
        ASSERT_TRUE(e2e::Click(pm, SetWndNames::UpdateOkBtn));
        stateBeforeExit = window.GetRow(0)->GetState();
        // The tray's right-click is sent to the main window although the modal settings window has
        // it disabled; being disabled blocks mouse and keyboard input, not messages sent to the
        // window.
        e2e::SendFromOutside(app.hwnd, WM_TRAYICON_MSG, 1, WM_RBUTTONUP);
        ASSERT_TRUE(PumpUntil([&] { return app.wnd.GetTrayMenu() != nullptr; }, 2000));
        ASSERT_TRUE(e2e::Click(*app.wnd.GetTrayMenu()->GetManager(), MainWndWindowNames::ExitItem));
        // The result is not checked here, since SettingsWindowGone is tested again after the modal
        // call has returned.
        PumpUntil([&] { return SettingsWindowGone(); }, 2000);
    });
    ASSERT_TRUE(ran);
    // Proves the exit was tried in a state in which the window's own close button is refused.
    EXPECT_EQ(stateBeforeExit, RowDownloadWait);
    EXPECT_TRUE(SettingsWindowGone());
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(app.hwnd); }, 2000)) << "the program closes";
}

TEST_F(SettingsWindow, ARowIsHotUnderThePointerAndOffersAMenuOnlyWhenAskedTo) {
    ASSERT_TRUE(StartWithWiredMouse());
    testsupport::NotifyRecorder recorder;
    bool hotOnEnter = false;
    // Starts at the failing value, as hotOnEnter does, so a step that ends early cannot pass for a
    // correct result.
    bool hotAfterLeave = true;
    std::vector<std::wstring> menusWithout;
    std::vector<std::wstring> menusWith;
    const bool ran = WhileOpen([&](HWND open, CSetWnd& window, DuiLib::CPaintManagerUI& pm) {
        ASSERT_TRUE(WaitForResult(window));
        CUpdateInfoListItemUI* row = window.GetRow(0);
        ASSERT_NE(row, nullptr);
        pm.AddNotifier(&recorder);
        // The events are handed straight to the row, so the result does not depend on where the
        // real pointer is.
        DuiLib::TEventUI event;
        event.pSender = row;
        event.Type = DuiLib::UIEVENT_MOUSEENTER;
        row->DoEvent(event);
        hotOnEnter = row->IsHot();
        event.Type = DuiLib::UIEVENT_MOUSELEAVE;
        row->DoEvent(event);
        hotAfterLeave = row->IsHot();
        event.Type = DuiLib::UIEVENT_CONTEXTMENU;
        row->DoEvent(event);
        // The same context menu event is sent twice, before and after SetContextMenuUsed. Without
        // the setting it must notify nobody; with it, exactly one "menu" notification is recorded.
        menusWithout = recorder.Types();
        row->SetContextMenuUsed(true);
        row->DoEvent(event);
        menusWith = recorder.Types();
        // The recorder is a local of the test, so it is taken off the paint manager before the
        // window closes and sends further notifications.
        pm.RemoveNotifier(&recorder);
        ::SendMessageW(open, WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    ASSERT_TRUE(ran);
    EXPECT_TRUE(hotOnEnter);
    EXPECT_FALSE(hotAfterLeave);
    EXPECT_TRUE(menusWithout.empty());
    EXPECT_EQ(menusWith, std::vector<std::wstring>{L"menu"});
}

TEST_F(SettingsWindow, UnpluggingTheShownDeviceClosesTheWindowEvenWhileAnUpdateWaits) {
    ASSERT_TRUE(StartWithWiredMouse());
    service.OfferToAll(NewerVersion(L"V0100", L"V0101"));
    int stateBeforeUnplug = -1;
    bool closed = false;
    const bool ran = WhileOpen([&](HWND open, CSetWnd& window, DuiLib::CPaintManagerUI& pm) {
        ASSERT_TRUE(WaitForResult(window));
        ASSERT_TRUE(e2e::Click(pm, SetWndNames::UpdateButton));
        ASSERT_TRUE(e2e::Click(pm, SetWndNames::UpdateOkBtn));
        stateBeforeUnplug = window.GetRow(0)->GetState();
        app.UnplugWiredMouse();
        // The step does not close the window itself: the unplugging alone must do it, although a
        // row waits and the close button would be refused. Up to 6 seconds are allowed for the
        // loss of the device to be noticed.
        closed = PumpUntil([&] { return !::IsWindow(open); }, 6000);
    });
    ASSERT_TRUE(ran);
    EXPECT_EQ(stateBeforeUnplug, RowDownloadWait);
    EXPECT_TRUE(closed);
    app.Settle();
    EXPECT_TRUE(SettingsWindowGone());
    EXPECT_TRUE(::IsWindowEnabled(app.hwnd));
}

TEST_F(SettingsWindow, FromTheTitleBarItOpensBesideTheMainWindowEvenPartlyOffScreen) {
    ASSERT_TRUE(app.StartShown());
    // The window's own placement (size and DPI for the monitor) is done before the user moves it.
    app.AdvanceTimers(1000);
    app.Settle();
    RECT main = {};
    ::GetWindowRect(app.hwnd, &main);
    // Half of the window's width ends up past the edge: on a screen 1920 wide, a window 1000 wide
    // is placed at 1420 and reaches to 2420.
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    // The main window's right part hangs over the screen's right edge.
    ::SetWindowPos(app.hwnd, nullptr, screenWidth - (main.right - main.left) / 2, 40, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    int dpi = 0;
    RECT placed = {};
    int windowDpi = 0;
    const bool ran = WhileOpen([&](HWND open, CSetWnd& window, DuiLib::CPaintManagerUI&) {
        ::GetWindowRect(app.hwnd, &main);
        // Position and DPI are read while the settings window is open, so the expected values come
        // from the main window as it stands then, not from the rectangle taken before the move.
        dpi = app.Pm().GetDPIObj()->GetDPI();
        ::GetWindowRect(open, &placed);
        windowDpi = window.GetDpi();
        ::SendMessageW(open, WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    ASSERT_TRUE(ran);
    EXPECT_EQ(windowDpi, dpi);
    const int width = placed.right - placed.left;
    // The constants are sizes at 96 DPI, scaled to the DPI in use: a length of 400 becomes 600 at
    // 144 DPI.
    EXPECT_EQ(width, ::MulDiv(SetWndNames::Width, dpi, 96));
    EXPECT_EQ(placed.bottom - placed.top, ::MulDiv(SetWndNames::Height, dpi, 96));
    // The settings window lies inside the main window's right edge by the scaled gap; subtracting
    // its width as well turns that right edge into the left one.
    EXPECT_EQ(placed.left, main.right - width - ::MulDiv(SetWndNames::SideRightGap, dpi, 96));
    EXPECT_EQ(placed.top, main.top + ::MulDiv(SetWndNames::SideTopGap, dpi, 96));
    EXPECT_GT(placed.right, screenWidth) << "kept where computed, not pulled onto the screen";
}

}  // namespace
