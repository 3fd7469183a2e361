/*
 * Checks how CHidDevice walks the list of HID interface paths, against a simulated backend. Each
 * test adds collections, calls BeginEnumeration to take the list, then draws paths from
 * NextDevicePath until it returns null. The paths must come in the order the collections were
 * added. The later tests make the backend fail at an index, at the end of the list or for the
 * whole list, and compare what the walk still yields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HidTestDescs.h"
#include "hid/HidDevice.h"

namespace {

class HidEnumeration : public testing::Test {
protected:
    std::vector<std::wstring> AddCollections(int count) {
        std::vector<std::wstring> paths;
        for (int i = 0; i < count; ++i)
            paths.push_back(hid.AddCollection(hidtest::VendorCollection(i + 1))->Path());
        return paths;
    }

    std::vector<std::wstring> Walk() {
        std::vector<std::wstring> seen;
        while (const wchar_t* path = device.NextDevicePath()) seen.push_back(path);
        return seen;
    }

    // The order of these members matters: they are destroyed in reverse, so device goes while hid
    // is still installed as the backend.
    sim::SimHidBackend hid;
    sim::ScopedHidBackend use{hid};
    CHidDevice device;
};

TEST_F(HidEnumeration, NoInterfacesGivesAnEmptyList) {
    ASSERT_TRUE(device.BeginEnumeration());
    EXPECT_EQ(device.pathCount, 0u);
    EXPECT_EQ(device.NextDevicePath(), nullptr);
}

TEST(HidEnumerationGrowth, ListGrowsAndKeepsOrder) {
    for (int count : {8, 9, 17, 40}) {
        SCOPED_TRACE(count);
        sim::SimHidBackend hid;
        sim::ScopedHidBackend use(hid);
        std::vector<std::wstring> expected;
        for (int i = 0; i < count; ++i)
            expected.push_back(hid.AddCollection(hidtest::VendorCollection(i + 1))->Path());
        CHidDevice device;
        ASSERT_TRUE(device.BeginEnumeration());
        EXPECT_EQ(device.pathCount, static_cast<ULONG>(count));
        std::vector<std::wstring> seen;
        while (const wchar_t* path = device.NextDevicePath()) seen.push_back(path);
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(HidEnumeration, NextPathIsNullWithoutAList) {
    AddCollections(2);
    EXPECT_EQ(device.NextDevicePath(), nullptr);
    ASSERT_TRUE(device.BeginEnumeration());
    device.EndEnumeration();
    EXPECT_EQ(device.NextDevicePath(), nullptr);
}

TEST_F(HidEnumeration, BeginAgainStartsAFreshWalk) {
    const auto paths = AddCollections(3);
    ASSERT_TRUE(device.BeginEnumeration());
    // Takes one of the three paths, so a second begin that kept the old position would yield only
    // two.
    device.NextDevicePath();
    ASSERT_TRUE(device.BeginEnumeration());
    EXPECT_EQ(Walk(), paths);
}

TEST_F(HidEnumeration, FailingIndexIsSkippedNotTheEnd) {
    const auto paths = AddCollections(4);
    // The fault fires once, so the first walk misses index 1 and the second one gets all four
    // paths.
    hid.FailEnumerationAt(1, sim::SimFault::Once);
    ASSERT_TRUE(device.BeginEnumeration());
    EXPECT_EQ(Walk(), (std::vector<std::wstring>{paths[0], paths[2], paths[3]}));
    device.EndEnumeration();
    ASSERT_TRUE(device.BeginEnumeration());
    EXPECT_EQ(Walk(), paths);

    hid.FailEnumerationAt(0, sim::SimFault::Always);
    for (int walk = 0; walk < 2; ++walk) {
        ASSERT_TRUE(device.BeginEnumeration());
        EXPECT_EQ(Walk(), (std::vector<std::wstring>{paths[1], paths[2], paths[3]}));
    }
}

TEST_F(HidEnumeration, ListThatNeverEndsIsCutAfterRepeatedErrors) {
    const auto paths = AddCollections(3);
    // The backend now never reports the end of the list, so Walk finishes only because
    // NextDevicePath gives up and returns null.
    hid.FailEndOfEnumeration(true);
    ASSERT_TRUE(device.BeginEnumeration());
    EXPECT_EQ(Walk(), paths);
}

TEST_F(HidEnumeration, UnobtainableListFails) {
    AddCollections(1);
    hid.FailInterfaceList(true);
    EXPECT_FALSE(device.BeginEnumeration());
    EXPECT_EQ(device.NextDevicePath(), nullptr);
}

TEST_F(HidEnumeration, UnpluggedCollectionIsNotListed) {
    auto first = hid.AddCollection(hidtest::VendorCollection(1));
    auto second = hid.AddCollection(hidtest::VendorCollection(2));
    second->Unplug();
    ASSERT_TRUE(device.BeginEnumeration());
    EXPECT_EQ(Walk(), std::vector<std::wstring>{first->Path()});
    second->Replug();
    ASSERT_TRUE(device.BeginEnumeration());
    EXPECT_EQ(Walk(), (std::vector<std::wstring>{first->Path(), second->Path()}));
}

}  // namespace
