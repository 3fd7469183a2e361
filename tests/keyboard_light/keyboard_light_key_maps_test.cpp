// A keyboard whose key table holds some key values twice: each page key takes the first device key with its
// value, and that key's LED.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "devices/keyboard/KeyboardLayoutTable.h"
#include "devices/keyboard/TavrinKeyboardDevice.h"
#include "sim/SimKeyboard.h"

namespace {

constexpr int kEntrySize = 3;

struct Copy {
    const char* what;
    std::vector<int> pageKeys;  // the page keys of one value
    int own;                    // the device key the simulated keyboard keeps the value at
    int copyAt;                 // a device key that held none of the page's values
    int expected;               // the device key the page keys must take
};

void PutValue(std::vector<uint8_t>& layout, int deviceKey, const KeyboardKeyValue& value) {
    layout[deviceKey * kEntrySize] = value.type;
    layout[deviceKey * kEntrySize + 1] = value.param1;
    layout[deviceKey * kEntrySize + 2] = value.param2;
}

TEST(KeyboardLightKeyMaps, AValueHeldTwiceMapsToTheFirstDeviceKeyWithIt) {
    // Device keys 3, 14, 127 and 135 hold filler values on the simulated keyboard.
    const Copy copies[] = {
        {"Esc, copy after it", {0}, 11, 135, 11},
        {"A, copy before it", {64}, 139, 3, 3},
        {"the keys without a value, copy before them", {18, 19, 20, 104}, 117, 14, 14},
        {"right Win, copy after it", {125}, 16, 127, 16},
    };
    std::set<int> taken;
    for (int r = 0; r < kKeyboardLayoutKeys; ++r) taken.insert(sim::SimKeyboardDeviceKeyOf(r));
    std::vector<uint8_t> layout = sim::SimKeyboardKeyLayout();
    for (const Copy& c : copies) {
        ASSERT_EQ(taken.count(c.copyAt), 0u) << c.what;
        for (int r : c.pageKeys) ASSERT_EQ(sim::SimKeyboardDeviceKeyOf(r), c.own) << c.what;
        PutValue(layout, c.copyAt, KeyboardLayoutTable[c.pageKeys[0]]);
    }

    sim::SimKeyboardRig rig;
    CTavrinKeyboardDevice keyboard;  // after the rig: it lets go of its handles first
    keyboard.GetCommandChannel().SetReplyTimeouts(300, 500);
    rig.keyboard.SetKeyLayout(layout);
    ASSERT_TRUE(rig.keyboard.OpenChannel(keyboard.GetCommandChannel(), HID_INTERFACE_WIRED));
    keyboard.InitDevice();

    for (const Copy& c : copies) {
        for (int r : c.pageKeys) {
            SCOPED_TRACE(testing::Message() << c.what << ", page key " << r);
            EXPECT_EQ(keyboard.KeyIndexMap()[r], c.expected);
            EXPECT_EQ(keyboard.LedIndexMap()[r], sim::SimKeyboardLedOf(c.expected));
        }
    }
}

}  // namespace
