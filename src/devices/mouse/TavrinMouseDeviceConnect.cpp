// Connecting the mouse and reading its current profile back.
#include <cstring>

#include "devices/mouse/TavrinMouseDevice.h"

void CTavrinMouseDevice::OnDeviceConnected() {
    InitDevice();
    LoadProfile();
    uint8_t profileNumber = 0;
    ReadProfileRecord(profileNumber);
    RefreshPage();
    StartLightThread();
}

void CTavrinMouseDevice::SyncFromDevice() {
    uint8_t profileNumber = 0;
    ReadProfileRecord(profileNumber);
    RefreshPage();
}

void CTavrinMouseDevice::InitDevice() {
    m_keyTableRead = ReadKeyTableAtConnect(m_deviceInfo, m_keyTableImage);
    if (!m_keyTableRead) return;
    m_commandChannel.EndSession();
    BuildButtonMap();
    SetDpiSliderRanges();
}

void CTavrinMouseDevice::BuildButtonMap() {
    m_keyIndexMap = ::BuildButtonMap(m_keyTableImage, m_deviceInfo.KeyCount());
}

int CTavrinMouseDevice::ReadProfileRecord(uint8_t& profileNumber) {
    CHidCommandChannel& channel = m_commandChannel;
    SetLightSync(0);
    if (!channel.IsOpen()) return 0;
    if (channel.ReceiverMode() && !channel.CheckReceiverLink()) return 0;
    uint8_t current = 0;
    if (channel.ReadSettings(&current, 1, 0) != HID_OK) return 0;
    m_deviceProfileNumber = current;
    MouseProfileRecord record = {};
    const uint16_t address = static_cast<uint16_t>(current * kMouseRecordSize);
    if (channel.ReadSettings(record.bytes, kMouseRecordReadLength, address) != HID_OK) return 0;
    profileNumber = current;
    TakeRecordValues(ParseMouseProfileRecord(record));
    return 1;
}

// The light and the active stage go into the profile file; the polling rate and FWguanggan only into the
// page's copy. The record's stage DPIs and colours are not taken: the profile's stages stay.
void CTavrinMouseDevice::TakeRecordValues(const MouseRecordValues& values) {
    LightSettings light = GetLightSettings();
    const uint8_t direction = light.Direction;  // the record's direction byte is the firmware's
    LightParamsOf(light) = values.light;
    light.Direction = direction;
    light.Reserved[0] = values.extraLight;
    CTavrinUSBDevice::SetLightSettings(light);
    SetDeviceLight(values.light.Mode, values.light.Speed);
    if (values.hasActiveStage) m_profileData.SetStageActive(values.activeStage);
    m_profileData.SetLightInfo(light);
    m_profileData.SaveProfile();
    m_systemStages.PollingRate = values.pollingRate;
    m_systemStages.FwSetting = values.fwSetting;
}
