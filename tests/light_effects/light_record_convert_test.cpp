/*
 * Checks that the light records keep one shared layout and that converting between them keeps the
 * light values. A known LightParams is written into each record through LightParamsOf, then
 * compared either as raw bytes or after a conversion. The last test sets fields by name and
 * follows them through, including some outside the shared eight.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "devices/light/LightRecordConvert.h"

namespace {

// Eight distinct values, one per light value, in record order.
LightParams DistinctParams() {
    LightParams p;
    p.Mode = 11;
    p.Brightness = 3;
    p.Speed = 2;
    p.Direction = 1;
    p.MultiColor = 1;
    p.Red = 201;
    p.Green = 202;
    p.Blue = 203;
    return p;
}

// Taking a LightParams lets each converted type be passed directly, and only its light part is
// compared, byte for byte.
void ExpectParams(const LightParams& got) {
    const LightParams want = DistinctParams();
    EXPECT_EQ(memcmp(&got, &want, sizeof(LightParams)), 0);
}

// The files and the device keep these bytes where they always were: the light values lead every record.
template <typename Record>
void ExpectLeadingBytes(const char* name) {
    SCOPED_TRACE(name);
    // Value-initialised so that the bytes after the eight light values start at zero; the second
    // loop relies on that to show the assignment wrote nothing past byte 7.
    Record record{};
    LightParamsOf(record) = DistinctParams();
    uint8_t bytes[sizeof(Record)];
    memcpy(bytes, &record, sizeof(Record));
    const uint8_t want[] = {11, 3, 2, 1, 1, 201, 202, 203};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(bytes[i], want[i]) << "byte " << i;
    for (size_t i = 8; i < sizeof(Record); ++i) EXPECT_EQ(bytes[i], 0) << "byte " << i;
}

TEST(LightRecordConvert, EveryRecordLeadsWithTheLightValues) {
    ExpectLeadingBytes<LightSettings>("LightSettings");
    ExpectLeadingBytes<LightListEntry>("LightListEntry");
    ExpectLeadingBytes<LedEffectStep>("LedEffectStep");
}

TEST(LightRecordConvert, ConversionsCarryAllEightLightValues) {
    LightSettings settings{};
    LightParamsOf(settings) = DistinctParams();
    ExpectParams(ToEffectSettings(ToLightSettingsImage(settings)));
    ExpectParams(ToLightSettings(ToLightSettingsImage(settings)));

    LightListEntry entry{};
    LightParamsOf(entry) = DistinctParams();
    ExpectParams(ToAreaEntry(entry));

    LedEffectStep step{};
    LightParamsOf(step) = DistinctParams();
    ExpectParams(ToCustomStep(step));
}

TEST(LightRecordConvert, RecordsCarryEveryByteTheEngineReads) {
    LightSettings s{};
    s.Mode = 3;
    s.Brightness = 4;
    s.Blue = 9;
    s.OldMode = 7;
    const LightSettingsImage image = ToLightSettingsImage(s);
    EXPECT_EQ(image[kLightMode], 3);
    EXPECT_EQ(image[kLightBlue], 9);
    // OldMode sits at byte 13 of the image, outside the eight shared values, so it needs its own
    // check in both directions.
    EXPECT_EQ(image[13], 7);
    EXPECT_EQ(ToLightSettings(image).OldMode, 7);

    LightListEntry e{};
    e.Mode = 2;
    e.Speed = 4;
    e.Red = 200;
    e.Present = 1;
    const AreaEntry a = ToAreaEntry(e);
    EXPECT_EQ(a.Mode, 2);
    EXPECT_EQ(a.Speed, 4);
    EXPECT_EQ(a.Red, 200);
    EXPECT_EQ(a.present, 1);

    LedEffectStep step{};
    step.Mode = 4;
    step.Time = 3000;
    step.CycleCount = 5;
    const std::vector<CustomStep> steps = ToCustomSteps({step, step});
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].Mode, 4);
    EXPECT_EQ(steps[1].duration, 3000);
}

}  // namespace
