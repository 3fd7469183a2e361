#pragma once
// The names the headset's page layout gives what the headset binds; the page's tests check the layout
// against them.
namespace HeadsetPageNames {
inline constexpr wchar_t LayoutFile[] = L"XML\\DeviceXml\\hs9170device.xml";
inline constexpr wchar_t LightButtons[] = L"hs9170_device_key_light";
inline constexpr int ZoneCount = 13;
}  // namespace HeadsetPageNames
