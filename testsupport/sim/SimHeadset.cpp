/*
 * Fills a cable-only device with factory records and keeps a log of its light reports that can be
 * read back as zone colours. A side report handler checks and copies each light report into a log
 * with its own mutex and wakes whoever waits for it. Bursts cuts a copy of that log into groups,
 * and Whole, Find and Zone then work on a group without any lock.
 */
#include "sim/SimHeadset.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "sim/SimPad.h"

namespace sim {

namespace {

constexpr int kValuesOffset = 4;
constexpr int kFirstZonesCount = 7;  // zones 0-6 in the first block of a colour, 7-12 in the second
constexpr uint8_t kBurstStartTarget = 0x22;
constexpr uint8_t kBurstStartCode = 0xAA;
// Block codes per colour: the first block (zones 0-6) and the second (zones 7-12).
constexpr uint8_t kFirstBlock[3] = {0xAA, 0xAB, 0xAC};
constexpr uint8_t kSecondBlock[3] = {0xAD, 0xAE, 0xAF};

bool StartsBurst(const SimHeadsetLightReport& report) {
    return report[1] == kBurstStartTarget && report[2] == kBurstStartCode;
}

}  // namespace

// Three colours, two targets and two blocks make 12 entries. For each colour both blocks go to
// 0x22 and then to 0x44. The first entry is the pair StartsBurst looks for.
const SimHeadsetBlock kSimHeadsetBurstOrder[kSimHeadsetBurstReports] = {
    {0x22, 0xAA}, {0x22, 0xAD}, {0x44, 0xAA}, {0x44, 0xAD}, {0x22, 0xAB}, {0x22, 0xAE},
    {0x44, 0xAB}, {0x44, 0xAE}, {0x22, 0xAC}, {0x22, 0xAF}, {0x44, 0xAC}, {0x44, 0xAF},
};

bool SimHeadsetBurst::Whole() const {
    // The size test also keeps the indexing below in range.
    if (reports.size() != static_cast<size_t>(kSimHeadsetBurstReports)) return false;
    for (int i = 0; i < kSimHeadsetBurstReports; ++i) {
        if (reports[i][1] != kSimHeadsetBurstOrder[i].target ||
            reports[i][2] != kSimHeadsetBurstOrder[i].code)
            return false;
    }
    return true;
}

// The first match wins if a block was sent twice. The pointer refers into reports and holds only
// until that vector changes.
const SimHeadsetLightReport* SimHeadsetBurst::Find(uint8_t target, uint8_t code) const {
    for (const SimHeadsetLightReport& report : reports) {
        if (report[1] == target && report[2] == code) return &report;
    }
    return nullptr;
}

// Each colour channel has its own report. Zone 9 lies in the second block at index 9 - 7 = 2, so
// its red, green and blue are byte 4 + 2 = 6 of blocks 0xAD, 0xAE and 0xAF. A missing block leaves
// just its channel at 0.
std::array<uint8_t, 3> SimHeadsetBurst::Zone(int zone, uint8_t target) const {
    std::array<uint8_t, 3> color = {};
    if (zone < 0 || zone >= kSimHeadsetZoneCount) return color;
    const bool first = zone < kFirstZonesCount;
    const int index = first ? zone : zone - kFirstZonesCount;
    for (int c = 0; c < 3; ++c) {
        const SimHeadsetLightReport* report = Find(target, first ? kFirstBlock[c] : kSecondBlock[c]);
        if (report) color[c] = (*report)[kValuesOffset + index];
    }
    return color;
}

SimDeviceIds SimHeadsetIds() {
    SimDeviceIds ids;
    ids.cable = {kSimHeadsetVid, kSimHeadsetPid};
    ids.interfaceNumber = kSimHeadsetInterface;
    ids.vendorCollection = 0;
    ids.vendorUsagePage = 0x000C;
    ids.vendorUsage = 0x0001;
    ids.eventsOnVendorCollection = true;
    ids.eventReportId = kSimHeadsetEventReportId;
    ids.ownLengthOutputReports = {
        {kSimHeadsetLightReportId, static_cast<USHORT>(kSimHeadsetLightReportSize)}};
    // The stride, not the 21 bytes in use, because record p is placed at p x recordSize: profile 3
    // starts at 75.
    ids.recordSize = kSimHeadsetRecordStride;
    return ids;
}

SimHeadset::SimHeadset(SimHidBackend& backend) : SimOneWayDevice(backend, SimHeadsetIds()) {
    InstallFirmware();
}

void SimHeadset::InstallFirmware() {
    // The handler holds its own reference to the log instead of this. The length is tested before
    // any byte is read, and false is returned for reports that are not light reports.
    device.SetSideReportHandler([log = m_light](const uint8_t* bytes, size_t length) {
        if (length != kSimHeadsetLightReportSize || bytes[0] != kSimHeadsetLightReportId) return false;
        SimHeadsetLightReport report;
        std::memcpy(report.data(), bytes, kSimHeadsetLightReportSize);
        {
            std::lock_guard<std::mutex> hold(log->lock);
            log->reports.push_back(report);
        }
        // Signalled after the lock is released, so a woken waiter can take it at once.
        log->added.notify_all();
        return true;
    });
    for (int profile = 0; profile < kSimHeadsetProfileCount; ++profile)
        SetRecord(profile, SimPadFactoryRecord(profile));
    // Record 0 starts at address 0, where the profile number lives, so the number has to be
    // written after the records.
    SetCurrentProfile(0);
    SetPowerReport({100, 0, 0, 0, 0, 0});
}

std::vector<uint8_t> SimHeadset::HeadsetRecord(int profile) const {
    return device.firmware.settings.Bytes(static_cast<uint32_t>(profile) * kSimHeadsetRecordStride,
                                          kSimHeadsetRecordSize);
}

std::vector<SimHeadsetLightReport> SimHeadset::LightReports() const {
    std::lock_guard<std::mutex> hold(m_light->lock);
    return m_light->reports;
}

std::vector<SimHeadsetBurst> SimHeadset::Bursts() const {
    std::vector<SimHeadsetBurst> bursts;
    for (const SimHeadsetLightReport& report : LightReports()) {
        // The first report opens a group even if it is no start, so back() is valid. A log cleared
        // in mid-burst therefore begins with a partial group, for which Whole is false.
        if (bursts.empty() || StartsBurst(report)) bursts.emplace_back();
        bursts.back().reports.push_back(report);
    }
    return bursts;
}

size_t SimHeadset::LightReportCount() const {
    std::lock_guard<std::mutex> hold(m_light->lock);
    return m_light->reports.size();
}

// Reports already in the log count, so arrival before the call is not missed. To wait for new
// ones, clear the log before triggering them. Returns false if the count is not reached in time.
bool SimHeadset::WaitForLightReports(size_t count, DWORD timeoutMs) const {
    std::unique_lock<std::mutex> hold(m_light->lock);
    return m_light->added.wait_for(hold, std::chrono::milliseconds(timeoutMs),
                                   [&] { return m_light->reports.size() >= count; });
}

void SimHeadset::ClearLightReports() {
    std::lock_guard<std::mutex> hold(m_light->lock);
    m_light->reports.clear();
}

}  // namespace sim
