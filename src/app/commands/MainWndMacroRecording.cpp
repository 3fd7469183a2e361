// Macro recording: the macro panel records while the window's hooks deliver the keys and mouse buttons; the
// device list and the profile panel stay locked meanwhile, so the recording cannot lose its device. The
// edit-idle flag says whether a key change or a recording is unfinished.
#include "app/window/MainWnd.h"
#include "app/window/MainWndNames.h"
#include "devices/TavrinUSBDevice.h"
#include "macro/MacroControlUI.h"
#include "panels/DeviceProfileUI.h"
#include "panels/KeySetControlUI.h"

namespace {

constexpr int kReservedHookArgument = 0;
constexpr int kLowLevelHook = 1;
constexpr int kHookLibrary = 1;

}  // namespace

void CMainWnd::OnMacroRecordStart() {
    const int delayMode = IsMacroFixedDelayChecked() ? DELAY_CONSTANT_TIME : DELAY_RECORD_TIME;
    StartMacroRecording(delayMode, HOOK_KEY_KBMACRO);
}

bool CMainWnd::IsMacroFixedDelayChecked() {
    CMacroControlUI* panel = CurrentMacroPanel();
    return panel != nullptr && panel->IsFixedDelayChecked();
}

// Without a macro panel nothing could show or stop the recording, and the hook would swallow every key;
// a macro the panel shows only in part takes no recorded steps.
void CMainWnd::StartMacroRecording(int delayMode, int hookMode) {
    CMacroControlUI* panel = CurrentMacroPanel();
    if (!panel || !panel->IsMacroEditable()) return;
    panel->StartRecording(delayMode, 0);
    m_macroRecording = true;
    SetInputHook(hookMode, true, kLowLevelHook, kHookLibrary);
}

// A stop without a recording leaves a pending key change as it is.
void CMainWnd::StopMacroRecording() {
    if (!m_macroRecording) return;
    m_macroRecording = false;
    if (CMacroControlUI* panel = CurrentMacroPanel()) panel->StopRecording();
    SetInputHook(HOOK_KEY_KBMACRO, false, 0, 0);
    SaveCurrentMacro();
}

void CMainWnd::SetInputHook(int hookMode, bool on, int lowLevel, int library) {
    if (on) {
        m_deviceHook.SetHook(kReservedHookArgument, static_cast<HookMode>(hookMode), m_hWnd, lowLevel,
                             library);
    } else {
        m_deviceHook.Unhook();
    }
    SetEditIdle(true, !on);
}

void CMainWnd::SetEditIdle(bool alsoLists, bool idle) {
    if (alsoLists) {
        if (DuiLib::CControlUI* list = m_pm.FindControl(MainWndNames::DeviceList)) list->SetEnabled(idle);
        CTavrinUSBDevice* device = GetCurrentDevice();
        if (CDeviceProfileUI* profiles = device ? device->GetProfilePanel() : nullptr)
            profiles->SetEnabled(idle);
    }
    if (CKeySetControlUI* keys = CurrentKeyPanel()) keys->EnableEditButtons(!idle);
    m_editIdle = idle;
}

// Leaving the device (hidden entry, hidden window, the window's end) ends what holds a hook: a recording
// is stopped and kept, a key capture let go. A pending key change stays pending.
void CMainWnd::EndEditInProgress() {
    if (m_macroRecording) StopMacroRecording();
    if (m_keyCapture) SwitchKeyCapture(false);
}
