#pragma once
// The headset's light reports: the host drives its 13 zones itself, one burst of twelve 17-byte output
// reports per light tick. Each report carries one colour of one half of the zones for one of the two
// targets inside the headset; every block goes to both targets.
#include <array>
#include <cstddef>
#include <cstdint>

#include "devices/light/ZoneColor.h"

constexpr size_t kHeadsetLedReportSize = 17;
constexpr int kHeadsetBurstReports = 12;
constexpr int kHeadsetLedZones = 13;
constexpr uint8_t kHeadsetLedReportId = 0xFF;
// The headset takes no zone value above this; brighter values are sent as it.
constexpr uint8_t kHeadsetLedMaxValue = 0xF7;

enum HeadsetLedOffset : int {
    HeadsetLedId = 0,
    HeadsetLedTarget = 1,
    HeadsetLedCode = 2,
    HeadsetLedValues = 4,  // seven values: zones 0-6, or zones 7-12 then zone 6 again
    HeadsetLedValuesEnd = 11,
};

enum HeadsetLedTargets : uint8_t { HeadsetTargetA = 0x22, HeadsetTargetB = 0x44 };

// Block codes: a colour of the first seven zones (Low) or of the last six (High).
enum HeadsetLedCodes : uint8_t {
    HeadsetRedLow = 0xAA,
    HeadsetGreenLow = 0xAB,
    HeadsetBlueLow = 0xAC,
    HeadsetRedHigh = 0xAD,
    HeadsetGreenHigh = 0xAE,
    HeadsetBlueHigh = 0xAF,
};

struct HeadsetLedBlock {
    uint8_t target;
    uint8_t code;
};
// The order in which the headset takes a burst's reports.
extern const HeadsetLedBlock kHeadsetBurstOrder[kHeadsetBurstReports];

using HeadsetLedReport = std::array<uint8_t, kHeadsetLedReportSize>;
using HeadsetLedBurst = std::array<HeadsetLedReport, kHeadsetBurstReports>;

// A zone's output value of one colour channel: scaled by the zone's level, capped for the headset.
uint8_t HeadsetLedValue(uint8_t channel, uint8_t level);
// One burst from `count` zone colours (zones the count does not reach are black; zones past the headset's
// 13 are not sent).
HeadsetLedBurst BuildHeadsetLedBurst(const ZoneColor* zones, int count);
