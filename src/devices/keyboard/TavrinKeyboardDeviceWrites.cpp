// What the keyboard writes to the device: the profile record, the key table and the macro area. Every
// write reports the device's real answer: a step that fails is a failed write.
#include "devices/keyboard/KeyboardProfileRecord.h"
#include "devices/keyboard/TavrinKeyboardDevice.h"

namespace {

constexpr int kWriteFailed = 0;
// Records sit at 25 x p in the 16-bit settings address space.
constexpr int kMaxRecordIndex = 255;

}  // namespace

int CTavrinKeyboardDevice::WriteDeviceSettings(int recordIndex, int profileByte, int, int, int) {
    if (recordIndex < 0 || recordIndex > kMaxRecordIndex) return kWriteFailed;
    KeyboardProfileRecord record;
    BuildKeyboardProfileRecord(static_cast<uint8_t>(profileByte), m_profileData.GetLightInfo(),
                               m_profileData.GetSystemStages(), record);
    return WriteSettingsRecord(record.bytes, kKeyboardRecordSize, KeyboardRecordAddress(recordIndex));
}

int CTavrinKeyboardDevice::WriteCurrentKeyAssignments() { return WriteKeyAssignments(m_keyList); }

int CTavrinKeyboardDevice::WriteKeyAssignments(const std::vector<KeyAssignment>& keyList) {
    // The table is written whole: without the device's own table every key the page does not show would
    // lose its function.
    if (!m_keyTableRead) return kWriteFailed;
    return WriteKeyTableFrom(keyList, m_keyTableImage, m_deviceInfo, kKeyboardNoKey);
}

// A macro of more than 128 event pairs would play cut short: nothing is sent, and the caller warns.
int CTavrinKeyboardDevice::WriteMacros(const std::vector<int>& macros) {
    return WriteMacroArea(macros, m_deviceInfo, false);
}
