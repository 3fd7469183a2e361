#pragma once
// The names of the power display's layout: the panel binds by them and the tests check the layout
// against them.
#include "panels/ControlBinder.h"

namespace PowerPanelNames {
inline constexpr wchar_t LayoutFile[] = L"XML\\CustomControlXML\\MpDevicePower.xml";
inline constexpr wchar_t Class[] = L"MpDevicePower";
inline constexpr wchar_t FactoryClass[] = L"CMpDevicePowerUI";  // the control factory's name

inline constexpr wchar_t Layout[] = L"device_power_Layout";
inline constexpr wchar_t Value[] = L"device_power_value";
inline constexpr wchar_t WirelessLogo[] = L"device_wuxian_logo";
inline constexpr wchar_t Status[] = L"device_power_status";
inline constexpr wchar_t Progress[] = L"device_Power_progress";
inline constexpr wchar_t PhoneType[] = L"device_phone_type";

inline constexpr const wchar_t* Singles[] = {Layout, Value, WirelessLogo, Status, Progress, PhoneType};
}  // namespace PowerPanelNames
