#pragma once
// The names of the headset's EQ and microphone panel layout: the panel binds by them, the main window
// finds the panel and handles the clicks by them, and the tests check the layout against them.
#include "panels/ControlBinder.h"

namespace VoicePanelNames {
inline constexpr wchar_t LayoutFile[] = L"XML\\CustomControlXML\\Voice9170Control.xml";
inline constexpr wchar_t Class[] = L"Voice9170Control";            // the layout element and interface
inline constexpr wchar_t FactoryClass[] = L"CVoice9170ControlUI";  // the control factory's name
inline constexpr wchar_t LayoutElement[] = L"Voice9170SetControlUI";
inline constexpr wchar_t Instance[] = L"Voice9170ControlItem";  // on the headset page

// Preset options, this prefix and 1 to 13 (13 = custom); band sliders, this prefix and 0 to 9.
inline constexpr wchar_t EqOptionPrefix[] = L"9170_eq_option_";
inline constexpr wchar_t EqBandSliderPrefix[] = L"9170_eq_hz_slider_";
inline constexpr int EqPresetCount = 13;
inline constexpr int CustomEqPreset = 13;
inline constexpr int EqBandCount = 10;

inline constexpr wchar_t CustomEqLayout[] = L"custom_eq_option_layout";
inline constexpr wchar_t CustomEqNameEdit[] = L"custom_eq_name_edit";
inline constexpr wchar_t CustomEqNameCombo[] = L"custom_eq_name_combo";
inline constexpr wchar_t MicInOption[] = L"9170_MicIn_option";
inline constexpr wchar_t MicInSlider[] = L"9170_MicIn_slider";
inline constexpr wchar_t MicMoniterOption[] = L"9170_MicMoniter_option";
inline constexpr wchar_t MicMoniterSlider[] = L"9170_MicMoniter_slider";
inline constexpr wchar_t SaveButton[] = L"hs_EQ_btn_save";      // only the main window handles it
inline constexpr wchar_t DeleteButton[] = L"hs_EQ_btn_delete";  // only the main window handles it

// Every control the layout must hold besides the numbered ones.
inline constexpr const wchar_t* Singles[] = {CustomEqLayout,   CustomEqNameEdit, CustomEqNameCombo,
                                             MicInOption,      MicInSlider,      MicMoniterOption,
                                             MicMoniterSlider, SaveButton,       DeleteButton};
}  // namespace VoicePanelNames
