#pragma once
// The names of a device list entry's layout and its icon sets: the entry binds and builds file names by
// them, and the tests check the skin against them.

namespace DeviceOptionNames {
// The factory name the layouts use, the class the entry reports and the layout each entry is built from.
inline constexpr wchar_t FactoryClass[] = L"CDeviceOptionUI";
inline constexpr wchar_t Class[] = L"DeviceOption";
inline constexpr wchar_t LayoutFile[] = L"XML\\CustomControlXML\\DeviceOption.xml";

inline constexpr wchar_t SyncOption[] = L"synchro_device_select";
inline constexpr wchar_t SelectOption[] = L"device_select";
inline constexpr wchar_t NameLabel[] = L"device_select_name";
inline constexpr const wchar_t* Singles[] = {SyncOption, SelectOption, NameLabel};

// Icon files are the folder, a stem and one of the suffixes, e.g. "common/device_ico/kb_device_normal.png".
inline constexpr wchar_t IconFolder[] = L"common/device_ico/";
enum IconState : int { IconNormal, IconSelected, IconSyncNormal, IconSyncSelected, IconStateCount };
inline constexpr const wchar_t* IconSuffixes[IconStateCount] = {
    L"_normal.png",
    L"_selected.png",
    L"_synchro_normal.png",
    L"_synchro_selected.png",
};

// One icon set per kind of device the list can show, with the text key of its tool tip.
struct IconSet {
    const wchar_t* stem;
    const wchar_t* toolTip;
};
inline constexpr IconSet KeyboardIcons{L"kb_device", L"kb_device_name_text"};
inline constexpr IconSet MouseIcons{L"ms_device", L"ms_device_name_text"};
inline constexpr IconSet HardPadIcons{L"hard_mp_device", L"hard_mp_device_name_text"};
inline constexpr IconSet SoftPadIcons{L"soft_mp_device", L"soft_mp_device_name_text"};
inline constexpr IconSet HeadsetIcons{L"hd_device", L"hd_device_name_text"};
inline constexpr IconSet HubIcons{L"hub_device", L"hub_device_name_text"};
inline constexpr IconSet UnknownIcons{L"unknow_device", L"unknow_device_name_text"};
inline constexpr IconSet AllIconSets[] = {KeyboardIcons, MouseIcons, HardPadIcons, SoftPadIcons,
                                          HeadsetIcons,  HubIcons,   UnknownIcons};
}  // namespace DeviceOptionNames
