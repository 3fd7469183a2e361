// The mouse's key list, DPI stage and system value operations, and the button map rules the simulated
// mouse's one layout does not reach.
#include <gtest/gtest.h>

#include <cstring>

#include "MouseTestSupport.h"
#include "base/TextConvert.h"
#include "panels/ProfileStore.h"

namespace {

using mousetest::Key;
using mousetest::MouseBench;

TEST(MouseProfileData, SystemValuesTravelAsFourWords) {
    MouseBench bench(HID_INTERFACE_WIRED);
    bench.mouse.LoadProfile();
    // Double-click 5 | speed 12 << 16, precision 1 | page 0 << 16, lines 3 | polling 4 << 16, FWguanggan.
    bench.mouse.SetSystemStages(5 | 12 << 16, 1, 3 | 4 << 16, 0x12345);
    const MouseSystemStages stages = bench.mouse.GetSystemStages();
    EXPECT_EQ(stages.DoubleClickTime, 5);
    EXPECT_EQ(stages.MouseSpeed, 12);
    EXPECT_EQ(stages.PointerPrecision, 1);
    EXPECT_EQ(stages.ScrollPage, 0);
    EXPECT_EQ(stages.WheelLines, 3);
    EXPECT_EQ(stages.PollingRate, 4);
    EXPECT_EQ(stages.FwSetting, 0x2345);  // the last word is cut to 16 bits
    const MouseSystemStages inProfile = bench.mouse.ProfileData().GetSystemStages();
    EXPECT_EQ(inProfile.MouseSpeed, 12);
    EXPECT_EQ(inProfile.PollingRate, 4);
}

TEST(MouseProfileData, StagesAndTheActiveStageGoIntoTheProfile) {
    MouseBench bench(HID_INTERFACE_WIRED);
    bench.mouse.LoadProfile();
    std::vector<DpiStage> stages = bench.mouse.GetDpiStages();
    ASSERT_EQ(stages.size(), 5u);
    stages[2].DpiX = 90;
    bench.mouse.SetDpiStages(stages);
    EXPECT_EQ(bench.mouse.GetDpiStages()[2].DpiX, 90);
    EXPECT_EQ(bench.mouse.ProfileData().GetDpiStages()[2].DpiX, 90);

    for (int stage : {3, 5, -1}) bench.mouse.SetActiveDpiStage(stage);  // only stages 0-4 exist
    EXPECT_EQ(bench.mouse.ProfileData().GetStageActive(), 3);
}

TEST(MouseProfileData, KeyListEditsReachTheProfileWithoutSaving) {
    MouseBench bench(HID_INTERFACE_WIRED);
    bench.mouse.LoadProfile();
    const KeyAssignment fire{Key(KeyTypeFire, 0x2C, 2), Key(0x10, 0x01, 0)};
    bench.mouse.SelectKey(4);
    bench.mouse.SetSelectedKeyAssignment(fire);
    EXPECT_EQ(bench.mouse.GetKeyList()[4].Current.Type, KeyTypeFire);
    EXPECT_EQ(bench.mouse.ProfileData().GetKeyList()[4].Current.Type, KeyTypeFire);
    for (int outside : {-1, 11}) {
        bench.mouse.SelectKey(outside);
        bench.mouse.SetSelectedKeyAssignment(KeyAssignment{Key(KeyTypeMedia, 1, 1), Key(0, 0, 0)});
    }
    for (const KeyAssignment& key : bench.mouse.GetKeyList()) EXPECT_NE(key.Current.Type, KeyTypeMedia);

    bench.mouse.SetAlternateKeyList({fire});
    ASSERT_EQ(bench.mouse.ProfileData().GetOtherKeyList().size(), 1u);
    EXPECT_EQ(bench.mouse.ProfileData().GetOtherKeyList()[0].Current.Type, KeyTypeFire);
    CMouseProfiledata reread;
    reread.LoadProfile(bench.mouse.GetProfileName());
    EXPECT_NE(reread.GetKeyList()[4].Current.Type, KeyTypeFire);  // not saved
    bench.mouse.SaveProfile();
    reread.LoadProfile(bench.mouse.GetProfileName());
    EXPECT_EQ(reread.GetKeyList()[4].Current.Type, KeyTypeFire);
}

// The mouse names its profile's file by the profile list's own rule: an id the list can use is the same file
// for both, and one it cannot use leaves no earlier profile's file in use, so nothing is saved into it.
TEST(MouseProfileData, TheMouseFollowsTheProfileListsRuleForIds) {
    MouseBench bench(HID_INTERFACE_WIRED);
    CProfileStore store;
    store.SetPaths(bench.roots.UserFolder().c_str(), L"");
    const std::string listIds[] = {"profile_a", "my profile 2", "20260101.120000"};
    for (const std::string& id : listIds) {
        SCOPED_TRACE(id);
        bench.mouse.SetProfileName(Utf8ToDuiString(id));
        bench.mouse.LoadProfile();
        EXPECT_EQ(bench.mouse.GetProfileName().str(), store.ProfilePath(id));
        EXPECT_FALSE(bench.mouse.GetProfileName().IsEmpty());
    }
    const wchar_t* unusable[] = {L"..\\profile_a", L"sub/profile_a", L"a:b", L"CON", L""};
    for (const wchar_t* id : unusable) {
        SCOPED_TRACE(testing::Message() << "unusable id " << WideToUtf8(id));
        bench.mouse.SetProfileName(L"profile_a");
        bench.mouse.LoadProfile();
        const std::wstring previous = bench.mouse.GetProfileName().str();
        const std::string before = testsupport::ReadBytes(previous);
        ASSERT_FALSE(before.empty());
        bench.mouse.SetProfileName(id);
        bench.mouse.LoadProfile();
        EXPECT_TRUE(bench.mouse.GetProfileName().IsEmpty());
        std::vector<DpiStage> stages = bench.mouse.GetDpiStages();
        ASSERT_FALSE(stages.empty());
        stages[0].DpiX += 7;
        bench.mouse.SetDpiStages(stages);
        bench.mouse.SaveProfile();
        EXPECT_EQ(testsupport::ReadBytes(previous), before) << "saved into another profile's file";
    }
}

TEST(MouseButtonMap, FirstMatchingKeyBelowTheKeyCountWins) {
    uint8_t table[kKeyTableImageSize] = {};
    const auto put = [&](int key, const DefaultButton& value) {
        table[key * 3] = value.type;
        table[key * 3 + 1] = value.param1;
        table[key * 3 + 2] = value.param2;
    };
    put(4, DefaultButtonTable[0]);
    put(2, DefaultButtonTable[0]);  // a second left button: the lower key wins
    put(7, DefaultButtonTable[5]);
    put(169, DefaultButtonTable[1]);  // the last key a table can hold
    struct Case {
        int keyCount;
        int left, right, dpi;
    };
    for (const Case& c :
         {Case{170, 2, 169, 7}, Case{8, 2, kNoDeviceKey, 7}, Case{7, 2, kNoDeviceKey, kNoDeviceKey},
          Case{0, kNoDeviceKey, kNoDeviceKey, kNoDeviceKey}, Case{600, 2, 169, 7}}) {
        SCOPED_TRACE(c.keyCount);
        const std::map<int, int> map = BuildButtonMap(table, c.keyCount);
        EXPECT_EQ(map.size(), static_cast<size_t>(kMouseButtonCount));
        EXPECT_EQ(DeviceKeyOf(map, 0), c.left);
        EXPECT_EQ(DeviceKeyOf(map, 1), c.right);
        EXPECT_EQ(DeviceKeyOf(map, 5), c.dpi);
        EXPECT_EQ(DeviceKeyOf(map, 2), kNoDeviceKey);  // zero bytes are no default function
    }
}

}  // namespace
