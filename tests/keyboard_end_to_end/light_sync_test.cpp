// Light sync with the simulated mouse and keyboard: both flagged with one static colour, as the lighting
// panel's handler will flag them, both pages' previews show it, the keyboard's own effect stands still,
// unplugging one ends the sync, and the sync thread ends on its stop event.
#include <gtest/gtest.h>

#include <vector>

#include "KeyboardAppSupport.h"
#include "app/discovery/DeviceOptionNames.h"
#include "app/discovery/DeviceOptionUI.h"
#include "app/window/LightSyncLists.h"
#include "app/window/LightSyncSettings.h"
#include "devices/light/LightFrameOutput.h"
#include "devices/mouse/TavrinMouseDevice.h"

namespace {

using keyboard_e2e::kByCable;
using keyboard_e2e::KeyboardApp;

LightSyncSettings StaticSync(uint8_t red, uint8_t green, uint8_t blue) {
    return LightSyncSettings{SyncEffectStatic, 4, 4, 1, 0, red, green, blue};
}

bool AllZonesAre(CTavrinUSBDevice* device, ZoneColor color) {
    if (!device || device->GetZoneCount() == 0) return false;
    for (int i = 0; i < device->GetZoneCount(); ++i)
        if (device->GetZoneColor(i) != color) return false;
    return true;
}

std::vector<uint32_t> ZoneWords(CTavrinUSBDevice* device) {
    std::vector<uint32_t> words;
    for (int i = 0; i < device->GetZoneCount(); ++i) words.push_back(device->GetZoneColor(i));
    return words;
}

std::vector<CDeviceKeyButtonUI*> KeyboardLightButtons(CTavrinUSBDevice* keyboard) {
    std::vector<CDeviceKeyButtonUI*> buttons;
    for (int i = 0; i < keyboard->GetZoneCount(); ++i)
        if (CDeviceKeyButtonUI* button = keyboard->GetLightButton(i)) buttons.push_back(button);
    return buttons;
}

std::vector<CDeviceKeyButtonUI*> MouseLightButtons(CTavrinMouseDevice* mouse) {
    std::vector<CDeviceKeyButtonUI*> buttons;
    for (CDeviceKeyButtonUI* button : mouse->GetLogoLightButtons())
        if (button) buttons.push_back(button);
    return buttons;
}

// The preview tints the buttons the page shows; hidden keys of the layout keep theirs.
bool AllTinted(const std::vector<CDeviceKeyButtonUI*>& buttons, ZoneColor color) {
    int tinted = 0;
    for (CDeviceKeyButtonUI* button : buttons) {
        if (!button->IsVisible()) continue;
        if (!button->IsLightShown() || button->GetLightColor() != PreviewTint(color) ||
            button->GetLightLevel() != color.level)
            return false;
        ++tinted;
    }
    return tinted > 0;
}

std::string TintReport(const std::vector<CDeviceKeyButtonUI*>& buttons, ZoneColor color) {
    int tinted = 0, visible = 0;
    for (CDeviceKeyButtonUI* button : buttons) {
        visible += button->IsVisible() ? 1 : 0;
        tinted += button->IsLightShown() && button->GetLightColor() == PreviewTint(color) ? 1 : 0;
    }
    return std::to_string(tinted) + " of " + std::to_string(buttons.size()) + " tinted, " +
           std::to_string(visible) + " visible";
}

class LightSyncApp : public KeyboardApp {
public:
    ~LightSyncApp() { SetLightSyncSettings(LightSyncSettings{}); }
    CTavrinMouseDevice* Mouse() { return app.Mouse(); }
    ::testing::AssertionResult PlugBoth() {
        ::testing::AssertionResult keyboard = PlugAndConnect(kByCable);
        if (!keyboard) return keyboard;
        app.Device(KindMouse).Plug(sim::SimPort::Wired);
        const bool mouse = app.AdvanceUntil(
            [&] {
                return app.View(Mouse()).entryShown && Mouse()->GetCommandChannel().IsOpen() &&
                       Mouse()->IsLightThreadRunning();
            },
            8000, 8000);
        if (!mouse)
            return ::testing::AssertionFailure() << "the mouse did not connect: " << app.View(Mouse());
        app.Settle();
        return ::testing::AssertionSuccess();
    }
    // The user picks a device in the device list: its page and preview come up.
    ::testing::AssertionResult Pick(CTavrinUSBDevice* device) {
        DuiLib::CControlUI* entry = device->GetOwnerOption();
        if (!entry) return ::testing::AssertionFailure() << "the device has no entry";
        ::testing::AssertionResult clicked =
            e2e::Click(app.Pm().FindSubControlByName(entry, DeviceOptionNames::SelectOption));
        if (!clicked) return clicked;
        if (app.PumpUntil([&] { return app.View(device).pageShown; }, 2000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the page did not come up: " << app.View(device);
    }
};

TEST(LightSyncEndToEnd, MouseAndKeyboardShowOneStaticColourInStep) {
    LightSyncApp s;
    ASSERT_TRUE(s.PlugBoth());
    CTavrinMouseDevice* mouse = s.Mouse();
    CTavrinKeyboardDevice* keyboard = s.Keyboard();
    ASSERT_TRUE(s.app.wnd.IsWorkerRunning(CMainWnd::kLightSyncWorkerSlot));

    // What the lighting handler will do: the shared effect first, then each device's flag.
    const LightSyncSettings settings = StaticSync(200, 40, 10);
    const ZoneColor shown{200, 40, 10, 255};
    // The keyboard's own effect, a wave, moves on its page before the sync holds it.
    const std::vector<uint32_t> own = ZoneWords(keyboard);
    ASSERT_TRUE(s.app.PumpUntil([&] { return ZoneWords(keyboard) != own; }, 3000))
        << "the keyboard's effect stands";

    e2e::FrameWatch mouseFrames(s.app.Device(KindMouse).Firmware());
    e2e::FrameWatch keyboardFrames(s.Firmware());
    SetLightSyncSettings(settings);
    mouse->SetLightSync(1);
    keyboard->SetLightSync(1);
    ASSERT_TRUE(
        s.app.PumpUntil([&] { return AllZonesAre(mouse, shown) && AllZonesAre(keyboard, shown); }, 4000))
        << "the sync thread did not reach both devices";

    // The keyboard's own effect would change its zones within this time; held by the sync, it does not.
    s.app.PumpFor(600);
    EXPECT_TRUE(AllZonesAre(keyboard, shown)) << "the keyboard's own effect stepped";
    EXPECT_TRUE(AllZonesAre(mouse, shown));
    // Both show their light only on their page previews: the sync writes zone colours, nothing more.
    EXPECT_TRUE(e2e::WithoutPolls(mouseFrames.Frames()).empty()) << e2e::WithoutPolls(mouseFrames.Frames());
    EXPECT_TRUE(e2e::WithoutPolls(keyboardFrames.Frames()).empty())
        << e2e::WithoutPolls(keyboardFrames.Frames());

    ASSERT_TRUE(s.Pick(keyboard));
    EXPECT_TRUE(s.app.PumpUntil([&] { return AllTinted(KeyboardLightButtons(keyboard), shown); }, 3000))
        << "the keyboard's preview does not show the shared colour: "
        << TintReport(KeyboardLightButtons(keyboard), shown) << " watched " << keyboard->IsPreviewWatched()
        << " host control " << keyboard->IsHostLightControl();
    EXPECT_TRUE(s.app.Screenshot(L"light_sync_keyboard.png"));
    ASSERT_TRUE(s.Pick(mouse));
    EXPECT_TRUE(s.app.PumpUntil([&] { return AllTinted(MouseLightButtons(mouse), shown); }, 3000))
        << "the mouse's preview does not show the shared colour: "
        << TintReport(MouseLightButtons(mouse), shown);
    // A new shared colour reaches the preview on screen without the user doing anything.
    const ZoneColor next{20, 160, 220, 255};
    SetLightSyncSettings(StaticSync(next.red, next.green, next.blue));
    EXPECT_TRUE(s.app.PumpUntil([&] { return AllTinted(MouseLightButtons(mouse), next); }, 3000))
        << "the mouse's preview does not follow the shared colour: "
        << TintReport(MouseLightButtons(mouse), next);
    SetLightSyncSettings(settings);
    ASSERT_TRUE(s.app.PumpUntil([&] { return AllTinted(MouseLightButtons(mouse), shown); }, 3000));
    // The mouse's page, with both devices listed; the keyboard's page is light_sync_keyboard.png.
    EXPECT_TRUE(s.app.Screenshot(L"light_sync_both.png"));
}

// The device that goes closes its channel while still flagged; the one left alone makes the window leave
// multi-device mode, and that ends the sync for both. The sync thread then idles until shutdown, where its
// stop event ends it.
TEST(LightSyncEndToEnd, UnpluggingOneEndsTheSyncAndShutdownStopsTheThread) {
    LightSyncApp s;
    ASSERT_TRUE(s.PlugBoth());
    CTavrinMouseDevice* mouse = s.Mouse();
    CTavrinKeyboardDevice* keyboard = s.Keyboard();
    const ZoneColor shown{0, 90, 180, 255};
    SetLightSyncSettings(StaticSync(shown.red, shown.green, shown.blue));
    mouse->SetLightSync(1);
    keyboard->SetLightSync(1);
    ASSERT_TRUE(
        s.app.PumpUntil([&] { return AllZonesAre(mouse, shown) && AllZonesAre(keyboard, shown); }, 4000));

    s.Device().Unplug(kByCable.port);
    ASSERT_TRUE(s.app.AdvanceUntil([&] { return !keyboard->GetCommandChannel().IsOpen(); }, 8000, 8000));
    EXPECT_TRUE(s.app.PumpUntil([&] { return !IsLightSynced(*mouse) && !IsLightSynced(*keyboard); }, 2000))
        << "alone, the mouse is out of the sync";
    EXPECT_TRUE(s.app.wnd.IsWorkerRunning(CMainWnd::kLightSyncWorkerSlot))
        << "the sync thread idles, it does not end";

    s.app.log.Clear();
    s.app.Stop();
    EXPECT_EQ(s.app.wnd.WorkerEnding(CMainWnd::kLightSyncWorkerSlot), CWorkerThread::Ending::ByItself);
    EXPECT_EQ(s.app.log.Count(L"同步灯光线程设定退出"), 1);
}

}  // namespace
