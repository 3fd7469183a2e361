// The keyboard's profile document as the device object keeps it: system settings packed in three ints,
// key lists, a connect without a page.
#include <gtest/gtest.h>

#include "KeyboardTestSupport.h"

using namespace keyboardtest;

// Each int holds two settings, the first in its low 16 bits and the second in its high 16 bits: 5
// | 2 << 16 is 0x00020005, so Repeat is 5 and RepeatDelay is 2. The two halves always differ here,
// so swapped halves would be noticed.
TEST(KeyboardProfile, SystemSettingsPackedInThreeInts) {
    KeyboardBench bench(HID_INTERFACE_WIRED);
    ASSERT_TRUE(bench.Connect());
    bench.keyboard.SetSystemStages(5 | 2 << 16, 1 | 3 << 16, 0 | 1 << 16);
    const KeyboardSystemStages kept = bench.keyboard.GetSystemStages();
    EXPECT_EQ(kept.Repeat, 5);
    EXPECT_EQ(kept.RepeatDelay, 2);
    EXPECT_EQ(kept.Key6Flag, 1);
    EXPECT_EQ(kept.PollingRate, 3);
    EXPECT_EQ(kept.WFlag, 0);
    EXPECT_EQ(kept.WinFlag, 1);
    // The profile document must hold the same values as the device object, since the record to be
    // written is built from the document.
    const KeyboardSystemStages stored = bench.keyboard.ProfileData().GetSystemStages();
    EXPECT_EQ(stored.RepeatDelay, 2);
    EXPECT_EQ(stored.WinFlag, 1);
}

TEST(KeyboardProfile, SelectedKeyReplacedWhole) {
    KeyboardBench bench(HID_INTERFACE_WIRED);
    ASSERT_TRUE(bench.Connect());
    ASSERT_EQ(bench.keyboard.GetKeyList().size(), static_cast<size_t>(kKeyboardKeyCount));
    KeyAssignment pair;
    pair.Current = Key(KeyTypeKeyboard, 0, 0x05);
    pair.Default = Key(KeyTypeKeyboard, 0, 0x04);
    bench.keyboard.SetSelectedKeyAssignment(pair);  // no key selected: nothing changes
    EXPECT_NE(bench.keyboard.GetKeyList()[64].Current.Param2, 0x05);
    bench.keyboard.SelectKey(64);
    bench.keyboard.SetSelectedKeyAssignment(pair);
    // The new pair has to reach both the live key list and the profile document. A change in only
    // one of them would leave the two out of step.
    EXPECT_EQ(bench.keyboard.GetKeyList()[64].Current.Param2, 0x05);
    EXPECT_EQ(bench.keyboard.ProfileData().GetKeyList()[64].Current.Param2, 0x05);
}

TEST(KeyboardProfile, ConnectWithoutPageStartsTheLight) {
    KeyboardBench bench(HID_INTERFACE_WIRED);
    // The bench is only opened, not connected, so that the connect can run below with an empty
    // page.
    ASSERT_TRUE(bench.Open());
    bench.keyboard.InitPage();  // no page layout: no buttons
    EXPECT_EQ(bench.keyboard.GetKeyCount(), 0);
    bench.keyboard.OnDeviceConnected();
    EXPECT_TRUE(bench.keyboard.IsLightThreadRunning());
    // The key index map comes from the device and not from the page, so it is full although the
    // page has no keys.
    EXPECT_EQ(bench.keyboard.KeyIndexMap().size(), static_cast<size_t>(kKeyboardKeyCount));
    bench.keyboard.StopDeviceThreads();
    EXPECT_FALSE(bench.keyboard.IsLightThreadRunning());
}

TEST(KeyboardProfile, ReadsNothingThroughALostLink) {
    KeyboardBench bench(HID_INTERFACE_RECEIVER);
    ASSERT_TRUE(bench.Connect());
    bench.rig.keyboard.SetLinkUp(false);
    // The connect sends frames of its own. They are cleared so that the check below sees only what
    // the read sends after the link is lost.
    bench.Firmware().ClearRecords();
    int profile = -1;
    EXPECT_EQ(bench.keyboard.ReadCurrentProfile(&profile), 0);
    EXPECT_TRUE(bench.Firmware().FramesOf(CMD_READ_SETTINGS).empty());
    EXPECT_FALSE(bench.keyboard.IsWirelessLinked());
}
