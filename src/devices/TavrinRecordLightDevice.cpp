// The settings record of the mouse pad and the headset, and the profile document around it.
#include "devices/TavrinRecordLightDevice.h"

#include <algorithm>

#include "devices/GuardedSteps.h"
#include "devices/WirelessDeviceState.h"
#include "devices/light/AreaEffects.h"
#include "devices/light/LightRecordConvert.h"
#include "devices/light/RecordLightBytes.h"
#include "profile/BasicProfiledata.h"

namespace {

constexpr int kWriteDone = 1;
// Every mode fits the record's byte: the modes past the named ones are the custom modes.
constexpr uint8_t kRecordMaxMode = 0xFF;
constexpr int kRecordKeptByte = RecordDirection;

}  // namespace

CTavrinRecordLightDevice::CTavrinRecordLightDevice(int kind, const wchar_t* listenerName,
                                                   const ZoneWaveSpacing& wave)
    : m_wave(wave) {
    m_deviceKind = kind;
    SetListenerKinds(kind, listenerName, 0, listenerName);
}

// The light thread stops first, while the members its pass reads, such as the packed mode and
// speed, still exist.
CTavrinRecordLightDevice::~CTavrinRecordLightDevice() {
    StopLightThread();
    CloseEventListeners();
}

// One load yields both halves, so a mode is never paired with another setting's speed: 0x0203
// gives mode 3, speed 2.
RecordLight CTavrinRecordLightDevice::GetRecordLight() const {
    const uint16_t word = m_recordLight.load();
    return RecordLight{static_cast<uint8_t>(word & 0xFF), static_cast<uint8_t>(word >> 8)};
}

// The word is stored before the wake, so the woken thread finds the new pair.
void CTavrinRecordLightDevice::SetRecordLight(uint8_t mode, uint8_t speed) {
    m_recordLight.store(static_cast<uint16_t>(mode | (speed << 8)));
    WakeLightThread();
}

// The record takes the profile's light; byte 4 is the device's own, not the direction.
void CTavrinRecordLightDevice::TakeProfileLight() {
    const LightSettings light = GetLightSettings();
    const uint8_t kept = m_deviceRecord[kRecordKeptByte];
    PutRecordLight(light, kRecordMaxMode, m_deviceRecord.data(), m_deviceRecord.size());
    m_deviceRecord[kRecordKeptByte] = kept;
    // The record holds the speed in the device's form, so it is parsed back to get the index the
    // light thread uses.
    const LightParams parsed = ParseRecordLight(m_deviceRecord.data(), m_deviceRecord.size());
    SetRecordLight(parsed.Mode, parsed.Speed);
}

// The order matters: TakeProfileLight reads the settings held by the base, so the profile's light
// goes there first. The qualified call bypasses this class's override, which would write the same
// light back to the profile.
int CTavrinRecordLightDevice::ApplyLightSettings() {
    CBasicProfiledata& profile = RecordProfile();
    CTavrinUSBDevice::SetLightSettings(profile.GetLightInfo());
    TakeProfileLight();
    const std::vector<AreaEntry> areas = ToAreaList(profile.GetLightList());
    m_areaLayered.store(HasAreaLayer(areas));
    m_engine.SetAreaList(areas);
    RecordAreaEffects().ResetAreaLayers(m_engine);
    // The effect steps are taken from the profile only after its light configuration is loaded.
    profile.LoadLightConfig(profile.GetLightConfigPath());
    m_engine.SetEffectSteps(ToCustomSteps(profile.GetLedEffectSteps()));
    return 1;
}

HidResult CTavrinRecordLightDevice::ReadCurrentProfile(int& profile) {
    // This happens before the channel is checked, so it holds even when the read fails.
    SetLightSync(0);
    // The old number is handed out first, so every failing return leaves the caller with it.
    profile = m_deviceRecord[kRecordProfileByte];
    CHidCommandChannel& channel = m_commandChannel;
    if (!channel.IsOpen()) return HID_FAILED;
    uint8_t current = 0;
    HidResult result = channel.ReadSettings(&current, 1, kCurrentProfileAddress);
    if (result != HID_OK) return result;
    uint8_t bytes[kDeviceRecordReadLength] = {};
    // Profile 2, for example, is read from address 50. The block goes to a local buffer, so a
    // failure here leaves the record untouched.
    result = channel.ReadSettings(bytes, kDeviceRecordReadLength,
                                  static_cast<uint16_t>(current * kDeviceRecordStride));
    if (result != HID_OK) return result;
    // Byte 0 is overwritten with the number read first, whatever the block held there; of the 26
    // bytes read, 21 are then kept.
    bytes[kRecordProfileByte] = current;
    std::copy(bytes, bytes + kDeviceRecordSize, m_deviceRecord.begin());
    const LightParams parsed = ParseRecordLight(m_deviceRecord.data(), m_deviceRecord.size());
    SetRecordLight(parsed.Mode, parsed.Speed);
    profile = current;
    return HID_OK;
}

int CTavrinRecordLightDevice::WriteDeviceSettings(int profile, int, int, int, int) {
    const DeviceRecord record = m_deviceRecord;
    const uint16_t address = static_cast<uint16_t>(profile * kDeviceRecordWriteStride);
    const HidResult result = WriteSettingsRecord(record.data(), kDeviceRecordSize, address);
    return result == HID_OK ? kWriteDone : static_cast<int>(result);
}

// The read's result is not checked: after a failure the window is sent the record's old number.
// SendMessageW returns only once the window has handled it.
void CTavrinRecordLightDevice::SyncFromDevice() {
    int profile = 0;
    ReadCurrentProfile(profile);
    if (m_ownerWindow) ::SendMessageW(m_ownerWindow, kDeviceProfileIndexMessage, profile, 0);
}

void CTavrinRecordLightDevice::ReadPowerReport() { ReadWirelessPowerReport(*this); }

void CTavrinRecordLightDevice::ReadDeviceInfoBlock() {
    CHidCommandChannel& channel = m_commandChannel;
    if (!channel.IsOpen()) return;
    channel.BeginSession();
    channel.ReadDeviceInfo(m_deviceInfo);
    channel.EndSession();
}

// The number is dropped here, so unlike SyncFromDevice this sends the owner window nothing.
void CTavrinRecordLightDevice::ReadRecordAtConnect() {
    int profile = 0;
    ReadCurrentProfile(profile);
}

// The paths must be built before the document is asked for its own. The result is 1 whatever the
// load returns.
int CTavrinRecordLightDevice::LoadProfile() {
    BuildProfilePaths();
    CBasicProfiledata& profile = RecordProfile();
    profile.LoadProfile(profile.GetProfilePath());
    ApplyLightSettings();
    return 1;
}

// The default document is loaded and its light applied before it is saved and the page redrawn.
void CTavrinRecordLightDevice::ResetToDefaultProfile() {
    BuildProfilePaths();
    RecordProfile().LoadProfile(GetDefaultProfilePath());
    ApplyLightSettings();
    SaveProfile();
    RefreshPage();
}

void CTavrinRecordLightDevice::BuildProfilePaths() { BuildProfilePathsOf(RecordProfile()); }

DuiLib::CDuiString CTavrinRecordLightDevice::GetProfileName() { return RecordProfile().GetProfilePath(); }

void CTavrinRecordLightDevice::SaveProfile() { RecordProfile().SaveProfile(); }

// The base gets the real row, while the profile document is given index 0 for any row.
void CTavrinRecordLightDevice::SetDeviceIndex(int row) {
    CTavrinUSBDevice::SetDeviceIndex(row);
    RecordProfile().SetDeviceIndex(0);
}

// Both copies must change together, since ApplyLightSettings overwrites the base's settings with
// the profile's. The device record is not updated here; that happens in ApplyLightSettings.
void CTavrinRecordLightDevice::SetLightSettings(LightSettings settings) {
    CTavrinUSBDevice::SetLightSettings(settings);
    RecordProfile().SetLightInfo(settings);
}
