#pragma once
// The main window of the harness with the simulated mouse, the update service scripted, and the settings
// window opened from the title bar's "setbtn" as a user opens it.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>

#include "ScriptedUpdateService.h"
#include "app/discovery/DeviceTables.h"
#include "app/settings/SetWnd.h"
#include "app/settings/SetWndNames.h"
#include "app/settings/UpdateTimeFile.h"
#include "app/window/MainWndWindowNames.h"
#include "base/DeviceKind.h"
#include "common/MessagePump.h"
#include "common/ThreadWindows.h"
#include "controls/UpdateInfoListItemUI.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "e2e/AppHarness.h"
#include "e2e/UserInput.h"
#include "e2e/WhileModal.h"

namespace settings_tests {

inline CSetWnd* SetWndOf(HWND wnd) {
    auto* object = reinterpret_cast<DuiLib::CWindowWnd*>(::GetWindowLongPtrW(wnd, GWLP_USERDATA));
    return dynamic_cast<CSetWnd*>(object);
}

class SettingsWindow : public ::testing::Test {
protected:
    ::testing::AssertionResult StartWithWiredMouse() {
        if (!app.StartShown()) return ::testing::AssertionFailure() << "the window did not show";
        app.PlugWiredMouse();
        if (!app.AdvanceUntil([&] { return app.View(app.Mouse()).Listed(); }, 6000, 6000))
            return ::testing::AssertionFailure() << "the mouse is not listed";
        app.Settle();
        return ::testing::AssertionSuccess();
    }
    // Clicks "setbtn" and runs `step` on the settings window while it is shown modally.
    bool WhileOpen(const std::function<void(HWND, CSetWnd&, DuiLib::CPaintManagerUI&)>& step) {
        return e2e::WhileModal::Run(
            SetWndNames::WndClass, [&] { ASSERT_TRUE(app.Click(MainWndWindowNames::SetBtn)); },
            [&](HWND open) {
                CSetWnd* window = SetWndOf(open);
                ASSERT_NE(window, nullptr);
                step(open, *window, *window->GetPaintManager());
            });
    }
    // Dispatches until the check has shown its result.
    static bool WaitForResult(CSetWnd& window) {
        return testsupport::PumpUntil([&] { return window.GetUpdateStatus() != SetWndNames::StatusChecking; },
                                      4000);
    }
    static std::wstring Text(DuiLib::CPaintManagerUI& pm, const wchar_t* name) {
        return e2e::ReadControl(pm, name).text;
    }
    static std::wstring Translated(DuiLib::CPaintManagerUI& pm, const wchar_t* key) {
        DuiLib::CControlUI* probe = pm.FindControl(SetWndNames::TextTest);
        if (!probe) return std::wstring();
        probe->SetText(key);
        return probe->GetText().str();
    }
    std::wstring DateFile() const { return app.UserFile(SetWndNames::UpdateTimeFile); }
    std::wstring StoredDate() const {
        DuiLib::CDuiString date;
        if (!ReadCheckDate(DateFile().c_str(), date)) return L"(none)";
        return date.str();
    }
    void StoreDate(const wchar_t* date) const { ASSERT_TRUE(WriteCheckDate(DateFile().c_str(), date)); }
    static bool SettingsWindowGone() {
        return testsupport::ThreadWindowsOfClass(SetWndNames::WndClass, false).empty();
    }

    ScriptedUpdateService service;  // before the window: a check may still ask it while the window goes
    e2e::AppHarness app;
};

}  // namespace settings_tests
