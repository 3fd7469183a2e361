#pragma once
// The names of the lighting panel's layout: the panel binds by them, the main window finds the panel and
// handles the clicks by them, and the tests check the layout against them.
#include "panels/ControlBinder.h"

namespace LightPanelNames {
inline constexpr wchar_t LayoutFile[] = L"XML\\CustomControlXML\\LightControl.xml";
inline constexpr wchar_t Class[] = L"LightControl";
inline constexpr wchar_t FactoryClass[] = L"CLightControlUI";  // the control factory's name
inline constexpr wchar_t Instance[] = L"LightControlItem";     // on every device page

inline constexpr wchar_t Palette[] = L"deng_Color_Pallet";
inline constexpr wchar_t ModeCombo[] = L"light_combo_modeSelect";
inline constexpr wchar_t BrightnessSlider[] = L"deng_light_slider";
inline constexpr wchar_t SpeedSlider[] = L"deng_speed_slider";
inline constexpr wchar_t SameMode[] = L"deng_same_mode";
inline constexpr wchar_t ColorButton[] = L"deng_colordp_btn";
inline constexpr wchar_t RedEdit[] = L"deng_edit_R";
inline constexpr wchar_t GreenEdit[] = L"deng_edit_G";
inline constexpr wchar_t BlueEdit[] = L"deng_edit_B";
inline constexpr wchar_t MultiColorCheck[] = L"deng_7color_check";
inline constexpr wchar_t DirectionLeft[] = L"deng_FXL_check";
inline constexpr wchar_t DirectionRight[] = L"deng_FXR_check";
inline constexpr wchar_t CustomModeCombo[] = L"light_combo_custommodeSelect";
inline constexpr wchar_t PresetModeCombo[] = L"light_combo_ZZCCmodeSelect";
// The preset colour buttons, this prefix and a number from 0; the main window handles their clicks.
inline constexpr wchar_t PresetColorPrefix[] = L"color_option_";
inline constexpr const wchar_t* TextTest = kTextTestLabel;

// The groups that the section layout of a light mode switches.
inline constexpr wchar_t EffectGroup[] = L"lighteffect_layout";
inline constexpr wchar_t ColorGroup[] = L"deng_color_layout";
inline constexpr wchar_t PaletteGroup[] = L"colorpallet_layout";
inline constexpr wchar_t BrightnessGroup[] = L"deng_light_layout";
inline constexpr wchar_t SpeedGroup[] = L"deng_speed_layout";
inline constexpr wchar_t DirectionGroup[] = L"deng_fx_layout";
inline constexpr wchar_t LightColorGroup[] = L"light_color_layout";
inline constexpr wchar_t CustomGroup[] = L"lightcustom_layout";
inline constexpr wchar_t PresetModeGroup[] = L"light_combo_ZZCCmodeSelectLayout";

// Every control the layout must hold besides the preset colour buttons.
inline constexpr const wchar_t* Singles[] = {
    Palette,         ModeCombo,       SpeedSlider,    BrightnessSlider, SameMode,      ColorButton,
    RedEdit,         GreenEdit,       BlueEdit,       MultiColorCheck,  DirectionLeft, DirectionRight,
    CustomModeCombo, PresetModeCombo, TextTest,       EffectGroup,      ColorGroup,    PaletteGroup,
    BrightnessGroup, SpeedGroup,      DirectionGroup, LightColorGroup,  CustomGroup,   PresetModeGroup,
};
}  // namespace LightPanelNames
