#pragma once
// CMainWnd: the program's top-level window. It owns the device discovery (slots, scan, attach and detach,
// the device lists; CDeviceDiscovery), the device pages with their list entries and power panels, and the
// worker slots whose slot 0 runs the discovery's scan. The discovery operations it names stay here as
// one-line calls into it (MainWndDiscovery.cpp).
//
// Threads: everything here runs on the UI thread, but for the scan thread's body in the discovery.
#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/discovery/DeviceDiscovery.h"
#include "app/skin/SkinObserver.h"
#include "app/window/FileDialogs.h"
#include "app/window/LightSyncEngine.h"
#include "app/window/MainPage.h"
#include "base/AfxSync.h"
#include "base/DeviceKind.h"
#include "base/WorkerThread.h"
#include "hid/HidCommandChannel.h"
#include "macro/DeviceHook.h"
#include "profile/JsonFileHelper.h"
#include "ui/UIMenu.h"
#include "ui/UITrayIcon.h"
#include "ui/WinImplBase.h"

class CDeviceOptionUI;
class CMpDevicePowerUI;
class CTavrinUSBDevice;
class CKeySetControlUI;
class CMacroControlUI;
class CHidDevice;
struct NotifyRow;
struct NotifyTable;

namespace DuiLib {
class CTabLayoutUI;
class CContainerUI;
}  // namespace DuiLib

class CMainWnd : public DuiLib::WindowImplBase, public SkinReceiver {
public:
    static constexpr int kWorkerSlotCount = 20;
    static constexpr int kScanWorkerSlot = 0;
    static constexpr DWORD kWorkerStopMs = 1000;
    static constexpr DWORD kScanPeriodMs = CDeviceDiscovery::kScanPeriodMs;

    CMainWnd();
    ~CMainWnd() override;

    // Window set-up. OnWindowInit runs on "windowinit": it builds the device pages and starts the scan.
    void InitWindow() override;
    void OnWindowInit();
    DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;

    CDeviceDiscovery& Discovery() { return m_discovery; }

    // Slots. Each reads or writes the slot vector under the slot lock; any thread.
    bool AreAllSlotsTaken() const;
    bool HasFreeSlotFor(const DeviceSlot& candidate) const;
    bool ClaimSlot(DeviceSlot& candidate, int& slotIndex);
    bool IsPartnerConnected(int slotIndex) const;
    int FindDeviceCategory(int vendorId, int productId, int kind, int subType) const;
    int FindDeviceSlotRow(int vendorId, int productId, int kind, int role) const;
    // A copy of one slot (a free default record when out of range) and of the whole vector.
    DeviceSlot GetSlot(int slotIndex) const;
    std::vector<DeviceSlot> GetSlots() const;
    int GetSlotCount() const;

    // Arrival and removal, on the UI thread inside the scan's message. Arrival is true when the collection
    // was taken (or needs nothing); false when opening it failed, so the scan frees the slot and retries.
    bool OnDeviceArrived(int slotIndex);
    void OnDeviceRemoved(int slotIndex);
    bool AttachMouse(int slotIndex);
    bool AttachKeyboard(int slotIndex);
    bool AttachMousePad(int slotIndex);
    bool AttachHeadset(int slotIndex);
    void DetachMouse(int slotIndex);
    void DetachKeyboard(int slotIndex);
    void DetachMousePad(int slotIndex);
    void DetachHeadset(int slotIndex);
    // Moves the device of slot s (or of its partner) to its other way. False when that way does not open:
    // the device then stays on the way it had, or is detached when that one does not open again either.
    bool SwitchWiredWireless(int slotIndex);
    bool AttachReportCollection(int slotIndex, int kind);
    void DetachReportCollection(int slotIndex, int kind);

    // Device pages, one per category, built once.
    void CreateDevicePages();
    bool CreateMousePage(int slotRow, int subType);
    bool CreateKeyboardPage(int slotRow, int subType);
    bool CreateMousePadPage(int slotRow, int subType);
    bool CreateHeadsetPage(int slotRow, int subType);

    // The device list.
    CTavrinUSBDevice* GetCurrentDevice();
    // The current device's key and macro panels; null without a device or for a kind without them.
    CKeySetControlUI* CurrentKeyPanel();
    CMacroControlUI* CurrentMacroPanel();
    bool GetConnectedDevices(int& firstIndex, int& count);
    void ShowDeviceEntry(int index, bool visible, bool select);
    void HideDeviceEntry(int index);
    void SelectPreviousDevice();
    void SelectNextDevice();
    void OnDeviceEntrySelected();
    void SetMultiDeviceMode(bool multi);
    // The wireless link of the device with this table index was lost (state 0) or is back (1).
    void OnDeviceLink(int tableIndex, int state);
    CDeviceOptionUI* GetDeviceEntry(int index);
    int GetDeviceEntryCount();
    int EntryIndexOfDevice(const CTavrinUSBDevice* device);
    int GetSelectedEntryIndex() const { return m_selectedEntry; }

    void StopWorkerThreads();
    void BringToFront();

    // False while a key edit or a macro recording is in progress. With alsoLists the device list and the
    // current device's profile panel are enabled only while idle; the key panel's edit buttons only while
    // not.
    void SetEditIdle(bool alsoLists, bool idle);
    bool IsEditIdle() const { return m_editIdle; }
    bool IsMacroRecording() const { return m_macroRecording; }

    const std::vector<CTavrinUSBDevice*>& GetKeyboards() const { return m_discovery.Devices(KindKeyboard); }
    const std::vector<CTavrinUSBDevice*>& GetMice() const { return m_discovery.Devices(KindMouse); }
    const std::vector<CTavrinUSBDevice*>& GetMousePads() const { return m_discovery.Devices(KindMousePad); }
    const std::vector<CTavrinUSBDevice*>& GetHeadsets() const { return m_discovery.Devices(KindUsbHeadset); }
    const std::vector<CMpDevicePowerUI*>& GetPowerPanels() const { return m_powerPanels; }
    // Whether the worker of a slot runs, and how its last stop ended.
    bool IsWorkerRunning(int slot) const;
    CWorkerThread::Ending WorkerEnding(int slot) const;

    // ---- Shared by the window messages and the dispatch (MainWndShared.cpp) ----
    // Main-window timers; each handler kills its timer first, so each is one-shot.
    static constexpr UINT_PTR TIMER_MAIN_PLACEMENT = 1011;
    static constexpr UINT_PTR TIMER_MAIN_TRAY_MENU = 1032;
    static constexpr UINT_PTR TIMER_MAIN_PROFILE_APPLY = 1055;
    static constexpr UINT_PTR TIMER_MAIN_GAME_RESTORE = 1066;
    // Pass a flag to every device object of every kind.
    void BroadcastPageActive(int flag);
    void BroadcastHostLightControl(int flag);
    int GetHostLightControl() const { return m_hostLightControl; }
    void SetHostLightControlFlag(int flag) { m_hostLightControl = flag; }
    // The modal settings window comes with the settings work; until then this only logs.
    void ShowSettingsWindow(bool centred);
    void ShowAboutWindow();
    // Applies the profile picked in the profile combo; comes with the profile commands.
    void ApplySelectedProfile();
    // Menu commands other than "exit", from the tray menu and the macro action menu.
    void OnMenuCommand(const DuiLib::CDuiString& name);
    // Answers the sibling tool window's status query (MainWndStatusQuery.cpp).
    void ReportToTrellan();
    HWND GetSettingsWindow() const { return m_settingsWindow; }
    HWND GetAboutWindow() const { return m_aboutWindow; }

    // ---- Window messages, timers, tray icon and menu, placement, game messages, status query ----
    // Main-window timers: each handler kills its timer first. A timer that fires while the system is
    // suspended is killed unhandled.
    virtual void OnTimer(UINT_PTR id);
    // Arms one of the main timers, restarting it; a WM_TIMER of a main timer this window has not armed
    // (another process can post one) is ignored.
    void ArmMainTimer(UINT_PTR id, UINT elapseMs);
    void KillMainTimer(UINT_PTR id);
    bool IsMainTimerArmed(UINT_PTR id) const;
    // The tray icon: a left click shows or hides the window, a right click opens the menu 10 ms later.
    void OnTrayIconMessage(LPARAM mouseMessage);
    void ToggleFromTray();
    void ShowTrayMenu();
    // Where the tray menu opens for a taskbar at `taskbar` (null: no taskbar found); the second form takes
    // the system's taskbar.
    static void GetTrayMenuPosition(const RECT* taskbar, POINT& point, DWORD& alignment);
    void GetTrayMenuPosition(POINT& point, DWORD& alignment);
    DuiLib::CMenuWnd* GetTrayMenu() const { return m_trayMenu.get(); }
    // The macro action menu last opened on an action row; null before the first.
    DuiLib::CMenuWnd* GetMacroActionMenu() const { return m_macroActionMenu.get(); }
    // 1000 x 640 at 96 DPI, then the DPI the monitor's size calls for, centred.
    void PlaceOnMonitor();
    static int PickMonitorDpi(int monitorWidth, int monitorHeight);
    int GetDpi() const { return m_dpi; }
    // The game integration's messages: the current device shows mode lParam for 5 s.
    void OnGameEvent(WPARAM wParam, LPARAM lParam);
    void RestoreGameLight();
    // The mode a game message leaves to come back to: the current one, 1 in place of none or no mode.
    static uint8_t RememberedGameMode(uint8_t mode);
    // <program folder>DefaultData\ and <local app data>\RX7KA Driver\ (created when missing).
    DuiLib::CDuiString GetDefaultDataFolder() const;
    DuiLib::CDuiString GetAppDataFolder() const;
    // The registered messages let through the UIPI filter, in the order they are admitted.
    static std::vector<UINT> AdmittedMessages();
    // Language: the stored choice and applying it (app/window/MainWndLanguage.cpp); the count bounds an index.
    int ReadLanguageIndex();
    void ApplyLanguage(int index);
    int GetLanguageCount() const;
    int GetLanguageIndex() const { return m_languageIndex; }
    // Key capture for the key field: the keyboard hook in its single-key mode, through m_deviceHook.
    void SwitchKeyCapture(bool on);
    bool IsKeyCaptureOn() const;
    // The window's end removes every hook, whatever was capturing.
    void ReleaseInputHook();
    // Hook messages, forwarded to the current device's macro panel (the single key: with the key commands).
    void OnHookSingleKey(WPARAM wParam, LPARAM lParam);
    void OnHookKbMacro(WPARAM wParam, LPARAM lParam);
    void OnHookKbMacroLater(WPARAM wParam, LPARAM lParam);
    void OnHookKbMacroPrevious(WPARAM wParam, LPARAM lParam);
    void OnHookKbMacroSingle(WPARAM wParam, LPARAM lParam);
    void OnHookMsMacro(WPARAM wParam, LPARAM lParam);
    void OnHookMsMacroLater(WPARAM wParam, LPARAM lParam);
    void OnHookMsMacroPrevious(WPARAM wParam, LPARAM lParam);
    void OnHookMsMacroSingle(WPARAM wParam, LPARAM lParam);
    int IsWindowActive() const { return m_windowActive; }
    int IsPageActiveFlag() const { return m_pageActive; }
    // A title-bar button in the order of MainWndWindowNames::CaptionButtons; null when the layout has none.
    DuiLib::CControlUI* GetCaptionButton(int index) const;
    DuiLib::CControlUI* KeptCaptionButton(const wchar_t* name) const;
    // Escape leaves the main window open; Return goes to the focused control.
    LRESULT ResponseDefaultKeyEvent(WPARAM wParam) override;
    LRESULT OnDestroy(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;
    LRESULT OnGetMinMaxInfo(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;

private:
    // The rows of HandleAppMessage past the suspend gate; each returns whether it ended the message.
    bool HandleOwnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& result);
    bool HandleHookMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);
    void OnActivate(WPARAM wParam);
    void OnWindowShownChanged();
    void OnMouseTracking(UINT uMsg);
    void OnLightControlSet(WPARAM wParam, LPARAM lParam);
    void OnPowerBroadcast(WPARAM wParam);
    void OnDpiChanged(WPARAM wParam, LPARAM lParam);
    void OnDisplayChange();
    void OnMenuClick(WPARAM wParam);
    void OnKeyHookSwitch(WPARAM wParam);
    void OnLanguageChanged(WPARAM wParam);
    void ShowSettingProgress();
    void ClearUpdateBadge();
    void AdmitRegisteredMessages();
    void FindCaptionButtons();
    void AnnounceHostLightControl(int flag);
    void StopDeviceThreads();
    // The device a game message may change: the visible selected entry's, with its channel open.
    CTavrinUSBDevice* GameTargetDevice();
    bool NamesLightMode(CTavrinUSBDevice* device, int mode);
    void ShowGameMode(CTavrinUSBDevice* device, uint8_t mode, bool remember);

public:
    // ---- Notification dispatch and the command handlers it names ----
    // INotifyUI entry: debug lines, routing by type, then the notify maps (MainWndNotify*.cpp).
    void Notify(DuiLib::TNotifyUI& msg) override;
    void OnNotifyClick(DuiLib::TNotifyUI& msg);
    void OnNotifySelectChanged(DuiLib::CControlUI* sender);
    void OnNotifyValueChanged(DuiLib::CControlUI* sender);
    void OnNotifyMoveValueChanged(DuiLib::CControlUI* sender);
    void OnNotifyItemSelect(DuiLib::CControlUI* sender);
    void OnNotifyKillFocus(DuiLib::CControlUI* sender);
    void OnNotifyReturn(DuiLib::CControlUI* sender);
    void OnNotifySetFocus(DuiLib::TNotifyUI& msg);
    void OnNotifyItemActivate(DuiLib::TNotifyUI& msg);
    void OnNotifyColorChanged(DuiLib::CControlUI* sender);
    void OnNotifyWindowSize(DuiLib::CControlUI* sender);
    void OnNotifyItemClick(DuiLib::CControlUI* sender);
    void OnNotifyMouseEnter(DuiLib::CControlUI* sender);
    void OnNotifyMouseLeave(DuiLib::CControlUI* sender);
    void OnNotifySelectEnd(DuiLib::TNotifyUI& msg);
    void OnKeyboardKeyLightSelectEnd(DuiLib::CControlUI* panel);
    void OnMouseKeyLightSelectEnd(DuiLib::CControlUI* panel);
    // Runs a table row's actions; the indexed and name stages run the first matching row of a table.
    void RunNotifyRow(const NotifyRow& row, int number, DuiLib::CControlUI* sender);
    bool RouteIndexed(const NotifyTable& table, DuiLib::CControlUI* sender);
    bool RouteName(const NotifyTable& table, DuiLib::CControlUI* sender);
    void TraceRoute(const wchar_t* handler);
    void TraceRoute(const wchar_t* handler, int argument);
    // Stage 1 of a click: the title bar, the no-device panel and the light-control switch. False when
    // the click goes no further.
    bool OnTitleBarClick(DuiLib::CControlUI* sender);
    // Every routed row reports the handler it runs, with its argument ("OnOperationTab(3)"); nothing
    // listens in the program.
    virtual void OnRouted(const DuiLib::CDuiString& handler) {}
    // Inline rows of the dispatch.
    void OnLightControlStatusClick();
    void OnProfileComboPick();
    void OnKeyCaptureFocus(int focused);
    void OnSettingsMenu();
    void OnNimraDpiSliderMoving(DuiLib::CControlUI* slider, int n);
    void OnNimraDpiEditKillFocus(DuiLib::CControlUI* edit, int n);
    void OnDeviceSelectChanged(DuiLib::CControlUI* sender, int n);
    void ShowMacroActionMenu();
    void OnControlPanelLink(int n);
    // Menu recording rows: the measured delay mode, fixed when the device or its macro panel asks for it.
    int MeasuredMacroDelayMode();
    // Command handlers of the profiles, keys and macros (MainWndCommands.cpp until they are built).
    void OnRestoreDefaults();
    void OnProfileNew();
    void OnProfileDelete();
    void OnProfileExport();
    void OnProfileImport();
    void OnProfileCopy();
    void OnProfileReset();
    void OnProfileRename();
    void OnProfileMenuToggle();
    void OnDeviceKeyClick(int n);
    void ApplyKeyAssignment();
    void OnKeyDefault();
    void OnKeyCancel();
    void WriteKeysToDevice();
    void OnKeyModifierOption(int n);
    void OnKeyFunctionSelect();
    void OnMacroRecordStart();
    void StopMacroRecording();
    void StartMacroRecording(int delayMode, int hookMode);
    // Installs the hook of the mode (on) or removes it, then sets the edit-idle flag with the lists.
    void SetInputHook(int hookMode, bool on, int lowLevel, int library);
    bool IsMacroFixedDelayChecked();
    void OnMacroAdd();
    void OnMacroDelete();
    void OnMacroRename();
    void SaveCurrentMacro();
    void OnMacroCancel();
    void OnMacroExport();
    void OnMacroImport();
    void OnMacroActionUp();
    void OnMacroActionDown();
    void OnMacroActionToTop();
    void OnMacroActionToBottom();
    void OnMacroActionDelete();
    void OnMacroActionsClear();
    void OnMacroInsertMoveX(int left);
    void OnMacroInsertMoveY(int up);
    void OnMacroPlayModeSelect();
    void OnMacroSelect();
    void InsertMacroLeftDown();
    void InsertMacroLeftUp();
    void InsertMacroMiddleDown();
    void InsertMacroMiddleUp();
    void InsertMacroRightDown();
    void InsertMacroRightUp();
    void InsertMacroForwardDown();
    void InsertMacroForwardUp();
    void InsertMacroBackDown();
    void InsertMacroBackUp();
    void OnOperationTab(int page);
    // Command handlers of lighting, shoot and headset.
    void OnLightPresetColor(int n);
    void OnCustomLightColorButton(int bright);
    void OnLightSyncAll();
    void OnLightDirectionCheck(int left);
    void OnLightMultiColorCheck();
    void OnLightBrightnessChanged();
    void OnLightSpeedChanged();
    void OnLightModeSelect();
    void OnCustomLightModeSelect();
    void OnZZCCModeSelect();
    void OnLightRedEdited();
    void OnLightGreenEdited();
    void OnLightBlueEdited();
    void OnLightPaletteColor();
    void OnMouseSettingOption(int n);
    void OnShootSave();
    void OnShootReset();
    void OnShootImport();
    void OnShootExport();
    void OnShootBulletStep(int next);
    void OnShootGunOption(int n);
    void OnShootBulletOption(int n);
    void OnShootXDirectionCheck();
    void OnShootYDirectionCheck();
    void OnShootBulletEdited();
    void OnCustomEqSave();
    void OnCustomEqDelete();
    void OnCustomEqSelect();
    void OnEqPresetOption(int n);
    void OnEqBandChanged(int n);
    void OnMagicVoiceOption(int n);
    void OnMagicVoiceEnable();
    void OnMicInOption();
    void OnMicMonitorOption();
    void OnMicInVolume();
    void OnMicMonitorVolume();
    // The keyboard's rows of the dispatch, with the keyboard page.
    void OnResetRepeatTestBox();
    void OnKeyboardPollingRateOption(int n);
    void OnRepeatDelayOption(int n);
    void OnWinLockFlagOption();
    void OnWFlagOption();
    void OnKey6FlagOption();
    void OnRepeatRateChanged();
    // The skin chooser below the skin button, with the skin work.
    void ShowSkinChooser();
    // "root" resized: the placement after a display change, with the window's placement.
    void PlaceAfterDisplayChange();

    // ---- The mouse rows of the dispatch: DPI stages and system settings (MainWndMouseRows.cpp) ----
    void OnDpiEnableCheckChanged(int n);
    void OnPollingRateOption(int n);
    void OnDpiModelOption(int n);
    void OnPointerPrecisionCheck();
    void OnScrollsPageCheck();
    void OnDpiSliderChanged(int n);
    void OnDpiSliderMoving(int n);
    void OnPointerSpeedChanged();
    void OnScrollSpeedChanged();
    void OnDoubleClickChanged();
    void OnDpiEditKillFocus(int n);
    // A settings change reaching the device: SaveProfile, then WriteDeviceSettings (0, 0, 1, screen width,
    // screen height). A write that does not return 1 shows "message_text_7"; the profile file keeps the
    // change either way. True when the device took the settings (MainWndDeviceWrites.cpp).
    bool SaveAndWriteSettings(CTavrinUSBDevice* device);

    // ---- Key and macro writes (app/commands/MainWndKeyWrites.cpp) ----
    enum class KeyWriteResult { Written, WriteFailed, Stopped };
    // The macro area, then the key table: one sequence for a profile pick, a reset and the key save.
    // Stopped: a message ("message_text_16", "message_text_26") stopped it before the key table.
    // WriteFailed: the macro area or the key table did not reach the device ("message_text_7" shown).
    KeyWriteResult WriteKeysAndMacros(CTavrinUSBDevice* device);
    // A command's device writes report a failure once: inside a DeviceCommandScope, ShowWriteFailed shows
    // "message_text_7" only the first time; outside any, every time. They also wait for a silent device
    // once: from the first transfer to the current device that hears nothing back, the command's later
    // transfers to it fail at once (the channel's QuietPass), so the command ends with the failure shown
    // after one time-out rather than one per write group.
    class DeviceCommandScope {
    public:
        explicit DeviceCommandScope(CMainWnd& wnd);
        ~DeviceCommandScope();
        DeviceCommandScope(const DeviceCommandScope&) = delete;
        DeviceCommandScope& operator=(const DeviceCommandScope&) = delete;

    private:
        CMainWnd& m_wnd;
        std::optional<CHidCommandChannel::QuietPass> m_quiet;
    };
    void ShowWriteFailed();
    // The message "message_text_<id>" (app/window/MainWndBoxes.cpp); with CMsgWnd::kConfirmCancel the
    // answer is 1 for OK. A null owner shows it without one.
    int ShowKeyMessage(int messageId, HWND owner, int mode);
    // A message carrying one number ("message_text_16", "message_text_26"), translated through "str_test"
    // and shown as text.
    void ShowNumberedMessage(int messageId, int number);

    // ---- File dialogs (app/window/FileDialogs.h) ----
    // True and the chosen path when the user confirms a path.
    bool ShowOpenFileDialog(const FileFilter& filter, HWND owner, std::wstring& path);
    bool ShowSaveFileDialog(const FileFilter& filter, HWND owner, std::wstring& path);

    // ---- Profile commands (app/commands/MainWndProfileCommands.cpp) ----
    // "message_text_22" before a reset or the device's defaults; true for OK.
    bool ConfirmProfileReset();
    // The key and macro write of a profile reset, with the kind's key editor hidden; false when a message
    // stopped it (app/commands/MainWndProfileApply.cpp).
    bool WriteResetKeys(CTavrinUSBDevice* device);

    // ---- Key commands (app/commands/MainWndKeyCommands.cpp, OnHookSingleKey) ----
    // The current device when its page has a key panel (the keyboard's and the mouse's); null otherwise.
    CTavrinUSBDevice* CurrentKeyDevice();
    // A key press the capture hook reports for the key field (MainWndKeyCapture.cpp).
    void CaptureSingleKey(const KBDLLHOOKSTRUCT& record);

    // ---- Macro commands (app/commands/MainWndMacroCommands.cpp) ----

    // ---- Light sync (app/window/LightSync*.cpp) ----
    static constexpr int kLightSyncWorkerSlot = 8;
    // The steps of the shared effect, each ending in BroadcastSyncColor; runnable without the thread.
    void SyncStepBreathing();
    void SyncShowStatic();
    void SyncStepFlash();
    void SyncStepColorCycle();
    void SyncLightsOff();
    // Every zone of every flagged device, in the order mice, mouse pads, headsets, keyboards.
    void BroadcastSyncColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t level);
    // Worker 8's body: ends once the stop event is signalled.
    void LightSyncThreadProc(HANDLE stopEvent);
    // The light-sync thread's clock and effect state; tests set a clock before the window starts.
    CLightSyncEngine& LightSyncEngine() { return m_lightSync; }
    // Off: every device object and the light-sync thread of windows made from now on run their passes one
    // by one, to measure what batching saves. On leaves each as it is.
    static void SetLightBatchingForAll(bool on);
    static bool IsLightBatchingForAll();

private:
    LightSyncLists LightLists() const;
    CLightSyncEngine m_lightSync;

public:
    // ---- Lighting commands (app/commands/MainWndLightCommands.cpp) ----
    // The write-and-report half of SaveAndWriteSettings, for callers that saved the profile themselves
    // (app/commands/MainWndDeviceWrites.cpp).
    bool WriteSettingsAndReport(CTavrinUSBDevice* device);

    // ---- Shoot commands (app/commands/MainWndShootCommands.cpp) ----
    // The current device's shoot editor; null without a device or for a kind without one.
    class CShootControlUI* CurrentShootPanel();

    // ---- Headset commands (app/commands/MainWndHeadsetCommands.cpp) ----

    // ---- Language and fonts (app/window/MainWndLanguage.cpp) ----
    // Stores the language id for the next start, when the installer's key is there.
    void WriteLanguageIndex(int id);
    // Rebuilds the shared font table with one face (the skin's own when the system lacks it).
    void SetupFonts(const wchar_t* face);
    // The skin's default face, kept from before the first rebuild.
    const DuiLib::CDuiString& GetSkinFontFace() const { return m_skinFontFace; }

private:
    Json::Value LoadLanguageList() const;
    void TellWindowsOfLanguage();
    CJsonFileHelper m_languageReader;
    DuiLib::CDuiString m_skinFontFace;

public:

    // ---- Skin chooser and skin observer (app/window/MainWndSkin.cpp) ----
    // A choice of the skin chooser: "root" shows the colour or the picture. True, also without "root".
    bool Receive(SkinChangedParam param) override;
    // The chooser goes when the window is pressed, loses the activation to another window, hides or goes;
    // a window that goes also leaves the skin observer.
    void CloseSkinChooserOn(UINT uMsg, WPARAM wParam, LPARAM lParam);

    // ---- Settings window and update check (app/window/MainWndShared.cpp, app/settings) ----
    // One entry per product row, the versions read now: connected devices' firmware and the installed
    // application.
    void BuildVersionList();
    const std::vector<ProductInfo>& GetVersionList() const { return m_versionList; }

private:
    std::vector<ProductInfo> m_versionList;

public:


protected:
    LPCTSTR GetWndClassName() const override { return L"MainWnd"; }
    DuiLib::CDuiString GetSkinLayoutName() override { return L"XML_MAIN"; }
    LRESULT HandleAppMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;

private:
    void StartWorkerThreads();

    // Message handlers: each acts only on the scan's own send.
    LRESULT OnArrivedMessage(WPARAM wParam);
    LRESULT OnRemovedMessage(WPARAM wParam);
    LRESULT OnLinkMessage(WPARAM wParam, LPARAM lParam);

    // Page builder, one body for every kind.
    bool BuildDevicePage(int slotRow, int subType);
    void SetUpDevice(CTavrinUSBDevice* device, int categoryRow, const DeviceSlot& slot,
                     CMpDevicePowerUI* powerPanel, DuiLib::CTabLayoutUI* pageSwitch);
    void SetUpEntry(CDeviceOptionUI* entry, int categoryRow, int pageIndex, int powerIndex,
                    CTavrinUSBDevice* device);

    // The device list.
    DuiLib::CContainerUI* DeviceListLayout();
    DuiLib::CTabLayoutUI* TabLayout(LPCTSTR name);
    int EntryIndexOfTable(int tableIndex);
    int FirstSelectedVisibleEntry();
    void SelectOnlyEntry(int index);
    void OnEntryOptionChanged(DuiLib::CControlUI* sender);
    void ShowEntryPowerPanel(CDeviceOptionUI* entry);
    void ShowNoDeviceIfEmpty(int visibleCount);

    // Hooks filled by the windows and the macro editor that come later.
    void CloseChildWindows();
    void EndEditInProgress();

    CDeviceDiscovery m_discovery{*this};
    std::vector<CMpDevicePowerUI*> m_powerPanels;
    DuiLib::CDuiString m_profileName;  // handed to every device object; nothing assigns it
    bool m_editIdle = true;
    bool m_macroRecording = false;
    bool m_stopping = false;
    int m_selectedEntry = -1;
    int m_selectedType = 0;
    int m_selectedSubType = 0;
    // ---- Shared members ----
    int m_hostLightControl = 1;       // 1: this program drives the device lights
    HWND m_settingsWindow = nullptr;  // set while the settings window is open
    HWND m_aboutWindow = nullptr;     // set while the About window is open

    // ---- Members of the window messages, timers, tray, placement and game messages ----
    // Closes every popup menu of the process when the window object goes, before the menus below.
    struct PopupMenuCloser {
        ~PopupMenuCloser() { DuiLib::CMenuWnd::DestroyMenu(); }
    };
    int m_languageIndex = -1;
    unsigned m_armedMainTimers = 0;  // one bit per main timer (MainWndTimers.cpp)
    DuiLib::CTrayIcon m_trayIcon;
    std::unique_ptr<DuiLib::CMenuWnd> m_trayMenu;
    std::unique_ptr<DuiLib::CMenuWnd> m_macroActionMenu;
    PopupMenuCloser m_menuCloser;
    CMainPage m_mainPage{*this, &m_pm};
    DuiLib::CControlUI* m_captionButtons[9] = {};
    int m_dpi = 96;
    int m_displayChanged = 0;
    int m_windowActive = 0;
    int m_pageActive = 0;
    bool m_keyCapture = false;
    bool m_writeFailureShown = false;  // within the running device command
    int m_deviceCommandDepth = 0;
    CDeviceHook m_deviceHook;

    // ---- Members of the notification dispatch ----

    // Last, so they are stopped before anything they use goes.
    std::vector<WorkerThreadParam> m_workerParams;
    std::vector<std::unique_ptr<CWorkerThread>> m_workers;
    CWorkerThread::Ending m_workerEndings[kWorkerSlotCount] = {};
};
