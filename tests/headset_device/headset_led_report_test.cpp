// The headset's light burst as a pure function of the zone colours.
#include <gtest/gtest.h>

#include <vector>

#include "devices/headset/HeadsetLedReport.h"

namespace {

std::vector<ZoneColor> Zones(int count, ZoneColor c) { return std::vector<ZoneColor>(count, c); }

// Zone z at level 128 gives the values (z + 1, z + 21, z + 41), so each value tells its zone and channel.
std::vector<ZoneColor> Numbered(int count) {
    // The doubled colour and level 128 cancel out: zone 0 has red 2, and 2 * 128 / 256 is 1. Red
    // gives 1 to 13, green 21 to 33 and blue 41 to 53, so no two values coincide and none is 0,
    // which stands for black.
    std::vector<ZoneColor> zones;
    for (int z = 0; z < count; ++z)
        zones.push_back(ZoneColor{uint8_t(2 * (z + 1)), uint8_t(2 * (z + 21)), uint8_t(2 * (z + 41)), 128});
    return zones;
}
uint8_t NumberedValue(int zone, int channel) { return uint8_t(zone + 1 + 20 * channel); }

// The codes form two sets of three, one code per colour in the same order, so the remainder by 3
// gives the channel in either set.
int ChannelOfCode(uint8_t code) { return (code - HeadsetRedLow) % 3; }
bool HighCode(uint8_t code) { return code >= HeadsetRedHigh; }

}  // namespace

TEST(HeadsetLedBurst, ReportsComeInTheHeadsetsOrder) {
    const HeadsetLedBlock expected[kHeadsetBurstReports] = {
        {0x22, 0xAA}, {0x22, 0xAD}, {0x44, 0xAA}, {0x44, 0xAD}, {0x22, 0xAB}, {0x22, 0xAE},
        {0x44, 0xAB}, {0x44, 0xAE}, {0x22, 0xAC}, {0x22, 0xAF}, {0x44, 0xAC}, {0x44, 0xAF},
    };
    // No zones at all is valid input: the burst still has its full set of reports, and their
    // headers do not depend on colours.
    const HeadsetLedBurst burst = BuildHeadsetLedBurst(nullptr, 0);
    for (int i = 0; i < kHeadsetBurstReports; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(burst[i][HeadsetLedId], 0xFF);
        EXPECT_EQ(burst[i][HeadsetLedTarget], expected[i].target);
        EXPECT_EQ(burst[i][HeadsetLedCode], expected[i].code);
        EXPECT_EQ(burst[i][3], 0);
    }
}

TEST(HeadsetLedBurst, BlackZonesSendOnlyZeroValues) {
    // The level is full, so the zeros come from the colour and not from the brightness.
    const std::vector<ZoneColor> zones = Zones(13, ZoneColor{0, 0, 0, 255});
    const HeadsetLedBurst burst = BuildHeadsetLedBurst(zones.data(), 13);
    for (const HeadsetLedReport& report : burst)
        for (size_t b = HeadsetLedValues; b < kHeadsetLedReportSize; ++b) EXPECT_EQ(report[b], 0) << b;
}

TEST(HeadsetLedBurst, FullWhiteIsCappedAtF7) {
    const std::vector<ZoneColor> zones = Zones(13, ZoneColor{255, 255, 255, 255});
    const HeadsetLedBurst burst = BuildHeadsetLedBurst(zones.data(), 13);
    for (const HeadsetLedReport& report : burst)
        for (int b = HeadsetLedValues; b < HeadsetLedValuesEnd; ++b) EXPECT_EQ(report[b], 0xF7) << b;
}

TEST(HeadsetLedBurst, ValuesBelowTheCapAreTheScaledChannel) {
    struct Case {
        uint8_t channel, level, value;
    };
    // The product is divided by 256 with the fraction dropped, then capped. 247 * 255 / 256 gives
    // 246, or 0xF6, while 250 * 254 / 256 gives 248 and is cut to 0xF7. Channel 1 at level 255
    // already falls to 0.
    const Case cases[] = {{255, 255, 0xF7}, {247, 255, 0xF6}, {255, 248, 0xF7}, {200, 128, 100},
                          {1, 255, 0},      {255, 0, 0},      {250, 254, 0xF7}};
    for (const Case& c : cases) EXPECT_EQ(HeadsetLedValue(c.channel, c.level), c.value) << int(c.channel);
}

TEST(HeadsetLedBurst, EachReportCarriesItsHalfOfTheZonesInItsColour) {
    const std::vector<ZoneColor> zones = Numbered(13);
    const HeadsetLedBurst burst = BuildHeadsetLedBurst(zones.data(), 13);
    for (const HeadsetLedReport& report : burst) {
        const uint8_t code = report[HeadsetLedCode];
        const int channel = ChannelOfCode(code);
        SCOPED_TRACE(int(code));
        // Thirteen zones do not split evenly into seven slots each: the low half takes zones 0 to
        // 6, the high half only 7 to 12. Its last slot, byte 10, repeats zone 6.
        if (HighCode(code)) {
            for (int z = 7; z < 13; ++z)
                EXPECT_EQ(report[HeadsetLedValues + z - 7], NumberedValue(z, channel));
            EXPECT_EQ(report[10], NumberedValue(6, channel));  // zone 6 of the same colour
        } else {
            for (int z = 0; z < 7; ++z) EXPECT_EQ(report[HeadsetLedValues + z], NumberedValue(z, channel));
        }
        for (size_t b = 11; b < kHeadsetLedReportSize; ++b) EXPECT_EQ(report[b], 0) << b;
    }
}

TEST(HeadsetLedBurst, ZonesTheCountDoesNotReachAreBlack) {
    const std::vector<ZoneColor> zones = Numbered(13);
    // The array holds 13 coloured zones whatever the count, so reading past the count would show
    // as a value other than 0. Counts 6 and 7 lie on either side of zone 6, which appears in both
    // halves: with 6 it is black in both, with 7 it is lit in both.
    for (int count : {0, 1, 6, 7, 12}) {
        SCOPED_TRACE(count);
        const HeadsetLedBurst burst = BuildHeadsetLedBurst(zones.data(), count);
        for (const HeadsetLedReport& report : burst) {
            const uint8_t code = report[HeadsetLedCode];
            const int first = HighCode(code) ? 7 : 0;
            for (int slot = 0; slot < 7; ++slot) {
                const int zone = (HighCode(code) && slot == 6) ? 6 : first + slot;
                const uint8_t want = zone < count ? NumberedValue(zone, ChannelOfCode(code)) : 0;
                EXPECT_EQ(report[HeadsetLedValues + slot], want) << int(code) << " slot " << slot;
            }
        }
    }
}

TEST(HeadsetLedBurst, ZonesPastThirteenAndANegativeCountAreIgnored) {
    // Twenty real entries, so the burst has white zones within the count that it must leave out.
    const std::vector<ZoneColor> zones = Zones(20, ZoneColor{255, 255, 255, 255});
    const HeadsetLedBurst many = BuildHeadsetLedBurst(zones.data(), 20);
    const HeadsetLedBurst thirteen = BuildHeadsetLedBurst(zones.data(), 13);
    EXPECT_EQ(many, thirteen);
    // A negative count acts as zero even with a valid pointer, giving the same black burst as no
    // zones.
    const HeadsetLedBurst none = BuildHeadsetLedBurst(zones.data(), -3);
    EXPECT_EQ(none, BuildHeadsetLedBurst(nullptr, 0));
}
