// Requests of a device's event listener reach the UI thread through a list entry: another thread hands over
// the device's list index and the request; the UI thread arms the settings re-read on that entry after the
// kind's delay, or refreshes the device's page. Nothing runs before the UI thread's turn, and a request for
// an index or an entry that is no longer there does nothing.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <thread>

#include "EntryTestSupport.h"

namespace {

using entrytest::CountingDevice;

// From a thread of its own, as a listener hands it over.
bool RequestFromAnotherThread(const DeviceRequestTarget& target, int index, DeviceRequest request) {
    bool queued = false;
    std::thread listener([&] { queued = RequestDeviceSync(target, index, request); });
    listener.join();
    return queued;
}

// Three entries, each bound to a device of its own kind.
class ThreeEntries : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            devices.push_back(std::make_unique<CountingDevice>(kinds[i]));
            entries.push_back(list.AddEntry(devices.back().get(), kinds[i]));
            ASSERT_NE(entries.back(), nullptr);
        }
    }
    std::vector<bool> SyncArmed() const {
        std::vector<bool> armed;
        for (CDeviceOptionUI* entry : entries) armed.push_back(list.Armed(entry, TIMER_DEVICE_READ_SETTINGS));
        return armed;
    }
    int Refreshes() const {
        int n = 0;
        for (const auto& device : devices) n += device->calls.refreshes;
        return n;
    }

    const int kinds[3] = {KindMouse, KindMousePad, KindKeyboard};
    std::vector<std::unique_ptr<CountingDevice>> devices;  // before the list: entries go first
    entrytest::EntryList list;
    std::vector<CDeviceOptionUI*> entries;
};

TEST(EntryHandOff, SyncDelayByKind) {
    struct Case {
        int kind;
        UINT delay;
    };
    const Case cases[] = {{KindKeyboard, 50},      {KindKeyboardReceiver, 50}, {KindMouse, 50},
                          {KindMouseReceiver, 50}, {KindMousePad, 500},        {KindUsbHeadset, 500},
                          {KindHeadset, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CountingDevice device(c.kind);
        entrytest::EntryList list;
        CDeviceOptionUI* entry = list.AddEntry(&device, c.kind);
        ASSERT_TRUE(RequestFromAnotherThread(entry->GetRequestTarget(), 0, DeviceRequest::Sync));
        EXPECT_FALSE(list.Armed(entry, TIMER_DEVICE_READ_SETTINGS));  // nothing before the UI thread's turn
        list.pm.RunPosted();
        EXPECT_EQ(entry->GetTimerPeriod(TIMER_DEVICE_READ_SETTINGS), c.delay);
        EXPECT_EQ(device.calls.syncs, 0);
        ASSERT_TRUE(list.Fire(entry, TIMER_DEVICE_READ_SETTINGS));
        EXPECT_EQ(device.calls.syncs, 1);
        EXPECT_FALSE(list.Armed(entry, TIMER_DEVICE_READ_SETTINGS));
    }
}

TEST_F(ThreeEntries, TheIndexNamesTheEntryThatActs) {
    ASSERT_TRUE(RequestFromAnotherThread(entries[0]->GetRequestTarget(), 2, DeviceRequest::Sync));
    list.pm.RunPosted();
    EXPECT_EQ(SyncArmed(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(entries[2]->GetTimerPeriod(TIMER_DEVICE_READ_SETTINGS), 50u);  // the keyboard's delay
}

TEST_F(ThreeEntries, RefreshRunsTheDevicesPageRefreshOnTheUiThread) {
    ASSERT_TRUE(RequestFromAnotherThread(entries[1]->GetRequestTarget(), 1, DeviceRequest::RefreshPage));
    EXPECT_EQ(Refreshes(), 0);
    list.pm.RunPosted();
    EXPECT_EQ(devices[1]->calls.refreshes, 1);
    EXPECT_EQ(Refreshes(), 1);
    EXPECT_EQ(SyncArmed(), (std::vector<bool>{false, false, false}));
}

TEST_F(ThreeEntries, AnIndexOutsideTheListDoesNothing) {
    for (int index : {-1, 3, 4, INT_MAX, INT_MIN}) {
        for (DeviceRequest request : {DeviceRequest::Sync, DeviceRequest::RefreshPage}) {
            SCOPED_TRACE(::testing::Message()
                         << "index " << index << ", request " << static_cast<int>(request));
            EXPECT_TRUE(RequestFromAnotherThread(entries[1]->GetRequestTarget(), index, request));
            list.pm.RunPosted();
            EXPECT_EQ(SyncArmed(), (std::vector<bool>{false, false, false}));
            EXPECT_EQ(Refreshes(), 0);
        }
    }
}

TEST_F(ThreeEntries, AnEntryWithoutADeviceDoesNothing) {
    entries[2]->SetDevice(nullptr);
    RequestFromAnotherThread(entries[0]->GetRequestTarget(), 2, DeviceRequest::Sync);
    RequestFromAnotherThread(entries[0]->GetRequestTarget(), 2, DeviceRequest::RefreshPage);
    list.pm.RunPosted();
    EXPECT_EQ(SyncArmed(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Refreshes(), 0);
}

// The entry whose target the listener holds leaves the list: before the hand-off it is refused at once,
// after it the request is dropped at the UI thread's turn.
TEST_F(ThreeEntries, AnEntryGoneBeforeItsTurnDropsTheRequest) {
    const DeviceRequestTarget leaving = entries[1]->GetRequestTarget();
    ASSERT_TRUE(RequestFromAnotherThread(leaving, 0, DeviceRequest::Sync));
    ASSERT_TRUE(RequestFromAnotherThread(leaving, 0, DeviceRequest::RefreshPage));
    list.List()->Remove(entries[1]);
    entries.erase(entries.begin() + 1);
    list.pm.RunPosted();
    EXPECT_EQ(SyncArmed(), (std::vector<bool>{false, false}));
    EXPECT_EQ(Refreshes(), 0);

    EXPECT_FALSE(RequestFromAnotherThread(leaving, 0, DeviceRequest::Sync));
    list.pm.RunPosted();
    EXPECT_EQ(SyncArmed(), (std::vector<bool>{false, false}));
}

TEST(EntryHandOff, ATargetTakenOutsideAListRefusesRequests) {
    DeviceRequestTarget none;
    EXPECT_FALSE(RequestDeviceSync(none, 0, DeviceRequest::Sync));
    CDeviceOptionUI loose;  // in no paint manager
    EXPECT_EQ(loose.GetRequestTarget().entry, nullptr);
    EXPECT_FALSE(RequestDeviceSync(loose.GetRequestTarget(), 0, DeviceRequest::Sync));
}

// A listener may hand over the same request many times before the UI thread's turn: the re-read still runs
// once, when its timer fires.
TEST_F(ThreeEntries, RepeatedRequestsArmOneTimer) {
    const DeviceRequestTarget target = entries[0]->GetRequestTarget();
    std::thread listener([&] {
        for (int i = 0; i < 20; ++i) RequestDeviceSync(target, 0, DeviceRequest::Sync);
    });
    listener.join();
    list.pm.RunPosted();
    ASSERT_TRUE(list.Fire(entries[0], TIMER_DEVICE_READ_SETTINGS));
    EXPECT_FALSE(list.Armed(entries[0], TIMER_DEVICE_READ_SETTINGS));
    EXPECT_EQ(devices[0]->calls.syncs, 1);
}

}  // namespace
