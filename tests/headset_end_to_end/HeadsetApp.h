#pragma once
// The headset in the real main window on the simulated headset and the audio library's stand-in: the
// harness, the library copy the program loads, and the user's way to the headset's page and its tabs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/discovery/DeviceOptionNames.h"
#include "app/discovery/DeviceOptionUI.h"
#include "app/dispatch/MainWndNotifyNames.h"
#include "base/DeviceKind.h"
#include "base/ProgramFolder.h"
#include "devices/headset/TavrinHS9170Device.h"
#include "e2e/AppHarness.h"
#include "e2e/DeviceFrames.h"
#include "e2e/DeviceView.h"
#include "e2e/UserInput.h"
#include "dlls/osConfLib/OsConfLibStandIn.h"
#include "panels/MagicControlUI.h"
#include "panels/Voice9170ControlUI.h"

namespace headset_e2e {

// The stand-in's endpoints.
inline const testsupport::Identity kOutput = {0x10, 1, 0, 1};
inline const testsupport::Identity kCapture = {0x20, 2, 0, 0};

// The audio library the program loads at start-up, by the same full path, so the test plays the machine's
// audio settings in the very copy the program uses.
class AudioStandIn {
public:
    AudioStandIn() {
        m_module = LoadLibraryW((GetProgramFolder().str() + L"SDK\\x64\\vista\\osConfLib.dll").c_str());
        standIn = testsupport::StandIn(m_module);
    }
    ~AudioStandIn() {
        if (m_module) FreeLibrary(m_module);
    }
    bool Loaded() const { return m_module != nullptr; }

    testsupport::StandIn standIn;

private:
    HMODULE m_module = nullptr;
};

class HeadsetApp : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(audio.Loaded());
        audio.standIn.Reset();
        audio.standIn.SetValue(kCapture, L"MuteControl", 0, L"0");
        audio.standIn.SetValue(kCapture, L"VolumeScalarControl", -1, L"0.57");
    }

    e2e::KindDevice Headset() { return app.Device(KindUsbHeadset); }
    sim::SimHeadset& Sim() { return app.rig.headset; }
    CTavrinHS9170Device* HeadsetObject() { return Headset().Object<CTavrinHS9170Device>(); }

    bool HeadsetConnected() {
        CTavrinHS9170Device* headset = HeadsetObject();
        return headset && headset->GetCommandChannel().IsOpen() && headset->IsLightThreadRunning() &&
               headset->IsEventListenerOpen(KindUsbHeadset) && app.View(headset).entryShown;
    }

    ::testing::AssertionResult PlugHeadset() {
        ::testing::AssertionResult shown = app.StartShown();
        if (!shown) return shown;
        Headset().Plug(sim::SimPort::Wired);
        if (!app.AdvanceUntil([&] { return HeadsetConnected(); }, 8000, 8000))
            return ::testing::AssertionFailure()
                   << "the headset did not connect: " << app.View(HeadsetObject());
        if (!Sim().VendorOf(sim::SimPort::Wired)->WaitForPendingReadCount(1, 2000))
            return ::testing::AssertionFailure() << "the headset's listener does not wait";
        app.Settle();
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult ClickHeadsetEntry() {
        CDeviceOptionUI* entry = e2e::EntryOf(app.wnd, HeadsetObject());
        if (!entry) return ::testing::AssertionFailure() << "the headset has no entry";
        DuiLib::CControlUI* option = app.Pm().FindSubControlByName(entry, DeviceOptionNames::SelectOption);
        ::testing::AssertionResult clicked = e2e::Click(option);
        if (!clicked) return clicked;
        if (app.PumpUntil([&] { return app.View(HeadsetObject()).Listed(); }, 2000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the headset's page is not shown: " << app.View(HeadsetObject());
    }

    // The user's click on an operation tab of the profile bar.
    ::testing::AssertionResult ClickTab(const wchar_t* name, int page) {
        CTavrinHS9170Device* headset = HeadsetObject();
        ::testing::AssertionResult clicked = e2e::Click(app.Pm().FindSubControlByName(headset, name));
        if (!clicked) return clicked;
        if (!app.PumpUntil([&] { return headset->GetFunctionPage() == page; }, 2000))
            return ::testing::AssertionFailure() << "the tab did not show its page " << page;
        app.AdvanceTimers(100);
        app.Settle();
        return ::testing::AssertionSuccess();
    }

    AudioStandIn audio;  // before the program: it must find the library as the test set it up
    e2e::AppHarness app;
};

}  // namespace headset_e2e
