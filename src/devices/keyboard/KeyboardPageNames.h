#pragma once
// The names the keyboard's device code finds its page controls by.

constexpr wchar_t kKeyboardKeyLightPanel[] = L"keyboard_device_key_light";
constexpr wchar_t kKeyboardProfilePanel[] = L"DeviceProfileItem";
constexpr wchar_t kKeyboardLightPanel[] = L"LightControlItem";
constexpr wchar_t kKeyboardMacroPanel[] = L"MacroControlItem";
constexpr wchar_t kKeyboardKeyPanel[] = L"KeySetControlItem";
// The Fn key's index on the page.
constexpr int kKeyboardFnKey = 110;
