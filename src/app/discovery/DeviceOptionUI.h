#pragma once
// CDeviceOptionUI: one entry of the main window's device list, bound to one device category's device
// object. It shows the device's icon, name and selection, and it is the clock of its device: its control
// timers run, on the UI thread, the light output, the connect sequence after attach, the settings re-read
// the device asks for, the power poll and the wireless link checks. The main window builds one entry per
// category from DeviceOptionNames::LayoutFile; the device learns its entry through SetDevice.
//
// Threads: everything here belongs to the UI thread except RequestDeviceSync, which any thread may call.
#include <windows.h>

#include <array>

#include "app/discovery/DeviceOptionNames.h"
#include "devices/TavrinUSBDevice.h"
#include "panels/ControlBinder.h"
#include "ui/UILib.h"

// Sent synchronously to the device's owner window: wParam the device's table index (its entry's index in
// the list), lParam one of DeviceLinkState. Armed in OwnSends() before each send.
constexpr UINT WM_DEVICE_LINK_MSG = 0xD03;
enum DeviceLinkState : int { DeviceLinkLost = 0, DeviceLinkPresent = 1 };

// The entry's control timers.
enum DeviceOptionTimer : UINT {
    TIMER_DEVICE_LED_REFRESH = 1000,
    TIMER_DEVICE_LINK_POLL = 1001,
    TIMER_DEVICE_READ_SETTINGS = 1002,
    TIMER_DEVICE_SPARE1 = 1003,
    TIMER_DEVICE_SPARE2 = 1004,
    TIMER_DEVICE_READ_INFO = 1005,
    TIMER_DEVICE_WIRELESS_CHECK = 1007,
};

// Periods in milliseconds.
constexpr UINT kLightPeriodWired = 5;
constexpr UINT kLightPeriodReceiver = 500;
// A page preview is painted at most every other display frame: smooth enough for a picture of the light,
// and half the painting of a whole lit keyboard.
constexpr UINT kLightPreviewFramePeriod = 33;
constexpr UINT kLinkPollFirst = 500;
constexpr UINT kLinkPollRetry = 3000;
constexpr UINT kPowerPollFirst = 50;
constexpr UINT kPowerPollPeriod = 5000;
constexpr UINT kWirelessCheckAfterConnect = 2000;
constexpr UINT kWirelessCheckAfterSwitch = 1000;
constexpr UINT kWirelessCheckPeriod = 3000;
constexpr UINT kSyncDelayMouseKeyboard = 50;
constexpr UINT kSyncDelayPadHeadset = 500;

class CDeviceOptionUI;

// What a listener thread keeps to reach its device's entry: taken on the UI thread, copied freely. The
// pointer is for the UI thread alone, and only while the post target is live.
struct DeviceRequestTarget {
    DuiLib::CPaintManagerUI::TPostTarget post;
    CDeviceOptionUI* entry = nullptr;
};

class CDeviceOptionUI : public DuiLib::CHorizontalLayoutUI {
public:
    CDeviceOptionUI();
    ~CDeviceOptionUI() override;
    static DuiLib::CControlUI* CreateControl();

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    bool Activate() override;
    void DoEvent(DuiLib::TEventUI& event) override;
    void SetVisible(bool bVisible = true) override;

    void SetDevice(CTavrinUSBDevice* device);
    CTavrinUSBDevice* GetDevice() const { return m_device; }
    void SetDeviceType(int type, int subType);
    int GetDeviceType() const { return m_deviceType; }
    int GetSubType() const { return m_subType; }
    void SetDeviceName(LPCTSTR text);
    void SetGroup(LPCTSTR name);
    void BindPage(LPCTSTR tabLayoutName, int index);
    int GetBoundPageIndex();
    LPCTSTR GetBoundLayoutName();
    // A negative index keeps the one stored.
    void SetPowerTab(LPCTSTR name, int index);
    const DuiLib::CDuiString& GetPowerTabName() const { return m_powerTabName; }
    int GetPowerTabIndex() const { return m_powerTabIndex; }
    void SetRepaintControl(DuiLib::CControlUI* control) { m_repaintControl = control; }
    bool IsEntryVisible() const { return m_visible != 0; }

    // Selection from code: silent, like every selection the program makes (a selected option still shows
    // its bound page).
    void SelectDevice(bool selected);
    bool IsDeviceSelected();
    void ShowSyncOption(bool show);
    void SetSyncSelected(bool selected);
    bool IsSyncSelected();

    void StartLinkPoll();
    void StartWirelessCheck(UINT period);
    void OnTimer(UINT timerId);
    // The period a timer was last armed with while it is armed, else 0.
    UINT GetTimerPeriod(UINT timerId) const;

    // UI thread: the value a listener thread keeps to reach this entry (see RequestDeviceSync).
    DeviceRequestTarget GetRequestTarget();
    // UI thread: what RequestDeviceSync runs: the entry of this entry's list bound to `device` arms its
    // settings re-read after the kind's delay; a device no entry of the list holds does nothing.
    void HandleDeviceRequest(const CTavrinUSBDevice* device);

private:
    DuiLib::COptionUI* Option(DuiLib::COptionUI*& cache, const wchar_t* name);
    DuiLib::COptionUI* SelectOption() { return Option(m_selectOption, DeviceOptionNames::SelectOption); }
    DuiLib::COptionUI* SyncOption() { return Option(m_syncOption, DeviceOptionNames::SyncOption); }
    DuiLib::CControlUI* NameLabel();
    void ShowIcons();
    void ArmTimer(UINT timerId, UINT period);
    bool IsChannelOpen();
    bool IsReceiverMode();
    UINT LightOutputPeriod();
    bool KeepsLightPace(UINT timerId) const;
    void SendLinkState(DeviceLinkState state);
    void OnLightTimer();
    void ShowLightPreview();
    void ArmLightPreviewFrame();
    void HandLightFrameRequests();
    void OnLinkPoll();
    void LinkPollPass();
    void OnPowerPoll();
    void OnWirelessCheck();
    void WirelessCheckPass();

    DuiLib::CControlUI* m_repaintControl = nullptr;
    CTavrinUSBDevice* m_device = nullptr;
    DuiLib::COptionUI* m_syncOption = nullptr;
    DuiLib::COptionUI* m_selectOption = nullptr;
    DuiLib::CControlUI* m_nameLabel = nullptr;
    int m_deviceType = 0;
    int m_subType = 0;
    DuiLib::CDuiString m_icons[DeviceOptionNames::IconStateCount];
    DuiLib::CDuiString m_powerTabName;
    int m_powerTabIndex = -1;
    BYTE m_visible = 1;
    std::array<UINT, TIMER_DEVICE_WIRELESS_CHECK - TIMER_DEVICE_LED_REFRESH + 1> m_timerPeriods{};
    CControlBinder m_binder{DeviceOptionNames::LayoutFile};
};

// Any thread: asks the UI thread, through a list entry's target, to re-read the settings of `device` (the
// entry is named by its device, never by a position). The pointer is only compared, never followed, until
// an entry of the list is found bound to it. False when the request was dropped at once (the entry or its
// window is gone); a request whose entry leaves before its turn is dropped then.
bool RequestDeviceSync(const DeviceRequestTarget& target, const CTavrinUSBDevice* device);

// The delay of timer 1002 for a device kind.
UINT SyncDelayOf(int deviceKind);

// Registers the entry with the control factory under DeviceOptionNames::FactoryClass.
void RegisterDeviceOptionControl();
