/*
 * Works out from a device kind and a light mode which control groups are enabled, shown or left
 * alone, without touching any control. ComputeLightSections picks the function for the kind; its
 * switch fills a fresh LightSections through ApplyRow and then adjusts what the row does not
 * cover. Mode numbers have their own meaning for each kind, so a row can't be carried over from
 * one table to another. Modes without a case fall to a default that disables the controls of the
 * row.
 */
#include "panels/LightSections.h"

#include "base/DeviceKind.h"

namespace {

// One-letter names keep the rows below short enough to read as a table.
constexpr SectionState E = SectionState::Enabled;
constexpr SectionState D = SectionState::Disabled;

// One row of a mode table: multicolour, colour, palette, brightness, speed, direction.
struct ModeRow {
    // Rows are filled by position, so this order must not change: {D, D, D, E, E, D} enables
    // brightness and speed and disables the other four.
    SectionState multiColor, color, palette, brightness, speed, direction;
};

constexpr ModeRow kAll{E, E, E, E, E, E};
// Disabled is an active state: this row turns the groups off, while Keep would leave them as the
// previous mode had them.
constexpr ModeRow kNone{D, D, D, D, D, D};

// Sets the six row states and the same-mode option, which becomes Shown or Hidden but never Keep.
// Light colour, the other show states and the texts are untouched, so a caller may set them before
// or after.
void ApplyRow(LightSections& s, const ModeRow& row, bool sameMode) {
    s.multiColor = row.multiColor;
    s.color = row.color;
    s.palette = row.palette;
    s.brightness = row.brightness;
    s.speed = row.speed;
    s.direction = row.direction;
    s.sameMode = sameMode ? SectionShow::Shown : SectionShow::Hidden;
}

LightSections PadOrHeadset(int mode) {
    LightSections s;
    switch (mode) {
        case 0:
            ApplyRow(s, kAll, false);
            break;
        case 1:
            ApplyRow(s, {D, D, D, E, E, D}, true);
            break;
        case 2:
            ApplyRow(s, {E, E, E, E, E, D}, true);
            break;
        case 3:
            ApplyRow(s, {D, E, E, E, D, D}, true);
            break;
        case 4:
            ApplyRow(s, {E, E, E, E, E, D}, true);
            break;
        // Nothing in the row can be edited in this mode, yet the same-mode option is still
        // offered.
        case 8:
            ApplyRow(s, kNone, true);
            break;
        // Takes 5 to 7, numbers above 8 and -1, the value for no selected mode.
        default:
            ApplyRow(s, kNone, false);
            break;
    }
    return s;
}

LightSections Mouse(int mode) {
    LightSections s;
    // Enabled unless a case says otherwise; modes 0, 1, 4 and 6 turn it off after their row.
    s.lightColor = E;
    switch (mode) {
        case 0:
            ApplyRow(s, {D, D, D, E, E, D}, true);
            s.lightColor = D;
            break;
        case 1:
            ApplyRow(s, {D, E, E, E, E, E}, true);
            s.lightColor = D;
            break;
        case 2:
            ApplyRow(s, {D, E, E, E, D, D}, true);
            break;
        case 3:
            ApplyRow(s, {D, E, E, E, E, D}, true);
            break;
        case 4:
            ApplyRow(s, kNone, true);
            s.lightColor = D;
            break;
        case 6:
            ApplyRow(s, {D, D, D, E, D, D}, true);
            s.lightColor = D;
            break;
        case 7:
        case 8:
            ApplyRow(s, {D, D, D, E, E, D}, false);
            break;
        case 9:
        case 10:
            ApplyRow(s, kAll, false);
            break;
        case 11:
            ApplyRow(s, {E, E, E, E, E, D}, true);
            break;
        // Takes 5, numbers above 11 and negative ones. The light colour group stays enabled here,
        // unlike in mode 4, which uses the same row.
        default:
            ApplyRow(s, kNone, false);
            break;
    }
    return s;
}

void SetDirectionTexts(LightSections& s, const wchar_t* left, const wchar_t* right) {
    s.leftText = left;
    s.rightText = right;
}

// Sets the show states and texts for each mode before the switch, because a state left at Keep
// would carry over from the mode before. Mode 17 hides the speed group and shows the preset group;
// going on to mode 4 reverses both only through these first lines.
LightSections Keyboard(int mode) {
    LightSections s;
    s.customShow = SectionShow::Hidden;
    s.speedShow = SectionShow::Shown;
    s.presetShow = SectionShow::Hidden;
    s.lightColor = E;
    SetDirectionTexts(s, L"light_set_right_to_left_text", L"light_set_left_to_right_text");
    // Everything but the direction, for the modes that share this row.
    const ModeRow colorMoving{E, E, E, E, E, D};
    switch (mode) {
        case 1:
        case 2:
            ApplyRow(s, kAll, false);
            break;
        // These two modes turn, so the direction options are renamed from left and right to
        // clockwise and anticlockwise.
        case 3:
        case 24:
            ApplyRow(s, kAll, false);
            SetDirectionTexts(s, L"light_set_clockwise_text", L"light_set_anticlockwise_text");
            break;
        case 4:
            ApplyRow(s, {D, D, D, E, E, D}, true);
            s.lightColor = D;
            break;
        case 5:
        case 23:
            ApplyRow(s, colorMoving, true);
            break;
        case 6:
            ApplyRow(s, {E, E, E, E, D, D}, true);
            break;
        case 7:
        case 8:
        case 9:
        case 10:
        case 13:
        case 14:
        case 15:
        case 25:
            ApplyRow(s, colorMoving, false);
            break;
        // Same row as the group above, but with the same-mode option shown.
        case 22:
            ApplyRow(s, colorMoving, true);
            break;
        case 11:
            ApplyRow(s, {D, D, D, E, E, D}, false);
            s.lightColor = D;
            break;
        case 12:
        case 21:
            ApplyRow(s, kAll, false);
            SetDirectionTexts(s, L"light_set_up_to_down_text", L"light_set_down_to_up_text");
            break;
        case 16:
            ApplyRow(s, {E, E, E, E, D, D}, false);
            break;
        // The preset group takes the place of the speed group, and of the row only brightness
        // stays enabled.
        case 17:
            ApplyRow(s, {D, D, D, E, D, D}, false);
            s.speedShow = SectionShow::Hidden;
            s.presetShow = SectionShow::Shown;
            s.lightColor = D;
            break;
        // The only keyboard row with direction but no speed; its options read inward and outward.
        case 18:
            ApplyRow(s, {D, D, D, E, D, E}, false);
            s.lightColor = D;
            SetDirectionTexts(s, L"light_set_inside_to_outside_text", L"light_set_outside_to_inside_text");
            break;
        // The custom group takes the place of the speed group here, and the light colour group
        // stays enabled.
        case 20:
            ApplyRow(s, {D, E, E, E, D, D}, false);
            s.speedShow = SectionShow::Hidden;
            s.customShow = SectionShow::Shown;
            break;
        // The row of mode 11, except that the light colour group stays enabled.
        case 26:
        case 27:
            ApplyRow(s, {D, D, D, E, E, D}, false);
            break;
        case 28:
            ApplyRow(s, kNone, true);
            break;
        default:
            ApplyRow(s, kNone, false);
            break;  // 0, 19 and above 28
    }
    return s;
}

LightSections Hub(int mode) {
    LightSections s;
    // The direction group is left as it is in every hub mode, including the default.
    const SectionState direction = SectionState::Keep;
    switch (mode) {
        case 0:
        case 2:
        case 3:
            ApplyRow(s, {E, E, E, E, E, direction}, false);
            break;
        case 1:
            ApplyRow(s, {D, E, E, E, D, direction}, false);
            break;
        case 4:
            ApplyRow(s, {D, D, D, E, E, direction}, false);
            break;
        default:
            ApplyRow(s, {D, D, D, D, D, direction}, false);
            break;
    }
    // Must follow the switch: ApplyRow has just written Hidden, and this puts Keep in its place so
    // that the option's visibility is not touched.
    s.sameMode = SectionShow::Keep;
    return s;
}

}  // namespace

LightSections ComputeLightSections(int deviceKind, int mode) {
    LightSections s;
    switch (deviceKind) {
        case KindKeyboard:
            s = Keyboard(mode);
            break;
        case KindMouse:
            s = Mouse(mode);
            break;
        case KindMousePad:
        case KindHeadset:
        case KindUsbHeadset:
            s = PadOrHeadset(mode);
            break;
        case KindHub:
            s = Hub(mode);
            break;
        // Returns before changed is set, which tells ApplySections to do nothing.
        default:
            return s;
    }
    s.changed = true;
    // The effect group is enabled for each known kind whatever the mode, even where the row
    // disables all six states, as in mouse mode 4.
    s.effect = SectionState::Enabled;
    return s;
}
