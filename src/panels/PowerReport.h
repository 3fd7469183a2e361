#pragma once
// The power state a device reports, and what the power display makes of it.
#include <cstdint>

#pragma pack(push, 1)
struct PowerReport {
    uint8_t Level;        // battery percent
    uint8_t ChargeState;  // 0 full or powered, 1 charging, 2 on battery
    uint8_t Unused;
    uint8_t Wireless;    // set by the reading device object: 1 in receiver mode
    uint8_t OwnerValue;  // passed on to the owner window
    uint8_t PhoneType;   // charging mouse pad: 1, 2, 3 or other
};
#pragma pack(pop)

static_assert(sizeof(PowerReport) == 6, "PowerReport is six bytes on the wire");

enum class PowerShow : unsigned char { Keep, Shown, Hidden };

struct PowerDisplayState {
    int level = 0;  // 0-100, for the text and the progress bar
    PowerShow logo = PowerShow::Keep;
    PowerShow bar = PowerShow::Keep;
    const wchar_t* statusImage = nullptr;   // null keeps the image
    const wchar_t* phoneTooltip = nullptr;  // null: no phone display for this kind
    const wchar_t* phoneImage = nullptr;
};

// Reads up to the first six bytes of the buffer (missing bytes read as 0) for a panel of the given kind.
PowerDisplayState ComputePowerDisplay(const uint8_t* buffer, int length, int deviceKind);
