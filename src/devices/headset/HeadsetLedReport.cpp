/*
 * Turns zone colours into the twelve reports of one burst. All zones are first scaled into one row
 * of values per colour; then kHeadsetBurstOrder is walked, and each entry's block code picks the
 * row and the half of the zones its report carries. Nothing is sent or remembered here, so equal
 * colours give equal bytes.
 */
#include "devices/headset/HeadsetLedReport.h"

#include <algorithm>

#include "devices/light/LightTables.h"

const HeadsetLedBlock kHeadsetBurstOrder[kHeadsetBurstReports] = {
    {HeadsetTargetA, HeadsetRedLow},   {HeadsetTargetA, HeadsetRedHigh},   {HeadsetTargetB, HeadsetRedLow},
    {HeadsetTargetB, HeadsetRedHigh},  {HeadsetTargetA, HeadsetGreenLow},  {HeadsetTargetA, HeadsetGreenHigh},
    {HeadsetTargetB, HeadsetGreenLow}, {HeadsetTargetB, HeadsetGreenHigh}, {HeadsetTargetA, HeadsetBlueLow},
    {HeadsetTargetA, HeadsetBlueHigh}, {HeadsetTargetB, HeadsetBlueLow},   {HeadsetTargetB, HeadsetBlueHigh},
};

namespace {

constexpr int kLowZones = 7;  // zones 0-6 in the Low blocks; the High blocks start at zone 7
constexpr int kChannels = 3;

using ChannelValues = std::array<std::array<uint8_t, kHeadsetLedZones>, kChannels>;

ChannelValues ZoneValues(const ZoneColor* zones, int count) {
    ChannelValues values{};
    // A null pointer or a negative count lights no zone, and a count of 20 is cut to 13. Unlit
    // zones keep the zeros set above.
    const int lit = zones ? std::min(std::max(count, 0), kHeadsetLedZones) : 0;
    for (int z = 0; z < lit; ++z) {
        const ZoneColor& c = zones[z];
        values[0][z] = HeadsetLedValue(c.red, c.level);
        values[1][z] = HeadsetLedValue(c.green, c.level);
        values[2][z] = HeadsetLedValue(c.blue, c.level);
    }
    return values;
}

// The result indexes the rows ZoneValues fills: 0 red, 1 green, 2 blue. Both red codes take the
// default.
int ChannelOf(uint8_t code) {
    switch (code) {
        case HeadsetGreenLow:
        case HeadsetGreenHigh:
            return 1;
        case HeadsetBlueLow:
        case HeadsetBlueHigh:
            return 2;
        default:
            return 0;
    }
}

bool IsHighBlock(uint8_t code) {
    return code == HeadsetRedHigh || code == HeadsetGreenHigh || code == HeadsetBlueHigh;
}

// The burst has always been filled in one buffer, so the slot after the six high zones still held zone 6
// of the same colour; the headset may read that byte, so it keeps getting what it always got.
HeadsetLedReport BuildReport(const HeadsetLedBlock& block,
                             const std::array<uint8_t, kHeadsetLedZones>& values) {
    // Zero-filled, so byte 3 and bytes 11-16, which nothing below writes, go out as 0.
    HeadsetLedReport report{};
    report[HeadsetLedId] = kHeadsetLedReportId;
    report[HeadsetLedTarget] = block.target;
    report[HeadsetLedCode] = block.code;
    const int first = IsHighBlock(block.code) ? kLowZones : 0;
    for (int slot = 0; slot < HeadsetLedValuesEnd - HeadsetLedValues; ++slot) {
        // In a High block slot 0 is zone 7 and slot 5 is zone 12; slot 6 would be zone 13, so it
        // takes zone 6.
        const int zone = first + slot;
        report[HeadsetLedValues + slot] = zone < kHeadsetLedZones ? values[zone] : values[kLowZones - 1];
    }
    return report;
}

}  // namespace

uint8_t HeadsetLedValue(uint8_t channel, uint8_t level) {
    // A scaled 0xFF becomes 0xF7; 0x80 passes unchanged.
    return std::min(ScaleByLevel(channel, level), kHeadsetLedMaxValue);
}

HeadsetLedBurst BuildHeadsetLedBurst(const ZoneColor* zones, int count) {
    const ChannelValues values = ZoneValues(zones, count);
    HeadsetLedBurst burst{};
    for (int i = 0; i < kHeadsetBurstReports; ++i) {
        const HeadsetLedBlock& block = kHeadsetBurstOrder[i];
        burst[i] = BuildReport(block, values[ChannelOf(block.code)]);
    }
    return burst;
}
