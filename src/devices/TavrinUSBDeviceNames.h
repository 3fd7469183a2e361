#pragma once
// The names a device page's layout gives the controls the device object binds; the page's tests check
// their layouts against them. The page's select panel is its first child of class kSelectPanelClass.
#include "controls/DeviceKeyButtonUI.h"
#include "controls/SelectPanelUI.h"

namespace DevicePageNames {
// The factory name the layouts use, and the class the object reports.
inline constexpr wchar_t FactoryClass[] = L"CTavrinUSBDevice";
inline constexpr wchar_t Class[] = L"TavrinUSBDevice";

// Key and light buttons: this prefix (any letter case) and the key or zone number.
inline constexpr wchar_t KeyButtonPrefix[] = L"key_";
inline constexpr wchar_t LightButtonPrefix[] = L"light_";

inline constexpr wchar_t FunctionSwitch[] = L"device_function_switch";
inline constexpr wchar_t KeyFunctionSwitch[] = L"device_key_function_switch";
}  // namespace DevicePageNames
