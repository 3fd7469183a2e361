// What the keyboard writes: profile record, key table, macros; and how a failed step answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "KeyboardTestSupport.h"
#include "devices/keyboard/KeyboardProfileRecord.h"
#include "sim/SimLateAnswer.h"

using namespace keyboardtest;

namespace {

void BindMacro(CTavrinKeyboardDevice& keyboard, int pageKey, uint8_t macro) {
    std::vector<KeyAssignment> keys = keyboard.GetKeyList();
    ASSERT_LT(pageKey, static_cast<int>(keys.size()));
    keys[static_cast<size_t>(pageKey)].Current = Key(KeyTypeMacro, macro, 0);
    keyboard.SetKeyList(keys);
}

}  // namespace

TEST(KeyboardWrites, SettingsRecordAtZero) {
    for (int way : {HID_INTERFACE_WIRED, HID_INTERFACE_RECEIVER}) {
        SCOPED_TRACE(WayName(way));
        KeyboardBench bench(way);
        ASSERT_TRUE(bench.Connect());
        bench.keyboard.SetSystemStages(0, 0, 1 << 16);  // WinFlag 1
        bench.Firmware().ClearRecords();
        const int begins = bench.Firmware().BeginCount();
        const int ends = bench.Firmware().EndCount();
        EXPECT_EQ(bench.keyboard.WriteDeviceSettings(0, 0, 0, 0, 0), 1);
        const auto writes = bench.Firmware().FramesOf(CMD_WRITE_SETTINGS);
        ASSERT_FALSE(writes.empty());
        EXPECT_EQ(writes[0].request.Offset(), 0);
        EXPECT_EQ(bench.rig.keyboard.KeyboardRecord(0)[KeyboardRecordWinFlag], 1);
        EXPECT_EQ(bench.Firmware().BeginCount(), begins + 1);
        EXPECT_EQ(bench.Firmware().EndCount(), ends + 1);
        // 26 bytes: by cable in one chunk, through the receiver in two.
        EXPECT_EQ(writes.size(), way == HID_INTERFACE_RECEIVER ? 2u : 1u);
    }
}

TEST(KeyboardWrites, MacrosBecomeBlocksInKeyOrder) {
    KeyboardBench bench(HID_INTERFACE_WIRED);
    WriteMacros(bench.roots, {2, 2, 2, 4, 2});
    ASSERT_TRUE(bench.Connect());
    BindMacro(bench.keyboard, 1, 3);   // F1 plays macro 3
    BindMacro(bench.keyboard, 64, 1);  // A plays macro 1
    EXPECT_EQ(bench.keyboard.CollectKeyMacros(), (std::vector<int>{3, 1}));
    EXPECT_EQ(bench.keyboard.WriteCurrentKeyAssignments(), 1);
    const std::vector<uint8_t> table = bench.rig.keyboard.WrittenKeyTable();
    const int f1 = sim::SimKeyboardDeviceKeyOf(1);
    const int a = sim::SimKeyboardDeviceKeyOf(64);
    EXPECT_EQ(table[f1 * 3], KeyTypeMacro);
    EXPECT_EQ(table[f1 * 3 + 1], 0);
    EXPECT_EQ(table[a * 3 + 1], 1);
    EXPECT_EQ(bench.keyboard.WriteMacros({3, 1}), 0);
    EXPECT_EQ(bench.keyboard.MacroSizeList(), (std::vector<int>{2, 1}));
    EXPECT_FALSE(bench.Firmware().FramesOf(CMD_WRITE_MACROS).empty());
}

TEST(KeyboardWrites, MissingMacroSendsDefault) {
    KeyboardBench bench(HID_INTERFACE_WIRED);
    WriteMacros(bench.roots, {2, 2, 2, 2, 2});
    ASSERT_TRUE(bench.Connect());
    BindMacro(bench.keyboard, 64, 7);
    EXPECT_TRUE(bench.keyboard.CollectKeyMacros().empty());
    EXPECT_EQ(bench.keyboard.WriteCurrentKeyAssignments(), 1);
    const std::vector<uint8_t> table = bench.rig.keyboard.WrittenKeyTable();
    const int a = sim::SimKeyboardDeviceKeyOf(64);
    const KeyInfo def = bench.keyboard.GetKeyList()[64].Default;
    EXPECT_EQ(table[a * 3], def.Type);
    EXPECT_EQ(table[a * 3 + 1], def.Param1);
    EXPECT_EQ(table[a * 3 + 2], def.Param2);
    bench.keyboard.ValidateMacroKeys();
    EXPECT_EQ(bench.keyboard.GetKeyList()[64].Current.Type, def.Type);
}

TEST(KeyboardWrites, OverLongMacrosSendNothing) {
    KeyboardBench bench(HID_INTERFACE_WIRED);
    WriteMacros(bench.roots, {100, 300});
    ASSERT_TRUE(bench.Connect());
    bench.Firmware().ClearRecords();
    EXPECT_EQ(bench.keyboard.WriteMacros({0, 1}), 0);
    EXPECT_EQ(bench.keyboard.MacroSizeList(), (std::vector<int>{50, 150}));
    EXPECT_TRUE(bench.Firmware().FramesOf(CMD_WRITE_MACROS).empty());
}

TEST(KeyboardWrites, FailedStepAnswers) {
    enum class Fault { Refused, LostLink, Unplugged };
    struct Case {
        const char* name;
        int way;
        Fault fault;
    };
    const Case cases[] = {{"refused by cable", HID_INTERFACE_WIRED, Fault::Refused},
                          {"refused via receiver", HID_INTERFACE_RECEIVER, Fault::Refused},
                          {"lost link", HID_INTERFACE_RECEIVER, Fault::LostLink},
                          {"cable pulled", HID_INTERFACE_WIRED, Fault::Unplugged}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyboardBench bench(c.way);
        WriteMacros(bench.roots, {2});
        ASSERT_TRUE(bench.Connect());
        BindMacro(bench.keyboard, 64, 0);
        if (c.fault == Fault::Refused) bench.Firmware().SetReplyStatus(0xFF);
        if (c.fault == Fault::LostLink) bench.rig.keyboard.SetLinkUp(false);
        if (c.fault == Fault::Unplugged) bench.rig.keyboard.PlugCable(false);
        EXPECT_NE(bench.keyboard.WriteDeviceSettings(0, 0, 0, 0, 0), 1);
        EXPECT_EQ(bench.keyboard.WriteCurrentKeyAssignments(), 0);
        EXPECT_EQ(bench.keyboard.WriteMacros({0}), -1);
    }
}

TEST(KeyboardWrites, NothingBeforeTheTableWasRead) {
    KeyboardBench bench(HID_INTERFACE_WIRED);
    ASSERT_TRUE(bench.Open());
    EXPECT_EQ(bench.keyboard.WriteCurrentKeyAssignments(), 0);
    EXPECT_TRUE(bench.Firmware().FramesOf(CMD_WRITE_KEY_TABLE).empty());
}

// A reply whose echo is wrong makes the channel send the same frame once more; the device then holds the
// profile's record all the same, every light byte included, whichever chunk of the record was hit. When a
// chunk of the record follows the resent one, its one answer may be the answer still owed for the resent
// frame's other copy: the channel cannot tell whose it is, and the write fails, its record sent whole.
TEST(KeyboardWrites, ASettingsFrameResentAfterAWrongEchoLeavesTheProfilesRecord) {
    struct Case {
        int way;
        size_t chunk;  // the settings frame whose reply carries the wrong echo
        size_t chunks;
    };
    const Case cases[] = {
        {HID_INTERFACE_WIRED, 0, 1}, {HID_INTERFACE_RECEIVER, 0, 2}, {HID_INTERFACE_RECEIVER, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << WayName(c.way) << ", chunk " << c.chunk);
        KeyboardBench bench(c.way);
        ASSERT_TRUE(bench.Connect());
        LightSettings light = bench.keyboard.GetLightSettings();
        light.Mode = 5;
        light.Brightness = 2;
        light.Speed = 1;
        light.Direction = 1;
        light.MultiColor = 0;
        light.Red = 0x12;
        light.Green = 0x34;
        light.Blue = 0x56;
        bench.keyboard.SetLightSettings(light);
        KeyboardProfileRecord expected;
        BuildKeyboardProfileRecord(0, bench.keyboard.ProfileData().GetLightInfo(),
                                   bench.keyboard.ProfileData().GetSystemStages(), expected);
        bench.Firmware().ClearRecords();
        // The first settings frame comes after the begin command, through the receiver after the link
        // checks before the begin and before the write.
        const int first = c.way == HID_INTERFACE_RECEIVER ? 3 : 1;
        bench.rig.keyboard.device.ArmFault(
            {sim::SimFaultKind::WrongEcho, CMD_WRITE_SETTINGS, first + static_cast<int>(c.chunk), 1});

        const bool unclear = c.chunk + 1 < c.chunks;
        EXPECT_EQ(bench.keyboard.WriteDeviceSettings(0, 0, 1, 1920, 1080), unclear ? HID_FAILED : 1);
        const auto writes = bench.Firmware().FramesOf(CMD_WRITE_SETTINGS);
        ASSERT_EQ(writes.size(), c.chunks + 1);
        const HidReportFrame& hit = writes[c.chunk].request;
        const HidReportFrame& resent = writes[c.chunk + 1].request;
        EXPECT_TRUE(std::equal(hit.bytes, hit.bytes + HID_FRAME_SIZE, resent.bytes));
        EXPECT_EQ(bench.rig.keyboard.KeyboardRecord(0),
                  std::vector<uint8_t>(expected.bytes, expected.bytes + kKeyboardRecordSize));
        if (!unclear) {
            EXPECT_EQ(bench.Firmware().EndCount(), bench.Firmware().BeginCount());
        }
        EXPECT_TRUE(bench.Firmware().ProtocolErrors().empty());
    }
}

// Whichever frame of the write was sent twice, the answer to its second copy is not taken for the next
// frame's: through the receiver the late answer to a link check would otherwise stop the write as a lost
// link, before or between the record's chunks.
TEST(KeyboardWrites, TheLateAnswerToAResentFrameIsNotTheNextFramesAnswer) {
    for (int way : {HID_INTERFACE_WIRED, HID_INTERFACE_RECEIVER}) {
        // By cable: begin, record, end. Through the receiver: a link check before each of them, and the
        // record in two chunks.
        const int frames = way == HID_INTERFACE_RECEIVER ? 7 : 3;
        for (int hit = 0; hit < frames; ++hit) {
            SCOPED_TRACE(testing::Message() << WayName(way) << ", frame " << hit);
            KeyboardBench bench(way);
            ASSERT_TRUE(bench.Connect());
            LightSettings light = bench.keyboard.GetLightSettings();
            light.Red = 0x12;
            light.Green = 0x34;
            light.Blue = 0x56;
            bench.keyboard.SetLightSettings(light);
            KeyboardProfileRecord expected;
            BuildKeyboardProfileRecord(0, bench.keyboard.ProfileData().GetLightInfo(),
                                       bench.keyboard.ProfileData().GetSystemStages(), expected);
            bench.Firmware().ClearRecords();
            sim::AnswerOneFrameLate(
                bench.rig.keyboard,
                way == HID_INTERFACE_RECEIVER ? sim::SimPort::Receiver : sim::SimPort::Wired, hit);

            EXPECT_EQ(bench.keyboard.WriteDeviceSettings(0, 0, 1, 1920, 1080), 1);
            EXPECT_EQ(bench.rig.keyboard.KeyboardRecord(0),
                      std::vector<uint8_t>(expected.bytes, expected.bytes + kKeyboardRecordSize));
            EXPECT_TRUE(bench.Firmware().ProtocolErrors().empty());
        }
    }
}
