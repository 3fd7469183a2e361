// The key table and macro downloads, one body for the keyboard and the mouse. Every write reports the
// device's real answer: a step that fails is a failed write.
#include "devices/DeviceKeyTable.h"
#include "devices/GuardedSteps.h"
#include "devices/TavrinUSBDevice.h"
#include "macro/EventBlockArea.h"
#include "macro/MacroFiles.h"

namespace {

constexpr int kWriteFailed = 0;
constexpr int kWriteDone = 1;
constexpr int kMacroWriteFailed = -1;
// A macro of more than 257 events (128 event pairs) does not fit one block of the device's player.
constexpr int kMacroBlockPairLimit = 128;

bool AnyOverLong(const std::vector<int>& sizes) {
    for (int size : sizes)
        if (size > kMacroBlockPairLimit) return true;
    return false;
}

}  // namespace

HidResult CTavrinUSBDevice::WriteSettingsRecord(const uint8_t* record, uint32_t length, uint16_t address) {
    CHidCommandChannel& channel = m_commandChannel;
    return RunGuardedSteps(channel, {[&] { return channel.BeginSession(); },
                                     [&] { return channel.WriteSettings(record, length, address); },
                                     [&] { return channel.EndSession(); }});
}

int CTavrinUSBDevice::WriteKeyTableFrom(const std::vector<KeyAssignment>& keyList,
                                        const uint8_t (&image)[kKeyTableImageSize], DeviceInfoBlock& info,
                                        int noKey) {
    // The table is built from a copy, so the caller's list stays as it was.
    std::vector<KeyAssignment> keys = keyList;
    CHidCommandChannel& channel = m_commandChannel;
    if (!channel.IsOpen() || !ReceiverLinkReady(channel)) return kWriteFailed;
    // The device's own key count decides the size of the table, so a failed read ends the write
    // before anything is sent.
    if (channel.ReadDeviceInfo(info) != HID_OK) return kWriteFailed;
    const int keyCount = info.KeyCount();
    // A size the channel refuses stops the write here, before the fixed buffer below is filled for
    // keyCount keys.
    if (!channel.SetKeyTableSize(static_cast<uint16_t>(keyCount * kKeyTableEntrySize))) return kWriteFailed;
    uint8_t table[kKeyTableImageSize];
    BuildDeviceKeyTable(keys, m_keyIndexMap, MacroCount(), image, keyCount, table, noKey);
    // The table goes out between BeginSession and EndSession, and a failure in the session counts
    // as a failed write even if the table step went well.
    const HidResult result = RunGuardedSteps(
        channel, {[&] { return channel.BeginSession(); }, [&] { return channel.WriteKeyTable(table, 0); },
                  [&] { return channel.EndSession(); }});
    return result == HID_OK ? kWriteDone : kWriteFailed;
}

int CTavrinUSBDevice::WriteMacroArea(const std::vector<int>& macros, DeviceInfoBlock& info,
                                     bool sendOverLongMacros) {
    // Cleared before the first return, so a failed download leaves no sizes from an earlier one.
    m_macroSizes.clear();
    CHidCommandChannel& channel = m_commandChannel;
    if (!channel.IsOpen() || !ReceiverLinkReady(channel)) return kMacroWriteFailed;
    // A failed read keeps the block of the last one: the macro memory does not change.
    channel.ReadDeviceInfo(info);
    const CMacroFolder folder(GetUserDataFolder().str());
    std::vector<MacroListEntry> list;
    // With no loaded list or no macros asked for there is nothing to send, and that is reported as
    // kMacroAreaBuilt. The caller cannot tell it from a finished download by the result alone.
    if (folder.LoadList(list) != MacroListStatus::Loaded || macros.empty()) return kMacroAreaBuilt;
    std::vector<uint8_t> area;
    std::vector<int> eventCounts;
    // The device reports its macro memory in units; the builder gets the limit as units times
    // kMacroMemoryUnit.
    const size_t capacity = info.MacroAreaUnits() * kMacroMemoryUnit;
    const int built = BuildMacroArea(folder, list, macros, capacity, area, &eventCounts);
    // Events are halved to pairs, rounding down: 257 events give 128 and fit, 258 give 129 and do
    // not. The sizes are stored before the build result is looked at, so they are there even when
    // the build fails.
    for (int count : eventCounts) m_macroSizes.push_back(count / 2);
    if (built != kMacroAreaBuilt) return built;
    // Over-long macros hold back the whole area, not just themselves, and the result is still
    // kMacroAreaBuilt; m_macroSizes shows which ones were too long.
    if (!sendOverLongMacros && AnyOverLong(m_macroSizes)) return kMacroAreaBuilt;
    const uint32_t size = static_cast<uint32_t>(area.size());
    const HidResult result =
        RunGuardedSteps(channel, {[&] { return channel.BeginSession(); },
                                  [&] { return channel.WriteMacroData(area.data(), size); },
                                  [&] { return channel.EndSession(); }});
    return result == HID_OK ? kMacroAreaBuilt : kMacroWriteFailed;
}
