// The page keys mapped onto the device's key table and LEDs.
#include <gtest/gtest.h>

#include "KeyboardTestSupport.h"
#include "devices/keyboard/KeyboardLayoutTable.h"

using namespace keyboardtest;

namespace {

// Puts the three bytes in a vector so that one comparison covers them all and a failure prints
// them.
std::vector<uint8_t> Entry(const KeyboardKeyValue& v) { return {v.type, v.param1, v.param2}; }

}  // namespace

TEST(KeyboardKeyMaps, ShuffledDeviceOrder) {
    KeyboardBench bench(HID_INTERFACE_WIRED);
    ASSERT_TRUE(bench.Connect());
    std::map<int, int>& keys = bench.keyboard.KeyIndexMap();
    std::map<int, int>& leds = bench.keyboard.LedIndexMap();
    for (int r = 0; r < kKeyboardKeyCount; ++r) {
        // The expected chain runs from page key to device key to LED. The simulator supplies both
        // steps, so the test does not rely on the two orders being equal.
        const int device = sim::SimKeyboardDeviceKeyOf(r);
        EXPECT_EQ(keys[r], device) << "key " << r;
        EXPECT_EQ(leds[r], sim::SimKeyboardLedOf(device)) << "key " << r;
    }
    // Keys the layout names by value: Esc, A, left Ctrl, M1.
    EXPECT_EQ(Entry(KeyboardLayoutTable[0]), (std::vector<uint8_t>{0x20, 0, 0x29}));
    EXPECT_EQ(Entry(KeyboardLayoutTable[64]), (std::vector<uint8_t>{0x20, 0, 0x04}));
    // A modifier sits in the second byte as a bit, 0x01 for left Ctrl, while Esc and A carry their
    // HID usage in the third.
    EXPECT_EQ(Entry(KeyboardLayoutTable[105]), (std::vector<uint8_t>{0x20, 0x01, 0}));
    EXPECT_EQ(Entry(KeyboardLayoutTable[120]), (std::vector<uint8_t>{0xD0, 0xA2, 1}));
}

TEST(KeyboardKeyMaps, EmptyKeysShareFirstEmptyDeviceKey) {
    KeyboardBench bench(HID_INTERFACE_WIRED);
    ASSERT_TRUE(bench.Connect());
    std::map<int, int>& keys = bench.keyboard.KeyIndexMap();
    for (int r : {19, 20, 104}) EXPECT_EQ(keys[r], keys[18]) << "key " << r;
    // Without this check the comparisons above would also pass if none of these keys had been
    // found.
    EXPECT_NE(keys[18], kKeyboardNoKey);
}

TEST(KeyboardKeyMaps, MissingValueAndFewKeys) {
    struct Case {
        const char* name;
        int missingPageKey;  // its value removed from the table, -1: none
        uint8_t keyCount;
    };
    const Case cases[] = {{"missing Esc", 0, sim::kSimKeyboardKeyCount},
                          {"missing right Win", 125, sim::kSimKeyboardKeyCount},
                          {"under 126 keys", -1, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyboardBench bench(HID_INTERFACE_WIRED);
        std::vector<uint8_t> layout = sim::SimKeyboardKeyLayout();
        if (c.missingPageKey >= 0) {
            const int device = sim::SimKeyboardDeviceKeyOf(c.missingPageKey);
            // Each device key takes three bytes, so key 5 would start at byte 15. The value
            // written here replaces the one the page key is searched by, so the search must find
            // nothing.
            layout[device * 3] = 0x20;
            layout[device * 3 + 1] = 0;
            layout[device * 3 + 2] = 0xFE;
        }
        bench.rig.keyboard.SetKeyLayout(layout);
        // The layout and key count have to be set before Connect, whose InitDevice call builds the
        // maps from them.
        bench.rig.keyboard.SetKeyCount(c.keyCount);
        ASSERT_TRUE(bench.Connect());
        std::map<int, int>& keys = bench.keyboard.KeyIndexMap();
        std::map<int, int>& leds = bench.keyboard.LedIndexMap();
        // The size is checked before the loop because indexing a map adds an absent key with value
        // 0, which would hide a missing entry.
        ASSERT_EQ(keys.size(), static_cast<size_t>(kKeyboardKeyCount));
        for (int r = 0; r < kKeyboardKeyCount; ++r) {
            const int device = sim::SimKeyboardDeviceKeyOf(r);
            // A page key is gone if its value was replaced or its device key lies past the count:
            // with 60 keys, device key 59 is still mapped and 60 is not. Both maps must then hold
            // kKeyboardNoKey.
            const bool gone = r == c.missingPageKey || device >= c.keyCount;
            EXPECT_EQ(keys[r], gone ? kKeyboardNoKey : device) << "key " << r;
            EXPECT_EQ(leds[r], gone ? kKeyboardNoKey : sim::SimKeyboardLedOf(device)) << "key " << r;
        }
    }
}

TEST(KeyboardKeyMaps, ReconnectStartsAgain) {
    KeyboardBench bench(HID_INTERFACE_WIRED);
    ASSERT_TRUE(bench.Connect());
    // Makes sure Esc was mapped at first, so its loss below can only come from the second read.
    ASSERT_NE(bench.keyboard.KeyIndexMap()[0], kKeyboardNoKey);
    std::vector<uint8_t> layout = sim::SimKeyboardKeyLayout();
    const int esc = sim::SimKeyboardDeviceKeyOf(0);
    layout[esc * 3 + 2] = 0xFE;
    bench.rig.keyboard.SetKeyLayout(layout);
    // Runs again on the same object, so the maps must be rebuilt and not merged with the old ones:
    // Esc loses its key and LED, while key 1 is still found.
    bench.keyboard.InitDevice();
    EXPECT_EQ(bench.keyboard.KeyIndexMap()[0], kKeyboardNoKey);
    EXPECT_EQ(bench.keyboard.LedIndexMap()[0], kKeyboardNoKey);
    EXPECT_EQ(bench.keyboard.KeyIndexMap()[1], sim::SimKeyboardDeviceKeyOf(1));
}
