// The mouse's on-board profile record, built from the profile and parsed back, byte by byte.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "devices/mouse/MouseProfileRecord.h"

namespace {

// Builds the mouse's profile record from values made in memory and compares the bytes, then parses
// records back into values; no device or file takes part. Source supplies one valid set of values,
// and most tests change a field of it, build the record and look at the bytes that field should
// reach. The tests fix the layout, the limits applied when building and when parsing, and the
// reversed speed scale, where index and byte add up to 4. Changing an offset or a limit on one
// side only breaks the build tests, the parse tests or the round trip.
DpiStage Stage(uint16_t dpi, uint8_t r, uint8_t g, uint8_t b) {
    DpiStage stage;
    stage.Enabled = 1;
    stage.DpiX = dpi;
    stage.DpiY = 0x7777;  // never written: the record holds the X step only
    stage.Red = r;
    stage.Green = g;
    stage.Blue = b;
    return stage;
}

// Three stages instead of five leave the last two slots unused, so tests can see what the builder
// puts there. The stage colours count from 1 to 9, which makes a swapped channel or stage visible.
MouseRecordSource Source() {
    MouseRecordSource source;
    source.light.Mode = 2;
    source.light.Brightness = 3;
    source.light.Speed = 1;
    source.light.Direction = 1;
    source.light.MultiColor = 1;
    source.light.Red = 0x11;
    source.light.Green = 0x22;
    source.light.Blue = 0x33;
    source.light.Reserved[0] = 0x44;
    source.stages = {Stage(7, 1, 2, 3), Stage(90, 4, 5, 6), Stage(48, 7, 8, 9)};
    source.activeStage = 2;
    source.system.PollingRate = 3;
    source.system.FwSetting = 0x0206;  // only the low byte is written
    return source;
}

TEST(MouseProfileRecord, HoldsTheProfileByteByByte) {
    MouseProfileRecord record;
    BuildMouseProfileRecord(Source(), record);
    // Starting from zeros means every byte not listed below is checked to be zero, including the
    // high bytes of the steps and the high byte of FwSetting at 43.
    std::vector<uint8_t> expected(kMouseRecordSize, 0);
    // Stage n has its step at 15 + 2n, low byte first, and its colour at 27 + 3n: stage 1 has 90
    // at byte 17 and 4, 5, 6 at bytes 30 to 32. Speed index 1 goes out as 4 - 1 = 3.
    const std::vector<std::pair<int, uint8_t>> bytes = {
        {1, 2},    {2, 3},  {3, 3},  {4, 1},   {5, 1},   {6, 0x11}, {7, 0x22}, {8, 0x33},
        {9, 0x44}, {14, 3}, {15, 7}, {17, 90}, {19, 48}, {25, 2},   {27, 1},   {28, 2},
        {29, 3},   {30, 4}, {31, 5}, {32, 6},  {33, 7},  {34, 8},   {35, 9},   {42, 6}};
    for (const auto& b : bytes) expected[static_cast<size_t>(b.first)] = b.second;
    EXPECT_EQ(std::vector<uint8_t>(record.bytes, record.bytes + kMouseRecordSize), expected);
}

TEST(MouseProfileRecord, ThreeStagesLeaveTheLastTwoStagesZero) {
    MouseRecordSource source = Source();
    // 96 is the highest step that passes unchanged, so the largest valid value must not spill into
    // the slots behind it.
    for (DpiStage& stage : source.stages) stage.DpiX = 96;
    MouseProfileRecord record;
    BuildMouseProfileRecord(source, record);
    for (int offset : {21, 22, 23, 24, 36, 37, 38, 39, 40, 41}) EXPECT_EQ(record.bytes[offset], 0) << offset;
    // The third stage must still be there, or a builder that dropped every stage would pass the
    // zero checks.
    EXPECT_EQ(MouseRecordWord(record, 19), 96);
}

TEST(MouseProfileRecord, OnlyFiveStagesAreWritten) {
    MouseRecordSource source = Source();
    // The step 0x5A is 90, below the limit of 96, so it is written as it is. The colour 0xA5
    // occurs nowhere else in the source and shows up wherever a surplus stage is written.
    source.stages.assign(7, Stage(0x5A, 0xA5, 0xA5, 0xA5));
    // 4 is the highest stage number that the record accepts.
    source.activeStage = 4;
    MouseProfileRecord record;
    BuildMouseProfileRecord(source, record);
    // The fifth and last stage is at 15 + 8 = 23.
    EXPECT_EQ(MouseRecordWord(record, MouseRecordStageDpi + 8), 0x5A);
    EXPECT_EQ(record.bytes[MouseRecordActiveStage], 4);  // a sixth stage would have landed here
    EXPECT_EQ(record.bytes[26], 0);
    // A sixth stage's colour would start at 27 + 15 = 42, which is this byte; the 6 shows that it
    // was not overwritten.
    EXPECT_EQ(record.bytes[MouseRecordFwSetting], 6);
    for (size_t i = kMouseRecordUsedBytes; i < kMouseRecordSize; ++i) EXPECT_EQ(record.bytes[i], 0) << i;
}

TEST(MouseProfileRecord, AnActiveStageTheDeviceDoesNotKnowIsWrittenAsStageZero) {
    // Values on both sides of the range 0 to 4. The check has to come before the value is cut to a
    // byte, since -1 would turn into 255 and 300 into 44.
    for (int stored : {-1, 5, 300}) {
        SCOPED_TRACE(stored);
        MouseRecordSource source = Source();
        source.activeStage = stored;
        MouseProfileRecord record;
        BuildMouseProfileRecord(source, record);
        EXPECT_EQ(record.bytes[MouseRecordActiveStage], 0);
    }
}

TEST(MouseProfileRecord, LightModeAndSpeedAsTheFirmwareTakesThem) {
    struct Case {
        uint8_t mode, speed;
        uint8_t recordMode, recordSpeed;
    };
    // Modes 5 and 7 become 0, while 0, 3 and 4 pass unchanged. Speed is reversed, so index 0 gives
    // 4 and index 4 gives 0; index 6 is limited to 4 first and gives 0 instead of a wrapped
    // negative number.
    const Case cases[] = {{7, 1, 0, 3}, {5, 0, 0, 4}, {4, 4, 4, 0}, {0, 2, 0, 2}, {3, 6, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " speed " << int(c.speed));
        MouseRecordSource source = Source();
        source.light.Mode = c.mode;
        source.light.Speed = c.speed;
        MouseProfileRecord record;
        BuildMouseProfileRecord(source, record);
        EXPECT_EQ(record.bytes[MouseRecordLightMode], c.recordMode);
        EXPECT_EQ(record.bytes[MouseRecordSpeed], c.recordSpeed);
    }
}

// A profile file can hold values no control of the page offers; each reaches the device as the page
// shows it: the sliders' ends, a check on, polling option 0. Every other byte stays as it was.
TEST(MouseProfileRecord, ValuesBeyondThePageAreBoundedBeforeTheyAreSent) {
    struct Case {
        const char* what;
        std::function<void(MouseRecordSource&)> set;
        // The only byte that may differ from the baseline record.
        int offset;
        uint8_t want;
    };
    // Cases at a limit stand beside cases beyond it, so a limit that is off by one shows up.
    // Polling 0x0103 must be judged as a whole: its low byte alone is 3, a valid option. The same
    // holds for step 0xFFFF, which becomes 96 with a zero high byte. Speed 255 is limited to index
    // 4 before it is reversed, which gives byte 0.
    const Case cases[] = {
        {"brightness 44", [](MouseRecordSource& s) { s.light.Brightness = 44; }, MouseRecordBrightness, 4},
        {"brightness 5", [](MouseRecordSource& s) { s.light.Brightness = 5; }, MouseRecordBrightness, 4},
        {"brightness 4", [](MouseRecordSource& s) { s.light.Brightness = 4; }, MouseRecordBrightness, 4},
        {"speed 255", [](MouseRecordSource& s) { s.light.Speed = 255; }, MouseRecordSpeed, 0},
        {"speed 5", [](MouseRecordSource& s) { s.light.Speed = 5; }, MouseRecordSpeed, 0},
        {"speed 0", [](MouseRecordSource& s) { s.light.Speed = 0; }, MouseRecordSpeed, 4},
        {"direction 7", [](MouseRecordSource& s) { s.light.Direction = 7; }, MouseRecordDirection, 1},
        {"direction 0", [](MouseRecordSource& s) { s.light.Direction = 0; }, MouseRecordDirection, 0},
        {"multicolour 2", [](MouseRecordSource& s) { s.light.MultiColor = 2; }, MouseRecordMultiColor, 1},
        {"polling 255", [](MouseRecordSource& s) { s.system.PollingRate = 255; }, MouseRecordPollingRate, 0},
        {"polling 5", [](MouseRecordSource& s) { s.system.PollingRate = 5; }, MouseRecordPollingRate, 0},
        {"polling 0x0103", [](MouseRecordSource& s) { s.system.PollingRate = 0x0103; },
         MouseRecordPollingRate, 0},
        {"polling 4", [](MouseRecordSource& s) { s.system.PollingRate = 4; }, MouseRecordPollingRate, 4},
        {"stage 1 step 97", [](MouseRecordSource& s) { s.stages[1].DpiX = 97; },
         MouseRecordStageDpi + kMouseRecordDpiStride, 96},
        {"stage 1 step 0xFFFF", [](MouseRecordSource& s) { s.stages[1].DpiX = 0xFFFF; },
         MouseRecordStageDpi + kMouseRecordDpiStride, 96},
        {"stage 1 step 96", [](MouseRecordSource& s) { s.stages[1].DpiX = 96; },
         MouseRecordStageDpi + kMouseRecordDpiStride, 96},
    };
    MouseProfileRecord baseline;
    BuildMouseProfileRecord(Source(), baseline);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh source for each case keeps one case's change out of the next.
        MouseRecordSource source = Source();
        c.set(source);
        MouseProfileRecord record;
        BuildMouseProfileRecord(source, record);
        // Comparing the whole record also catches a value that spills into a neighbouring byte.
        std::vector<uint8_t> expected(baseline.bytes, baseline.bytes + kMouseRecordSize);
        expected[static_cast<size_t>(c.offset)] = c.want;
        EXPECT_EQ(std::vector<uint8_t>(record.bytes, record.bytes + kMouseRecordSize), expected);
    }
}

TEST(MouseProfileRecord, DeviceBytesAreBoundedWhenRead) {
    struct Case {
        uint8_t brightness, speed, active;
        uint8_t wantBrightness, wantSpeed;
        bool takesStage;
    };
    // The speed byte is limited to 4 and then reversed: 3 gives index 1, while 4 and 5 both give
    // 0. Brightness is limited to 4, but an active stage above 4 is reported as absent, not moved
    // to the nearest stage.
    const Case cases[] = {
        {2, 4, 3, 2, 0, true},         // speed byte 4: index 0
        {4, 0, 4, 4, 4, true},         // the fastest
        {9, 3, 5, 4, 1, false},        // brightness above 4 reads 4; stage 5 does not exist
        {0xFF, 5, 0xFF, 4, 0, false},  // a speed byte above 4 gives index 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.brightness) << "/" << int(c.speed) << "/" << int(c.active));
        MouseProfileRecord record = {};
        record.bytes[MouseRecordBrightness] = c.brightness;
        record.bytes[MouseRecordSpeed] = c.speed;
        record.bytes[MouseRecordActiveStage] = c.active;
        const MouseRecordValues values = ParseMouseProfileRecord(record);
        EXPECT_EQ(values.light.Brightness, c.wantBrightness);
        EXPECT_EQ(values.light.Speed, c.wantSpeed);
        EXPECT_EQ(values.hasActiveStage, c.takesStage);
        // activeStage means something only when hasActiveStage is set, so it is not looked at
        // otherwise.
        if (c.takesStage) {
            EXPECT_EQ(values.activeStage, c.active);
        }
    }
}

TEST(MouseProfileRecord, ParsesWhatItBuilt) {
    MouseProfileRecord record;
    BuildMouseProfileRecord(Source(), record);
    const MouseRecordValues values = ParseMouseProfileRecord(record);
    EXPECT_EQ(values.light.Mode, 2);
    EXPECT_EQ(values.light.Brightness, 3);
    // Reversed twice, index 1 to byte 3 and back to index 1.
    EXPECT_EQ(values.light.Speed, 1);
    EXPECT_EQ(values.light.MultiColor, 1);
    EXPECT_EQ(values.light.Red, 0x11);
    EXPECT_EQ(values.light.Green, 0x22);
    EXPECT_EQ(values.light.Blue, 0x33);
    // The byte built from Reserved[0] comes back in a field of its own, outside the light
    // settings.
    EXPECT_EQ(values.extraLight, 0x44);
    EXPECT_EQ(values.activeStage, 2);
    EXPECT_EQ(values.pollingRate, 3);
    // The source had 0x0206; the high byte is not stored, so a round trip returns only 6.
    EXPECT_EQ(values.fwSetting, 6);
}

}  // namespace
