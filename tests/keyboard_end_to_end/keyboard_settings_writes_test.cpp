// The keyboard page's system rows in the real main window, driven as a user would, by cable and through
// the receiver: a ticked flag reaches the keyboard as one settings write (begin, the record in chunks of
// the way, end; through the receiver a link check before each step) and the profile file; a write the
// keyboard refuses is told to the user and the file keeps the change; the repeat delay is only saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KeyboardAppSupport.h"

namespace {

using keyboard_e2e::Indexed;
using keyboard_e2e::Way;

class KeyboardSettingsWrites : public ::testing::TestWithParam<Way>, public keyboard_e2e::KeyboardApp {
protected:
    const Way& way() const { return GetParam(); }

    // One settings write of the way, well formed and answered; its record, the chunks joined.
    std::vector<uint8_t> OneSettingsWrite(const std::vector<e2e::DeviceFrame>& frames) {
        SCOPED_TRACE(::testing::Message() << "frames: " << frames);
        for (const e2e::DeviceFrame& frame : frames) {
            EXPECT_EQ(frame.port, way().port) << frame;
            EXPECT_TRUE(frame.replied && !frame.dropped) << frame;
        }
        std::vector<int> lengths;
        for (int at = 0; at < keyboard_e2e::kRecordLength; at += way().chunk)
            lengths.push_back(std::min<int>(way().chunk, keyboard_e2e::kRecordLength - at));
        std::vector<uint8_t> steps = {CMD_BEGIN};
        steps.insert(steps.end(), lengths.size(), CMD_WRITE_SETTINGS);
        steps.push_back(CMD_END);
        EXPECT_EQ(e2e::Commands(e2e::WithoutPolls(frames)), steps);
        const std::vector<e2e::DeviceFrame> writes = e2e::Only(frames, {CMD_WRITE_SETTINGS});
        std::vector<int> written;
        int offset = keyboard_e2e::kRecordIndex * keyboard_e2e::kRecordStride;
        for (const e2e::DeviceFrame& chunk : writes) {
            written.push_back(chunk.length);
            EXPECT_EQ(chunk.offset, offset) << chunk;
            offset += chunk.length;
        }
        EXPECT_EQ(written, lengths);
        ExpectLinkChecksOfTheWay(frames);
        return e2e::JoinedData(writes);
    }

    // Through the receiver each step is preceded by a link check; by cable none is sent.
    void ExpectLinkChecksOfTheWay(const std::vector<e2e::DeviceFrame>& frames) {
        const std::vector<uint8_t> commands = e2e::Commands(frames);
        const auto checks = std::count(commands.begin(), commands.end(), CMD_LINK_CHECK);
        if (way().chunk == HID_WIRED_CHUNK) {
            EXPECT_EQ(checks, 0);
            return;
        }
        const auto begin = std::find(commands.begin(), commands.end(), CMD_BEGIN);
        ASSERT_TRUE(begin != commands.begin() && begin != commands.end());
        EXPECT_EQ(*(begin - 1), CMD_LINK_CHECK);
        EXPECT_GE(checks, 3);
    }

    std::vector<e2e::DeviceFrame> FramesAfter(e2e::FrameWatch& watch) {
        app.Settle();
        return watch.Frames();
    }
};

TEST_P(KeyboardSettingsWrites, TickedWindowsLockWritesItsByteAndSavesIt) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_TRUE(OpenSystemTab());
    ASSERT_FALSE(app.State(kKeyboardWinLockOption).selected);
    e2e::FrameWatch watch(Firmware());
    ASSERT_TRUE(app.SetChecked(kKeyboardWinLockOption));
    const std::vector<uint8_t> record = OneSettingsWrite(FramesAfter(watch));
    ASSERT_EQ(record.size(), size_t(keyboard_e2e::kRecordLength));
    EXPECT_EQ(record[keyboard_e2e::kRecordWinFlag], 1);
    EXPECT_EQ(SystemStage(ProfileKey::WinFlag), 1);
    EXPECT_EQ(app.boxes.Count(), 0u);

    // Unticked, the byte goes back.
    watch.Reset();
    ASSERT_TRUE(app.SetChecked(kKeyboardWinLockOption, false));
    const std::vector<uint8_t> again = OneSettingsWrite(FramesAfter(watch));
    ASSERT_EQ(again.size(), size_t(keyboard_e2e::kRecordLength));
    EXPECT_EQ(again[keyboard_e2e::kRecordWinFlag], 0);
    EXPECT_EQ(SystemStage(ProfileKey::WinFlag), 0);
}

TEST_P(KeyboardSettingsWrites, RefusedWriteIsToldOnceAndTheFileKeepsTheChange) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_TRUE(OpenSystemTab());
    const std::vector<uint8_t> before = Sim()->Record(keyboard_e2e::kRecordIndex);
    Sim()->device.ArmFault({sim::SimFaultKind::StatusFE, CMD_WRITE_SETTINGS});
    ASSERT_TRUE(app.SetChecked(kKeyboardWinLockOption));
    app.Settle();
    ASSERT_EQ(app.boxes.Count(), 1u);
    EXPECT_EQ(app.boxes.Boxes()[0].text, L"message_text_7") << app.boxes.Boxes()[0];
    EXPECT_EQ(Sim()->Record(keyboard_e2e::kRecordIndex), before) << "the keyboard refused the record";
    EXPECT_EQ(SystemStage(ProfileKey::WinFlag), 1) << "the profile is saved before the keyboard is written";
}

TEST_P(KeyboardSettingsWrites, TheRepeatDelayIsSavedWithoutAWrite) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_TRUE(OpenSystemTab());
    e2e::FrameWatch watch(Firmware());
    ASSERT_TRUE(app.SetChecked(Indexed(kKeyboardRepeatDelayPrefix, 3).c_str()));
    const std::vector<e2e::DeviceFrame> frames = FramesAfter(watch);
    EXPECT_TRUE(e2e::Only(frames, {CMD_BEGIN, CMD_WRITE_SETTINGS, CMD_END}).empty()) << frames;
    EXPECT_EQ(SystemStage(ProfileKey::RepeatDelay), 3);
    const std::wstring label = app.State(kKeyboardRepeatDelayLabel).text;
    ASSERT_GE(label.size(), 6u);
    EXPECT_EQ(label.substr(label.size() - 6), L"1000ms");
    for (int other = 0; other < kKeyboardRepeatDelayChoices; ++other)
        EXPECT_EQ(app.State(Indexed(kKeyboardRepeatDelayPrefix, other).c_str()).selected, other == 3)
            << other;
}

INSTANTIATE_TEST_SUITE_P(Ways, KeyboardSettingsWrites,
                         ::testing::Values(keyboard_e2e::kByCable, keyboard_e2e::kThroughReceiver),
                         keyboard_e2e::WayTestName);

// With the receiver plugged as well, pulling the cable moves the keyboard to the receiver: the next tick
// goes in the receiver's chunks, each step after a link check.
TEST(KeyboardCablePulled, TheTickGoesThroughTheReceiver) {
    keyboard_e2e::KeyboardApp k;
    ASSERT_TRUE(k.PlugAndConnect(keyboard_e2e::kByCable));
    k.Plug(keyboard_e2e::kThroughReceiver);
    ASSERT_TRUE(k.app.AdvanceUntil(
        [&] { return k.Keyboard()->IsEventListenerOpen(keyboard_e2e::kThroughReceiver.listenerKind); }, 8000,
        8000));
    EXPECT_EQ(k.Keyboard()->GetCommandChannel().ChunkSize(), HID_WIRED_CHUNK) << "the cable stays in use";
    k.Plug(keyboard_e2e::kByCable, false);
    ASSERT_TRUE(k.app.AdvanceUntil(
        [&] {
            return k.Keyboard()->GetCommandChannel().IsOpen() &&
                   k.Keyboard()->GetCommandChannel().ChunkSize() == HID_RECEIVER_CHUNK;
        },
        8000, 8000));
    ASSERT_TRUE(k.OpenSystemTab());
    e2e::FrameWatch watch(k.Firmware());
    ASSERT_TRUE(k.app.SetChecked(kKeyboardWinLockOption));
    k.app.Settle();
    const std::vector<e2e::DeviceFrame> frames = watch.Frames();
    const std::vector<e2e::DeviceFrame> writes = e2e::Only(frames, {CMD_WRITE_SETTINGS});
    ASSERT_EQ(writes.size(), 2u) << frames;
    EXPECT_EQ(writes[0].length, HID_RECEIVER_CHUNK);
    EXPECT_EQ(writes[1].length, keyboard_e2e::kRecordLength - HID_RECEIVER_CHUNK);
    for (const e2e::DeviceFrame& frame : frames) EXPECT_EQ(frame.port, sim::SimPort::Receiver) << frame;
    const std::vector<uint8_t> commands = e2e::Commands(frames);
    EXPECT_GE(std::count(commands.begin(), commands.end(), CMD_LINK_CHECK), 3) << frames;
    EXPECT_EQ(k.SystemStage(ProfileKey::WinFlag), 1);
}

}  // namespace
