// The keyboard's cable and receiver carry the same ids 0/0: each collection path claims one slot and one
// only, the first path of an identity the cable's slot, the next the receiver's.
#include <gtest/gtest.h>

#include "KeyboardTestSupport.h"
#include "app/discovery/DeviceSlots.h"
#include "hid/HidPath.h"

using namespace keyboardtest;

namespace {

// Fills a candidate the way discovery would see it: the ids, interface and collection numbers are
// parsed from the path, while the usage page and usage are passed in because they are not read
// from it.
DeviceSlot CandidateOf(const sim::SimCollection& collection, uint16_t usagePage, uint16_t usage) {
    DeviceSlot slot;
    const wchar_t* path = collection.Path().c_str();
    slot.vendorId = ParseVidFromPath(path);
    slot.productId = ParsePidFromPath(path);
    slot.interfaceNumber = ParseInterfaceFromPath(path);
    slot.collectionNumber = ParseCollectionFromPath(path);
    slot.usagePage = usagePage;
    slot.usage = usage;
    slot.devicePath = path;
    return slot;
}

}  // namespace

TEST(KeyboardDiscovery, OnePathOneSlot) {
    sim::SimKeyboardRig rig;
    SlotVector slots = MakeSlotVector();
    struct Case {
        const char* name;
        sim::SimCollection* collection;
        uint16_t usagePage, usage;
        bool claims;
        int kind;
    };
    // The order of the rows matters, since all of them claim from the same slots. The cable's
    // paths come first and so take the cable's kind, and the receiver's follow. The last two rows
    // offer paths that already hold a slot and must be refused; their kind is not looked at.
    const Case cases[] = {
        {"cable commands", rig.keyboard.wiredVendor.get(), 0xFF1C, 0x92, true, KindKeyboard},
        {"cable events", rig.keyboard.wiredEvents.get(), 0x000C, 0x01, true, KindKeyboard},
        {"receiver commands", rig.keyboard.receiverVendor.get(), 0xFF1C, 0x92, true, KindKeyboardReceiver},
        {"receiver events", rig.keyboard.receiverEvents.get(), 0x000C, 0x01, true, KindKeyboardReceiver},
        {"cable commands again", rig.keyboard.wiredVendor.get(), 0xFF1C, 0x92, false, 0},
        {"receiver events again", rig.keyboard.receiverEvents.get(), 0x000C, 0x01, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.collection, nullptr);
        DeviceSlot candidate = CandidateOf(*c.collection, c.usagePage, c.usage);
        int index = -1;
        EXPECT_EQ(ClaimSlot(slots, candidate, index), c.claims);
        if (c.claims) {
            EXPECT_EQ(slots[static_cast<size_t>(index)].deviceType, c.kind);
        }
    }
    // Counts the slots in use: six claims were tried, and the two repeats must not have taken a
    // fifth or sixth slot.
    int taken = 0;
    for (const DeviceSlot& slot : slots) taken += slot.connected ? 1 : 0;
    EXPECT_EQ(taken, 4);
}
