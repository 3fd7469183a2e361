#pragma once
// The names the mouse page's code finds its controls by, as the skin's mousedevice.xml gives them.

constexpr wchar_t kMouseSettingLayout[] = L"mouse_device_seting_layout";
constexpr wchar_t kMouseKeyLightPanel[] = L"mouse_device_key_light";
constexpr wchar_t kMouseOptionLayout[] = L"mouse_option_layout";
constexpr wchar_t kMouseSettingOptionPrefix[] = L"mouse_device_seting_option_";
constexpr wchar_t kMouseProfilePanel[] = L"DeviceProfileItem";
constexpr wchar_t kMouseLightPanel[] = L"LightControlItem";
constexpr wchar_t kMouseMacroPanel[] = L"MacroControlItem";
constexpr wchar_t kMouseKeyPanel[] = L"KeySetControlItem";
constexpr wchar_t kMouseShootPanel[] = L"ShootControlItem";
constexpr wchar_t kMouseTipControl[] = L"device_tishi_info";
constexpr wchar_t kMouseKeyInfoList[] = L"device_setkeyinfo_list";
constexpr wchar_t kDpiSliderPrefix[] = L"DPI_slider_";
// Picture buttons: "key_" n and "light_" n as every device page has them, "light_0_" n the logo's
// preview of zone n, and the logo itself found by its tooltip.
constexpr wchar_t kKeyButtonPrefix[] = L"key_";
constexpr wchar_t kLightButtonPrefix[] = L"light_";
constexpr wchar_t kLogoLightPrefix[] = L"light_0_";
constexpr wchar_t kLogoTooltip[] = L"logo";
