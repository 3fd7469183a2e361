// What the mouse writes to the device: the profile record, the key table, the macro area and the shoot
// data. Every write reports the device's real answer: a step that fails is a failed write.
#include <string>

#include "devices/GuardedSteps.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "macro/EventBlockArea.h"
#include "macro/MacroFiles.h"
#include "profile/JsonAccess.h"

namespace {

constexpr int kWriteFailed = 0;
constexpr int kWriteDone = 1;
constexpr int kShootGunCount = 4;
// The record index reaches the settings memory at index x 128; the device holds 256 records at most.
constexpr int kMaxRecordIndex = 255;

std::wstring ShootFileName(int gun) { return L"ShootData_" + std::to_wstring(gun) + L".Shoot"; }

}  // namespace

int CTavrinMouseDevice::WriteDeviceSettings(int recordIndex, int profileByte, int, int, int) {
    if (recordIndex < 0 || recordIndex > kMaxRecordIndex) return kWriteFailed;
    MouseRecordSource source;
    source.profileByte = static_cast<uint8_t>(profileByte);
    source.stages = m_profileData.GetDpiStages();
    source.system = m_profileData.GetSystemStages();
    source.activeStage = m_profileData.GetStageActive();
    source.light = m_profileData.GetLightInfo();
    MouseProfileRecord record;
    BuildMouseProfileRecord(source, record);
    CHidCommandChannel& channel = m_commandChannel;
    const uint32_t length = channel.ReceiverMode() ? kMouseRecordReceiverWrite : kMouseRecordWiredWrite;
    const uint16_t address = static_cast<uint16_t>(recordIndex * kMouseRecordSize);
    return WriteSettingsRecord(record.bytes, length, address);
}

int CTavrinMouseDevice::WriteCurrentKeyAssignments() { return WriteKeyAssignments(m_keyList); }

int CTavrinMouseDevice::WriteKeyAssignments(const std::vector<KeyAssignment>& keyList) {
    // The table is written whole: without the device's own table every key the page does not show would
    // lose its function.
    if (!m_keyTableRead) return kWriteFailed;
    return WriteKeyTableFrom(keyList, m_keyTableImage, m_deviceInfo, kNoDeviceKey);
}

// The caller warns of a macro over 128 event pairs; the mouse sends it all the same.
int CTavrinMouseDevice::WriteMacros(const std::vector<int>& macros) {
    return WriteMacroArea(macros, m_deviceInfo, true);
}

int CTavrinMouseDevice::WriteShootData() {
    CHidCommandChannel& channel = m_commandChannel;
    if (!channel.IsOpen() || !ReceiverLinkReady(channel)) return kWriteFailed;
    channel.ReadDeviceInfo(m_deviceInfo);
    const std::wstring folder = GetUserDataFolder().str();
    if (folder.empty()) return kWriteFailed;
    CJsonFileHelper files;
    std::vector<EventBlock> blocks;
    for (int gun = 0; gun < kShootGunCount; ++gun) {
        const Json::Value document = files.LoadJsonFile((folder + ShootFileName(gun)).c_str());
        blocks.push_back(EventsToPackets(JsonMember(document, "Events")));
    }
    // The area's sizes and offsets are 16-bit: a larger image cannot be sent whole.
    std::vector<uint8_t> area;
    if (!BuildEventBlockArea(blocks, area)) return kWriteFailed;
    const uint32_t size = static_cast<uint32_t>(area.size());
    const HidResult result =
        RunGuardedSteps(channel, {[&] { return channel.BeginSession(); },
                                  [&] { return channel.WriteShootData(area.data(), size); },
                                  [&] { return channel.EndSession(); }});
    return result == HID_OK ? kWriteDone : kWriteFailed;
}
