#pragma once
// The names the main window's layout gives the controls of the device list and the device pages, and the
// layout files the page builder reads; the window's code and its tests use these alone.

namespace MainWndNames {
// The list of device entries, one per device category, in category order.
inline constexpr wchar_t DeviceList[] = L"device_select_layout";
// Tab layouts: the device pages, and the power panels of the title bar. Each holds a placeholder page 0.
inline constexpr wchar_t PageSwitch[] = L"device_switch";
inline constexpr wchar_t PowerSwitch[] = L"device_power_switch";
// Shown while no device is listed.
inline constexpr wchar_t NoDevice[] = L"No_device_Link";
inline constexpr wchar_t PreviousDevice[] = L"device_select_prev";
inline constexpr wchar_t NextDevice[] = L"device_select_next";

inline constexpr const wchar_t* Singles[] = {DeviceList, PageSwitch,     PowerSwitch,
                                             NoDevice,   PreviousDevice, NextDevice};
}  // namespace MainWndNames
