// Requests of a device's event listener reach the UI thread through a list entry: another thread hands over
// the device; the UI thread arms the settings re-read on the entry bound to it after the kind's delay.
// Nothing runs before the UI thread's turn, and a request for a device or an entry that is no longer there
// does nothing.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <thread>

#include "EntryTestSupport.h"
#include "app/discovery/DiscoveryListeners.h"

namespace {

using entrytest::CountingDevice;

// From a thread of its own, as a listener hands it over.
bool RequestFromAnotherThread(const DeviceRequestTarget& target, const CTavrinUSBDevice* device) {
    bool queued = false;
    std::thread listener([&] { queued = RequestDeviceSync(target, device); });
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
        ASSERT_TRUE(RequestFromAnotherThread(entry->GetRequestTarget(), &device));
        EXPECT_FALSE(list.Armed(entry, TIMER_DEVICE_READ_SETTINGS));  // nothing before the UI thread's turn
        list.pm.RunPosted();
        EXPECT_EQ(entry->GetTimerPeriod(TIMER_DEVICE_READ_SETTINGS), c.delay);
        EXPECT_EQ(device.calls.syncs, 0);
        ASSERT_TRUE(list.Fire(entry, TIMER_DEVICE_READ_SETTINGS));
        EXPECT_EQ(device.calls.syncs, 1);
        EXPECT_FALSE(list.Armed(entry, TIMER_DEVICE_READ_SETTINGS));
    }
}

TEST_F(ThreeEntries, TheDeviceNamesTheEntryThatActs) {
    ASSERT_TRUE(RequestFromAnotherThread(entries[0]->GetRequestTarget(), devices[2].get()));
    list.pm.RunPosted();
    EXPECT_EQ(SyncArmed(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(entries[2]->GetTimerPeriod(TIMER_DEVICE_READ_SETTINGS), 50u);  // the keyboard's delay
}

TEST_F(ThreeEntries, ADeviceOutsideTheListDoesNothing) {
    CountingDevice stranger(KindMouse);
    for (const CTavrinUSBDevice* device :
         {static_cast<const CTavrinUSBDevice*>(nullptr), static_cast<const CTavrinUSBDevice*>(&stranger)}) {
        SCOPED_TRACE(::testing::Message() << "device " << device);
        EXPECT_TRUE(RequestFromAnotherThread(entries[1]->GetRequestTarget(), device));
        list.pm.RunPosted();
        EXPECT_EQ(SyncArmed(), (std::vector<bool>{false, false, false}));
        EXPECT_EQ(Refreshes(), 0);
    }
}

TEST_F(ThreeEntries, AnEntryWithoutADeviceDoesNothing) {
    entries[2]->SetDevice(nullptr);
    RequestFromAnotherThread(entries[0]->GetRequestTarget(), devices[2].get());
    list.pm.RunPosted();
    EXPECT_EQ(SyncArmed(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Refreshes(), 0);
}

// The entry whose target the listener holds leaves the list: before the hand-off it is refused at once,
// after it the request is dropped at the UI thread's turn.
TEST_F(ThreeEntries, AnEntryGoneBeforeItsTurnDropsTheRequest) {
    const DeviceRequestTarget leaving = entries[1]->GetRequestTarget();
    ASSERT_TRUE(RequestFromAnotherThread(leaving, devices[0].get()));
    list.List()->Remove(entries[1]);
    entries.erase(entries.begin() + 1);
    list.pm.RunPosted();
    EXPECT_EQ(SyncArmed(), (std::vector<bool>{false, false}));
    EXPECT_EQ(Refreshes(), 0);

    EXPECT_FALSE(RequestFromAnotherThread(leaving, devices[0].get()));
    list.pm.RunPosted();
    EXPECT_EQ(SyncArmed(), (std::vector<bool>{false, false}));
}

TEST(EntryHandOff, ATargetTakenOutsideAListRefusesRequests) {
    DeviceRequestTarget none;
    CountingDevice device(KindMouse);
    EXPECT_FALSE(RequestDeviceSync(none, &device));
    CDeviceOptionUI loose;  // in no paint manager
    EXPECT_EQ(loose.GetRequestTarget().entry, nullptr);
    EXPECT_FALSE(RequestDeviceSync(loose.GetRequestTarget(), &device));
}

// A listener may hand over the same request many times before the UI thread's turn: the re-read still runs
// once, when its timer fires.
TEST_F(ThreeEntries, RepeatedRequestsArmOneTimer) {
    const DeviceRequestTarget target = entries[0]->GetRequestTarget();
    std::thread listener([&] {
        for (int i = 0; i < 20; ++i) RequestDeviceSync(target, devices[0].get());
    });
    listener.join();
    list.pm.RunPosted();
    ASSERT_TRUE(list.Fire(entries[0], TIMER_DEVICE_READ_SETTINGS));
    EXPECT_FALSE(list.Armed(entries[0], TIMER_DEVICE_READ_SETTINGS));
    EXPECT_EQ(devices[0]->calls.syncs, 1);
}

// The listener hook-up names the entry by its device, whatever the device's table row: the row and the
// list position differ as soon as a category has no page.
TEST_F(ThreeEntries, TheListenersHandOffArmsItsOwnDevicesEntry) {
    const int tableRows[3] = {2, 0, 1};
    for (int i = 0; i < 3; ++i) devices[i]->SetTableIndex(tableRows[i]);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        DeviceEventHandOff handOff = MakeDeviceHandOff(devices[i].get());
        ASSERT_TRUE(handOff);
        std::thread listener([&] { handOff(DeviceEventRequest::Sync); });
        listener.join();
        list.pm.RunPosted();
        std::vector<bool> want(3, false);
        want[i] = true;
        EXPECT_EQ(SyncArmed(), want);
        ASSERT_TRUE(list.Fire(entries[i], TIMER_DEVICE_READ_SETTINGS));
    }
    EXPECT_EQ(MakeDeviceHandOff(nullptr), nullptr);
}

}  // namespace
