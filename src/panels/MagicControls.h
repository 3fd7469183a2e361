#pragma once
// The names of the headset's voice-effect panel layout: the panel binds by them, the main window handles
// the clicks by them, and the tests check the layout against them.
#include "panels/ControlBinder.h"

namespace MagicPanelNames {
inline constexpr wchar_t LayoutFile[] = L"XML\\CustomControlXML\\MagicControl.xml";
inline constexpr wchar_t Class[] = L"MagicControl";            // the layout element and interface
inline constexpr wchar_t FactoryClass[] = L"CMagicControlUI";  // the control factory's name
inline constexpr wchar_t LayoutElement[] = L"MagicSetControlUI";
inline constexpr wchar_t Instance[] = L"MagicControlItem";  // on the headset page

inline constexpr wchar_t EnableOption[] = L"magic_enable_option";
inline constexpr wchar_t OptionLayout[] = L"magic_option_layout";
// The voice-effect types, this prefix and 1 to 4.
inline constexpr wchar_t OptionPrefix[] = L"magic_option_";
inline constexpr int OptionCount = 4;

inline constexpr const wchar_t* Singles[] = {EnableOption, OptionLayout};
}  // namespace MagicPanelNames
