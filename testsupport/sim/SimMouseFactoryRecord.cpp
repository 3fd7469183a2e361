// What a new mouse holds: without it the program would meet a dark, zero-brightness device that no real
// one is.
#include "devices/mouse/MouseProfileRecord.h"
#include "sim/SimMouse.h"

namespace sim {

namespace {

struct FactoryStage {
    uint16_t step;  // the step the host's rule gives the stage's DPI: 874, 1672, 3268, 4864, 6384 DPI
    uint8_t red, green, blue;
};

constexpr FactoryStage kStages[kMouseRecordStages] = {
    {7, 0xFF, 0x00, 0x00},  {28, 0x00, 0xFF, 0x00}, {59, 0x00, 0x60, 0xFF},
    {80, 0xFF, 0xC0, 0x00}, {90, 0xC0, 0x00, 0xFF},
};
constexpr uint8_t kColourCycle = 0;
constexpr uint8_t kBrightness = 3;
constexpr uint8_t kSpeedIndex = 2;
constexpr uint8_t kActiveStage = 1;
constexpr uint8_t kPolling1000Hz = 3;

}  // namespace

std::vector<uint8_t> SimMouseFactoryRecord() {
    MouseProfileRecord record = {};
    record.bytes[MouseRecordLightMode] = kColourCycle;
    record.bytes[MouseRecordBrightness] = kBrightness;
    record.bytes[MouseRecordSpeed] = kMouseMaxLevel - kSpeedIndex;
    record.bytes[MouseRecordMultiColor] = 1;
    record.bytes[MouseRecordRed] = 0xFF;
    record.bytes[MouseRecordGreen] = 0x40;
    record.bytes[MouseRecordBlue] = 0x00;
    record.bytes[MouseRecordPollingRate] = kPolling1000Hz;
    record.bytes[MouseRecordActiveStage] = kActiveStage;
    for (int s = 0; s < kMouseRecordStages; ++s) {
        PutMouseRecordWord(record, MouseRecordStageDpi + s * kMouseRecordDpiStride, kStages[s].step);
        uint8_t* colour = record.bytes + MouseRecordStageColor + s * kMouseRecordColorStride;
        colour[0] = kStages[s].red;
        colour[1] = kStages[s].green;
        colour[2] = kStages[s].blue;
    }
    return std::vector<uint8_t>(record.bytes, record.bytes + kMouseRecordSize);
}

}  // namespace sim
