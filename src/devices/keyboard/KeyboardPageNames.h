/*
 * Gathers the names and small limits shared by the code that binds and fills the keyboard page;
 * the inline arrays have one definition however many sources include them.
 */
#pragma once
// The controls of the keyboard page the device finds by name, and the language keys it shows.
inline constexpr wchar_t kKeyboardPollingRatePrefix[] = L"polling_rate_option_";
inline constexpr wchar_t kKeyboardWinLockOption[] = L"winlockflag_option";
inline constexpr wchar_t kKeyboardWFlagOption[] = L"wflag_option";
inline constexpr wchar_t kKeyboardKey6FlagOption[] = L"6flag_option";
inline constexpr wchar_t kKeyboardRepeatRateSlider[] = L"repeat_rate_slider";
inline constexpr wchar_t kKeyboardRepeatDelayPrefix[] = L"repeat_delay_check_";
inline constexpr wchar_t kKeyboardRepeatDelayLabel[] = L"repeat_delay_time_label1";
inline constexpr wchar_t kKeyboardRepeatTestBox[] = L"repeat_input_richedit";
inline constexpr wchar_t kKeyboardResetRepeatButton[] = L"reset_repeat_btn";
// BindPage walks this panel's children for the key buttons and also asks it for the select panel,
// without which none of the panels named further down are bound.
inline constexpr wchar_t kKeyboardKeyLightPanel[] = L"keyboard_device_key_light";

// These three are looked up as language keys, not as control names.
inline constexpr wchar_t kRepeatDelayTimeKey[] = L"Repeat_Delay_Time";
inline constexpr wchar_t kRepeatInputTextKey[] = L"Repeat_input_text";
inline constexpr wchar_t kKeySetKey[] = L"Key_Set";

constexpr int kKeyboardPollingRateChoices = 4;
constexpr int kKeyboardRepeatDelayChoices = 4;
constexpr int kRepeatDelayStepMs = 250;
// The four panels BindPage binds, the macro panel before the key panel that receives it.
inline constexpr wchar_t kKeyboardProfilePanel[] = L"DeviceProfileItem";
inline constexpr wchar_t kKeyboardLightPanel[] = L"LightControlItem";
inline constexpr wchar_t kKeyboardMacroPanel[] = L"MacroControlItem";
inline constexpr wchar_t kKeyboardKeyPanel[] = L"KeySetControlItem";
// The Fn key's index on the page.
constexpr int kKeyboardFnKey = 110;
