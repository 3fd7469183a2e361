// The mouse page's DPI and system rows in the real main window, driven as a user would, by cable and
// through the receiver: a dragged DPI slider, a picked polling rate and a typed DPI each reach the device as
// one settings write (begin, the record in chunks of the way, end; through the receiver a link check before
// each step) and the profile file; a write the device refuses is told to the user, and the file keeps the
// change.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MouseAppSupport.h"
#include "app/MsgWnd.h"
#include "e2e/UserInput.h"

namespace {

using mouse_e2e::Indexed;
using mouse_e2e::Way;

constexpr int kStage = 2;
constexpr int kDraggedStep = 40;
constexpr int kDraggedStepShown = 2100;  // 608 + 38 x 40 = 2128, cut to hundreds
constexpr int kRecordIndex = 0;          // the main window writes record 0

int StageDpiOffset(int stage) { return MouseRecordStageDpi + kMouseRecordDpiStride * stage; }

class MouseSettingsWrites : public ::testing::TestWithParam<Way>, public mouse_e2e::MouseApp {
protected:
    const Way& way() const { return GetParam(); }

    // One settings write of the way, well formed and answered; its record, the chunks joined.
    std::vector<uint8_t> OneSettingsWrite(const std::vector<e2e::DeviceFrame>& frames) {
        SCOPED_TRACE(::testing::Message() << "frames: " << frames);
        for (const e2e::DeviceFrame& frame : frames) {
            EXPECT_EQ(frame.port, way().port) << frame;
            EXPECT_TRUE(frame.replied && !frame.dropped) << frame;
        }
        EXPECT_TRUE(app.Firmware().ProtocolErrors().empty());
        std::vector<int> lengths;
        for (int position = 0; position < way().recordLength; position += way().chunk)
            lengths.push_back(std::min<int>(way().chunk, way().recordLength - position));
        std::vector<uint8_t> steps = {CMD_BEGIN};
        steps.insert(steps.end(), lengths.size(), CMD_WRITE_SETTINGS);
        steps.push_back(CMD_END);
        EXPECT_EQ(e2e::Commands(e2e::WithoutPolls(frames)), steps);

        const std::vector<e2e::DeviceFrame> writes = mouse_e2e::SettingsWrites(frames);
        std::vector<int> written;
        int offset = kRecordIndex * static_cast<int>(kMouseRecordSize);
        for (const e2e::DeviceFrame& chunk : writes) {
            written.push_back(chunk.length);
            EXPECT_EQ(chunk.offset, offset) << chunk;
            EXPECT_EQ(chunk.status, 0) << chunk;
            offset += chunk.length;
        }
        EXPECT_EQ(written, lengths);
        ExpectLinkChecksOfTheWay(frames);
        return e2e::JoinedData(writes);
    }

    // Through the receiver each step of the group is preceded by a link check; by cable none is sent.
    void ExpectLinkChecksOfTheWay(const std::vector<e2e::DeviceFrame>& frames) {
        const std::vector<uint8_t> commands = e2e::Commands(frames);
        if (way().port == sim::SimPort::Wired) {
            EXPECT_EQ(std::count(commands.begin(), commands.end(), CMD_LINK_CHECK), 0);
            return;
        }
        const auto begin = std::find(commands.begin(), commands.end(), CMD_BEGIN);
        const auto end = std::find(commands.begin(), commands.end(), CMD_END);
        ASSERT_TRUE(begin != commands.begin() && end != commands.end());
        const std::vector<uint8_t> group(begin - 1, end + 1);
        const std::vector<uint8_t> want = {
            CMD_LINK_CHECK,     CMD_BEGIN,          CMD_LINK_CHECK, CMD_WRITE_SETTINGS,
            CMD_WRITE_SETTINGS, CMD_WRITE_SETTINGS, CMD_LINK_CHECK, CMD_END};
        EXPECT_EQ(group, want);
    }

    // The settle after an action also lets the page's own polls run; the group itself is over by then.
    std::vector<e2e::DeviceFrame> FramesAfter(e2e::FrameWatch& watch) {
        app.Settle();
        return watch.Frames();
    }
};

TEST_P(MouseSettingsWrites, DraggedDpiSliderWritesTheStageOnceAndSavesIt) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_TRUE(OpenDpiTab());
    const std::wstring slider = Indexed(kDpiSliderPrefix, kStage);
    ASSERT_NE(app.State(slider.c_str()).value, kDraggedStep);
    e2e::FrameWatch watch(app.Firmware());

    ASSERT_TRUE(app.DragSlider(slider.c_str(), kDraggedStep));
    const std::vector<uint8_t> record = OneSettingsWrite(FramesAfter(watch));
    ASSERT_EQ(record.size(), way().recordLength);
    EXPECT_EQ(record[StageDpiOffset(kStage)], kDraggedStep);
    EXPECT_EQ(record[StageDpiOffset(kStage) + 1], 0);
    EXPECT_EQ(app.rig.mouse.Record(kRecordIndex)[StageDpiOffset(kStage)], kDraggedStep);
    EXPECT_EQ(StageDpiX(kStage), kDraggedStep);
    EXPECT_EQ(app.State(Indexed(kDpiEditPrefix, kStage).c_str()).text, std::to_wstring(kDraggedStepShown));
    EXPECT_EQ(app.boxes.Count(), 0u);
}

TEST_P(MouseSettingsWrites, PickedPollingRateWritesItsByteAndSavesIt) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_TRUE(OpenSystemTab());
    // Two picks, so the file cannot hold the value from before by chance.
    for (int rate : {1, 3}) {
        SCOPED_TRACE(::testing::Message() << "polling rate option " << rate);
        e2e::FrameWatch watch(app.Firmware());
        ASSERT_TRUE(app.SetChecked(Indexed(kPollingRateOptionPrefix, rate).c_str()));
        const std::vector<uint8_t> record = OneSettingsWrite(FramesAfter(watch));
        ASSERT_EQ(record.size(), way().recordLength);
        EXPECT_EQ(record[MouseRecordPollingRate], rate);
        EXPECT_EQ(PollingRate(), rate);
        for (int other = 0; other < kPollingRateOptionCount; ++other)
            EXPECT_EQ(app.State(Indexed(kPollingRateOptionPrefix, other).c_str()).selected, other == rate)
                << other;
    }
    EXPECT_EQ(app.boxes.Count(), 0u);
}

// The stage option losing its selection reports it too; only the pick runs the row, so one write carries
// the picked stage, and the profile file has it first: a write the device refuses leaves the file with it.
TEST_P(MouseSettingsWrites, PickedDpiStageWritesOnceAndIsSavedBeforeTheWrite) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_TRUE(OpenDpiTab());
    for (int stage : {3, 1, 4}) {
        SCOPED_TRACE(::testing::Message() << "stage " << stage);
        e2e::FrameWatch watch(app.Firmware());
        ASSERT_TRUE(app.SetChecked(Indexed(kDpiModelPrefix, stage).c_str()));
        const std::vector<uint8_t> record = OneSettingsWrite(FramesAfter(watch));
        ASSERT_EQ(record.size(), way().recordLength);
        EXPECT_EQ(record[MouseRecordActiveStage], stage);
        EXPECT_EQ(ActiveStage(), stage);
        for (int other = 0; other < kMouseDpiStageCount; ++other)
            EXPECT_EQ(app.State(Indexed(kDpiModelPrefix, other).c_str()).selected, other == stage) << other;
    }
    const std::vector<uint8_t> before = app.rig.mouse.Record(kRecordIndex);
    app.rig.mouse.device.ArmFault({sim::SimFaultKind::StatusFE, CMD_WRITE_SETTINGS});
    ASSERT_TRUE(app.SetChecked(Indexed(kDpiModelPrefix, 2).c_str()));
    app.Settle();
    EXPECT_EQ(app.boxes.Count(), 1u);
    EXPECT_EQ(app.rig.mouse.Record(kRecordIndex), before) << "the device refused the record";
    EXPECT_EQ(ActiveStage(), 2) << "the profile is saved before the device is written";
}

// A typed DPI is clamped to the lowest DPI first, so 100 gives step 2; the box then shows the step's DPI.
TEST_P(MouseSettingsWrites, TypedDpiBecomesTheStepOfItsClamp) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_TRUE(OpenDpiTab());
    struct Case {
        const wchar_t* typed;
        int step;
        const wchar_t* shown;
    };
    const Case cases[] = {{L"100", 2, L"600"}, {L"1000", 12, L"1000"}, {L"7000", 94, L"6900"}};
    constexpr int stage = 1;
    const std::wstring edit = Indexed(kDpiEditPrefix, stage);
    for (const Case& c : cases) {
        SCOPED_TRACE(app.Utf8(c.typed));
        e2e::FrameWatch watch(app.Firmware());
        ASSERT_TRUE(app.EnterText(edit.c_str(), c.typed));
        const std::vector<uint8_t> record = OneSettingsWrite(FramesAfter(watch));
        ASSERT_EQ(record.size(), way().recordLength);
        EXPECT_EQ(record[StageDpiOffset(stage)], c.step);
        EXPECT_EQ(app.State(Indexed(kDpiSliderPrefix, stage).c_str()).value, c.step);
        EXPECT_EQ(app.State(edit.c_str()).text, c.shown);
        EXPECT_EQ(StageDpiX(stage), c.step);
    }
}

// Return applies a typed DPI at once, as leaving the box does, while the box keeps the keyboard.
TEST_P(MouseSettingsWrites, ReturnAppliesTheTypedDpi) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_TRUE(OpenDpiTab());
    constexpr int stage = 1;
    const std::wstring edit = Indexed(kDpiEditPrefix, stage);
    e2e::FrameWatch watch(app.Firmware());
    ASSERT_TRUE(app.TypeText(edit.c_str(), L"1000"));
    e2e::PressKey(app.Pm(), VK_RETURN);
    app.Settle();
    const std::vector<uint8_t> record = OneSettingsWrite(FramesAfter(watch));
    ASSERT_EQ(record.size(), way().recordLength);
    EXPECT_EQ(record[StageDpiOffset(stage)], 12);
    EXPECT_EQ(StageDpiX(stage), 12);
    EXPECT_EQ(app.State(Indexed(kDpiSliderPrefix, stage).c_str()).value, 12);
}

TEST_P(MouseSettingsWrites, RefusedWriteIsToldAndTheFileKeepsTheChange) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_TRUE(OpenDpiTab());
    const std::vector<uint8_t> before = app.rig.mouse.Record(kRecordIndex);
    app.rig.mouse.device.ArmFault({sim::SimFaultKind::StatusFE, CMD_WRITE_SETTINGS});

    ASSERT_TRUE(app.DragSlider(Indexed(kDpiSliderPrefix, kStage).c_str(), kDraggedStep));
    app.Settle();
    ASSERT_EQ(app.boxes.Count(), 1u);
    const e2e::ShownBox& box = app.boxes.Boxes()[0];
    EXPECT_EQ(box.text, L"message_text_7") << box;
    EXPECT_EQ(box.isKey, 1);
    EXPECT_EQ(box.owner, app.hwnd);
    EXPECT_EQ(box.mode, CMsgWnd::kConfirmOnly);
    EXPECT_NE(box.shownText, box.text) << "the key's translation";
    EXPECT_EQ(StageDpiX(kStage), kDraggedStep);
    EXPECT_EQ(app.rig.mouse.Record(kRecordIndex), before) << "the device refused the record";
    EXPECT_EQ(app.State(Indexed(kDpiSliderPrefix, kStage).c_str()).value, kDraggedStep);
}

INSTANTIATE_TEST_SUITE_P(Ways, MouseSettingsWrites,
                         ::testing::Values(mouse_e2e::kByCable, mouse_e2e::kThroughReceiver),
                         [](const ::testing::TestParamInfo<Way>& info) {
                             return info.param.port == sim::SimPort::Wired ? "ByCable" : "ThroughReceiver";
                         });

}  // namespace
