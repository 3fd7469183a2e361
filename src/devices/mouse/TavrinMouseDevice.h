#pragma once
// CTavrinMouseDevice: the mouse, by cable (kind 2) or through its 2.4 GHz receiver (kind 6), one object
// and one page for both. It binds the mouse page and its panels, connects the device, reads and writes the
// on-board profile record, keeps the device key table and the button map, downloads macros and shoot
// data, and loads, resets and saves the profile document. Everything here runs on the UI thread, but for
// the light thread and the event listeners, which say what they touch.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "base/WorkerThread.h"
#include "devices/DeviceEventCode.h"
#include "devices/DeviceEventListener.h"
#include "devices/mouse/MouseProfileRecord.h"
#include "devices/mouse/TavrinMouseDeviceButtons.h"
#include "devices/TavrinUSBDevice.h"
#include "hid/DeviceInfoBlock.h"
#include "macro/DrvInDll.h"
#include "profile/MouseProfiledata.h"

class CKeySetControlUI;
class CMacroControlUI;

constexpr wchar_t kTavrinMouseDeviceElement[] = L"TavrinMouseDevice";
constexpr int kMouseDpiStageCount = 5;
constexpr int kDpiStepMax = 96;
// Event listener kinds: the mouse's consumer collection by cable and through the receiver.
constexpr int kMouseListenerWired = KindMouse;
constexpr int kMouseListenerReceiver = KindMouseReceiver;

// The device's light as its light thread runs it: mode and speed index in one word, so a reader never sees
// the mode of one setting with the speed of another.
struct MouseDeviceLight {
    uint8_t mode;
    uint8_t speed;
};

// The mouse light thread's pass counter and what a pass did: the shared light thread's (LightPassLoop.h).
using MouseLightCounter = LightPassCounter;
using MouseLightPass = LightPass;

class CTavrinMouseDevice : public CTavrinUSBDevice {
public:
    CTavrinMouseDevice();
    ~CTavrinMouseDevice() override;

    // Overrides of the base, in slot order. The palette steps, the static colour and the flash keep the
    // base bodies.
    void InitPage() override;
    int ApplyLightSettings() override;
    void StepBreathing() override;
    void OutputLightFrame() override;
    void OnDeviceConnected() override;
    void SyncFromDevice() override;
    void ReadPowerState() override;
    bool IsWirelessLinked() override;
    int LoadProfile() override;
    void RefreshPage() override;
    void ValidateMacroKeys() override;
    void ResetToDefaultProfile() override;
    std::vector<int> CollectKeyMacros() override;
    // The device key table has one slot: the table index is always 0.
    int WriteKeyAssignments(const std::vector<KeyAssignment>& keys) override;
    int WriteCurrentKeyAssignments() override;
    // -1 when the channel is closed, the link is lost or a transfer fails; a positive count of 4-byte
    // units too many when the macros do not fit the device (nothing sent); else 0.
    int WriteMacros(const std::vector<int>& macros) override;
    // Writes the profile record at recordIndex x 128. 1 when begin, write and end succeeded; otherwise the
    // failing step's result (0 for a lost receiver link). The screen size is not part of the record.
    int WriteDeviceSettings(int recordIndex, int profileByte, int flag, int screenWidth,
                            int screenHeight) override;
    void LoadNameLists() override;
    void ShowFunctionPage(int page) override;
    void BuildProfilePaths() override;
    DuiLib::CDuiString GetProfileName() override;
    void SaveProfile() override;
    void SetDeviceIndex(int row) override;
    void SetLightSettings(LightSettings settings) override;
    void SelectKey(int position) override;

    // Own virtual operations.
    virtual void BindPage();
    virtual void StepZoneWave();
    virtual void StepRingChase();

    // Connect and read back.
    void InitDevice();
    void BuildButtonMap();
    // 1 when the current profile number and its record were read; 0 changes nothing.
    int ReadProfileRecord(uint8_t& profileNumber);
    // 1 when the four guns' shoot data reached the device, else 0.
    int WriteShootData() override;


    // DPI stages and system values.
    void SetActiveDpiStage(int stage);
    std::vector<DpiStage> GetDpiStages() const { return m_dpiStages; }
    void SetDpiStages(const std::vector<DpiStage>& stages);
    // Seven 16-bit fields in four words, the first field of each pair in the low half.
    void SetSystemStages(int word0, int word1, int word2, int word3);
    MouseSystemStages GetSystemStages() const { return m_systemStages; }

    // Page operations: the option tabs, the DPI stages, the system settings and the button captions. A
    // missing control makes an operation do nothing and a getter give 0; none of them sends a notification.
    // Page n, or page 0 when the layout has no page n; its tab option alone selected.
    void ShowOptionPage(int page);
    // DPI stages 0-4. The last ticked stage cannot be unticked: its check is disabled until another is
    // ticked again.
    void SetDpiStageEnabled(int stage, bool enabled);
    bool IsDpiStageEnabled(int stage);
    // Selects the stage's option, stores it as the profile's active stage and redraws every slider.
    void SelectActiveDpiStage(int stage);
    // Slider, DPI text and the slider images of the stage's role (active or not).
    void SetDpiStageStep(int stage, int step);
    int GetDpiStageStep(int stage);
    // The typed DPI clamped to 608-7296 (empty or not a number counts as 0); 0 without the edit box.
    int GetDpiEditValue(int stage);
    // System settings. A polling rate option outside 0-4 counts as 0.
    void SetPollingRateOption(int option);
    void SetPointerSpeed(int value);
    int GetPointerSpeed();
    void SetPointerPrecision(bool on);
    bool GetPointerPrecision();
    // Only when both the check and the slider exist.
    void SetScrollSettings(int pageMode, int lines);
    bool GetScrollPage();
    int GetScrollSpeed();
    void SetDoubleClickSpeed(int position);
    int GetDoubleClickSpeed();
    int GetDoubleClickSpeedMax();
    // Button captions: the buttons' tool tips, one row per button in the page's list, the logo's tool tip.
    void RefreshKeyCaptions() override;
    void AddKeyInfoRow(int position, const DuiLib::CDuiString& caption);
    void SetKeyCaptions();

private:
    // The system controls, found on first use and kept (the page is built once); indexed as
    // TavrinMouseDeviceSystemValues.cpp lists them.
    static constexpr int kSystemControlCount = 5;
    DuiLib::CControlUI* SystemControl(int which);
    DuiLib::CControlUI* FindStageControl(const wchar_t* prefix, int stage);
    DuiLib::CDuiString TranslateText(const wchar_t* key);
    DuiLib::CControlUI* m_systemControls[kSystemControlCount] = {};

public:
    // Lighting and the page preview. The light thread only computes the zone colours; the preview shows
    // them on the page and nothing of it reaches the device.
    // The preview is the mouse's only light output: the light thread computes it only while it is seen.
    bool LightOutputIsPreview() const override { return true; }
    // The logo picture shown, the page active, the window neither hidden nor minimised.
    bool IsPreviewOnScreen() override;
    // The step of a mode (custom modes: the custom mode player).
    void RunLightStep(uint8_t mode);
    void StepFixedColorBreathing();
    void ShowFixedPattern();

    // The mouse page's DPI stage and system setting rows (TavrinMouseDeviceSettingRows.cpp).
    SettingRowFollowUp RunSettingRow(DeviceSettingRow row, int n) override;
    // A code a listener read (any thread): a profile event stores the profile number and asks the UI
    // thread for a refresh; other codes do nothing. The listeners are the base's: kind 2 by cable, kind 6
    // through the receiver.
    void OnDeviceEvent(uint16_t code) override;

    // State for the page and the main window.
    CMouseProfiledata& ProfileData() { return m_profileData; }
    CBasicProfiledata* KeyListDocument() override { return &m_profileData; }
    const uint8_t (&KeyTableImage() const)[kKeyTableImageSize] { return m_keyTableImage; }
    const DeviceInfoBlock& GetDeviceInfo() const { return m_deviceInfo; }
    uint8_t GetDeviceProfileNumber() const { return m_deviceProfileNumber.load(); }
    MouseDeviceLight GetDeviceLight() const;
    CKeySetControlUI* GetKeyPanel() const override { return m_keyPanel; }
    CMacroControlUI* GetMacroPanel() const override { return m_macroPanel; }
    CShootControlUI* GetShootPanel() const override { return m_shootPanel; }
    const std::vector<CDeviceKeyButtonUI*>& GetLogoLightButtons() const { return m_logoLightButtons; }
    CDeviceKeyButtonUI* GetLogoButton() const { return m_logoButton; }
    DuiLib::CContainerUI* GetLogoPanel() const { return m_logoPanel; }

private:
    void BindSelectPanelButtons(DuiLib::CContainerUI* panel);
    void BindLogoButton(CDeviceKeyButtonUI* button, DuiLib::CContainerUI* panel);
    bool BindSettingLayout();
    void SetDpiSliderRanges();
    void ShowDpiAndSystemValues();
    void SelectDpiModelOption(int stage);
    void SetDeviceLight(uint8_t mode, uint8_t speed);
    void TakeRecordValues(const MouseRecordValues& values);
    void LoadProfileFrom(const DuiLib::CDuiString& path);
    CShootControlUI* BindShootPanel();

    uint8_t m_keyTableImage[kKeyTableImageSize] = {};
    // Set once this connection's key table was read: a table never read must never be written back.
    bool m_keyTableRead = false;
    std::atomic<uint8_t> m_deviceProfileNumber{0};
    std::atomic<uint16_t> m_deviceLight{0};  // mode | speed << 8
    std::vector<DpiStage> m_dpiStages;
    MouseSystemStages m_systemStages{};
    CMouseProfiledata m_profileData;
    CDrvInDll m_inputInjector;
    CKeySetControlUI* m_keyPanel = nullptr;
    CMacroControlUI* m_macroPanel = nullptr;
    CShootControlUI* m_shootPanel = nullptr;
    DuiLib::CControlUI* m_tipControl = nullptr;
    DeviceInfoBlock m_deviceInfo{};
    std::vector<CDeviceKeyButtonUI*> m_logoLightButtons;
    CDeviceKeyButtonUI* m_logoButton = nullptr;
    DuiLib::CContainerUI* m_logoPanel = nullptr;

    // Light thread.
    void StepBreathingIn(bool fixedColor);
    LightStepPlan PlanLightStep() override;
    void RunLightModeStep(int mode) override { RunLightStep(static_cast<uint8_t>(mode)); }
    const wchar_t* LightThreadEndLine() const override {
        return L"mouse light thread: stop event set, leaving";
    }
};

// The main window's builder creates the mouse for the element "TavrinMouseDevice".
DuiLib::CControlUI* CreateTavrinMouseDevice();
