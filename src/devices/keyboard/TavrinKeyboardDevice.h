#pragma once
// CTavrinKeyboardDevice: the keyboard, by cable (kind 1) or through its 2.4 GHz receiver (kind 9), one
// object and one page for both. It binds the keyboard page and its panels, connects the device, maps the
// page's 126 keys onto the device's key table and LEDs, reads and writes the on-board profile record,
// downloads the key table and macros, runs the per-key light effects and keeps the custom per-key colours.
#include <cstdint>
#include <vector>

#include "devices/TavrinUSBDevice.h"
#include "profile/KeyboardProfiledata.h"
#include "profile/KeyboardSystemStages.h"

class CKeySetControlUI;
class CMacroControlUI;

constexpr wchar_t kTavrinKeyboardDeviceElement[] = L"TavrinKeyboardDevice";
constexpr int kKeyboardKeyCount = 126;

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
    std::vector<KeyAssignment> GetKeyList() const { return m_keyList; }
    void SetKeyList(const std::vector<KeyAssignment>& keys);
    void SetAlternateKeyList(const std::vector<KeyAssignment>& keys);
    void SetSelectedKeyAssignment(const KeyAssignment& assignment);
    CKeyboardProfiledata& ProfileData() { return m_profileData; }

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
    // Listener threads: a report's event code, as the keyboard answers it (a sync request, a profile change).
    void OnListenerEvent(uint16_t code);
    void OnDeviceEvent(uint16_t code);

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
    uint8_t m_deviceProfileNumber = 0;
    std::vector<KeyAssignment> m_keyList;
    std::vector<KeyAssignment> m_otherKeyList;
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
    enum KeptPageControl : int { KeptWinLock, KeptWFlag, KeptKey6Flag, KeptRepeatSlider, KeptDelayLabel,
                                 KeptTestBox, KeptPageControlCount };
    DuiLib::CControlUI* KeptControl(int which);
    bool IsChoicePicked(const wchar_t* prefix, int n);
    void StoreSystemStages(const KeyboardSystemStages& stages);
    DuiLib::CControlUI* m_keptControls[KeptPageControlCount] = {};
};
