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
    int ApplyLightSettings() override;
    void StepBreathing() override;
    void ShowStaticColor() override;
    void OutputLightFrame() override;

    // ---- Custom per-key light and device events (TavrinKeyboardDeviceCustom*.cpp, ...Events.cpp) ----
    void SetCustomLightGroup(int group);
    void LoadCustomLightGroup();
    void StepCustomLight();
    void FillCustomLight(bool bright);
    void SetCustomKeyColor(int key);
    int WriteCustomColors();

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

protected:
    // ---- Device state ----
    std::atomic<uint8_t> m_deviceProfileNumber{0};
    // The key lists (GetKeyList, SetKeyList, ...) are the device base's.
    KeyboardSystemStages m_systemStages{};
    CKeyboardProfiledata m_profileData;
    CKeySetControlUI* m_keyPanel = nullptr;
    CMacroControlUI* m_macroPanel = nullptr;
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
