// The rows the dispatch carries out itself: the light-control switch, the profile combo's delayed apply,
// the key-capture focus, the plain DPI edit and slider pair, the device entry pick, the macro action menu,
// the Control Panel links and the menu's settings entry.
#include <cwchar>

#include "app/window/AppMessages.h"
#include "app/window/ControlPanelThread.h"
#include "app/window/MainWnd.h"
#include "app/window/MainWndMessages.h"
#include "app/dispatch/MainWndNotifyNames.h"
#include "app/window/OwnSendRecord.h"
#include "base/DeviceKind.h"
#include "devices/TavrinUSBDevice.h"
#include "macro/MacroControlUI.h"
#include "ui/UISlider.h"

using namespace DuiLib;
using namespace NotifyNames;

namespace {

constexpr UINT kProfileApplyDelayMs = 400;
constexpr int kNumberCap = 1000000000;  // far above any value a box accepts; keeps the parse within int

// The leading decimal digits of a text; a text that does not start with one counts as 0.
int LeadingNumber(const CDuiString& text) {
    int value = 0;
    for (int i = 0; i < text.GetLength() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        value = value * 10 + (text[i] - L'0');
        if (value >= kNumberCap) return kNumberCap;
    }
    return value;
}

CDuiString IndexedName(const wchar_t* prefix, int n) {
    CDuiString name;
    name.Format(L"%s%d", prefix, n);
    return name;
}

CDuiString NumberText(int value) {
    CDuiString text;
    text.Format(L"%d", value);
    return text;
}

CSliderUI* AsSlider(CControlUI* control) {
    return control ? static_cast<CSliderUI*>(control->GetInterface(L"Slider")) : nullptr;
}

}  // namespace

// Other programs of the maker learn who drives the lights from the posted broadcast.
void CMainWnd::OnLightControlStatusClick() {
    const int flag = GetHostLightControl() ? 0 : 1;
    SetHostLightControlFlag(flag);
    if (WM_LIGHT_CONTROL_NOTIFY_MSG != 0)
        ::PostMessageW(HWND_BROADCAST, WM_LIGHT_CONTROL_NOTIFY_MSG, 1, static_cast<LPARAM>(flag));
    if (CControlUI* status = m_pm.FindControl(LightControlStatus))
        status->SetText(flag ? LightControlOnText : LightControlOffText);
    BroadcastHostLightControl(flag);
}

// Setting the timer again restarts it, so quick picks apply the profile once, after the last one.
void CMainWnd::OnProfileComboPick() { ArmMainTimer(TIMER_MAIN_PROFILE_APPLY, kProfileApplyDelayMs); }

void CMainWnd::OnKeyCaptureFocus(int focused) {
    if (m_hWnd) SendOwnMessage(m_hWnd, WM_KEYHOOK_SWITCH_MSG, focused ? 1 : 0, 0);
}

void CMainWnd::OnNimraDpiSliderMoving(CControlUI* slider, int n) {
    CSliderUI* bar = AsSlider(slider);
    CControlUI* edit = m_pm.FindControl(IndexedName(NimraDpiEditPrefix, n).GetData());
    if (bar && edit) edit->SetText(NumberText(bar->GetValue()));
}

void CMainWnd::OnNimraDpiEditKillFocus(CControlUI* edit, int n) {
    if (!edit) return;
    int value = LeadingNumber(edit->GetText());
    if (value < NimraDpiMin) value = NimraDpiMin;
    if (value > NimraDpiMax) value = NimraDpiMax;
    edit->SetText(NumberText(value));
    if (CSliderUI* bar = AsSlider(m_pm.FindControl(IndexedName(NimraDpiSliderPrefix, n).GetData())))
        bar->SetValue(value);
}

void CMainWnd::OnDeviceSelectChanged(CControlUI* sender, int) { OnEntryOptionChanged(sender); }

// One macro action menu at a time; it opens at the pointer, to its right and below.
void CMainWnd::ShowMacroActionMenu() {
    m_macroActionMenu.reset();
    POINT point = {0, 0};
    ::GetCursorPos(&point);
    auto menu = std::make_unique<CMenuWnd>();
    if (menu->Init(nullptr, MacroActionMenu, point, &m_pm, nullptr, eMenuAlignment_Left | eMenuAlignment_Top))
        m_macroActionMenu = std::move(menu);
}

void CMainWnd::OnControlPanelLink(int n) { StartControlPanelThread(n); }

void CMainWnd::OnSettingsMenu() { ShowSettingsWindow(true); }

// A keyboard records with a constant delay; a mouse when its macro panel's fixed-delay check is ticked.
int CMainWnd::MeasuredMacroDelayMode() {
    CTavrinUSBDevice* device = GetCurrentDevice();
    if (!device) return DELAY_RECORD_TIME;
    const int kind = WiredKindOf(device->GetDeviceKind());
    if (kind == KindKeyboard) return DELAY_CONSTANT_TIME;
    if (kind == KindMouse && IsMacroFixedDelayChecked()) return DELAY_CONSTANT_TIME;
    return DELAY_RECORD_TIME;
}
