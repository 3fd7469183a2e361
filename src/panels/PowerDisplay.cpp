/*
 * Works out what the power panel should show from raw report bytes, without touching a control.
 * The bytes go into a zeroed PowerReport, and the result starts from defaults that mean no change.
 * Logo and phone fields are set only for their own device kinds.
 */
#include "panels/PowerReport.h"

#include <algorithm>
#include <cstring>

#include "base/DeviceKind.h"

namespace {

void SetPhone(PowerDisplayState& s, uint8_t phoneType) {
    switch (phoneType) {
        case 1:
            s.phoneTooltip = L"Phone_type_iphone";
            s.phoneImage = L"file='power/Phone_type_iphone.png'";
            break;
        case 2:
            s.phoneTooltip = L"Phone_type_samsung";
            s.phoneImage = L"file='power/Phone_type_samsung.png'";
            break;
        case 3:
            s.phoneTooltip = L"Phone_type_other";
            s.phoneImage = L"file='power/Phone_type_other.png'";
            break;
        // Type 0 also ends here, which is what a report too short to hold the phone type gives.
        default:
            s.phoneTooltip = L"Phone_type_no_device";
            s.phoneImage = L"file='power/Phone_type_no_device.png'";
            break;
    }
}

}  // namespace

PowerDisplayState ComputePowerDisplay(const uint8_t* buffer, int length, int deviceKind) {
    PowerReport report = {};
    if (buffer && length > 0) {
        // A two-byte buffer sets only Level and ChargeState; bytes after the sixth are ignored.
        memcpy(&report, buffer, std::min<size_t>(static_cast<size_t>(length), sizeof report));
    }
    PowerDisplayState s;
    // A level above 100 would turn the bar's remaining part negative.
    s.level = std::min<int>(report.Level, 100);
    const bool wireless = report.Wireless != 0;
    if (deviceKind == KindMouse) s.logo = wireless ? PowerShow::Shown : PowerShow::Hidden;
    switch (report.ChargeState) {
        case 0:
            s.bar = PowerShow::Shown;
            s.statusImage = L"file='power/powered.png'";
            break;
        case 1:
            // Charging in wireless mode hides the bar, which is why states 0 and 2 show it again
            // explicitly.
            s.bar = wireless ? PowerShow::Hidden : PowerShow::Shown;
            s.statusImage = wireless ? L"file='power/wuxian_powering.png'" : L"file='power/powering.png'";
            break;
        case 2:
            s.bar = PowerShow::Shown;
            s.statusImage = L"file='power/power.png'";
            break;
        // An unknown state keeps the bar and status image, but the level is still updated.
        default:
            break;
    }
    if (deviceKind == KindMousePad) SetPhone(s, report.PhoneType);
    return s;
}
