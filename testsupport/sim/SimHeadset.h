#pragma once
// The simulated headset (0x0C76/0x1630): one firmware reached by cable only, through one collection on
// interface 3 (no "&col" in its path; usage page 0x000C, usage 0x01). That collection carries everything:
// the vendor frames (report ID 4) and their replies, the headset's event reports (input, ID 3) and its
// light reports (output, ID 0xFF, 17 bytes each, whatever the collection's output report length; a report
// of that ID and another length is refused as HID refuses it).
//
//   sim::SimHeadsetRig rig;                           // backend installed, headset plugged
//   CHidCommandChannel channel;                       // declared after the rig
//   rig.headset.OpenChannel(channel);
//   rig.headset.SendEvent(0x0401);                    // queued on every handle of the one collection
//   rig.headset.WaitForLightReports(12, 1000);  rig.headset.Bursts();
//
// What the firmware holds: the profile number at settings address 0 and profile p's record at p x 25, the
// pad's record form (`SimPadFactoryRecord`); a 6-byte power report. The light reports are kept apart from
// the vendor frames, in arrival order, and grouped into bursts: each report for target 0x22 with block code
// 0xAA starts one.
#include <array>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "sim/SimOneWayDevice.h"

namespace sim {

constexpr uint16_t kSimHeadsetVid = 0x0C76;
constexpr uint16_t kSimHeadsetPid = 0x1630;
constexpr int kSimHeadsetInterface = 3;
constexpr uint8_t kSimHeadsetEventReportId = 0x03;
constexpr uint32_t kSimHeadsetRecordStride = 25;
constexpr uint32_t kSimHeadsetRecordSize = 21;
constexpr int kSimHeadsetProfileCount = 5;
constexpr int kSimHeadsetZoneCount = 13;
constexpr uint8_t kSimHeadsetLightReportId = 0xFF;
constexpr size_t kSimHeadsetLightReportSize = 17;
constexpr int kSimHeadsetBurstReports = 12;

using SimHeadsetLightReport = std::array<uint8_t, kSimHeadsetLightReportSize>;

// Byte 1 (target) and byte 2 (block code) of each report of a whole burst, in the order the host sends them.
struct SimHeadsetBlock {
    uint8_t target;
    uint8_t code;
};
extern const SimHeadsetBlock kSimHeadsetBurstOrder[kSimHeadsetBurstReports];

struct SimHeadsetBurst {
    std::vector<SimHeadsetLightReport> reports;  // in arrival order

    // Twelve reports, in the host's order.
    bool Whole() const;
    // Red, green and blue of a zone as the reports for `target` (0x22 or 0x44) carry them; zeros for a
    // zone or block the burst lacks.
    std::array<uint8_t, 3> Zone(int zone, uint8_t target = 0x22) const;
    // The report for this target and block code, or null.
    const SimHeadsetLightReport* Find(uint8_t target, uint8_t code) const;
};

SimDeviceIds SimHeadsetIds();

class SimHeadset : public SimOneWayDevice {
public:
    explicit SimHeadset(SimHidBackend& backend);

    // Profile p's 21 bytes at p x 25.
    std::vector<uint8_t> HeadsetRecord(int profile) const;

    // Light reports received so far, in order, and the same grouped into bursts.
    std::vector<SimHeadsetLightReport> LightReports() const;
    std::vector<SimHeadsetBurst> Bursts() const;
    size_t LightReportCount() const;
    bool WaitForLightReports(size_t count, DWORD timeoutMs) const;
    void ClearLightReports();

private:
    struct LightLog {
        mutable std::mutex lock;
        mutable std::condition_variable added;
        std::vector<SimHeadsetLightReport> reports;
    };

    void InstallFirmware();

    // Shared with the output handler, which may outlive this object's own members by a moment.
    std::shared_ptr<LightLog> m_light = std::make_shared<LightLog>();
};

class SimHeadsetRig {
public:
    SimHidBackend backend;
    ScopedHidBackend installed{backend};
    SimHeadset headset{backend};
};

}  // namespace sim
