/*
 * Fills the simulated keyboard's firmware with its key order, LED map, power report and profile
 * records, and reads back what the host wrote. The key order is computed from KeyboardLayoutTable
 * by a fixed permutation, and the same functions tell a caller where a page key ended up. Key
 * table reads are answered from m_layout, while WrittenKeyTable looks in the firmware's own
 * keyTable, so the two stay separate.
 */
#include "sim/SimKeyboard.h"

#include "devices/keyboard/KeyboardLayoutTable.h"

namespace sim {

namespace {

constexpr int kKeyEntrySize = 3;
// The device's own key order: layout value j sits at (j x 37 + 11) mod 140, a permutation since 37 and 140
// share no factor.
constexpr int kOrderStep = 37;
constexpr int kOrderStart = 11;
constexpr uint8_t kFirstLed = 179;
constexpr uint8_t kFillerUsage = 0xC0;  // no page key has a usage this high
static_assert(kSimKeyboardLayoutKeys == kKeyboardLayoutKeys, "the page has 126 keys");

// Values 0, 1 and 4 land at 11, 48 and 159 mod 140 = 19.
int PlaceOf(int value) { return (value * kOrderStep + kOrderStart) % kSimKeyboardKeyCount; }

bool SameValue(const KeyboardKeyValue& a, const KeyboardKeyValue& b) {
    return a.type == b.type && a.param1 == b.param1 && a.param2 == b.param2;
}

// The first page key with the same value as page key r: the device has each value once.
int FirstWithValue(int r) {
    for (int k = 0; k < r; ++k)
        if (SameValue(KeyboardLayoutTable[k], KeyboardLayoutTable[r])) return k;
    return r;
}

}  // namespace

SimDeviceIds SimKeyboardIds() {
    SimDeviceIds ids;
    ids.cable.zeroIds = true;
    ids.receiver.zeroIds = true;
    ids.interfaceNumber = 1;
    ids.vendorCollection = 4;
    ids.eventCollection = 3;
    ids.eventReportId = 0x03;
    ids.recordSize = kSimKeyboardRecordStride;
    return ids;
}

// Returns -1 outside 0-125. Page keys with equal values share one device key.
int SimKeyboardDeviceKeyOf(int pageKey) {
    if (pageKey < 0 || pageKey >= kSimKeyboardLayoutKeys) return -1;
    return PlaceOf(FirstWithValue(pageKey));
}

// LEDs run backwards: key 0 has 179, key 9 has 170 and key 139 has 40.
uint8_t SimKeyboardLedOf(int deviceKey) { return static_cast<uint8_t>(kFirstLed - deviceKey); }

std::vector<uint8_t> SimKeyboardKeyLayout() {
    std::vector<uint8_t> layout(kSimKeyboardKeyCount * kKeyEntrySize, 0);
    for (int key = 0; key < kSimKeyboardKeyCount; ++key) {
        layout[key * kKeyEntrySize] = 0x20;
        // The remainder keeps the usage within 0xC0-0xFF: key 70 gets 0xC0 + 6 = 0xC6.
        layout[key * kKeyEntrySize + 2] = static_cast<uint8_t>(kFillerUsage + key % 0x40);
    }
    for (int r = 0; r < kSimKeyboardLayoutKeys; ++r) {
        // A repeated value is skipped and its place keeps the filler, so the device holds the
        // value only where SimKeyboardDeviceKeyOf points.
        if (FirstWithValue(r) != r) continue;
        uint8_t* entry = layout.data() + PlaceOf(r) * kKeyEntrySize;
        entry[0] = KeyboardLayoutTable[r].type;
        entry[1] = KeyboardLayoutTable[r].param1;
        entry[2] = KeyboardLayoutTable[r].param2;
    }
    return layout;
}

SimKeyboard::SimKeyboard(SimHidBackend& backend) : SimTwoWayDevice(backend, SimKeyboardIds()) {
    InstallFirmware();
}

void SimKeyboard::InstallFirmware() {
    SetDeviceInfo(kSimKeyboardKeyCount, kSimKeyboardMacroUnits);
    m_layout->Set(0, SimKeyboardKeyLayout());
    device.firmware.SetHandler(
        CMD_READ_KEY_TABLE,
        [layout = m_layout](SimFirmware& d, const HidReportFrame& request, HidReportFrame& reply) {
            if (!layout->Read(request.Offset(), reply.bytes + HID_FRAME_DATA_OFFSET, request.Length()))
                d.AddProtocolError(SimProtocolError::OutOfRange);
        });
    std::vector<uint8_t> leds(kSimKeyboardKeyCount);
    for (int key = 0; key < kSimKeyboardKeyCount; ++key) leds[key] = SimKeyboardLedOf(key);
    device.firmware.keyLightMap.Set(0, leds);
    SetPowerReport({90, 1, 0, 0, 0, 0});
    // Every profile leaves the factory lit: a static white at full brightness.
    const std::vector<uint8_t> factory = {0, 1, 4, 2, 0, 0, 0xFF, 0xFF, 0xFF};
    for (int profile = 0; profile < kSimKeyboardProfileCount; ++profile) {
        std::vector<uint8_t> record = factory;
        record[0] = static_cast<uint8_t>(profile);
        SetRecord(profile, record);
    }
    SetCurrentProfile(0);
}

// Only the device info changes, not the stored layout; WrittenKeyTable takes its length from this
// count too.
void SimKeyboard::SetKeyCount(uint8_t keyCount) { SetDeviceInfo(keyCount, kSimKeyboardMacroUnits); }

void SimKeyboard::SetKeyLayout(const std::vector<uint8_t>& layout) {
    // Clears all 512 bytes first, so a shorter layout leaves no old entries behind it.
    m_layout->Set(0, std::vector<uint8_t>(512, 0));
    m_layout->Set(0, layout);
}

std::vector<uint8_t> SimKeyboard::WrittenKeyTable() const {
    // Byte 5 of the device info is the key count: 140 keys give 420 bytes.
    const std::vector<uint8_t> info = device.firmware.deviceInfo.Bytes(5, 1);
    const uint32_t length = info.empty() ? 0 : info[0] * static_cast<uint32_t>(kKeyEntrySize);
    return device.firmware.keyTable.Bytes(0, length);
}

// Records overlap by one byte: profile 1 covers 25-50 and profile 2 starts at 50.
std::vector<uint8_t> SimKeyboard::KeyboardRecord(int profile) const {
    return device.firmware.settings.Bytes(static_cast<uint32_t>(profile) * kSimKeyboardRecordStride,
                                          kSimKeyboardRecordSize);
}

std::vector<uint8_t> SimKeyboard::ColorGroup(int group, uint32_t stride, uint32_t length) const {
    return device.firmware.keyColors.Bytes(static_cast<uint32_t>(group) * stride, length);
}

}  // namespace sim
