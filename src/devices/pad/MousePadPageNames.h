#pragma once
// The names of the mouse pad's page: its element in the layouts, the factory's class name, the layout file
// and the picture whose buttons show the pad's zones.
inline constexpr wchar_t kTavrinMousePadDeviceElement[] = L"TavrinMousePadDevice";
inline constexpr wchar_t kTavrinMousePadDeviceFactory[] = L"CTavrinMousePadDevice";
inline constexpr wchar_t kMousePadPageLayout[] = L"XML\\DeviceXml\\mousepaddevice.xml";
inline constexpr wchar_t kMousePadLightPanel[] = L"mousepad_device_key_light";
constexpr int kMousePadZoneCount = 15;
