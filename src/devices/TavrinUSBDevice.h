#pragma once
// CTavrinUSBDevice: the base of every device model. One object is at once the root control of a device's
// page (a horizontal layout built from the page's XML) and the model and driver of one connected device: it
// owns the device's command and event channels and its light state, and links to the panels and buttons of
// its page. The main window creates one per device category, feeds it the device table rows through the
// page set-up setters, calls InitPage and from then on reaches it through the virtual operations below,
// declared in the order the device classes rely on.
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "base/DeviceKind.h"
#include "base/DeviceSlot.h"
#include "base/ScopedHandle.h"
#include "base/WorkerThread.h"
#include "devices/DeviceEventCode.h"
#include "devices/DeviceEventListener.h"
#include "devices/DeviceKeyTable.h"
#include "devices/DeviceNameLists.h"
#include "devices/TavrinUSBDeviceNames.h"
#include "devices/light/LightFrameOutput.h"
#include "devices/light/LightPassLoop.h"
#include "devices/light/ZoneLightEngine.h"
#include "hid/DeviceInfoBlock.h"
#include "hid/HidCommandChannel.h"
#include "base/KeyInfo.h"
#include "base/SilenceBackoff.h"
#include "panels/ControlBinder.h"
#include "profile/JsonFileHelper.h"
#include "profile/LightSettings.h"
#include "ui/UIHorizontalLayout.h"
#include "ui/UITabLayout.h"

class CLightControlUI;
class CDeviceProfileUI;
class CSelectPanelUI;
class CDeviceOptionUI;
class CMpDevicePowerUI;
class CDeviceKeyButtonUI;
class CKeySetControlUI;
class CMacroControlUI;
class CShootControlUI;
class CBasicProfiledata;

constexpr int kMaxKeyButtons = 512;
// The normal period a light frame's back-off doubles from. At the frames' own pace (5 ms) the doubling
// would take a dozen unanswered frames, a time-out each, to reach a bearable wait; a device that stopped
// taking frames is tried again as a connect is.
constexpr uint32_t kSilentLightRetryMs = 3000;

// The setting rows of the notification dispatch that a device class answers (the DPI stages and the
// system settings); n is the stage or choice number where the row has one.
enum class DeviceSettingRow {
    SettingOption,
    DpiEnableCheck,
    PollingRateOption,
    DpiModelOption,
    PointerPrecisionCheck,
    ScrollsPageCheck,
    DpiSliderChanged,
    DpiSliderMoving,
    PointerSpeedChanged,
    ScrollSpeedChanged,
    DoubleClickChanged,
    DpiEditKillFocus,
    KeyboardPollingRateOption,
    RepeatDelayOption,
    WinLockFlagOption,
    WFlagOption,
    Key6FlagOption,
    RepeatRateChanged,
    ResetRepeatTestBox,
};
// What the owner does after a row the device took: nothing more, save the profile, or save it and then
// write the device's settings.
enum class SettingRowFollowUp { None, SaveProfile, SaveAndWrite };

// Function page numbers: the operation tabs of the profile panel.
enum DeviceFunctionPage : int {
    FunctionPageLight = 1,
    FunctionPageKeys = 2,
    FunctionPageMacros = 3,
    FunctionPageSystem = 4,
    FunctionPageCursor = 5,
    FunctionPageHeadsetVoice = 6,
    FunctionPageHeadsetVoiceEffects = 7,
    FunctionPageVirtual71 = 8,
};

class CTavrinUSBDevice : public DuiLib::CHorizontalLayoutUI {
public:
    CTavrinUSBDevice();
    ~CTavrinUSBDevice() override;

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    // A page that shows or hides may take a light preview on or off the screen.
    void SetVisible(bool bVisible = true) override;
    void SetInternVisible(bool bVisible = true) override;

    // Virtual operations, in slot order. The base behaviour of each is stated where it is not obvious.
    virtual void InitPage();  // binds the key and light buttons of the page's "SelectPanel"
    virtual int ApplyLightSettings() { return 0; }
    virtual void StepBreathing();
    virtual void StepPaletteBreathing();
    virtual void ShowStaticColor();
    virtual void StepColorCycle();
    virtual void StepFlash();
    virtual void StepPaletteFlash();
    virtual void TurnLightsOff();
    // The zone colours as one light frame on the command channel, and tinted on the page's light buttons.
    virtual void OutputLightFrame();
    // Zone colours travel as one word: red | green << 8 | blue << 16 | level << 24.
    virtual void SetZoneColor(int index, uint32_t color);
    virtual ZoneColor GetZoneColor(int index);
    virtual void OnDeviceConnected() {}
    virtual void SyncFromDevice() {}
    virtual void OnOptionTimer1003() {}
    virtual void OnOptionTimer1004() {}
    virtual void ReadPowerState() {}
    virtual bool IsWirelessLinked() { return true; }
    virtual int LoadProfile() { return 0; }
    virtual void RefreshPage() {}
    virtual void ValidateMacroKeys() {}
    virtual void ResetToDefaultProfile() {}
    virtual std::vector<int> CollectKeyMacros() { return std::vector<int>(); }
    virtual int WriteKeyAssignments(const std::vector<KeyAssignment>& keys) { return 0; }
    virtual int WriteCurrentKeyAssignments() { return 0; }
    virtual int WriteMacros(const std::vector<int>& macros) { return 0; }
    virtual int WriteDeviceSettings(int a, int b, int c, int d, int e) { return 0; }
    // Device classes fill the name lists with LoadSharedNameLists and their macro list file.
    virtual void LoadNameLists() {}
    virtual void SetKeyIndexMap(const std::map<int, int>& map);
    virtual void DecayKeyBrightness(int position, int flag);
    virtual void LightRingKeys();
    virtual void RotateRing(bool forward);
    virtual void ClearKeyBuffer();
    virtual void ShowFunctionPage(int page);
    virtual int GetFunctionPage() { return m_functionPage; }
    virtual void BuildProfilePaths() {}
    virtual DuiLib::CDuiString GetProfileName() { return DuiLib::CDuiString(); }
    virtual void SaveProfile() {}
    virtual void SetDeviceIndex(int row);
    virtual int GetDeviceIndex() { return m_deviceClassRow; }
    virtual void SetLightSettings(LightSettings settings);
    virtual void SelectKey(int index);

    // A copy of the light settings: the body every device class shares.
    LightSettings GetLightSettings() const;

    // The profile's key assignment list, one entry per page key, kept in the kind's profile document
    // (KeyListDocument) as it changes. None of these saves the file.
    std::vector<KeyAssignment> GetKeyList() const { return m_keyList; }
    void SetKeyList(const std::vector<KeyAssignment>& keys);
    // The key list of another profile document.
    void SetAlternateKeyList(const std::vector<KeyAssignment>& keys);
    // The kind's profile document, through which other profiles of the device are read and saved; null for
    // a kind without one.
    CBasicProfiledata* ProfileDocument() { return KeyListDocument(); }
    // Replaces the selected key's pair, all twelve bytes; nothing when no key is selected.
    void SetSelectedKeyAssignment(const KeyAssignment& assignment);

    // Event listeners of the consumer collection, one per way the kind is reached by (the slot kinds of
    // cable and receiver). A class without listeners has none open and opens none. Open is false when the
    // kind is not the class's, its HID object could not be opened or its thread did not start. Reopen
    // closes and opens again, for every class.
    virtual bool IsEventListenerOpen(int kind);
    virtual bool OpenEventListener(const wchar_t* path, int kind);
    virtual void CloseEventListener(int kind);
    bool ReopenEventListener(const wchar_t* path, int kind);
    bool StartEventThread(int kind);
    void StopEventThread(int kind);
    // Listener threads of a kind running now (0 or 1), and how the last one stopped.
    int EventThreadCount(int kind) const;
    CWorkerThread::Ending LastEventThreadEnding(int kind) const;
    // A code a listener read past the sync request (any thread); the kind says what it means.
    virtual void OnDeviceEvent(uint16_t code) {}
    // How the listeners reach the UI thread; set by the owner on the UI thread, used by listener threads.
    void SetEventHandOff(DeviceEventHandOff handOff);
    // Every thread of the device (light output, listeners), stopped within each one's bound: at shutdown,
    // so that nothing of the device runs once its window is gone.
    virtual void StopDeviceThreads();
    // The texts on the page's key buttons, after a language change; pages without captions have none.
    virtual void RefreshKeyCaptions() {}
    // A click on key n of the lighting page paints it in the custom colour; a kind without per-key light
    // has nothing to paint.
    virtual void SetCustomKeyColor(int key) {}
    // The page's key and macro panels; null for a kind whose page has none.
    virtual CKeySetControlUI* GetKeyPanel() const { return nullptr; }
    virtual CMacroControlUI* GetMacroPanel() const { return nullptr; }
    // The shoot editor and the download of its four guns: only a mouse has them; 0 is a failed write.
    virtual CShootControlUI* GetShootPanel() const { return nullptr; }
    virtual int WriteShootData() { return 0; }
    // A setting row on this device's page; a class whose page has no such row does nothing.
    virtual SettingRowFollowUp RunSettingRow(DeviceSettingRow row, int n) { return SettingRowFollowUp::None; }
    // The options of a group that lose their selection report it too; only the option now selected is the
    // user's pick, so a pick runs its row once and the option it replaces runs none.
    bool IsOptionPicked(const wchar_t* prefix, int n);
    // The light zone the page's logo button shows (-1: none).
    void SetLogoZone(int zone) { m_logoZone = zone; }
    int GetLogoZone() const { return m_logoZone; }

    // Page set-up, called by the main window in this order before InitPage.
    void SetPageXml(const DuiLib::CDuiString& path);
    const DuiLib::CDuiString& GetPageXml() const { return m_pageXml; }
    void SetOwnerWindow(HWND owner) { m_ownerWindow = owner; }
    HWND GetOwnerWindow() const { return m_ownerWindow; }
    void SetKeyCount(int count);
    int GetKeyCount() const { return m_keyCount; }
    // Always clears every zone colour and area entry, even when the count is unchanged.
    void SetZoneCount(int count);
    int GetZoneCount() const { return m_engine.GetZoneCount(); }
    void SetTableIndex(int row) { m_tableIndex = row; }
    int GetTableIndex() const { return m_tableIndex; }
    void SetHasPowerReport(int flag);
    int HasPowerReport() const { return m_hasPowerReport; }
    void SetProfileName(const DuiLib::CDuiString& name) { m_profileName = name; }
    const DuiLib::CDuiString& GetCurrentProfileName() const { return m_profileName; }
    void SetModelName(const DuiLib::CDuiString& name) { m_modelName = name; }
    const DuiLib::CDuiString& GetModelName() const { return m_modelName; }
    void SetPowerPanel(CMpDevicePowerUI* panel);
    CMpDevicePowerUI* GetPowerPanel() const { return m_powerPanel; }
    void SetDeviceSlot(const DeviceSlot& slot);
    DeviceSlot GetDeviceSlot() const { return m_deviceSlot; }
    void SetLightConfigName(const DuiLib::CDuiString& name) { m_lightConfigName = name; }
    const DuiLib::CDuiString& GetLightConfigName() const { return m_lightConfigName; }
    void SetKindAndRole(int kind, int role);
    void SetSlotRole(int role);
    DeviceKind GetDeviceKind() const { return static_cast<DeviceKind>(m_deviceKind); }
    int GetSlotRole() const { return m_slotRole; }
    void SetOwnerOption(CDeviceOptionUI* option) { m_ownerOption = option; }
    CDeviceOptionUI* GetOwnerOption() const { return m_ownerOption; }
    CSelectPanelUI* GetSelectPanel() const { return m_selectPanel; }
    CLightControlUI* GetLightPanel() const { return m_lightPanel; }
    CDeviceProfileUI* GetProfilePanel() const { return m_profilePanel; }
    int GetSelectedKey() const { return m_selectedKey; }
    // Bound page buttons; null where the page has none.
    CDeviceKeyButtonUI* GetKeyButton(int index) const;
    CDeviceKeyButtonUI* GetLightButton(int index) const;

    // Light control. While the host does not drive the lights the light output sends nothing; switching
    // it on for a keyboard tells the keyboard so, every time.
    void SetHostLightControl(int on);
    int IsHostLightControl() const { return m_engine.IsHostLightControl(); }
    void SetPageActive(int flag);
    int IsPageActive() const { return m_pageActive; }

    // The light thread, one loop for every kind: the kind supplies its pass through the protected
    // virtuals below. Start stops a running thread first; Stop waits kLightStopMs, then terminates.
    void StartLightThread();
    void StopLightThread();
    bool IsLightThreadRunning() const { return m_lightThread.IsRunning(); }
    CWorkerThread::Ending LastLightThreadEnding() const { return m_lightThread.LastEnding(); }
    // The thread's body, on the light engine's clock; tests run it on their own thread on a fake clock.
    void RunLightLoop(HANDLE stop);
    // What the shared pass loop asks of this device: its counting rule, hold test and counted pass.
    LightPassHooks LightLoopHooks();
    // One pass: the hold test, the counter, the step when it is due, the area layers (the kind's further
    // sleep is the loop's).
    LightPass RunLightPass(LightPassCounter& counter);
    // A pass the loop counted already: the step when it is due and the area layers, at the pass's time.
    LightPass RunCountedLightPass(LightPassCounter& counter);
    // Off: every pass runs one by one, as the batched loop must match. Set before the thread starts.
    void SetLightBatching(bool on) { m_lightBatching = on; }
    // Any thread: the light thread runs a pass now instead of at the end of its wait.
    void WakeLightThread();
    // After the command channel opened or closed.
    void NoticeChannelState();
    // Synchronised lighting's hold on the zones; a change wakes the light thread.
    void SetLightSync(int on);
    // Any thread: synchronised lighting changed the zones, so a watched preview asks for a frame.
    void NoticeSyncedColors() {
        if (LightOutputIsPreview()) RequestLightFrame();
    }

    // A kind whose light output is only its page preview computes colours only while the preview is on
    // screen, and asks for a frame (SetLightFrameRequest, any thread) only when a colour changed.
    virtual bool LightOutputIsPreview() const { return false; }
    virtual bool IsPreviewOnScreen() { return false; }
    // UI thread: looks again whether the preview is on screen; one that came back is painted at once.
    void UpdatePreviewWatch();
    bool IsPreviewWatched() const { return m_previewWatched.load(); }
    void SetLightFrameRequest(std::function<void()> request);
    // UI thread, by the frame: the next change asks for the next frame.
    void LightFrameShown() { m_lightFramePending.store(false); }

    // Paths. The per-user folder is <local app data>\RX7KA Driver\<model name>\, created on demand.
    DuiLib::CDuiString GetUserDataFolder() const;
    DuiLib::CDuiString GetDefaultDataFolder() const;
    DuiLib::CDuiString GetDefaultProfilePath() const;

    // Name lists: the macro names from macroListFile in the user data folder, the light mode and area
    // names from the default data, the custom light mode names from the user's light configuration.
    void LoadSharedNameLists(const wchar_t* macroListFile);
    const DeviceNameLists& GetNameLists() const { return m_nameLists; }

    // UI thread: one pass of the periodic work for the device (power poll, link and wireless checks, connect
    // retries, light frames), whose normal period is periodMs. While the device does not answer, a pass
    // runs only when its back-off says it is due, and gives up at its first transfer that hears nothing;
    // such a pass puts the next one off further. Writes the user asks for are no pass: each runs once with
    // its time-out, and an answer to one ends the back-off. True when the pass ran.
    bool RunPeriodicPass(uint32_t periodMs, const std::function<void()>& pass);
    CSilenceBackoff& Silence() { return m_silence; }

    CHidCommandChannel& GetCommandChannel() { return m_commandChannel; }
    CHidCommandChannel& GetEventChannel() { return m_eventChannel; }
    CZoneLightEngine& LightEngine() { return m_engine; }
    const CZoneLightEngine& LightEngine() const { return m_engine; }
    std::vector<int>& MacroSizeList() { return m_macroSizes; }
    std::map<int, int>& KeyIndexMap() { return m_keyIndexMap; }
    std::map<int, int>& LedIndexMap() { return m_ledIndexMap; }
    const std::map<int, int>& GetKeyIndexMapCopy() const { return m_keyIndexMapCopy; }

protected:
    // What a kind's pass runs: its step for mode every threshold counted passes (0: at every pass), steady
    // when that step shows the same colours until a settings or sync change, layered when the area layers
    // follow every pass.
    struct LightStepPlan {
        int mode;
        int threshold;
        bool steady;
        bool layered;
    };
    // The hold test: Idle, Held or Unwatched stop the pass; Counted lets it run.
    virtual LightPass LightPassHold();
    // How the kind's passes count (the mouse's and the keyboard's rule unless a kind says otherwise).
    virtual LightPassRule LightCountRule() const { return LightPassRule{false, 0}; }
    virtual LightStepPlan PlanLightStep() { return LightStepPlan{0, 0, false, false}; }
    virtual void RunLightModeStep(int mode) {}
    virtual void ComposeLightLayers() {}
    virtual const wchar_t* LightThreadEndLine() const { return L"light thread: stop event set, leaving"; }

    // Binds one key button of the page by its name (a button prefix and a number); a light button is
    // tinted white. Device classes use it for their own containers.
    void BindDeviceButton(DuiLib::CControlUI* button, const DuiLib::CDuiString& name);
    void BindButtonsOf(DuiLib::CContainerUI* container);
    // The kind's profile document; a kind without one keeps its key lists here alone.
    virtual CBasicProfiledata* KeyListDocument() { return nullptr; }
    // The profile document's paths: the profile by its name, the light configuration by its name, both in
    // the user data folder, and the default profile of the model.
    void BuildProfilePathsOf(CBasicProfiledata& profile) const;
    // Macros in the user data folder's macro list (0 when it cannot be read).
    int MacroCount() const;
    // Keys bound to a macro the list no longer has get their default function; true when any changed.
    // An unreadable list changes nothing.
    bool ResetMissingMacroKeys(std::vector<KeyAssignment>& keys) const;
    // A profile record into the settings memory: begin, write and end as guarded steps. HID_OK when every
    // step succeeded, else the failing step's result.
    HidResult WriteSettingsRecord(const uint8_t* record, uint32_t length, uint16_t address);
    // The opening of a connect: session begun, device info read, key table size set and the device's key
    // table read into image (left as it was unless the read succeeded). True leaves the session open for
    // the caller to end. False when the channel is closed, the receiver has no link or a step failed: a
    // failed read has ended the session already, a refused key table size leaves it without its end
    // command.
    bool ReadKeyTableAtConnect(DeviceInfoBlock& info, uint8_t (&image)[kKeyTableImageSize]);
    // The key table write: the device's own table (image) with each mapped key's current function, begin,
    // write and end as guarded steps. 1 when every step succeeded, else 0. info is read again first.
    int WriteKeyTableFrom(const std::vector<KeyAssignment>& keys, const uint8_t (&image)[kKeyTableImageSize],
                          DeviceInfoBlock& info, int noKey);
    // The macro download: -1 for a closed channel, a lost link or a failed transfer; a positive count of
    // 4-byte units too many when the macros do not fit (nothing sent); else 0. macroSizeList holds each
    // macro's event pairs; a kind that cannot play a macro of more than 128 pairs sends nothing then.
    int WriteMacroArea(const std::vector<int>& macros, DeviceInfoBlock& info, bool sendOverLongMacros);
    // A control of this page by name; null before the page is attached to a window.
    DuiLib::CControlUI* FindPageControl(const wchar_t* name);
    // The page's panels, each found by its control name; a page without one leaves it unbound. The macro
    // panel comes before the key panel, which offers its macro names.
    void BindProfilePanel(const wchar_t* name);
    void BindLightPanel(const wchar_t* name);
    CMacroControlUI* BindMacroPanel(const wchar_t* name);
    CKeySetControlUI* BindKeyPanel(const wchar_t* name, CMacroControlUI* macroPanel);
    // The empty-page case of InitPage: no buttons and no zones.
    void ClearPageButtons();
    // The zone colours tinted on the page's light buttons, nothing sent: for a kind that sends its light
    // its own way.
    void ShowLightPreview();
    void ShowPowerLayoutIfSet();

    void SetLightPanel(CLightControlUI* panel) { m_lightPanel = panel; }
    void SetProfilePanel(CDeviceProfileUI* panel) { m_profilePanel = panel; }
    void SetSelectPanel(CSelectPanelUI* panel) { m_selectPanel = panel; }
    // Listener threads: hands a request to the UI thread through the owner's hand-off, when one is set.
    void HandOff(DeviceEventRequest request);
    // Listener threads: what a listener does with each code it reads; the kind's OnDeviceEvent gets those
    // past the sync request.
    void OnListenerEvent(uint16_t code);
    // The kind's constructor names its two listeners; its destructor closes them (CloseEventListeners)
    // while the kind's OnDeviceEvent still exists.
    void SetListenerKinds(int wiredKind, const wchar_t* wiredName, int receiverKind,
                          const wchar_t* receiverName);
    void CloseEventListeners();

    // Threads: every member not marked here is the UI thread's alone. The channels are opened and closed by
    // the UI thread; the command channel transacts on the UI thread (the light output's frames included),
    // the event channel is read by the device's event-listener threads; each keeps its own locks.
    CHidCommandChannel m_commandChannel;
    CHidCommandChannel m_eventChannel;
    CLightControlUI* m_lightPanel = nullptr;
    CDeviceProfileUI* m_profilePanel = nullptr;
    std::vector<int> m_macroSizes;
    CSelectPanelUI* m_selectPanel = nullptr;
    CDeviceOptionUI* m_ownerOption = nullptr;
    CMpDevicePowerUI* m_powerPanel = nullptr;
    DuiLib::CTabLayoutUI* m_functionSwitch = nullptr;
    DuiLib::CTabLayoutUI* m_keyFunctionSwitch = nullptr;
    DuiLib::CDuiString m_pageXml;
    HWND m_ownerWindow = nullptr;
    DuiLib::CDuiString m_profileName;
    DuiLib::CDuiString m_lightConfigName;
    DuiLib::CDuiString m_modelName;
    int m_deviceKind = 0;
    int m_slotRole = 0;
    int m_keyCount = 0;
    int m_tableIndex = -1;
    int m_selectedKey = -1;
    int m_functionPage = FunctionPageLight;
    std::vector<CDeviceKeyButtonUI*> m_keyButtons;
    std::vector<CDeviceKeyButtonUI*> m_lightButtons;
    std::map<int, int> m_keyIndexMap;
    std::vector<KeyAssignment> m_keyList;
    std::vector<KeyAssignment> m_otherKeyList;
    std::map<int, int> m_ledIndexMap;
    std::map<int, int> m_keyIndexMapCopy;
    // Zone colours, light settings, effect state, area list and custom steps, with their locks: written by
    // the light thread, the light-sync thread and the UI thread as ZoneLightEngine.h says member by member.
    CZoneLightEngine m_engine;
    CJsonFileHelper m_jsonFile;
    int m_pageActive = 1;
    DeviceNameLists m_nameLists;
    int m_hasPowerReport = 0;
    DeviceSlot m_deviceSlot;
    int m_deviceClassRow = 0;
    int m_logoZone = -1;
    // Lookups of the page's controls, reported against the page XML; UI thread only.
    CControlBinder m_binder;
    // How long the periodic work leaves a device that does not answer alone; UI thread only.
    CSilenceBackoff m_silence;

private:
    // The page preview of OutputLightFrame: zone i tints light button i when it is bound and visible.
    class LightButtonPreview : public ILightPreview {
    public:
        explicit LightButtonPreview(const std::vector<CDeviceKeyButtonUI*>& buttons) : m_buttons(buttons) {}
        void ShowZoneLight(int zone, uint32_t tint, uint8_t alpha) override;

    private:
        const std::vector<CDeviceKeyButtonUI*>& m_buttons;
    };

    bool FindFunctionSwitches();

    int ListenerSlot(int kind) const;
    int ListenerWay(int kind) const;
    int m_listenerKinds[2] = {0, 0};
    std::unique_ptr<CDeviceEventListener> m_listeners[2];

    std::mutex m_handOffLock;
    DeviceEventHandOff m_handOff;

    void RequestLightFrame();
    void NoticeLightChange();

    // The light thread and what wakes it. The wake event is set by any thread; m_noticedZones belongs to
    // the light thread; the frame request is set on the UI thread and called by the light thread, under
    // m_frameRequestLock.
    CWorkerThread m_lightThread{L"light"};
    CScopedHandle m_lightWake;
    bool m_lightBatching = true;
    std::vector<uint32_t> m_noticedZones;
    std::atomic<bool> m_previewWatched{true};
    std::atomic<bool> m_lightFramePending{false};
    std::mutex m_frameRequestLock;
    std::function<void()> m_frameRequest;
};

// The control factory's creator for DevicePageNames::FactoryClass.
DuiLib::CControlUI* CreateTavrinUSBDevice();
void RegisterTavrinUSBDevice();
