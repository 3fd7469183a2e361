#pragma once
// Which control groups of the lighting panel a light mode uses, per device kind.

enum class SectionState : unsigned char { Keep, Enabled, Disabled };
enum class SectionShow : unsigned char { Keep, Shown, Hidden };

struct LightSections {
    bool changed = false;                      // false for a kind without a section layout: nothing changes
    SectionState effect = SectionState::Keep;  // "lighteffect_layout"
    SectionState multiColor = SectionState::Keep;  // "deng_7color_check"
    SectionState color = SectionState::Keep;       // "deng_color_layout"
    SectionState palette = SectionState::Keep;     // "colorpallet_layout"
    SectionState brightness = SectionState::Keep;  // "deng_light_layout"
    SectionState speed = SectionState::Keep;       // "deng_speed_layout"
    SectionState direction = SectionState::Keep;   // "deng_fx_layout"
    SectionState lightColor = SectionState::Keep;  // "light_color_layout"
    SectionShow speedShow = SectionShow::Keep;     // "deng_speed_layout"
    SectionShow customShow = SectionShow::Keep;    // "lightcustom_layout"
    SectionShow presetShow = SectionShow::Keep;    // "light_combo_ZZCCmodeSelectLayout"
    SectionShow sameMode = SectionShow::Keep;      // "deng_same_mode", shown only with several devices
    // Language keys for the texts of "deng_FXL_check" and "deng_FXR_check"; null keeps the texts.
    const wchar_t* leftText = nullptr;
    const wchar_t* rightText = nullptr;
};

LightSections ComputeLightSections(int deviceKind, int mode);
