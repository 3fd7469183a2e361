#pragma once
// The names the headset's page layout gives what the headset binds, and the names it is made by; the page's
// tests check the layout against them.
namespace HeadsetPageNames {
inline constexpr wchar_t LayoutFile[] = L"XML\\DeviceXml\\hs9170device.xml";
// The layout element the main window's builder makes the headset for, and the control factory's name.
inline constexpr wchar_t Element[] = L"TavrinHS9170Device";
inline constexpr wchar_t FactoryClass[] = L"CTavrinHS9170Device";
// The headset answers this interface besides the device base's.
inline constexpr wchar_t Interface[] = L"TavrinHS9170Device";

inline constexpr wchar_t LightButtons[] = L"hs9170_device_key_light";
inline constexpr wchar_t ProfilePanel[] = L"DeviceProfileItem";
inline constexpr wchar_t LightPanel[] = L"LightControlItem";
inline constexpr int ZoneCount = 13;
}  // namespace HeadsetPageNames
