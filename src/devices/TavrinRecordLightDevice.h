#pragma once
// CTavrinRecordLightDevice: what the mouse pad and the headset share. Both keep one small settings record
// per profile on the device (21 bytes, the current profile number at address 0, profile p's record at
// p x 25), and the host drives all their light zones: their light thread runs the zone effects, the area
// effects and the two chases on the record's mode and speed. Both are reached by cable only, with one event
// listener on their own collection. Everything here runs on the UI thread but for the light thread's pass
// and the listener, which say what they touch.
#include <array>
#include <atomic>
#include <cstdint>

#include "devices/TavrinUSBDevice.h"
#include "devices/light/ZoneWave.h"
#include "hid/DeviceInfoBlock.h"

class CAreaEffects;

// Light modes of the record (byte 1). 5 and every mode above 8 run the custom light modes.
enum RecordLightMode : uint8_t {
    RecordModeZoneWave = 0,
    RecordModeColorCycle = 1,
    RecordModeBreathing = 2,
    RecordModeStatic = 3,
    RecordModeFlash = 4,
    RecordModeCustom = 5,
    RecordModeRingChase = 6,
    RecordModeMirroredChase = 7,
    RecordModeOff = 8,
};

constexpr uint32_t kDeviceRecordSize = 21;
constexpr uint32_t kRecordPassSleepMs = 1;
constexpr uint32_t kDeviceRecordReadLength = 26;
constexpr uint16_t kDeviceRecordStride = 25;
// The write side addresses a profile's record by this stride; every caller writes profile 0.
constexpr uint16_t kDeviceRecordWriteStride = 64;
constexpr uint16_t kCurrentProfileAddress = 0;
constexpr int kRecordProfileByte = 0;
// The owner window hears of the profile number a sync read (WM_DEVICE_PROFILE_INDEX_MSG of the window).
constexpr UINT kDeviceProfileIndexMessage = 0xD00;

using DeviceRecord = std::array<uint8_t, kDeviceRecordSize>;

// The record's mode and speed index as the light thread reads them, in one word.
struct RecordLight {
    uint8_t mode;
    uint8_t speed;
};

class CTavrinRecordLightDevice : public CTavrinUSBDevice {
public:
    ~CTavrinRecordLightDevice() override;

    // Overrides of the base, in slot order.
    int ApplyLightSettings() override;
    void SyncFromDevice() override;
    void ReadPowerState() override { ReadPowerReport(); }
    int LoadProfile() override;
    void ResetToDefaultProfile() override;
    // The record at profile x 64 (callers pass 0). 1 when begin, write and end succeeded, else the failing
    // step's result. The further values are not used.
    int WriteDeviceSettings(int profile, int b, int c, int d, int e) override;
    void LightRingKeys() override { m_engine.LightRingZones(); }
    void BuildProfilePaths() override;
    DuiLib::CDuiString GetProfileName() override;
    void SaveProfile() override;
    void SetDeviceIndex(int row) override;
    void SetLightSettings(LightSettings settings) override;

    // Own virtual operations.
    virtual void StepZoneWave();
    virtual void StepMirroredChase();
    virtual void StepRingChase();

    // Reads the current profile number at address 0 and that profile's record. The record is replaced
    // only when both reads succeeded; the light thread then takes its mode and speed at once (a speed
    // byte above 4 gives speed index 0). Returns the channel's result; profile is the number read, or the
    // record's old one.
    HidResult ReadCurrentProfile(int& profile);
    // The power report, by cable only: shown on the power panel and told to the owner window.
    void ReadPowerReport();

    // The record as the host keeps it (bytes 0, 4 and 9-20 as the device gave them; speed in the device's
    // form), and its mode and speed as the light thread sees them.
    DeviceRecord GetDeviceRecord() const { return m_deviceRecord; }
    RecordLight GetRecordLight() const;
    const DeviceInfoBlock& GetDeviceInfo() const { return m_deviceInfo; }

protected:
    // kind: the device kind and the listener's slot kind; listenerName: its thread's name in the log.
    CTavrinRecordLightDevice(int kind, const wchar_t* listenerName, const ZoneWaveSpacing& wave);

    // The kind's profile document and its class's area effects.
    virtual CBasicProfiledata& RecordProfile() = 0;
    virtual CAreaEffects& RecordAreaEffects() = 0;

    // The opening of a connect both kinds share: the record read once, before the profile is loaded, so
    // later writes keep the bytes the host never sets.
    void ReadRecordAtConnect();
    // Session begun, device information read, session ended.
    void ReadDeviceInfoBlock();

    // The page of both kinds: the light buttons of container (its children of class "DeviceKeyButton", by
    // name or by a "light_n" user data), the container as select panel unless one is set, and the profile
    // and light panels. True when the select panel is set, so the kind may bind its own panels.
    bool BindRecordLightPage(const wchar_t* container);
    // Both read the same name lists: the shared ones and a macro list of their own.
    void LoadNameLists() override;
    // Shows the light settings on the light panel after the name lists were read again.
    void RefreshLightPanel();

    // The light thread's pass. Every pass that runs counts; one by one it sleeps a further millisecond.
    LightPassRule LightCountRule() const override { return LightPassRule{true, kRecordPassSleepMs}; }
    LightStepPlan PlanLightStep() override;
    void RunLightModeStep(int mode) override;
    void ComposeLightLayers() override;

    DeviceInfoBlock m_deviceInfo{};

private:
    void SetRecordLight(uint8_t mode, uint8_t speed);
    void TakeProfileLight();
    void StepChase(int span, bool spanForward, bool mirrored);

    ZoneWaveSpacing m_wave;
    // The UI thread's alone.
    DeviceRecord m_deviceRecord{};
    // Written by the UI thread, read by the light thread: mode | speed << 8.
    std::atomic<uint16_t> m_recordLight{0};
    // Set by the UI thread with the area list, read by the light thread.
    std::atomic<bool> m_areaLayered{false};
    // The light thread's: the chases move their ring every second step.
    uint8_t m_chaseTick = 0;
};
