// What the keyboard writes to the device: the profile record, the key table and the macro area. Every
// write reports the device's real answer: a step that fails is a failed write.
#include "devices/GuardedSteps.h"
#include "devices/keyboard/KeyboardProfileRecord.h"
#include "devices/keyboard/TavrinKeyboardDevice.h"
#include "macro/EventBlockArea.h"
#include "macro/MacroFiles.h"

namespace {

constexpr int kWriteFailed = 0;
constexpr int kWriteDone = 1;
constexpr int kMacroWriteFailed = -1;
// Records sit at 25 x p in the 16-bit settings address space.
constexpr int kMaxRecordIndex = 255;

}  // namespace

int CTavrinKeyboardDevice::WriteDeviceSettings(int recordIndex, int profileByte, int, int, int) {
    if (recordIndex < 0 || recordIndex > kMaxRecordIndex) return kWriteFailed;
    KeyboardProfileRecord record;
    BuildKeyboardProfileRecord(static_cast<uint8_t>(profileByte), m_profileData.GetLightInfo(),
                               m_profileData.GetSystemStages(), record);
    CHidCommandChannel& channel = m_commandChannel;
    const uint16_t address = KeyboardRecordAddress(recordIndex);
    const HidResult result = RunGuardedSteps(
        channel, {[&] { return channel.BeginSession(); },
                  [&] { return channel.WriteSettings(record.bytes, kKeyboardRecordSize, address); },
                  [&] { return channel.EndSession(); }});
    return result == HID_OK ? kWriteDone : static_cast<int>(result);
}

int CTavrinKeyboardDevice::WriteCurrentKeyAssignments() { return WriteKeyAssignments(m_keyList); }

int CTavrinKeyboardDevice::WriteKeyAssignments(const std::vector<KeyAssignment>& keyList) {
    std::vector<KeyAssignment> keys = keyList;
    CHidCommandChannel& channel = m_commandChannel;
    // The table is written whole: without the device's own table every key the page does not show would
    // lose its function.
    if (!m_keyTableRead) return kWriteFailed;
    if (!channel.IsOpen() || !ReceiverLinkReady(channel)) return kWriteFailed;
    if (channel.ReadDeviceInfo(m_deviceInfo) != HID_OK) return kWriteFailed;
    const int keyCount = m_deviceInfo.KeyCount();
    if (!channel.SetKeyTableSize(static_cast<uint16_t>(keyCount * kKeyTableEntrySize))) return kWriteFailed;
    uint8_t table[kKeyTableImageSize];
    BuildDeviceKeyTable(keys, m_keyIndexMap, MacroCount(), m_keyTableImage, keyCount, table, kKeyboardNoKey);
    const HidResult result = RunGuardedSteps(
        channel, {[&] { return channel.BeginSession(); }, [&] { return channel.WriteKeyTable(table, 0); },
                  [&] { return channel.EndSession(); }});
    return result == HID_OK ? kWriteDone : kWriteFailed;
}

int CTavrinKeyboardDevice::WriteMacros(const std::vector<int>& macros) {
    m_macroSizes.clear();
    CHidCommandChannel& channel = m_commandChannel;
    if (!channel.IsOpen() || !ReceiverLinkReady(channel)) return kMacroWriteFailed;
    // A failed read keeps the block of the last one: the macro memory does not change.
    channel.ReadDeviceInfo(m_deviceInfo);
    const CMacroFolder folder(GetUserDataFolder().str());
    std::vector<MacroListEntry> list;
    if (folder.LoadList(list) != MacroListStatus::Loaded || macros.empty()) return kMacroAreaBuilt;
    std::vector<uint8_t> area;
    std::vector<int> eventCounts;
    const size_t capacity = m_deviceInfo.MacroAreaUnits() * kMacroMemoryUnit;
    const int built = BuildMacroArea(folder, list, macros, capacity, area, &eventCounts);
    for (int count : eventCounts) m_macroSizes.push_back(count / 2);
    if (built != kMacroAreaBuilt) return built;
    const uint32_t size = static_cast<uint32_t>(area.size());
    const HidResult result =
        RunGuardedSteps(channel, {[&] { return channel.BeginSession(); },
                                  [&] { return channel.WriteMacroData(area.data(), size); },
                                  [&] { return channel.EndSession(); }});
    return result == HID_OK ? kMacroAreaBuilt : kMacroWriteFailed;
}
