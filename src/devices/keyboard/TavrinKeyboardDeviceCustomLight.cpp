// Light mode 20, colours painted key by key: the colours live per group in the profile, the zone colours
// show them, and the keyboard gets them as a table of three bytes per LED.
#include <cstring>

#include "devices/keyboard/TavrinKeyboardDevice.h"
#include "panels/LightControlUI.h"

namespace {

constexpr uint8_t kCustomLightMode = 20;
constexpr int kKeyColorStride = 512;
// BuildKeyColorTable skips a key whose LED map entry has this value, just as it skips a key with
// no entry.
constexpr int kNoLed = 255;
constexpr DWORD kFailedWritePauseMs = 200;

// The zone comes in by value and keeps its level, so painting or blanking a key changes its colour
// but not its brightness.
ZoneColor WithColor(ZoneColor zone, uint8_t red, uint8_t green, uint8_t blue) {
    zone.red = red;
    zone.green = green;
    zone.blue = blue;
    return zone;
}

}  // namespace

// Three bytes for every entry of the LED map, never more than the table holds.
uint32_t CTavrinKeyboardDevice::KeyColorLength() const {
    const size_t length = 3 * m_ledIndexMap.size();
    return static_cast<uint32_t>(length < kKeyColorTableSize ? length : kKeyColorTableSize);
}

// Only the panel and the profile learn of the choice here. The zone colours and the keyboard
// change when LoadCustomLightGroup next reads the index stored by this call.
void CTavrinKeyboardDevice::SetCustomLightGroup(int group) {
    if (m_lightPanel) m_lightPanel->SelectCustomMode(group);
    m_profileData.SetCustomLightGroupIndex(group);
}

// ChangeLightMode calls this on entry to the custom mode. The device's light settings must already
// hold mode 20 by then, because WriteCustomColors reads them and sends nothing in another mode.
void CTavrinKeyboardDevice::LoadCustomLightGroup() {
    const int group = m_profileData.GetCustomLightGroupIndex();
    const int zones = GetZoneCount();
    const std::vector<KeyColor> colors = m_profileData.GetCustomLightColors(group, zones);
    // A saved list shorter than the zone count leaves the remaining zones with the colours they
    // had.
    for (int i = 0; i < zones && i < static_cast<int>(colors.size()); ++i) {
        const KeyColor& c = colors[static_cast<size_t>(i)];
        // Alpha carries the zone's level; StoreCustomColors puts it back in the same place.
        m_engine.SetZoneColor(i, ZoneColor{c.Red, c.Green, c.Blue, c.Alpha});
    }
    if (m_lightPanel) m_lightPanel->SelectCustomMode(group);
    WriteCustomColors();
}

// Light thread.
void CTavrinKeyboardDevice::StepCustomLight() {
    // The painted colours stay as they are and only the level follows the brightness setting, so a
    // brightness change shows in the preview on the next pass. Nothing is saved or sent here.
    const uint8_t level = BrightnessLevel(GetLightSettings().Brightness);
    for (int i = 0; i < GetZoneCount(); ++i) {
        ZoneColor zone = m_engine.GetZoneColor(i);
        zone.level = level;
        m_engine.SetZoneColor(i, zone);
    }
}

// Saves every zone, not just the changed one, in zone order, which is the order
// LoadCustomLightGroup relies on.
void CTavrinKeyboardDevice::StoreCustomColors(int group) {
    std::vector<KeyColor> colors;
    colors.reserve(static_cast<size_t>(GetZoneCount()));
    for (int i = 0; i < GetZoneCount(); ++i) {
        const ZoneColor zone = m_engine.GetZoneColor(i);
        colors.push_back(KeyColor{zone.red, zone.green, zone.blue, zone.level});
    }
    m_profileData.SetCustomLightColors(colors, group);
    SaveProfile();
}

void CTavrinKeyboardDevice::FillCustomLight(bool bright) {
    const LightSettings settings = GetLightSettings();
    for (int i = 0; i < GetZoneCount(); ++i) {
        const ZoneColor zone = m_engine.GetZoneColor(i);
        m_engine.SetZoneColor(i, bright ? WithColor(zone, settings.Red, settings.Green, settings.Blue)
                                        : WithColor(zone, 0, 0, 0));
    }
    WriteCustomColors();
    // -1 stands for no panel or no selected group. The fill then stays in the engine and on the
    // keyboard but is not stored.
    const int group = m_lightPanel ? m_lightPanel->GetSelectedCustomMode() : -1;
    if (group != -1) StoreCustomColors(group);
}

// A painted key goes to the keyboard at once and at full strength, whatever the level shown; the
// receiver's link is too slow for a table per click.
void CTavrinKeyboardDevice::SetCustomKeyColor(int key) {
    const LightSettings settings = GetLightSettings();
    if (settings.Mode != kCustomLightMode || key < 0 || key >= GetZoneCount()) return;
    m_engine.SetZoneColor(key,
                          WithColor(m_engine.GetZoneColor(key), settings.Red, settings.Green, settings.Blue));
    const int group = m_lightPanel ? m_lightPanel->GetSelectedCustomMode() : -1;
    if (group == -1) return;
    // The save comes before the receiver check, so a key painted over the receiver's link is kept
    // in the profile even though no table is sent.
    StoreCustomColors(group);
    if (m_commandChannel.ReceiverMode()) return;
    uint8_t table[kKeyColorTableSize];
    BuildKeyColorTable(table, false);
    m_commandChannel.WriteKeyColors(table, KeyColorLength(), settings.CustomGroup, kKeyColorStride);
}

void CTavrinKeyboardDevice::BuildKeyColorTable(uint8_t (&table)[kKeyColorTableSize], bool scaled) {
    // Keys skipped below leave their bytes untouched, so without this they would send whatever was
    // on the stack instead of black.
    std::memset(table, 0, sizeof(table));
    for (int i = 0; i < GetZoneCount(); ++i) {
        const auto led = m_ledIndexMap.find(i);
        if (led == m_ledIndexMap.end() || led->second == kNoLed) continue;
        const int at = 3 * led->second;
        // All three bytes must fit, so the last one is tested too: LED 10 uses bytes 30, 31 and
        // 32.
        if (at < 0 || at + 2 >= kKeyColorTableSize) continue;
        const ZoneColor zone = m_engine.GetZoneColor(i);
        const uint8_t level = scaled ? zone.level : 0;
        table[at] = scaled ? ScaleByLevel(zone.red, level) : zone.red;
        table[at + 1] = scaled ? ScaleByLevel(zone.green, level) : zone.green;
        table[at + 2] = scaled ? ScaleByLevel(zone.blue, level) : zone.blue;
    }
}

int CTavrinKeyboardDevice::WriteCustomColors() {
    const LightSettings settings = GetLightSettings();
    if (settings.Mode != kCustomLightMode) return 0;
    uint8_t table[kKeyColorTableSize];
    BuildKeyColorTable(table, true);
    const HidResult result =
        m_commandChannel.WriteKeyColors(table, KeyColorLength(), settings.CustomGroup, kKeyColorStride);
    // This blocks the calling thread, so repeated failures cannot follow each other without a gap.
    if (result != HID_OK) Sleep(kFailedWritePauseMs);
    return result;
}
