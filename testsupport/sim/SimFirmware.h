#pragma once
// The vendor firmware of a simulated device: it checks and records every output report, carries out the
// command through a handler table keyed by command byte, and builds the reply (echoed command, status,
// data). Faults armed per command or per frame number change what happens to matching frames.
//
// The standard commands of the vendor protocol have handlers from the start; a device kind adds or
// replaces handlers with SetHandler and may keep its own records in the lambdas it registers.
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "sim/SimFirmwareTypes.h"
#include "sim/SimMemory.h"

namespace sim {

class SimFirmware {
public:
    // Runs under the firmware's lock. Fills reply data (byte 8 on); echo, length, offset and status are set.
    using Handler =
        std::function<void(SimFirmware& device, const HidReportFrame& request, HidReportFrame& reply)>;

    SimFirmware();

    // Transport side. Receive handles one output report. TakeDueWriteFaults hands over the write faults
    // that are due now (before the next frame arrives) so the transport can fail those writes.
    SimFirmwareAction Receive(SimPort port, const uint8_t* data, size_t length);
    std::vector<SimWriteFaultDue> TakeDueWriteFaults();

    void SetHandler(uint8_t command, Handler handler);
    // Handlers that read or write `memory` at the frame's offset and length.
    static Handler ReadHandler(SimMemory SimFirmware::*memory);
    static Handler WriteHandler(SimMemory SimFirmware::*memory);
    void AddProtocolError(SimProtocolError kind);  // from a handler: blames the frame being handled

    void ArmFault(const SimFirmwareFault& fault);
    void ClearFaults();
    void SetReplyStatus(uint8_t status);  // status byte of every reply; 0xFF/0xFE refuse the command
    void SetLinkUp(bool up);              // receiver only: a lost link answers every command with 0xAA
    bool IsLinkUp() const;

    std::vector<SimFrameRecord> Frames() const;
    std::vector<SimFrameRecord> FramesOf(uint8_t command) const;
    std::vector<SimProtocolErrorRecord> ProtocolErrors() const;
    int FrameCount() const;
    void ClearRecords();

    int BeginCount() const;
    int EndCount() const;
    int LightChunkCount() const;
    bool HostLightControl() const;

    // Memories, addressed by the frame offset (bytes 5-6) of their commands.
    SimMemory deviceInfo{34};
    SimMemory settings{0x10000};
    SimMemory keyTable{512};
    SimMemory keyColors{0x10000};  // group x stride + position
    SimMemory macroArea{0x10000};
    SimMemory shootArea{0x10000};
    SimMemory powerReport{64};
    SimMemory keyLightMap{512};
    SimMemory lightFrame{0x10000};

private:
    void InstallStandardHandlers();
    bool CheckFrame(const uint8_t* data, size_t length);
    const SimFirmwareFault* MatchFault(int frame, uint8_t command);
    void BuildReply(SimPort port, const HidReportFrame& request, const SimFirmwareFault* fault,
                    HidReportFrame& reply);
    void RunHandler(const HidReportFrame& request, HidReportFrame& reply);

    mutable std::recursive_mutex m_lock;
    std::map<uint8_t, Handler> m_handlers;
    std::vector<SimFirmwareFault> m_faults;
    std::vector<SimFrameRecord> m_frames;
    std::vector<SimProtocolErrorRecord> m_errors;
    int m_current = -1;  // frame being handled, for AddProtocolError
    uint8_t m_replyStatus = 0;
    bool m_linkUp = true;
    int m_beginCount = 0;
    int m_endCount = 0;
    int m_lightChunks = 0;
    bool m_hostLightControl = false;
};

}  // namespace sim
