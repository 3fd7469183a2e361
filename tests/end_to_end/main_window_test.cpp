// The main window in this process over the simulated mouse, driven as a user would: with no device, with
// the mouse on its cable and unplugged again, previous and next with the mouse reached both ways, and a
// message box answered through the seam. Pictures: main_no_device.png, main_with_mouse.png.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MouseWindow.h"
#include "app/discovery/DeviceOptionUI.h"
#include "app/DialogNames.h"
#include "app/window/MainWndNames.h"
#include "app/MsgWnd.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "e2e/AppHarness.h"
#include "e2e/DeviceFrames.h"
#include "hid/HidCommandChannel.h"

namespace {

class MainWindow : public e2e_tests::MouseWindow {};

TEST_F(MainWindow, WithoutADeviceTheNoDevicePanelShows) {
    ASSERT_TRUE(app.StartShown());
    EXPECT_TRUE(WaitUntilListed(false));
    EXPECT_EQ(app.State(MainWndNames::PageSwitch).curSel, 0);
    EXPECT_TRUE(app.State(L"nodevice_ok_btn").visible);
    EXPECT_TRUE(app.Screenshot(L"main_no_device.png"));
}

TEST_F(MainWindow, WiredMouseShowsItsEntryAndPageUntilUnplugged) {
    ASSERT_TRUE(app.StartShown());
    e2e::FrameWatch watch(app.Firmware());
    app.PlugWiredMouse();
    ASSERT_TRUE(WaitUntilListed(true));
    ASSERT_TRUE(app.PumpUntil([&] { return Connected(); }));
    // The connect read its profile record by cable, well formed and answered.
    const std::vector<e2e::DeviceFrame> reads = e2e::Only(watch.Frames(), {CMD_READ_SETTINGS});
    ASSERT_FALSE(reads.empty());
    for (const e2e::DeviceFrame& frame : reads) {
        SCOPED_TRACE(::testing::Message() << frame);
        EXPECT_EQ(frame.port, sim::SimPort::Wired);
        EXPECT_FALSE(frame.dropped);
        EXPECT_TRUE(frame.replied);
        EXPECT_EQ(frame.status, 0);
        EXPECT_LE(frame.length, HID_WIRED_CHUNK);
    }
    EXPECT_TRUE(app.Firmware().ProtocolErrors().empty());
    // The mouse's files live in the test's own folders.
    EXPECT_EQ(app.Mouse()->GetUserDataFolder().str(), app.UserFile(L"mouse\\"));
    EXPECT_EQ(app.Mouse()->GetDefaultDataFolder().str(), app.folders.DefaultDataFolder());
    EXPECT_TRUE(e2e::FileExists(app.folders.DefaultDataFolder() + L"mouse.Json"));
    app.PumpFor(300);
    EXPECT_TRUE(app.Screenshot(L"main_with_mouse.png"));

    app.UnplugWiredMouse();
    EXPECT_TRUE(WaitUntilListed(false));
    EXPECT_EQ(app.State(MainWndNames::PageSwitch).curSel, 0);
}

// One mouse reached by cable and through its receiver is one entry: the buttons keep it selected with its
// page, also once it is reached through the receiver alone.
TEST_F(MainWindow, PreviousAndNextKeepTheOneMouseReachedBothWays) {
    ASSERT_TRUE(app.StartShown());
    app.PlugWiredMouse();
    app.PlugReceiver();
    ASSERT_TRUE(WaitUntilListed(true));
    ASSERT_TRUE(app.PumpUntil([&] { return app.Mouse()->IsEventListenerOpen(kMouseListenerReceiver); }));
    struct Case {
        const char* what;
        const wchar_t* button;
    };
    const Case cases[] = {{"next on the only entry", MainWndNames::NextDevice},
                          {"previous on the only entry", MainWndNames::PreviousDevice}};
    for (bool cable : {true, false}) {
        if (!cable) {
            app.UnplugWiredMouse();
            ASSERT_TRUE(app.PumpUntil([&] {
                return app.Mouse()->GetCommandChannel().ChunkSize() == HID_RECEIVER_CHUNK && MouseListed();
            }));
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.what << (cable ? ", by cable" : ", through the receiver"));
            ASSERT_TRUE(app.Click(c.button));
            EXPECT_TRUE(MouseListed());
            EXPECT_EQ(app.wnd.GetSelectedEntryIndex(), 0);
            EXPECT_EQ(app.wnd.GetCurrentDevice(), app.wnd.GetDeviceEntry(0)->GetDevice());
        }
    }
}

TEST_F(MainWindow, MessageBoxesAreAnsweredThroughTheSeam) {
    ASSERT_TRUE(app.StartShown());
    app.boxes.Answer(1);
    EXPECT_EQ(ShowMessageBox(app.hwnd, L"", L"message_text_7", 96, 1, CMsgWnd::kConfirmCancel), 1);
    // Nothing queued: answered as a closed box.
    EXPECT_EQ(ShowMessageBox(app.hwnd, L"title", L"ready text", 96, 0, CMsgWnd::kConfirmOnly), 0);
    ASSERT_EQ(app.boxes.Count(), 2u);
    const e2e::ShownBox& asked = app.boxes.Boxes()[0];
    EXPECT_EQ(asked.owner, app.hwnd);
    EXPECT_EQ(asked.text, L"message_text_7");
    EXPECT_NE(asked.shownText, asked.text) << "the key's translation";
    EXPECT_FALSE(asked.shownText.empty());
    EXPECT_EQ(asked.mode, CMsgWnd::kConfirmCancel);
    EXPECT_EQ(asked.answer, 1);
    const e2e::ShownBox& told = app.boxes.Boxes()[1];
    EXPECT_EQ(told.shownText, L"ready text");
    EXPECT_EQ(told.title, L"title");
    EXPECT_EQ(told.answer, 0);
    // No box window was opened.
    EXPECT_EQ(::FindWindowW(DialogNames::MsgWndClass, nullptr), nullptr);
    // A responder decides while the program waits, with the window still dispatching.
    app.boxes.AnswerWith([&](const e2e::ShownBox& box) {
        app.Settle();
        return box.mode == CMsgWnd::kConfirmCancel ? 1 : 0;
    });
    EXPECT_EQ(ShowMessageBox(app.hwnd, L"", L"message_text_22", 96, 1, CMsgWnd::kConfirmCancel), 1);
}

}  // namespace
