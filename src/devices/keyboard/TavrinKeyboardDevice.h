#pragma once
// CTavrinKeyboardDevice: the keyboard, by cable (kind 1) or through its 2.4 GHz receiver (kind 9), one
// object and one page for both. It binds the keyboard page and its panels, connects the device, maps the
// page's 126 keys onto the device's key table and LEDs, reads and writes the on-board profile record,
// downloads the key table and macros, runs the per-key light effects and keeps the custom per-key colours.
#include <atomic>
#include <cstdint>
#include <vector>

#include "devices/DeviceKeyTable.h"
#include "devices/TavrinUSBDevice.h"
#include "devices/keyboard/KeyboardLightEngine.h"
#include "hid/DeviceInfoBlock.h"
#include "profile/KeyboardProfiledata.h"
#include "profile/KeyboardSystemStages.h"

class CKeySetControlUI;
class CMacroControlUI;
struct KeyboardRecordValues;

constexpr wchar_t kTavrinKeyboardDeviceElement[] = L"TavrinKeyboardDevice";
constexpr int kKeyboardKeyCount = 126;
// The key index map's and LED index map's "none": the keyboard's device key 126 is a real key.
constexpr int kKeyboardNoKey = 255;

class CTavrinKeyboardDevice : public CTavrinUSBDevice {
public:
    CTavrinKeyboardDevice();
    ~CTavrinKeyboardDevice() override;

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;

    // ---- Device: connect, profile, writes (TavrinKeyboardDevice*.cpp) ----
    void InitPage() override;
    void OnDeviceConnected() override;
    void SyncFromDevice() override;
    void ReadPowerState() override;
    bool IsWirelessLinked() override;
    int LoadProfile() override;
    void RefreshPage() override;
    void ValidateMacroKeys() override;
    void ResetToDefaultProfile() override;
    std::vector<int> CollectKeyMacros() override;
    int WriteKeyAssignments(const std::vector<KeyAssignment>& keys) override;
    int WriteCurrentKeyAssignments() override;
    int WriteMacros(const std::vector<int>& macros) override;
    int WriteDeviceSettings(int recordIndex, int profileByte, int flag, int screenWidth,
                            int screenHeight) override;
    void LoadNameLists() override;
    void ShowFunctionPage(int page) override;
    void BuildProfilePaths() override;
    DuiLib::CDuiString GetProfileName() override;
    void SaveProfile() override;
    void SetDeviceIndex(int row) override;
    void SetLightSettings(LightSettings settings) override;
    CKeySetControlUI* GetKeyPanel() const override { return m_keyPanel; }
    CMacroControlUI* GetMacroPanel() const override { return m_macroPanel; }

    virtual void BindPage();
    void InitDevice();
    void BuildKeyMaps();
    int ReadCurrentProfile(int* profile);
    int ReadPowerReport();
    void SetSystemStages(int word0, int word1, int word2);
    KeyboardSystemStages GetSystemStages() const { return m_systemStages; }
    CKeyboardProfiledata& ProfileData() { return m_profileData; }
    CBasicProfiledata* KeyListDocument() override { return &m_profileData; }
    uint8_t GetDeviceProfileNumber() const { return m_deviceProfileNumber; }
    const DeviceInfoBlock& GetDeviceInfo() const { return m_deviceInfo; }

    // ---- Light effects (TavrinKeyboardDeviceLight*.cpp) ----
    // The effects run on the keyboard itself; the host computes them only for the page preview, so no light
    // frame is ever sent. The engine keeps the keyboard's working state; the operations below forward to it.
    int ApplyLightSettings() override;
    void StepBreathing() override;
    void ShowStaticColor() override;
    void OutputLightFrame() override;
    // The light mode and speed the light thread reads; a new mode first gets the mode-change initialisation.
    // Run by ApplyLightSettings and by a profile read from the device.
    void ChangeLightMode(uint8_t mode, uint8_t speed);
    // Key press effects: code is the device key position of the key index map, action 1 down, 2 up.
    void OnKeyEvent(int keyCode, int action);
    void DispatchKeyEffect(int key, int action);
    CKeyboardLightEngine& KeyboardLight() { return m_keyboardLight; }
    // The engine's own operations, by the device's name for them (TavrinKeyboardDeviceLightSteps.cpp).
    void ResetEffectState();
    void LightMarkedKeys();
    void AdvanceWaveMasks();
    void ClearWaveMasks();
    void StepColumnWave();
    void StepRowWave();
    void StepKeyOrderWave();
    void StepRunningKey();
    void InitStaggeredPhases();
    void StepStaggeredBreathing();
    void StepRandomSparkle();
    void InitColumnPhases();
    void StepKeyBreathing();
    uint8_t MapRingKey(int key);
    void StepRingWave();
    void StepSmoothColumnWave();
    void SeedEdgeWave();
    void StepEdgeWave();
    void ShowPresetColor();
    void StartKeyWave(int key, int action);
    void StepKeyWave();
    void StepKeySweep();
    void LightPressedKey(int key, int action);
    void StepReactiveFade();
    void StartRipple(int key, int action);
    bool IsNeighbourKeyHeld(int column, int row, int key);
    void SeedKeyColors();
    void StepKeyColorCycle();
    void SeedCentreWave();
    void StepCentreWave();
    void StepDemoSequence();
    void StepKeyFlash();
    bool LightOutputIsPreview() const override { return true; }
    bool IsPreviewOnScreen() override;

protected:
    LightStepPlan PlanLightStep() override;
    void RunLightModeStep(int mode) override;
    void ComposeLightLayers() override;
    const wchar_t* LightThreadEndLine() const override { return L"KB灯光线程设定退出"; }
    // Light thread: the engine's working state; UI thread: the rest of its use (see KeyboardLightEngine.h).
    CKeyboardLightEngine m_keyboardLight{m_engine};
    // UI thread writes, light thread reads: whether the profile's area list lays anything over the effect.
    std::atomic<bool> m_areaLayered{false};

public:
    // ---- Custom per-key light and device events (TavrinKeyboardDeviceCustom*.cpp, ...Events.cpp) ----
    void SetCustomLightGroup(int group);
    void LoadCustomLightGroup();
    void StepCustomLight();
    void FillCustomLight(bool bright);
    void SetCustomKeyColor(int key) override;
    int WriteCustomColors();
    // Listener threads: a code past the sync request, as the keyboard answers it (a profile change).
    void OnDeviceEvent(uint16_t code) override;

    // ---- Page: key captions and system settings (TavrinKeyboardDevicePage*.cpp) ----
    void RefreshKeyCaptions() override;
    void SelectKey(int position) override;
    void SetKeyCaptions(int key, const DuiLib::CDuiString& caption);
    void SetPollingRateOption(int option);
    void SetWinFlagOption(int value);
    void SetWFlagOption(int value);
    void SetKey6FlagOption(int value);
    bool GetWinFlagOption();
    bool GetWFlagOption();
    bool GetKey6FlagOption();
    void SetRepeatRate(int value);
    int GetRepeatRate();
    void SetRepeatDelayOption(int option);
    void UpdateRepeatDelayLabel(int option);
    void ClearRepeatTestBox();
    void InitRepeatTestBoxTip();
    // The system setting rows of the page; the owner saves (and writes) as the answer says.
    SettingRowFollowUp RunSettingRow(DeviceSettingRow row, int n) override;
    // A language key through the page's hidden label; the key itself without one.
    DuiLib::CDuiString TranslateText(const wchar_t* key);

protected:
    // ---- Device state ----
    std::atomic<uint8_t> m_deviceProfileNumber{0};
    // The key lists (GetKeyList, SetKeyList, ...) are the device base's.
    KeyboardSystemStages m_systemStages{};
    CKeyboardProfiledata m_profileData;
    CKeySetControlUI* m_keyPanel = nullptr;
    CMacroControlUI* m_macroPanel = nullptr;

    // ---- Custom per-key light ----
    // The per-key colour table, 3 bytes per LED; with scaled, each channel by its zone's level.
    static constexpr int kKeyColorTableSize = 512;
    void BuildKeyColorTable(uint8_t (&table)[kKeyColorTableSize], bool scaled);
    void StoreCustomColors(int group);
    uint32_t KeyColorLength() const;

    // ---- Page ----
    enum KeptPageControl : int {
        KeptWinLock,
        KeptWFlag,
        KeptKey6Flag,
        KeptRepeatSlider,
        KeptDelayLabel,
        KeptTestBox,
        KeptPageControlCount
    };
    DuiLib::CControlUI* KeptControl(int which);
    bool IsChoicePicked(const wchar_t* prefix, int n);
    void StoreSystemStages(const KeyboardSystemStages& stages);
    DuiLib::CControlUI* m_keptControls[KeptPageControlCount] = {};

    DeviceInfoBlock m_deviceInfo{};
    uint8_t m_keyTableImage[kKeyTableImageSize] = {};
    uint8_t m_keyLightMapImage[kKeyTableImageSize] = {};
    // Set once this connection's key table was read: a table never read must never be written back.
    bool m_keyTableRead = false;

private:
    void LoadProfileFrom(const DuiLib::CDuiString& path);
    void TakeRecordValues(uint8_t profileNumber, const KeyboardRecordValues& values);
};

// The main window's builder creates the keyboard for the element "TavrinKeyboardDevice".
DuiLib::CControlUI* CreateTavrinKeyboardDevice();
