#pragma once
// The mouse's on-board profile record: 128 bytes per profile in the device's settings memory, at address
// profile number x 128 (the byte at address 0 is the current profile number). The host reads 74 bytes of a
// record and gives meaning only to the first 48; it writes them padded with zeros to the length of its
// interface. Built and parsed byte by byte, so the layout never depends on the compiler.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "devices/light/RecordLightBytes.h"
#include "profile/DpiStage.h"
#include "profile/LightParams.h"
#include "profile/LightSettings.h"
#include "profile/MouseSystemStages.h"

constexpr size_t kMouseRecordSize = 128;
constexpr size_t kMouseRecordReadLength = 74;
constexpr size_t kMouseRecordUsedBytes = 48;
constexpr size_t kMouseRecordWiredWrite = 56;
constexpr size_t kMouseRecordReceiverWrite = 69;
constexpr int kMouseRecordStages = 5;
constexpr uint8_t kMouseMaxLightMode = 4;  // modes above run only in the page preview
constexpr uint8_t kMouseMaxLevel = kRecordMaxLevel;  // brightness and speed indexes

// Byte offsets inside a record: the one table code and tests use.
enum MouseRecordOffset : int {
    MouseRecordProfile = 0,
    MouseRecordLightMode = RecordLightMode,  // bytes 1-8: the light bytes every record shares
    MouseRecordBrightness = RecordBrightness,
    MouseRecordSpeed = RecordSpeed,  // stored as 4 - speed index
    MouseRecordDirection = RecordDirection,
    MouseRecordMultiColor = RecordMultiColor,
    MouseRecordRed = RecordRed,
    MouseRecordGreen = RecordGreen,
    MouseRecordBlue = RecordBlue,
    MouseRecordExtraLight = 9,
    MouseRecordPollingRate = 14,
    MouseRecordStageDpi = 15,  // stage s at 15 + 2s, low byte first
    MouseRecordActiveStage = 25,
    MouseRecordStageColor = 27,  // stage s at 27 + 3s: red, green, blue
    MouseRecordFwSetting = 42,
};
constexpr int kMouseRecordDpiStride = 2;
constexpr int kMouseRecordColorStride = 3;

struct MouseProfileRecord {
    uint8_t bytes[kMouseRecordSize];
};
static_assert(sizeof(MouseProfileRecord) == kMouseRecordSize, "a mouse profile record is 128 bytes");
static_assert(MouseRecordFwSetting < static_cast<int>(kMouseRecordUsedBytes), "meaningful bytes come first");
static_assert(MouseRecordStageDpi + kMouseRecordStages * kMouseRecordDpiStride == MouseRecordActiveStage,
              "five DPI words end at the active stage");
static_assert(MouseRecordStageColor + kMouseRecordStages * kMouseRecordColorStride == MouseRecordFwSetting,
              "five stage colours end at FWguanggan");
static_assert(kMouseRecordReceiverWrite <= kMouseRecordSize && kMouseRecordReadLength <= kMouseRecordSize,
              "reads and writes stay inside one record");

// What the host writes into a record.
struct MouseRecordSource {
    uint8_t profileByte = 0;
    LightSettings light{};
    std::vector<DpiStage> stages;  // only the first five are written
    int activeStage = 0;
    MouseSystemStages system{};
};

// What the host takes from a record it read, already bounded: brightness above 4 reads 4, a speed byte
// above 4 gives speed index 0, and an active stage above 4 is not taken. The record's direction byte is not
// taken either: light.Direction stays 0.
struct MouseRecordValues {
    LightParams light;  // Speed is the speed index
    uint8_t extraLight = 0;
    bool hasActiveStage = false;
    uint8_t activeStage = 0;
    uint8_t pollingRate = 0;
    uint8_t fwSetting = 0;
};

// Zeroes the record and fills its first 48 bytes, each value bounded as the page shows it: brightness,
// speed and DPI steps stop at the top of their sliders, direction and multicolour are 0 or 1, a polling
// option outside 0-4 is 0. The colours, the extra light byte and FWguanggan go as they are.
void BuildMouseProfileRecord(const MouseRecordSource& source, MouseProfileRecord& record);
MouseRecordValues ParseMouseProfileRecord(const MouseProfileRecord& record);

// The record's 16-bit fields, low byte first.
uint16_t MouseRecordWord(const MouseProfileRecord& record, int offset);
void PutMouseRecordWord(MouseProfileRecord& record, int offset, uint16_t value);
