// Connecting the keyboard: its key table and LEDs, and its current profile read back.
#include <cstring>

#include "devices/keyboard/KeyboardLayoutTable.h"
#include "devices/keyboard/KeyboardProfileRecord.h"
#include "devices/keyboard/TavrinKeyboardDevice.h"

void CTavrinKeyboardDevice::OnDeviceConnected() {
    InitDevice();
    LoadProfile();
    RefreshPage();
    StartLightThread();
}

void CTavrinKeyboardDevice::SyncFromDevice() {
    int profile = 0;
    ReadCurrentProfile(&profile);
    RefreshPage();
}

// A device of more than 170 keys is refused the key table size.
void CTavrinKeyboardDevice::InitDevice() {
    m_keyTableRead = ReadKeyTableAtConnect(m_deviceInfo, m_keyTableImage);
    if (!m_keyTableRead) return;
    CHidCommandChannel& channel = m_commandChannel;
    // A map that cannot be read leaves every key without an LED: the map of a keyboard connected before
    // would paint custom colours onto LEDs this one may have elsewhere.
    uint8_t buffer[kKeyTableImageSize] = {};
    if (channel.ReadKeyLightMap(buffer) != HID_OK) std::memset(buffer, kKeyboardNoKey, sizeof(buffer));
    std::memcpy(m_keyLightMapImage, buffer, sizeof(m_keyLightMapImage));
    channel.EndSession();
    BuildKeyMaps();
}

namespace {

bool EntryEquals(const uint8_t* entry, const KeyboardKeyValue& key) {
    return entry[0] == key.type && entry[1] == key.param1 && entry[2] == key.param2;
}

}  // namespace

// Both maps start again at every run, so a key the device no longer has keeps no device key of before.
void CTavrinKeyboardDevice::BuildKeyMaps() {
    const int keys = KeysInTableImage(m_deviceInfo.KeyCount());
    m_keyIndexMap.clear();
    m_ledIndexMap.clear();
    for (int r = 0; r < kKeyboardLayoutKeys; ++r) {
        m_keyIndexMap[r] = kKeyboardNoKey;
        m_ledIndexMap[r] = kKeyboardNoKey;
        for (int i = 0; i < keys; ++i) {
            if (!EntryEquals(m_keyTableImage + i * kKeyTableEntrySize, KeyboardLayoutTable[r])) continue;
            m_keyIndexMap[r] = i;
            m_ledIndexMap[r] = m_keyLightMapImage[i];
            break;
        }
    }
}

int CTavrinKeyboardDevice::ReadCurrentProfile(int* profile) {
    CHidCommandChannel& channel = m_commandChannel;
    SetLightSync(0);
    if (!channel.IsOpen()) return 0;
    if (channel.ReceiverMode() && !channel.CheckReceiverLink()) return 0;
    uint8_t current = 0;
    if (channel.ReadSettings(&current, 1, 0) != HID_OK) return 0;
    KeyboardProfileRecord record = {};
    if (channel.ReadSettings(record.bytes, kKeyboardRecordSize, KeyboardRecordAddress(current)) != HID_OK)
        return 0;
    record.bytes[KeyboardRecordProfile] = current;
    if (profile) *profile = current;
    const KeyboardRecordValues values = ParseKeyboardProfileRecord(record);
    TakeRecordValues(current, values);
    // Every read reaches the light engine, not only a new mode: a speed changed on the keyboard alone must
    // change the preview's pace too. The engine starts a new mode from a clean state; the same mode runs on.
    ChangeLightMode(values.light.Mode, values.light.Speed);
    return 1;
}

void CTavrinKeyboardDevice::TakeRecordValues(uint8_t profileNumber, const KeyboardRecordValues& values) {
    m_deviceProfileNumber = profileNumber;
    LightSettings light = GetLightSettings();
    LightParamsOf(light) = values.light;
    light.PresetColor = values.presetColor;
    CTavrinUSBDevice::SetLightSettings(light);
    m_systemStages.Key6Flag = values.key6Flag;
    m_systemStages.WinFlag = values.winFlag;
    m_systemStages.WFlag = values.wFlag;
    m_profileData.SetSystemStages(m_systemStages);
    m_profileData.SetLightInfo(light);
    m_profileData.SaveProfile();
}
