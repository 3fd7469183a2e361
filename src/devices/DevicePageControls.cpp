/*
 * Lets device code ask about and tint a page's key buttons through pointers to a class it need not
 * know. AsDeviceKeyButton yields such a pointer from a plain control, and the light calls accept
 * its null result. Whether they reach the button or do nothing is settled at build time by the
 * presence of the button's header.
 */
#include "devices/DevicePageControls.h"

#include <cwchar>

#if __has_include("controls/DeviceKeyButtonUI.h")
#include "controls/DeviceKeyButtonUI.h"
#define RX7KA_HAVE_KEY_BUTTON 1
#endif

CDeviceKeyButtonUI* AsDeviceKeyButton(DuiLib::CControlUI* control) {
    // The class name must match exactly, so a derived control reporting another name is refused.
    if (!control || wcscmp(control->GetClass(), L"DeviceKeyButton") != 0) return nullptr;
    return static_cast<CDeviceKeyButtonUI*>(control->GetInterface(L"DeviceKeyButton"));
}

#ifdef RX7KA_HAVE_KEY_BUTTON
bool IsLightButtonVisible(CDeviceKeyButtonUI* button) { return button && button->IsVisible(); }

void TintLightButton(CDeviceKeyButtonUI* button, DWORD color, int level, bool shown) {
    if (button) button->SetLightColor(color, level, shown);
}
#else
bool IsLightButtonVisible(CDeviceKeyButtonUI*) { return false; }
void TintLightButton(CDeviceKeyButtonUI*, DWORD, int, bool) {}
#endif

void ShowPanelPowerLayout(CMpDevicePowerUI*, bool) {}
