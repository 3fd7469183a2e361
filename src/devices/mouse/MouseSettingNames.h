#pragma once
// The names the mouse page's DPI stages, system settings and button list are found by, as the skin's
// mousedevice.xml gives them, with the images and language keys that go with them. Numbered names are a
// prefix and the stage or choice number in decimal.

// DPI stages 0-4.
constexpr wchar_t kDpiLayoutPrefix[] = L"DPI_layout_";
constexpr wchar_t kDpiEnableCheckPrefix[] = L"DPI_enable_check_";
constexpr wchar_t kDpiModelPrefix[] = L"DPI_model_";
constexpr wchar_t kDpiEditPrefix[] = L"DPI_edit_";
// (the sliders' prefix, kDpiSliderPrefix, is with the page's other names)

// System settings.
constexpr wchar_t kPollingRateOptionPrefix[] = L"polling_rate_option_";
constexpr int kPollingRateOptionCount = 5;
constexpr wchar_t kPointerSpeedSlider[] = L"pointer_speed_slider";
constexpr wchar_t kPointerPrecisionCheck[] = L"pointer_precision_check";
constexpr wchar_t kScrollsPageCheck[] = L"scrolls_page_check";
constexpr wchar_t kScrollSpeedSlider[] = L"scroll_speed_slider";
constexpr wchar_t kDoubleClickSlider[] = L"double_click_slider";
// The button that opens the system's own mouse settings.
constexpr wchar_t kMouseControlPanelButton[] = L"windowdeviceset_1";

// The slider of the active stage and of the others: one fill, two thumbs.
constexpr wchar_t kDpiSliderForeImage[] = L"Control/SliderBar_BK1.png";
constexpr wchar_t kDpiSliderActiveThumb[] = L"Control/SliderBar1_Thumb.png";
constexpr wchar_t kDpiSliderOtherThumb[] = L"Control/SliderBar2_Thumb.png";

// Language keys of the button list and the logo's tool tip.
constexpr int kMouseButtonPositionCount = 11;
constexpr const wchar_t* kMouseButtonPositionKeys[kMouseButtonPositionCount] = {
    L"mouse_key_left",       L"mouse_key_right",       L"mouse_key_middle",     L"mouse_key_forward",
    L"mouse_key_back",       L"mouse_key_DPI_loop",    L"keyboard_key_GM",      L"mouse_key_up_Swing",
    L"mouse_key_down_Swing", L"mouse_key_right_Swing", L"mouse_key_left_Swing",
};
constexpr wchar_t kLogoToolTitle[] = L"Logo";
constexpr wchar_t kLightSetKey[] = L"Light_Set";
constexpr wchar_t kOverallLightSetKey[] = L"Overall_Light_Set";
