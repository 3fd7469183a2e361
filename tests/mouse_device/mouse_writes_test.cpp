// What the mouse writes to the device: the profile record, the key table, the macro area and the shoot
// data, by cable and through the receiver.
#include <gtest/gtest.h>
#include <json/json.h>

#include "MouseTestSupport.h"
#include "macro/EventBlockArea.h"
#include "macro/MacroFiles.h"
#include "profile/JsonFileHelper.h"

namespace {

using mousetest::Key;
using mousetest::MouseBench;

// Checks the bytes that host calls leave in a simulated mouse, running each parameterised test
// once by cable and once through the receiver. The fixture connects first; a test then puts macro,
// shoot or profile files in place, changes buttons or light settings, and calls one of the write
// methods. The results are read back from the frames the firmware recorded and from its memory
// areas. Order matters: input files must exist before the call that reads them, and ClearRecords
// drops the connect's frames but not its begin count, so tests compare begin and end counts with
// values taken beforehand.
class MouseWrites : public ::testing::TestWithParam<int> {
protected:
    // A fatal failure here makes gtest skip the test body, so every body may rely on a connected
    // mouse.
    void SetUp() override { ASSERT_TRUE(bench.Connect()); }
    sim::SimFirmware& Firmware() { return bench.Firmware(); }
    CTavrinMouseDevice& Mouse() { return bench.mouse; }
    // The three bytes the host wrote for a button position's device key.
    std::vector<uint8_t> WrittenFor(int position) {
        const std::vector<uint8_t> table = bench.rig.mouse.WrittenKeyTable();
        // The table is indexed by device key, not by button position, with three bytes a key: a
        // button on device key 5 has bytes 15 to 17. The position must have a device key inside
        // the table last written.
        const size_t at = static_cast<size_t>(sim::kSimMouseButtonKeys[position]) * 3;
        return std::vector<uint8_t>(table.begin() + at, table.begin() + at + 3);
    }
    // GetKeyList's result is edited and the whole list handed back, because there is no setter for
    // one key here. Only Current changes, so the key's Default stays available for the fallback
    // tests. A failed ASSERT_LT leaves this helper only, not the test that called it.
    void SetButton(int position, KeyInfo value) {
        std::vector<KeyAssignment> keys = Mouse().GetKeyList();
        ASSERT_LT(static_cast<size_t>(position), keys.size());
        keys[static_cast<size_t>(position)].Current = value;
        Mouse().SetKeyList(keys);
    }

    // gtest builds a new fixture for each test, so key lists, files and recorded frames do not
    // carry over from one test to the next.
    MouseBench bench{GetParam()};
};

TEST_P(MouseWrites, SettingsGoToRecordZeroInOneGroup) {
    LightSettings light = Mouse().GetLightSettings();
    light.Mode = 7;   // a preview-only mode
    light.Speed = 1;  // stored as 3
    Mouse().SetLightSettings(light);
    Firmware().ClearRecords();
    // The fill makes untouched bytes recognisable: a zero found later was really written, and a
    // surviving 0xCC was not.
    Firmware().settings.Fill(0xCC);
    const int begins = Firmware().BeginCount();
    const int ends = Firmware().EndCount();

    EXPECT_EQ(Mouse().WriteDeviceSettings(0, 0, 1, 1920, 1080), 1);
    const std::vector<sim::SimFrameRecord> writes = Firmware().FramesOf(CMD_WRITE_SETTINGS);
    // The receiver's write is longer as well as split: 24 + 24 + 21 = 69 bytes against 56 by
    // cable.
    const std::vector<int> lengths =
        GetParam() == HID_INTERFACE_RECEIVER ? std::vector<int>{24, 24, 21} : std::vector<int>{56};
    ASSERT_EQ(writes.size(), lengths.size());
    int offset = 0;
    for (size_t i = 0; i < writes.size(); ++i) {
        EXPECT_EQ(writes[i].request.Length(), lengths[i]);
        EXPECT_EQ(writes[i].request.Offset(), offset);
        // Each chunk must start where the previous one ended, so the receiver's offsets are 0, 24
        // and 48. Afterwards offset holds the total length, which the padding checks below rely
        // on.
        offset += lengths[i];
    }
    const std::vector<uint8_t> record = bench.rig.mouse.Record(0);
    EXPECT_EQ(record[0], 0);  // the profile byte
    EXPECT_EQ(record[1], 0);  // mode 7 goes out as 0
    EXPECT_EQ(record[3], 3);
    // The default profile's stages: steps 7, 28, 48, 59, 81; active stage 1; polling rate option 3.
    EXPECT_EQ(record[15], 7);
    // Steps take two bytes each from byte 15, so the fifth stage is at 15 + 4 x 2 = 23.
    EXPECT_EQ(record[23], 81);
    EXPECT_EQ(record[25], 1);
    EXPECT_EQ(record[14], 3);
    // The padding runs to byte 55 by cable and to byte 68 through the receiver.
    for (size_t i = 48; i < static_cast<size_t>(offset); ++i) EXPECT_EQ(record[i], 0) << "padding " << i;
    EXPECT_EQ(record[static_cast<size_t>(offset)], 0xCC);  // nothing beyond the write
    EXPECT_EQ(Firmware().BeginCount(), begins + 1);
    EXPECT_EQ(Firmware().EndCount(), ends + 1);
    EXPECT_TRUE(Firmware().ProtocolErrors().empty());
}

TEST_P(MouseWrites, KeyTableCarriesMacroBlocksInFirstUseOrder) {
    // Eight macros make 7 the highest valid macro number.
    mousetest::WriteMacros(bench.roots, std::vector<int>(8, 2));
    SetButton(0, Key(KeyTypeMacro, 7, 0));
    SetButton(3, Key(KeyTypeMacroCycle, 7, 3));
    SetButton(1, Key(KeyTypeMacro, 2, 0));
    // Macro 7 sits on two buttons but is collected once. A macro's place in this list is its block
    // number on the device, so 7 becomes block 0 and 2 becomes block 1.
    EXPECT_EQ(Mouse().CollectKeyMacros(), (std::vector<int>{7, 2}));

    EXPECT_EQ(Mouse().WriteCurrentKeyAssignments(), 1);
    EXPECT_EQ(WrittenFor(0), (std::vector<uint8_t>{KeyTypeMacro, 0, 0}));
    // The second byte is the block number, not the macro number 7; the third byte, the cycle's 3,
    // passes through unchanged.
    EXPECT_EQ(WrittenFor(3), (std::vector<uint8_t>{KeyTypeMacroCycle, 0, 3}));
    EXPECT_EQ(WrittenFor(1), (std::vector<uint8_t>{KeyTypeMacro, 1, 0}));
    EXPECT_EQ(WrittenFor(2), (std::vector<uint8_t>{0x10, 0x04, 0x00}));
    // Filler keys keep the device's own functions; the profile keeps its macro numbers.
    const std::vector<uint8_t> layout = sim::SimMouseKeyLayout();
    const std::vector<uint8_t> table = bench.rig.mouse.WrittenKeyTable();
    for (int filler : {1, 4, 6, 10, 13}) {
        for (int b = 0; b < 3; ++b) EXPECT_EQ(table[filler * 3 + b], layout[filler * 3 + b]) << filler;
    }
    // The translation to block numbers must stay in the written table. If it reached the key list,
    // the next collection would look for macro 0 instead of 7.
    EXPECT_EQ(Mouse().GetKeyList()[0].Current.Param1, 7);
    // The table is 16 keys x 3 = 48 bytes, which fits one frame by cable but needs two of 24
    // through the receiver.
    EXPECT_EQ(Firmware().FramesOf(CMD_WRITE_KEY_TABLE).front().request.Length(),
              GetParam() == HID_INTERFACE_RECEIVER ? 24 : 48);
}

TEST_P(MouseWrites, AMacroBeyondTheListFallsBackToTheDefault) {
    // Five macros are numbered 0 to 4, so 5 is the first number beyond the list.
    mousetest::WriteMacros(bench.roots, std::vector<int>(5, 2));
    SetButton(2, Key(KeyTypeMacro, 5, 0));
    SetButton(4, Key(KeyTypeMacro, 4, 0));
    // The unknown macro takes up no block, so macro 4 becomes block 0.
    EXPECT_EQ(Mouse().CollectKeyMacros(), std::vector<int>{4});
    EXPECT_EQ(Mouse().WriteCurrentKeyAssignments(), 1);
    EXPECT_EQ(WrittenFor(2), (std::vector<uint8_t>{0x10, 0x04, 0x00}));
    EXPECT_EQ(WrittenFor(4), (std::vector<uint8_t>{KeyTypeMacro, 0, 0}));

    // ValidateMacroKeys puts the default into the key list itself, and SaveProfile carries it to
    // the file. A separate profile object reads it back, so the check does not depend on what the
    // device object holds in memory.
    Mouse().ValidateMacroKeys();
    EXPECT_EQ(Mouse().GetKeyList()[2].Current.Type, 0x10);
    EXPECT_EQ(Mouse().GetKeyList()[4].Current.Type, KeyTypeMacro);
    Mouse().SaveProfile();
    CMouseProfiledata reread;
    reread.LoadProfile(Mouse().GetProfileName());
    EXPECT_EQ(reread.GetKeyList()[2].Current.Type, 0x10);
}

// Only a list that reads says which macros exist: a missing or empty "macro.config" holds none, so macro keys
// fall back to their defaults; an unreadable one tells nothing, so the keys keep their macros.
TEST_P(MouseWrites, OnlyAReadableOrMissingMacroListResetsMacroKeys) {
    struct ListCase {
        const char* what;
        const char* text;  // null: no file
        bool reset;
    };
    const ListCase cases[] = {
        {"no list", nullptr, true},
        {"an empty file", "", true},
        {"a list without macros", "{\"MacroInfo\":[]}", true},
        {"not JSON", "{\"MacroInfo\":[{\"MacroName\":", false},
        {"JSON that is no object", "[1,2,3]", false},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's file has to go first, or the case without a file would read it.
        const std::wstring listPath = bench.roots.UserFolder() + L"macro.config";
        ::DeleteFileW(listPath.c_str());
        if (c.text) bench.roots.WriteUserFile(L"macro.config", c.text);
        // Set again for each case, since an earlier case may have reset the key.
        SetButton(4, Key(KeyTypeMacro, 0, 0));
        // If the default were itself a macro key, a reset could not be told from a kept key.
        ASSERT_NE(Mouse().GetKeyList()[4].Default.Type, static_cast<uint8_t>(KeyTypeMacro));
        Mouse().ValidateMacroKeys();
        EXPECT_EQ(Mouse().GetKeyList()[4].Current.Type,
                  c.reset ? Mouse().GetKeyList()[4].Default.Type : static_cast<uint8_t>(KeyTypeMacro));
        if (c.text) {
            EXPECT_EQ(testsupport::ReadBytes(listPath), c.text) << "the list is the user's";
        }
    }
}

TEST_P(MouseWrites, ButtonsWithoutADeviceKeyAreNotWritten) {
    bench.rig.mouse.SetDeviceInfo(10, 8);
    // The new device info takes effect only when the device is initialised again and its key table
    // read anew.
    Mouse().InitDevice();  // positions 4, 6, 8 and 9 have no key now
    mousetest::WriteMacros(bench.roots, {3, 3});
    SetButton(4, Key(KeyTypeMacro, 1, 0));
    SetButton(0, Key(KeyTypeMacro, 0, 0));
    // Button 4 has no key to carry its macro, so macro 1 must not take up a block; macro 0 gets
    // block 0.
    EXPECT_EQ(Mouse().CollectKeyMacros(), std::vector<int>{0});
    EXPECT_EQ(Mouse().WriteCurrentKeyAssignments(), 1);
    const std::vector<uint8_t> table = bench.rig.mouse.WrittenKeyTable();
    ASSERT_EQ(table.size(), 30u);
    EXPECT_EQ(WrittenFor(0), (std::vector<uint8_t>{KeyTypeMacro, 0, 0}));
    const std::vector<uint8_t> layout = sim::SimMouseKeyLayout();
    // Only button 0's key may differ from the device's own layout; the other nine must come back
    // as they were read.
    for (int key = 0; key < 10; ++key) {
        if (key == sim::kSimMouseButtonKeys[0]) continue;
        for (int b = 0; b < 3; ++b) EXPECT_EQ(table[key * 3 + b], layout[key * 3 + b]) << "key " << key;
    }
}

// Writing a table the device never gave would wipe the function of every key the page does not show.
TEST_P(MouseWrites, AKeyTableNotReadOnThisConnectionIsNeverWritten) {
    // The fault has to be armed before InitDevice, which is what reads the table.
    Firmware().ArmFault({sim::SimFaultKind::StatusFF, CMD_READ_KEY_TABLE, -1, 1});
    Mouse().InitDevice();  // connected again; this time the key table cannot be read
    // Shows that the read was tried, so the refusals below follow from a failed read and not from
    // a connect that never got that far.
    ASSERT_FALSE(Firmware().FramesOf(CMD_READ_KEY_TABLE).empty());
    Firmware().ClearRecords();
    EXPECT_EQ(Mouse().WriteCurrentKeyAssignments(), 0);
    EXPECT_EQ(Mouse().WriteKeyAssignments(Mouse().GetKeyList()), 0);
    EXPECT_TRUE(Firmware().FramesOf(CMD_WRITE_KEY_TABLE).empty());

    // A later successful read lifts the refusal. The buttons still have their defaults, so the
    // written table equals the layout.
    Mouse().InitDevice();  // read this time
    EXPECT_EQ(Mouse().WriteCurrentKeyAssignments(), 1);
    const std::vector<uint8_t> table = bench.rig.mouse.WrittenKeyTable();
    const std::vector<uint8_t> layout = sim::SimMouseKeyLayout();
    ASSERT_EQ(table.size(), 48u);
    EXPECT_TRUE(std::equal(table.begin(), table.end(), layout.begin()));

    // A channel opened without a connect has read no table either.
    MouseBench unconnected(GetParam());
    // The channel must really be open; with a closed one the write could fail for another reason
    // and prove nothing.
    ASSERT_TRUE(unconnected.rig.mouse.OpenChannel(unconnected.mouse.GetCommandChannel(), GetParam()));
    EXPECT_EQ(unconnected.mouse.WriteCurrentKeyAssignments(), 0);
    EXPECT_TRUE(unconnected.Firmware().FramesOf(CMD_WRITE_KEY_TABLE).empty());
}

TEST_P(MouseWrites, MacrosThatDoNotFitAreNotSent) {
    mousetest::WriteMacros(bench.roots, {100, 300});
    Firmware().ClearRecords();
    // The 400 events take 4 bytes each, and the two blocks 6 bytes each after the first 16. The
    // total is 604 bytes over the limit of 1024, and the result is not the 0 that a sent area
    // gives.
    EXPECT_EQ(Mouse().WriteMacros({0, 1}), 152);  // 16 + 12 + 1600 = 1628 bytes against 8 x 128
    EXPECT_TRUE(Firmware().FramesOf(CMD_WRITE_MACROS).empty());
    EXPECT_EQ(Firmware().BeginCount(), 1);  // the connect's only
    // Sizes are half the event counts, and are filled in even though nothing was sent.
    EXPECT_EQ(Mouse().MacroSizeList(), (std::vector<int>{50, 150}));
}

TEST_P(MouseWrites, MacroAreaReachesTheDevice) {
    mousetest::WriteMacros(bench.roots, {30, 12, 50});
    std::vector<MacroListEntry> list;
    const CMacroFolder folder(bench.roots.UserFolder());
    ASSERT_EQ(folder.LoadList(list), MacroListStatus::Loaded);
    std::vector<uint8_t> expected;
    // The expected bytes come from the same builder, so this test covers the transfer and the
    // order of blocks, not the layout of the area.
    ASSERT_EQ(BuildMacroArea(folder, list, {2, 0}, 1024, expected), kMacroAreaBuilt);

    EXPECT_EQ(Mouse().WriteMacros({2, 0}), 0);
    EXPECT_EQ(Firmware().macroArea.Bytes(0, static_cast<uint32_t>(expected.size())), expected);
    EXPECT_EQ(Mouse().MacroSizeList(), (std::vector<int>{25, 15}));
    // Rounds up to whole chunks: 16 + 12 + 80 x 4 = 348 bytes make 7 frames of 56 or 15 of 24.
    EXPECT_EQ(Firmware().FramesOf(CMD_WRITE_MACROS).size(),
              (expected.size() + bench.Chunk() - 1) / bench.Chunk());
    EXPECT_TRUE(Firmware().ProtocolErrors().empty());
}

TEST_P(MouseWrites, NoMacroListOrNoMacrosSendsNothing) {
    EXPECT_EQ(Mouse().CollectKeyMacros(), std::vector<int>{});
    EXPECT_EQ(Mouse().WriteMacros({0}), 0);  // no "macro.config"
    bench.roots.WriteUserFile(L"macro.config", "not json");
    EXPECT_EQ(Mouse().WriteMacros({0}), 0);
    mousetest::WriteMacros(bench.roots, {4});
    EXPECT_EQ(Mouse().WriteMacros({}), 0);
    // The result 0 also stands for a completed write, so only the absence of frames shows that
    // nothing was sent.
    EXPECT_TRUE(Firmware().FramesOf(CMD_WRITE_MACROS).empty());
}

TEST_P(MouseWrites, AGuidThatIsNoPlainNameReadsAsAMissingFile) {
    // After the C++ and JSON escapes the name reads ..\x, a step out of the folder.
    bench.roots.WriteUserFile(L"macro.config",
                              "{\"MacroInfo\":[{\"MacroName\":\"m\",\"Guid\":\"..\\\\x\"}]}");
    // Nine events, so that picking this file up would show in the size list and the area.
    bench.roots.WriteUserFile(L"x.mac", "{\"Events\":" + mousetest::KeyEvents(9) + "}");
    EXPECT_EQ(Mouse().WriteMacros({0}), 0);
    EXPECT_EQ(Mouse().MacroSizeList(), std::vector<int>{0});
    // The area is still sent, with one macro that has no events: the length at byte 2 is 16 + 6 =
    // 22.
    EXPECT_EQ(Firmware().macroArea.Bytes(0, 24),
              (std::vector<uint8_t>{0xAA, 0x55, 22, 0, 1,  0, 0, 0, 0, 0, 0, 0,
                                    0,    0,    0,  0, 18, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_P(MouseWrites, ShootDataGoesInWiredChunksEitherWay) {
    mousetest::WriteShootFiles(bench.roots, 180);
    Firmware().ClearRecords();
    const int begins = Firmware().BeginCount();
    const int ends = Firmware().EndCount();
    EXPECT_EQ(Mouse().WriteShootData(), 1);
    const std::vector<sim::SimFrameRecord> frames = Firmware().FramesOf(CMD_WRITE_SHOOT_DATA);
    ASSERT_EQ(frames.size(), 53u);  // 2920 bytes in chunks of 56
    EXPECT_EQ(frames[1].request.Offset(), 56);
    // The last chunk carries the remaining 2920 - 2912 = 8 bytes.
    EXPECT_EQ(frames.back().request.Length(), 2920 - 52 * 56);
    const std::vector<uint8_t> header = Firmware().shootArea.Bytes(0, 6);
    // The total is 16 + 4 x 6 + 4 x 4 x 180 = 2920, stored low byte first in two bytes.
    EXPECT_EQ(header, (std::vector<uint8_t>{0xAA, 0x55, 0x68, 0x0B, 4, 0}));  // 2920 = 0x0B68, four guns
    EXPECT_EQ(Firmware().BeginCount(), begins + 1);
    EXPECT_EQ(Firmware().EndCount(), ends + 1);
}

TEST_P(MouseWrites, ShootDataTooLargeForTheAreaIsRefused) {
    // The total of 65640 is more than a two-byte length can hold.
    mousetest::WriteShootFiles(bench.roots, 4100);  // 16 + 24 + 4 x 4 x 4100 bytes > 65535
    const int begins = Firmware().BeginCount();
    EXPECT_EQ(Mouse().WriteShootData(), 0);
    EXPECT_TRUE(Firmware().FramesOf(CMD_WRITE_SHOOT_DATA).empty());
    // The refusal comes before the group is opened, so the device sees no begin without data.
    EXPECT_EQ(Firmware().BeginCount(), begins);
}

INSTANTIATE_TEST_SUITE_P(CableAndReceiver, MouseWrites,
                         ::testing::Values(HID_INTERFACE_WIRED, HID_INTERFACE_RECEIVER),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // gtest needs these suffixes to be unique and free of spaces and
                             // punctuation.
                             return std::string(mousetest::WayName(info.param));
                         });

// The stage cache of a loaded profile keeps stages the file no longer has, so this profile is the first the
// mouse loads.
TEST(MouseSettings, AProfileWithThreeStagesLeavesTheOthersZero) {
    for (int way : {HID_INTERFACE_WIRED, HID_INTERFACE_RECEIVER}) {
        SCOPED_TRACE(mousetest::WayName(way));
        MouseBench bench(way);
        CJsonFileHelper files;
        Json::Value document = files.LoadJsonFile((bench.roots.DefaultData() + L"\\mouse.Json").c_str());
        document["Device"][0]["DPIStages"]["StageDPIs"].resize(3);
        // Saved before Connect, which loads the profile.
        ASSERT_TRUE(files.SaveJsonFile((bench.roots.UserFolder() + L"profile_a.Json").c_str(), document));
        ASSERT_TRUE(bench.Connect());
        bench.Firmware().settings.Fill(0xCC);

        EXPECT_EQ(bench.mouse.WriteDeviceSettings(0, 0, 1, 1920, 1080), 1);
        const std::vector<uint8_t> record = bench.rig.mouse.Record(0);
        EXPECT_EQ(record[19], 48);
        EXPECT_EQ(record[27], 255);  // stage 0 red
        EXPECT_EQ(record[35], 255);  // stage 2 blue
        // Bytes 21 to 24 are the steps of stages 3 and 4, bytes 36 to 41 their colours. The 0xCC
        // fill proves that the zeros were sent.
        for (int i : {21, 22, 23, 24, 36, 37, 38, 39, 40, 41})
            EXPECT_EQ(record[static_cast<size_t>(i)], 0) << i;
    }
}

}  // namespace
