// The lighting commands on the simulated devices, called as the dispatch calls them once the panel shows
// the user's choice: each saves through the light chain (the record, the profile on disk, one settings
// write), clears or keeps the device's part in a light sync, and the colour edits hold their numbers to a
// colour byte.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LightAppSupport.h"
#include "app/commands/LightSaveChain.h"

namespace {

using light_e2e::LightApp;
using light_e2e::LightKind;

constexpr DWORD kPalettePick = 0xFF123456u;

int SyncFlag(CTavrinUSBDevice* device) { return device->GetCommandChannel().lightSync.load(); }

int IntOf(const Json::Value& value) { return value.isInt() ? value.asInt() : -1; }

// What the device, its profile on disk and the record it was sent must all say after a change.
::testing::AssertionResult SavedAndSent(LightApp& t, int kind, const LightSettings& want,
                                        const std::vector<e2e::DeviceFrame>& frames, size_t recordSize) {
    const LightSettings have = t.Object(kind)->GetLightSettings();
    if (e2e::LightBytesFor(have) != e2e::LightBytesFor(want))
        return ::testing::AssertionFailure() << "the device object holds another light";
    const Json::Value info = t.SavedLightInfo(kind);
    const int saved[] = {IntOf(info[ProfileKey::SelectItem]), IntOf(info[ProfileKey::Light]),
                         IntOf(info[ProfileKey::Speed]),      IntOf(info[ProfileKey::Fx]),
                         IntOf(info[ProfileKey::MultiColor]), IntOf(info[ProfileKey::Red]),
                         IntOf(info[ProfileKey::Green]),      IntOf(info[ProfileKey::Blue])};
    const int wanted[] = {want.Mode,       want.Brightness, want.Speed, want.Direction,
                          want.MultiColor, want.Red,        want.Green, want.Blue};
    for (int i = 0; i < 8; ++i)
        if (saved[i] != wanted[i])
            return ::testing::AssertionFailure()
                   << "LightInfo byte " << i << " is " << saved[i] << " on disk, not " << wanted[i] << ": "
                   << info.toStyledString();
    const std::vector<std::vector<uint8_t>> records = e2e::SettingsRecords(frames);
    if (records.size() != 1) return ::testing::AssertionFailure() << records.size() << " writes: " << frames;
    if (records[0].size() != recordSize)
        return ::testing::AssertionFailure() << "a record of " << records[0].size() << " bytes: " << frames;
    // The mode byte may be one the firmware does not know; the values after it go as they are, but for the
    // direction, which the pad's and the headset's records keep a byte of their own in place of.
    std::vector<uint8_t> sent = e2e::LightBytesOf(records[0]);
    std::vector<uint8_t> expected = e2e::LightBytesFor(want);
    if (sent.size() != expected.size()) return ::testing::AssertionFailure() << "a short record: " << frames;
    sent[0] = expected[0];
    if (kind == KindMousePad || kind == KindUsbHeadset) sent[3] = expected[3];
    if (sent != expected)
        return ::testing::AssertionFailure() << "the record carries other light values: " << frames;
    return ::testing::AssertionSuccess();
}

struct HandlerRow {
    const char* name;
    std::function<void(LightApp&, CLightControlUI&)> act;
    std::function<void(LightSettings&, LightApp&)> change;  // run once the handler has run
    bool keepsSync;
};

DuiLib::COptionUI* OptionIn(LightApp& t, int kind, const wchar_t* name) {
    DuiLib::CControlUI* control = t.InPage(kind, name);
    return control ? static_cast<DuiLib::COptionUI*>(control->GetInterface(L"Option")) : nullptr;
}

class LightHandlers : public ::testing::TestWithParam<LightKind> {
protected:
    void SetUp() override {
        ASSERT_TRUE(t.PlugAll());
        ASSERT_TRUE(t.Select(GetParam().kind));
        panel = t.Panel(GetParam().kind);
        ASSERT_NE(panel, nullptr);
        device = t.Object(GetParam().kind);
        // Every control of the panel in use, multicolour off, one known colour.
        LightSettings start = device->GetLightSettings();
        start.Mode = static_cast<uint8_t>(GetParam().openMode);
        start.Brightness = 4;
        start.Speed = 3;
        start.Direction = 0;
        start.MultiColor = 0;
        start.Red = 200;
        start.Green = 100;
        start.Blue = 50;
        SaveLightChain(t.app.wnd, *device, start);
        panel->SetLightSettings(start);
        t.app.Settle();
    }

    LightApp t;
    CLightControlUI* panel = nullptr;
    CTavrinUSBDevice* device = nullptr;
};

TEST_P(LightHandlers, EachHandlerSavesThroughTheChainAndClearsOrKeepsTheSync) {
    const int kind = GetParam().kind;
    const std::vector<HandlerRow> rows = {
        {"mode",
         [&](LightApp& a, CLightControlUI& p) {
             p.SelectMode(GetParam().staticMode);
             a.app.wnd.OnLightModeSelect();
         },
         [&](LightSettings& s, LightApp&) { s.Mode = static_cast<uint8_t>(GetParam().staticMode); }, false},
        {"brightness",
         [](LightApp& a, CLightControlUI& p) {
             p.SetBrightness(2);
             a.app.wnd.OnLightBrightnessChanged();
         },
         [](LightSettings& s, LightApp&) { s.Brightness = 2; }, false},
        {"speed",
         [](LightApp& a, CLightControlUI& p) {
             p.SetSpeed(1);
             a.app.wnd.OnLightSpeedChanged();
         },
         [](LightSettings& s, LightApp&) { s.Speed = 1; }, false},
        {"direction",
         [](LightApp& a, CLightControlUI& p) {
             p.SetDirection(1);
             a.app.wnd.OnLightDirectionCheck(1);
         },
         [](LightSettings& s, LightApp&) { s.Direction = 1; }, false},
        {"palette",
         [](LightApp& a, CLightControlUI& p) {
             p.SetPaletteColor(kPalettePick);
             a.app.wnd.OnLightPaletteColor();
         },
         // The palette holds the nearest colour its field can show.
         [&](LightSettings& s, LightApp&) {
             const DWORD c = panel->GetPaletteColor();
             s.Red = static_cast<uint8_t>(c >> 16);
             s.Green = static_cast<uint8_t>(c >> 8);
             s.Blue = static_cast<uint8_t>(c);
             s.MultiColor = 0;
         },
         false},
        {"preset", [](LightApp& a, CLightControlUI&) { a.app.wnd.OnLightPresetColor(2); },
         [&](LightSettings& s, LightApp&) {
             const DWORD c = panel->GetPresetColor(2);
             s.Red = static_cast<uint8_t>(c >> 16);
             s.Green = static_cast<uint8_t>(c >> 8);
             s.Blue = static_cast<uint8_t>(c);
             s.MultiColor = 0;
         },
         true},
        // Last: with multicolour on, a colour pick writes twice (a test of its own below).
        {"multicolour",
         [&](LightApp& a, CLightControlUI&) {
             OptionIn(a, kind, LightPanelNames::MultiColorCheck)->Selected(true, false);
             a.app.wnd.OnLightMultiColorCheck();
         },
         [](LightSettings& s, LightApp&) { s.MultiColor = 1; }, false},
    };
    for (const HandlerRow& row : rows) {
        SCOPED_TRACE(row.name);
        LightSettings want = device->GetLightSettings();
        device->SetLightSync(1);
        e2e::FrameWatch watch(t.Firmware(kind));
        row.act(t, *panel);
        t.app.Settle();
        row.change(want, t);
        EXPECT_TRUE(SavedAndSent(t, kind, want, watch.Frames(), GetParam().recordSize));
        EXPECT_EQ(SyncFlag(device), row.keepsSync ? 1 : 0);
    }
    device->SetLightSync(0);
    EXPECT_TRUE(t.app.boxes.Boxes().empty());
}

// The check that lost the selection is notified as well; only the one picked writes.
TEST_P(LightHandlers, OnlyThePickedDirectionActs) {
    panel->SetDirection(1);
    e2e::FrameWatch watch(t.Firmware(GetParam().kind));
    t.app.wnd.OnLightDirectionCheck(0);
    EXPECT_TRUE(e2e::SettingsRecords(watch.Frames()).empty()) << watch.Frames();
    EXPECT_EQ(device->GetLightSettings().Direction, 0);
    // A user's click on the other check: one write, that direction.
    ASSERT_TRUE(e2e::ClickIn(device, LightPanelNames::DirectionRight));
    ASSERT_TRUE(e2e::ClickIn(device, LightPanelNames::DirectionLeft));
    t.app.Settle();
    EXPECT_EQ(device->GetLightSettings().Direction, 1);
}

// With multicolour on, a colour pick unticks it, which writes once more with multicolour off.
TEST_P(LightHandlers, AColourPickWithMulticolourOnWritesTwice) {
    ASSERT_TRUE(e2e::ClickIn(device, LightPanelNames::MultiColorCheck));
    t.app.Settle();
    ASSERT_EQ(device->GetLightSettings().MultiColor, 1);
    device->SetLightSync(1);
    e2e::FrameWatch watch(t.Firmware(GetParam().kind));
    t.app.wnd.OnLightPresetColor(1);
    t.app.Settle();
    const std::vector<std::vector<uint8_t>> records = e2e::SettingsRecords(watch.Frames());
    ASSERT_EQ(records.size(), 2u) << watch.Frames();
    EXPECT_EQ(e2e::LightBytesOf(records[1])[4], 0) << "the last write has multicolour off";
    EXPECT_EQ(device->GetLightSettings().MultiColor, 0);
    EXPECT_EQ(panel->IsMultiColor(), 0);
    EXPECT_EQ(SyncFlag(device), 0) << "unticking the check ends the sync";
}

TEST_P(LightHandlers, ColourEditsHoldTheirNumbersToAColourByte) {
    struct Case {
        const wchar_t* typed;
        int stored;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {L"300", 255, L"255"}, {L"", 0, L"0"}, {L"-4", 0, L"0"}, {L"12abc", 12, L"12"}, {L"77", 77, L"77"}};
    using Setter = void (CLightControlUI::*)(const DuiLib::CDuiString&);
    using Getter = DuiLib::CDuiString (CLightControlUI::*)();
    using Handler = void (CMainWnd::*)();
    struct Side {
        const char* name;
        Setter set;
        Getter get;
        Handler handler;
        uint8_t LightSettings::*byte;
    };
    const Side sides[] = {
        {"red", &CLightControlUI::SetRedText, &CLightControlUI::GetRedText, &CMainWnd::OnLightRedEdited,
         &LightSettings::Red},
        {"green", &CLightControlUI::SetGreenText, &CLightControlUI::GetGreenText,
         &CMainWnd::OnLightGreenEdited, &LightSettings::Green},
        {"blue", &CLightControlUI::SetBlueText, &CLightControlUI::GetBlueText, &CMainWnd::OnLightBlueEdited,
         &LightSettings::Blue},
    };
    for (const Side& side : sides) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(side.name) + " " + std::to_string(c.stored));
            // Multicolour on first: an edit always switches it off.
            OptionIn(t, GetParam().kind, LightPanelNames::MultiColorCheck)->Selected(true, false);
            t.app.wnd.OnLightMultiColorCheck();
            device->SetLightSync(1);
            LightSettings want = device->GetLightSettings();
            want.*side.byte = static_cast<uint8_t>(c.stored);
            want.MultiColor = 0;
            (panel->*side.set)(c.typed);
            (t.app.wnd.*side.handler)();
            t.app.Settle();
            EXPECT_EQ(device->GetLightSettings().*side.byte, c.stored);
            EXPECT_EQ(device->GetLightSettings().MultiColor, 0);
            EXPECT_EQ(std::wstring((panel->*side.get)().GetData()), c.shown);
            EXPECT_EQ(panel->GetPaletteColor(),
                      0xFF000000u | (DWORD(want.Red) << 16) | (DWORD(want.Green) << 8) | want.Blue);
            EXPECT_EQ(SyncFlag(device), 0);
            EXPECT_EQ(IntOf(t.SavedLightInfo(GetParam().kind)[ProfileKey::MultiColor]), 0);
        }
    }
}

// The preset-colour choice is the keyboard's alone; it keeps the sync and the rest of the light.
TEST_P(LightHandlers, ThePresetColourChoiceIsTheKeyboardsOnly) {
    const int kind = GetParam().kind;
    device->SetLightSync(1);
    const LightSettings before = device->GetLightSettings();
    e2e::FrameWatch watch(t.Firmware(kind));
    panel->SelectZZCCMode(1);
    t.app.wnd.OnZZCCModeSelect();
    t.app.Settle();
    const size_t writes = e2e::SettingsRecords(watch.Frames()).size();
    EXPECT_EQ(SyncFlag(device), 1);
    if (kind == KindKeyboard) {
        EXPECT_EQ(writes, 1u) << watch.Frames();
        EXPECT_EQ(device->GetLightSettings().PresetColor, 1);
        EXPECT_EQ(IntOf(t.SavedLightInfo(kind)[ProfileKey::ZZCCLedMode]), 1);
    } else {
        EXPECT_EQ(writes, 0u) << watch.Frames();
        EXPECT_EQ(device->GetLightSettings().PresetColor, before.PresetColor);
    }
    device->SetLightSync(0);
}

// A write the device refuses shows one "message_text_7" for the command, the nested one included; the
// profile keeps the change.
TEST_P(LightHandlers, ARefusedWriteShowsOneMessageAndTheProfileKeepsTheChange) {
    ASSERT_TRUE(e2e::ClickIn(device, LightPanelNames::MultiColorCheck));
    t.app.Settle();
    ASSERT_EQ(device->GetLightSettings().MultiColor, 1);
    const size_t boxesBefore = t.app.boxes.Boxes().size();
    t.Firmware(GetParam().kind).SetReplyStatus(0xFF);
    panel->SetPaletteColor(kPalettePick);
    t.app.wnd.OnLightPaletteColor();
    t.app.Settle();
    t.Firmware(GetParam().kind).SetReplyStatus(0);
    const std::vector<e2e::ShownBox>& boxes = t.app.boxes.Boxes();
    ASSERT_EQ(boxes.size(), boxesBefore + 1);
    EXPECT_EQ(boxes.back().text, L"message_text_7");
    const Json::Value info = t.SavedLightInfo(GetParam().kind);
    EXPECT_EQ(IntOf(info[ProfileKey::Red]), static_cast<int>((panel->GetPaletteColor() >> 16) & 0xFF));
    EXPECT_EQ(IntOf(info[ProfileKey::MultiColor]), 0);
}

INSTANTIATE_TEST_SUITE_P(EachKind, LightHandlers, ::testing::ValuesIn(light_e2e::kAllKinds),
                         light_e2e::KindName);

}  // namespace
