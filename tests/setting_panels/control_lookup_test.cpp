// Each panel finds every control it looks up in its own layout, and reports a control its layout lacks
// once, with the layout file, however often it looks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "base/DeviceKind.h"
#include "common/DebugLogCapture.h"
#include "panels/DeviceProfileUI.h"
#include "panels/KeySetControlUI.h"
#include "panels/LightControlUI.h"
#include "panels/MpDevicePowerUI.h"

using namespace DuiLib;

namespace {

// Every lookup each panel can make: all key set controls at once, the others on first use.
void UseKeySet(CControlUI* root) {
    // GetInterface returns an untyped pointer, so the cast is right only while the class name
    // asked for belongs to the type cast to. The other Use functions depend on the same pairing.
    static_cast<CKeySetControlUI*>(root->GetInterface(KeySetPanelNames::Class))->BindControls();
}

// The returned values don't matter here. The calls are made for the control lookups they cause.
void UseProfile(CControlUI* root) {
    auto* panel = static_cast<CDeviceProfileUI*>(root->GetInterface(ProfilePanelNames::Class));
    panel->GetSelectedProfileIndex();
    panel->GetProfileNameText();
    panel->IsProfileMenuVisible();
    panel->SelectOperationTab(OpTabLight);
}

// The mode loop runs for four device kinds, 4 times 30 settings in all, because the sections
// shown, and so the controls looked up, can depend on both kind and mode. A new lookup in the
// panel that these calls don't reach needs a call added here.
void UseLight(CControlUI* root) {
    auto* panel = static_cast<CLightControlUI*>(root->GetInterface(LightPanelNames::Class));
    panel->InitModes({L"a"}, {1}, 4, 4);
    panel->SetMultiDeviceFlag(1);
    for (int kind : {KindKeyboard, KindMouse, KindMousePad, KindHub}) {
        panel->SetDeviceKind(kind);
        for (int mode = 0; mode < 30; ++mode) {
            LightSettings settings;
            settings.Mode = static_cast<uint8_t>(mode);
            panel->SetLightSettings(settings);
        }
    }
    panel->SelectCustomMode(0);
    panel->SelectZZCCMode(0);
    panel->GetPaletteColor();
    panel->GetPresetColor(0);
    panel->GetRedText();
    panel->GetGreenText();
    panel->GetBlueText();
}

void UsePower(CControlUI* root) {
    auto* panel = static_cast<CMpDevicePowerUI*>(root->GetInterface(PowerPanelNames::Class));
    panel->SetDeviceKind(KindMousePad, 0);
    panel->ShowPowerLayout(true);
    // Six bytes, matching the length passed along with the pointer.
    const uint8_t report[6] = {50, 1, 0, 1, 0, 2};
    panel->ShowPowerReport(report, 6);
}

// Pairs a panel's layout file with the function that exercises it. The file name serves both to
// load the layout and to recognise the panel's lines in the log.
struct PanelUse {
    const char* what;
    const wchar_t* layoutFile;
    std::function<void(CControlUI*)> use;
};

// The order matters: the cases of the missing-control test refer to these entries by index, 0 for
// the key set through 3 for power.
const PanelUse kPanels[] = {
    {"key set", KeySetPanelNames::LayoutFile, UseKeySet},
    {"profile", ProfilePanelNames::LayoutFile, UseProfile},
    {"light", LightPanelNames::LayoutFile, UseLight},
    {"power", PowerPanelNames::LayoutFile, UsePower},
};

// Lines about one layout file; other code logs other things.
std::vector<std::wstring> LinesAbout(const testsupport::DebugLogCapture& log, const wchar_t* layoutFile) {
    std::vector<std::wstring> lines;
    for (const std::wstring& line : log.Lines()) {
        // A result of 0 means the line starts with the file name; a line that mentions it further
        // on is not taken.
        if (line.find(layoutFile) == 0) lines.push_back(line);
    }
    return lines;
}

// The quotes keep a name from matching inside a longer one, as a name ending in 1 would inside one
// ending in 10.
std::wstring Quoted(const std::wstring& name) { return L"\"" + name + L"\""; }

TEST(ControlLookup, EveryPanelFindsAllItLooksUpInItsLayout) {
    for (const PanelUse& p : kPanels) {
        SCOPED_TRACE(p.what);
        // The capture starts before the panel is built, so a lookup that fails during construction
        // counts too.
        testsupport::DebugLogCapture log;
        paneltest::SkinPanel skin(p.layoutFile);
        ASSERT_NE(skin.root, nullptr);
        p.use(skin.root);
        EXPECT_TRUE(LinesAbout(log, p.layoutFile).empty()) << testing::PrintToString(log.Lines());
    }
}

TEST(ControlLookup, AMissingControlIsReportedOnceWithItsLayoutFile) {
    struct Case {
        const char* what;
        const wchar_t* layout;  // layout text: each panel with one control only
        size_t panel;           // index into kPanels
        std::vector<std::wstring> missing;
    };
    using namespace KeySetPanelNames;
    // Built from the same name tables that the panel's header offers, so a control added to those
    // tables is expected here without a change to this test.
    std::vector<std::wstring> keySetMissing;
    for (const wchar_t* name : Combos) keySetMissing.push_back(name);
    for (const wchar_t* name : Edits) keySetMissing.push_back(name);
    for (int n = 0; n < KeyModifierOptionCount; ++n)
        keySetMissing.push_back(IndexedControlName(ModifierPrefix, n).str());
    for (const wchar_t* name : Singles) {
        // This compares pointers, not text, so it works only while Singles holds these same
        // constants.
        if (name != TextTest && name != DefaultButton) keySetMissing.push_back(name);
    }
    // The layouts start with '<', so they are parsed as text and no file is loaded. The log lines
    // are still expected to begin with the panel's regular layout file. In the light case a
    // control with the right name but the wrong class must be reported as missing too.
    const Case cases[] = {
        {"key set", L"<KeySetControl><Label name=\"text_test\"/></KeySetControl>", 0, keySetMissing},
        {"profile",
         L"<DeviceProfile><Combo name=\"device_profile_combo\"/></DeviceProfile>",
         1,
         {ProfilePanelNames::NameEdit, ProfilePanelNames::Menu, ProfilePanelNames::Tabs[0]}},
        {"light, a label where the mode combo belongs",
         L"<LightControl><Label name=\"light_combo_modeSelect\"/></LightControl>",
         2,
         {LightPanelNames::ModeCombo, LightPanelNames::Palette, LightPanelNames::EffectGroup,
          IndexedControlName(LightPanelNames::PresetColorPrefix, 0).str()}},
        {"power", L"<MpDevicePower/>", 3, {PowerPanelNames::Layout, PowerPanelNames::Value}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PanelUse& p = kPanels[c.panel];
        testsupport::DebugLogCapture log;
        paneltest::SkinPanel skin(c.layout);
        ASSERT_NE(skin.root, nullptr);
        p.use(skin.root);
        // The second run repeats the same lookups and must add no further line.
        p.use(skin.root);
        const std::vector<std::wstring> lines = LinesAbout(log, p.layoutFile);
        for (const std::wstring& name : c.missing) {
            int count = 0;
            // Adds 1 for each line that holds the quoted name, so both a missing report (0) and a
            // repeated one (2) fail the check.
            for (const std::wstring& line : lines) count += line.find(Quoted(name)) != std::wstring::npos;
            EXPECT_EQ(count, 1) << testing::PrintToString(name);
        }
        // No name twice.
        std::vector<std::wstring> sorted = lines;
        // Sorting puts equal lines next to each other, which is what adjacent_find needs. It also
        // catches repeats of names that the case doesn't list.
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    }
}

}  // namespace
