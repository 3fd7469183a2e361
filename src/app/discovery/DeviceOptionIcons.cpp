/*
 * Chooses a constant icon set from a device's type and builds the set's image file names, one for
 * each state.
 */
#include "app/discovery/DeviceOptionIcons.h"

#include "base/DeviceKind.h"

using namespace DeviceOptionNames;

const IconSet* DeviceIconSetOf(int type, int subType) {
    switch (type) {
        case KindKeyboard:
            return &KeyboardIcons;
        case KindMouse:
            return &MouseIcons;
        case KindMousePad:
            if (subType == 0) return &HardPadIcons;
            if (subType == 1) return &SoftPadIcons;
            return nullptr;
        case KindHeadset:
        case KindUsbHeadset:
            return &HeadsetIcons;
        case KindHub:
            return &HubIcons;
        default:
            // An unlisted type still gets icons, so null comes only from the pad case.
            return &UnknownIcons;
    }
}

DuiLib::CDuiString DeviceIconFile(const IconSet& set, IconState state) {
    // The folder becomes a string first because raw pointers cannot be added; state must be below
    // IconStateCount.
    return DuiLib::CDuiString(IconFolder) + set.stem + IconSuffixes[state];
}
