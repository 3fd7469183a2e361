#include "devices/mouse/MouseProfileRecord.h"

#include <algorithm>
#include <cstring>

#include "base/LittleEndian.h"
#include "devices/light/RecordLightBytes.h"
#include "devices/mouse/DpiStepRule.h"
#include "devices/mouse/MouseSettingNames.h"

// The only place that knows how the record stores a 16-bit value.
uint16_t MouseRecordWord(const MouseProfileRecord& record, int offset) {
    uint16_t value = 0;
    if (offset >= 0) GetLe16(record.bytes, sizeof(record.bytes), static_cast<size_t>(offset), value);
    return value;
}

void PutMouseRecordWord(MouseProfileRecord& record, int offset, uint16_t value) {
    if (offset >= 0) PutLe16(record.bytes, sizeof(record.bytes), static_cast<size_t>(offset), value);
}

namespace {

// A profile file can hold any number: the device gets each value as the page shows it. The sliders stop
// at their ends, a check is on or off, and a polling option the page does not have shows as option 0.
uint8_t AsPageFlag(uint8_t value) { return value ? 1 : 0; }

LightSettings LightAsPageShowsIt(const LightSettings& light) {
    LightSettings shown = light;
    shown.Brightness = std::min(light.Brightness, kMouseMaxLevel);
    shown.Speed = std::min(light.Speed, kMouseMaxLevel);
    shown.Direction = AsPageFlag(light.Direction);
    shown.MultiColor = AsPageFlag(light.MultiColor);
    return shown;
}

uint8_t PollingRateAsPageShowsIt(uint16_t option) {
    return option < kPollingRateOptionCount ? static_cast<uint8_t>(option) : 0;
}

uint16_t DpiStepAsPageShowsIt(uint16_t step) {
    return static_cast<uint16_t>(std::min<int>(step, kDpiStepHighest));
}

void PutLight(const LightSettings& light, MouseProfileRecord& record) {
    // The firmware knows modes 0-4 only; the rest are the page preview's own.
    PutRecordLight(LightAsPageShowsIt(light), kMouseMaxLightMode, record.bytes, sizeof(record.bytes));
    record.bytes[MouseRecordExtraLight] = light.Reserved[0];
}

void PutStages(const std::vector<DpiStage>& stages, MouseProfileRecord& record) {
    const int count = std::min(static_cast<int>(stages.size()), kMouseRecordStages);
    for (int s = 0; s < count; ++s) {
        const DpiStage& stage = stages[static_cast<size_t>(s)];
        PutMouseRecordWord(record, MouseRecordStageDpi + kMouseRecordDpiStride * s,
                           DpiStepAsPageShowsIt(stage.DpiX));
        uint8_t* color = record.bytes + MouseRecordStageColor + kMouseRecordColorStride * s;
        color[0] = stage.Red;
        color[1] = stage.Green;
        color[2] = stage.Blue;
    }
}

}  // namespace

void BuildMouseProfileRecord(const MouseRecordSource& source, MouseProfileRecord& record) {
    std::memset(record.bytes, 0, sizeof(record.bytes));
    record.bytes[MouseRecordProfile] = source.profileByte;
    PutLight(source.light, record);
    record.bytes[MouseRecordPollingRate] = PollingRateAsPageShowsIt(source.system.PollingRate);
    PutStages(source.stages, record);
    // The profile file keeps whatever "StageActive" it was given; the device knows stages 0-4 only.
    const bool knownStage = source.activeStage >= 0 && source.activeStage < kMouseRecordStages;
    record.bytes[MouseRecordActiveStage] = static_cast<uint8_t>(knownStage ? source.activeStage : 0);
    record.bytes[MouseRecordFwSetting] = static_cast<uint8_t>(source.system.FwSetting & 0xFF);
}

MouseRecordValues ParseMouseProfileRecord(const MouseProfileRecord& record) {
    const uint8_t* b = record.bytes;
    MouseRecordValues values;
    values.light = ParseRecordLight(b, sizeof(record.bytes));
    values.light.Direction = 0;  // the firmware's own byte on the mouse
    values.extraLight = b[MouseRecordExtraLight];
    values.hasActiveStage = b[MouseRecordActiveStage] < kMouseRecordStages;
    values.activeStage = values.hasActiveStage ? b[MouseRecordActiveStage] : 0;
    values.pollingRate = b[MouseRecordPollingRate];
    values.fwSetting = b[MouseRecordFwSetting];
    return values;
}
