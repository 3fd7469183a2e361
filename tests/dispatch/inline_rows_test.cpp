// The rows the dispatch carries out itself, on controls of a layout built into the window's paint manager
// without a window: the plain DPI edit and slider pair, the light-control switch and the Control Panel links.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>

#include "RecordingMainWnd.h"
#include "app/window/ControlPanelThread.h"
#include "app/dispatch/MainWndNotifyNames.h"
#include "common/MessagePump.h"

namespace {

using dispatch::RecordingMainWnd;
using namespace NotifyNames;

// The slider's range equals the limits the edit is held to, so it can take any corrected value
// unchanged. The second edit has no slider on purpose.
constexpr wchar_t kLayout[] =
    L"<Window><VerticalLayout>"
    L"<Edit name=\"nimra_DPI_edit_1\"/><Slider name=\"nimra_DPI_slider_1\" min=\"200\" max=\"6500\"/>"
    L"<Edit name=\"nimra_DPI_edit_2\"/>"
    L"<Button name=\"control_light_status\" text=\"控制灯光\" resourcetext=\"false\"/>"
    L"</VerticalLayout></Window>";

class InlineRows : public ::testing::Test {
protected:
    void SetUp() override { wnd.AttachDetached(kLayout); }
    DuiLib::CControlUI* Find(const wchar_t* name) { return wnd.Find(name); }
    // The cast is unchecked: use it only for names the layout gives to a Slider.
    DuiLib::CSliderUI* Slider(const wchar_t* name) { return static_cast<DuiLib::CSliderUI*>(Find(name)); }
    RecordingMainWnd wnd;
};

// Leading digits count and the rest is dropped, so 1234x gives 1234. Text without a number ends at
// the lower limit. Twenty nines do not fit even 64 bits and must still end at 6500, not wrap
// round. 00800 is in range but is rewritten as 800.
TEST_F(InlineRows, DpiEditIsClampedAndMovesItsSlider) {
    const struct {
        const wchar_t* typed;
        const wchar_t* shown;
    } cases[] = {
        {L"50", L"200"},     {L"", L"200"},      {L"abc", L"200"},   {L"-300", L"200"},
        {L"1234x", L"1234"}, {L"6500", L"6500"}, {L"7000", L"6500"}, {L"99999999999999999999", L"6500"},
        {L"200", L"200"},    {L"00800", L"800"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Find(L"nimra_DPI_edit_1")->SetText(c.typed);
        dispatch::Send(wnd, Find(L"nimra_DPI_edit_1"), TypeKillFocus);
        EXPECT_EQ(Find(L"nimra_DPI_edit_1")->GetText(), c.shown);
        EXPECT_EQ(Slider(L"nimra_DPI_slider_1")->GetValue(), _wtoi(c.shown));
    }
}

// Stage 2 has no slider: the edit alone is corrected.
TEST_F(InlineRows, DpiEditWithoutSliderIsCorrected) {
    Find(L"nimra_DPI_edit_2")->SetText(L"50");
    dispatch::Send(wnd, Find(L"nimra_DPI_edit_2"), TypeKillFocus);
    EXPECT_EQ(Find(L"nimra_DPI_edit_2")->GetText(), L"200");
}

TEST_F(InlineRows, DraggedSliderWritesItsEdit) {
    // The test raises the notification itself, as a drag would.
    Slider(L"nimra_DPI_slider_1")->SetValue(3150);
    dispatch::Send(wnd, Find(L"nimra_DPI_slider_1"), TypeMoveValueChanged);
    EXPECT_EQ(Find(L"nimra_DPI_edit_1")->GetText(), L"3150");
}

TEST_F(InlineRows, LightControlSwitchTogglesFlagAndText) {
    // The flag must start at 1, or the expected order below would be reversed.
    ASSERT_EQ(wnd.GetHostLightControl(), 1);
    const struct {
        int flag;
        // The third click returns to the first state, which shows a real toggle.
        const wchar_t* text;
    } steps[] = {{0, LightControlOffText}, {1, LightControlOnText}, {0, LightControlOffText}};
    for (const auto& step : steps) {
        dispatch::Send(wnd, Find(LightControlStatus), TypeClick);
        EXPECT_EQ(wnd.GetHostLightControl(), step.flag);
        EXPECT_EQ(Find(LightControlStatus)->GetText(), step.text);
    }
}

// The applets run through a launcher the test puts in place of the shell.
struct Launches {
    // Guards the two strings, which the launching thread writes and the test thread reads.
    std::mutex lock;
    std::wstring file;
    std::wstring parameters;
    // Atomic because the pump loop polls it without the lock.
    std::atomic<int> count{0};
};
// Global because the launcher is a plain function and has no fixture to write to.
Launches g_launches;

void RecordLaunch(const std::wstring& file, const std::wstring& parameters) {
    std::lock_guard<std::mutex> hold(g_launches.lock);
    g_launches.file = file;
    g_launches.parameters = parameters;
    // Raised last, still under the lock: whoever sees the new count and then takes the lock finds
    // the strings of that launch.
    ++g_launches.count;
}

class ControlPanelLinks : public InlineRows {
protected:
    void SetUp() override {
        InlineRows::SetUp();
        SetAppletLauncher(&RecordLaunch);
        // The record outlives each test, so the count starts again here.
        g_launches.count = 0;
    }
    void TearDown() override { SetAppletLauncher(nullptr); }
};

TEST_F(ControlPanelLinks, RunRundll32FromTheSystemFolder) {
    wchar_t system[MAX_PATH] = {};
    ASSERT_GT(::GetSystemDirectoryW(system, MAX_PATH), 0u);
    const struct {
        int n;
        // The numbers are crossed: link 0 opens applet page 1 and link 1 opens page 0.
        const wchar_t* parameters;
    } cases[] = {{0, L"shell32.dll,Control_RunDLL main.cpl @1"},
                 {1, L"shell32.dll,Control_RunDLL main.cpl @0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const int before = g_launches.count;
        // Not part of the layout: the row is found by the control's name alone.
        DuiLib::CButtonUI link;
        link.SetName((std::wstring(WindowDeviceSetPrefix) + std::to_wstring(c.n)).c_str());
        dispatch::Send(wnd, &link, TypeClick);
        // The launch happens on a thread of its own, so the click returns before it is recorded.
        ASSERT_TRUE(testsupport::PumpUntil([&] { return g_launches.count == before + 1; }));
        std::lock_guard<std::mutex> hold(g_launches.lock);
        EXPECT_EQ(g_launches.file, std::wstring(system) + L"\\rundll32.exe");
        EXPECT_EQ(g_launches.parameters, c.parameters);
    }
}

TEST_F(ControlPanelLinks, OtherNumbersStartNothing) {
    // One just past the last link, one far past it and one that is no number.
    for (const wchar_t* name : {L"windowdeviceset_2", L"windowdeviceset_99", L"windowdeviceset_x"}) {
        SCOPED_TRACE(name);
        DuiLib::CButtonUI link;
        link.SetName(name);
        dispatch::Send(wnd, &link, TypeClick);
    }
    // A launch started by mistake would arrive late, so it gets time to show up before the count
    // is read.
    testsupport::PumpFor(200);
    EXPECT_EQ(g_launches.count, 0);
    std::wstring parameters;
    // The functions refuse numbers on both sides of the range by themselves, without the click in
    // front of them.
    EXPECT_FALSE(ControlPanelAppletParameters(-1, parameters));
    EXPECT_FALSE(StartControlPanelThread(2));
}

}  // namespace
