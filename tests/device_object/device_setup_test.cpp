/*
 * Fixes what the base device object promises before any particular kind adds to it: its starting
 * values, its stub results, its bounds and how its settings reach zones and panels. Most tests use
 * a bare object without page or channel and read back what they set. SetZoneCount comes before any
 * zone access, since it sizes and clears the zones that SetZoneColor and ShowStaticColor then
 * write. The remaining tests load skin XML or use the control factory to check InitPage, creation
 * by class name and the power panel.
 */
#include <gtest/gtest.h>

#include "DeviceTestSupport.h"
#include "devices/light/ZoneColor.h"
#include "panels/MpDevicePowerUI.h"

namespace {

TEST(DeviceSetup, ConstructedObjectHasTheBaseDefaults) {
    CTavrinUSBDevice device;
    EXPECT_STREQ(device.GetClass(), DevicePageNames::Class);
    // Table row and key start at -1, because 0 would already name the first entry.
    EXPECT_EQ(device.GetTableIndex(), -1);
    EXPECT_EQ(device.GetSelectedKey(), -1);
    EXPECT_EQ(device.GetFunctionPage(), 1);
    EXPECT_EQ(device.IsHostLightControl(), 1);
    EXPECT_EQ(device.IsPageActive(), 1);
    EXPECT_EQ(device.GetDeviceKind(), 0);
    EXPECT_EQ(device.GetKeyCount(), 0);
    EXPECT_EQ(device.GetZoneCount(), 0);
    EXPECT_EQ(device.HasPowerReport(), 0);
    EXPECT_EQ(device.GetSelectPanel(), nullptr);
    EXPECT_EQ(device.GetPowerPanel(), nullptr);
    EXPECT_EQ(device.GetOwnerOption(), nullptr);
    const LightSettings settings = device.GetLightSettings();
    // Reading the raw bytes covers the first 14 without naming fields, so LightSettings must stay
    // at least that large.
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&settings);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(bytes[i], 0) << "byte " << i;
}

TEST(DeviceSetup, BaseOperationsAreStubsWithTheirStatedResults) {
    CTavrinUSBDevice device;
    EXPECT_EQ(device.ApplyLightSettings(), 0);
    // The base answers true even with no channel open, unlike the numeric stubs around it, whose
    // result is 0.
    EXPECT_TRUE(device.IsWirelessLinked());
    EXPECT_EQ(device.LoadProfile(), 0);
    EXPECT_TRUE(device.CollectKeyMacros().empty());
    EXPECT_EQ(device.WriteKeyAssignments({}), 0);
    EXPECT_EQ(device.WriteCurrentKeyAssignments(), 0);
    EXPECT_EQ(device.WriteMacros({1, 2}), 0);
    EXPECT_EQ(device.WriteDeviceSettings(0, 0, 1, 1920, 1080), 0);
    EXPECT_TRUE(device.GetProfileName().IsEmpty());
}

TEST(DeviceSetup, EmptyPageXmlLeavesNoKeysNoZonesAndNoButtons) {
    devtest::DevicePage page("skin/device_page.xml");
    ASSERT_NE(page.device, nullptr);
    CTavrinUSBDevice& device = *page.device;
    // Non-zero counts first, so the zeros below can only come from InitPage resetting them.
    device.SetKeyCount(5);
    device.SetZoneCount(6);
    device.InitPage();  // no page XML set
    EXPECT_EQ(device.GetKeyCount(), 0);
    EXPECT_EQ(device.GetZoneCount(), 0);
    EXPECT_EQ(device.GetSelectPanel(), nullptr);
    for (int i = 0; i < 8; ++i) {
        // Asking for a button beyond the key or zone count gives null, so callers have to check
        // the result.
        EXPECT_EQ(device.GetKeyButton(i), nullptr);
        EXPECT_EQ(device.GetLightButton(i), nullptr);
    }
    EXPECT_EQ(device.GetZoneColor(0), 0u);
}

TEST(DeviceSetup, SetZoneCountClearsZonesAndAreasEvenWhenUnchanged) {
    CTavrinUSBDevice device;
    device.SetZoneCount(6);
    for (int i = 0; i < 6; ++i) device.SetZoneColor(i, MakeZoneWord(1, 2, 3, 4));
    AreaEntry lit{};
    lit.Mode = AreaModeStatic;
    lit.present = 1;
    device.LightEngine().SetAreaList(std::vector<AreaEntry>(6, lit));

    // The count stays at 6 on purpose: an early return for an unchanged count would leave the old
    // colours and areas in place.
    device.SetZoneCount(6);
    EXPECT_EQ(device.GetZoneCount(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(device.GetZoneColor(i), 0u) << "zone " << i;
    ASSERT_EQ(device.LightEngine().AreaList().size(), 6u);
    for (const AreaEntry& e : device.LightEngine().AreaList()) {
        EXPECT_EQ(e.Mode, 0);
        EXPECT_EQ(e.present, 0);
    }

    device.SetZoneCount(15);
    EXPECT_EQ(device.GetZoneCount(), 15);
    EXPECT_EQ(device.LightEngine().AreaList().size(), 15u);
}

TEST(DeviceSetup, CountsFromATableAreBounded) {
    CTavrinUSBDevice device;
    device.SetKeyCount(-3);
    device.SetZoneCount(-1);
    EXPECT_EQ(device.GetKeyCount(), 0);
    EXPECT_EQ(device.GetZoneCount(), 0);
    // An oversized count is cut to kMaxZones rather than refused, while the negative counts above
    // become 0.
    device.SetZoneCount(100000);
    EXPECT_EQ(device.GetZoneCount(), kMaxZones);
    device.SetZoneColor(kMaxZones, 0xFFFFFFFF);  // one past the end changes nothing
    EXPECT_EQ(device.GetZoneColor(kMaxZones), 0u);
}

TEST(DeviceSetup, ZoneAccessIgnoresIndexesOutsideTheZones) {
    CTavrinUSBDevice device;
    device.SetZoneCount(6);
    device.SetZoneColor(-1, 0x11223344);
    device.SetZoneColor(6, 0x11223344);
    // Index 5 is the last of six zones, and the two writes before it fall just outside either end.
    // The loop below then shows that neither of them landed in a neighbouring zone.
    device.SetZoneColor(5, 0x55667788);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(device.GetZoneColor(i), 0u);
    EXPECT_EQ(device.GetZoneColor(5), 0x55667788u);
    EXPECT_EQ(device.GetZoneColor(-1), 0u);
    EXPECT_EQ(device.GetZoneColor(6), 0u);
}

TEST(DeviceSetup, DeviceSlotGivesKindAndRole) {
    CTavrinUSBDevice device;
    DeviceSlot slot;
    slot.vendorId = 0x248A;
    slot.productId = 0x5B50;
    slot.deviceType = KindMouse;
    slot.role = kSlotRoleReport;
    slot.devicePath = L"\\\\?\\hid#x";
    device.SetDeviceSlot(slot);
    EXPECT_EQ(device.GetDeviceKind(), KindMouse);
    EXPECT_EQ(device.GetSlotRole(), kSlotRoleReport);
    const DeviceSlot copy = device.GetDeviceSlot();
    EXPECT_TRUE(copy.Equals(slot));
    // The path is compared by itself, so the test holds whether or not Equals looks at it.
    EXPECT_EQ(copy.devicePath, slot.devicePath);

    slot.deviceType = KindMousePad;
    slot.role = kSlotRoleCommand;
    // A second slot replaces both kind and role, so nothing of the first one may linger.
    device.SetDeviceSlot(slot);
    EXPECT_EQ(device.GetDeviceKind(), KindMousePad);
    EXPECT_EQ(device.GetSlotRole(), kSlotRoleCommand);
}

TEST(DeviceSetup, LightSettingsTravelWhole) {
    CTavrinUSBDevice device;
    LightSettings in;
    in.Mode = 3;
    in.Brightness = 4;
    in.Speed = 2;
    in.Direction = 1;
    in.MultiColor = 1;
    in.Red = 10;
    in.Green = 20;
    in.Blue = 30;
    in.PresetColor = 5;
    in.CustomGroup = 6;
    in.OldMode = 7;
    device.SetLightSettings(in);
    const LightSettings out = device.GetLightSettings();
    EXPECT_EQ(out.Mode, 3);
    EXPECT_EQ(out.Brightness, 4);
    EXPECT_EQ(out.Blue, 30);
    EXPECT_EQ(out.PresetColor, 5);
    EXPECT_EQ(out.CustomGroup, 6);
    EXPECT_EQ(out.OldMode, 7);

    device.ShowStaticColor();  // the steps read what was set
    device.SetZoneCount(2);
    // The first call had no zones to paint, and SetZoneCount leaves new zones at zero, so the
    // colour has to be shown again. Red 10, green 20 and blue 30 then appear in zone 1 with level
    // 255.
    device.ShowStaticColor();
    EXPECT_EQ(device.GetZoneColor(1), MakeZoneWord(10, 20, 30, 255));
}

TEST(DeviceSetup, FactoryCreatesTheBaseUnderItsClassName) {
    // Registration has to come first, since the factory can only create classes it has been told
    // about.
    RegisterTavrinUSBDevice();
    DuiLib::CControlUI* control =
        DuiLib::CControlFactory::GetInstance()->CreateControl(DevicePageNames::FactoryClass);
    ASSERT_NE(control, nullptr);
    EXPECT_STREQ(control->GetClass(), DevicePageNames::Class);
    EXPECT_NE(control->GetInterface(L"HorizontalLayout"), nullptr);
    // The control was never added to a parent, so the test owns it and must delete it.
    delete control;
}

}  // namespace

namespace {

TEST(DeviceSetup, PowerLayoutFollowsThePowerReportFlag) {
    devtest::BuiltTree tree("skin/power_panel.xml");
    ASSERT_NE(tree.root, nullptr);
    // GetInterface returns an untyped pointer, so the cast is valid only for the class whose name
    // was asked for.
    auto* panel = static_cast<CMpDevicePowerUI*>(tree.root->GetInterface(PowerPanelNames::Class));
    ASSERT_NE(panel, nullptr);
    DuiLib::CControlUI* layout = tree.Find(PowerPanelNames::Layout);
    ASSERT_NE(layout, nullptr);

    CTavrinUSBDevice device;
    device.SetHasPowerReport(1);  // no panel yet: only the flag
    EXPECT_EQ(device.HasPowerReport(), 1);
    // The flag alone must not reach the layout, which stays visible as the skin loaded it.
    EXPECT_TRUE(layout->IsVisible());

    // Cleared while no panel is attached, so the hiding checked below can only come from
    // SetPowerPanel itself.
    device.SetHasPowerReport(0);
    device.SetPowerPanel(panel);  // the panel takes the flag at once
    EXPECT_EQ(device.GetPowerPanel(), panel);
    EXPECT_FALSE(layout->IsVisible());
    device.SetHasPowerReport(1);
    EXPECT_TRUE(layout->IsVisible());
    device.SetHasPowerReport(0);
    EXPECT_FALSE(layout->IsVisible());
    // After detaching, the panel keeps its last state: the flag goes back to 1, but the layout
    // stays hidden.
    device.SetPowerPanel(nullptr);
    device.SetHasPowerReport(1);
    EXPECT_FALSE(layout->IsVisible());
}

}  // namespace
