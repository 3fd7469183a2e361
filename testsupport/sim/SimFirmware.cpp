/*
 * Turns each raw output report into a journal entry and an action for the transport. Receive
 * numbers the report, validates it, lets an armed fault claim it, and then has BuildReply run the
 * command's handler, which for the standard commands moves bytes between the frame and a SimMemory
 * or updates a counter or flag. One recursive mutex covers the handler table, faults, records and
 * counters; handlers run while it is held, so they can call the public methods again. Write faults
 * take the other route: TakeDueWriteFaults hands them out before a report arrives, judged by the
 * number the next frame would get.
 */
#include "sim/SimFirmware.h"

#include <cstring>

#include "base/LittleEndian.h"

namespace sim {

namespace {

constexpr uint8_t LINK_LOST_ECHO = 0xAA;
constexpr uint8_t LINK_UP_MARK = 0xFF;
// Flipping the top bit gives an echo that differs from any request: command 0x05 would come back
// as 0x85.
constexpr uint8_t WRONG_ECHO_FLIP = 0x80;

bool IsRefusal(uint8_t status) { return status == HID_STATUS_FF || status == HID_STATUS_FE; }

}  // namespace

SimFirmware::SimFirmware() { InstallStandardHandlers(); }

// The lambdas take the firmware as an argument instead of capturing this. Each entry is an
// ordinary map slot, so a later SetHandler for the same command replaces it.
void SimFirmware::InstallStandardHandlers() {
    m_handlers[CMD_BEGIN] = [](SimFirmware& d, const HidReportFrame&, HidReportFrame&) { ++d.m_beginCount; };
    m_handlers[CMD_END] = [](SimFirmware& d, const HidReportFrame&, HidReportFrame&) { ++d.m_endCount; };
    m_handlers[CMD_GET_DEVICE_INFO] = ReadHandler(&SimFirmware::deviceInfo);
    m_handlers[CMD_READ_SETTINGS] = ReadHandler(&SimFirmware::settings);
    m_handlers[CMD_WRITE_SETTINGS] = WriteHandler(&SimFirmware::settings);
    m_handlers[CMD_READ_KEY_TABLE] = ReadHandler(&SimFirmware::keyTable);
    m_handlers[CMD_WRITE_KEY_TABLE] = WriteHandler(&SimFirmware::keyTable);
    m_handlers[CMD_WRITE_KEY_COLORS] = WriteHandler(&SimFirmware::keyColors);
    m_handlers[CMD_WRITE_MACROS] = WriteHandler(&SimFirmware::macroArea);
    m_handlers[CMD_WRITE_SHOOT_DATA] = WriteHandler(&SimFirmware::shootArea);
    m_handlers[CMD_READ_POWER_STATE] = ReadHandler(&SimFirmware::powerReport);
    m_handlers[CMD_READ_KEY_LIGHT_MAP] = ReadHandler(&SimFirmware::keyLightMap);
    // The plain write handler is wrapped so that chunks are counted as well as stored. The count
    // goes up first, so a chunk that falls outside lightFrame is counted too.
    const Handler writeLight = WriteHandler(&SimFirmware::lightFrame);
    m_handlers[CMD_LIGHT_FRAME] = [writeLight](SimFirmware& d, const HidReportFrame& rq, HidReportFrame& rp) {
        ++d.m_lightChunks;
        writeLight(d, rq, rp);
    };
    m_handlers[CMD_HOST_LIGHT_CONTROL] = [](SimFirmware& d, const HidReportFrame&, HidReportFrame&) {
        d.m_hostLightControl = true;
    };
    // Through the receiver this runs only while the link is up. Over the cable the link state is
    // not consulted, so the mark is returned either way.
    m_handlers[CMD_LINK_CHECK] = [](SimFirmware&, const HidReportFrame&, HidReportFrame& reply) {
        reply.bytes[HID_FRAME_DATA_OFFSET] = LINK_UP_MARK;
    };
}

// A pointer to member names the memory without tying the handler to one object. CheckFrame has
// already capped the length, so the copy ends inside the reply: 8 + 56 = 64 bytes. A range error
// is only logged; the status byte keeps the value BuildReply gave it.
SimFirmware::Handler SimFirmware::ReadHandler(SimMemory SimFirmware::*memory) {
    return [memory](SimFirmware& d, const HidReportFrame& request, HidReportFrame& reply) {
        if (!(d.*memory).Read(request.Offset(), reply.bytes + HID_FRAME_DATA_OFFSET, request.Length())) {
            d.AddProtocolError(SimProtocolError::OutOfRange);
        }
    };
}

SimFirmware::Handler SimFirmware::WriteHandler(SimMemory SimFirmware::*memory) {
    return [memory](SimFirmware& d, const HidReportFrame& request, HidReportFrame&) {
        if (!(d.*memory).Write(request.Offset(), request.Data(), request.Length())) {
            d.AddProtocolError(SimProtocolError::OutOfRange);
        }
    };
}

void SimFirmware::SetHandler(uint8_t command, Handler handler) {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    m_handlers[command] = std::move(handler);
}

// Handlers get here while Receive already holds the lock, which is why the mutex has to be
// recursive. The error is filed under m_current, the number Receive set last.
void SimFirmware::AddProtocolError(SimProtocolError kind) {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    m_errors.push_back({m_current, kind});
}

// The first match in arming order wins. A positive count drops by one per hit, 0 means spent, and
// a negative count never runs out. The returned pointer refers into m_faults and is still used
// after the handler has run, so handlers must not arm or clear faults.
const SimFirmwareFault* SimFirmware::MatchFault(int frame, uint8_t command) {
    for (SimFirmwareFault& fault : m_faults) {
        if (fault.kind == SimFaultKind::WriteFail || fault.times == 0) continue;
        if (fault.command >= 0 && fault.command != command) continue;
        if (fault.frame >= 0 && fault.frame != frame) continue;
        if (fault.times > 0) --fault.times;
        return &fault;
    }
    return nullptr;
}

std::vector<SimWriteFaultDue> SimFirmware::TakeDueWriteFaults() {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    std::vector<SimWriteFaultDue> due;
    // Equals the number Receive will give the next frame: with frames 0 to 2 recorded, a fault for
    // frame 3 is due now.
    const int next = static_cast<int>(m_frames.size());
    for (SimFirmwareFault& fault : m_faults) {
        if (fault.kind != SimFaultKind::WriteFail || fault.times == 0) continue;
        if (fault.frame >= 0) {
            if (fault.frame != next) continue;
            due.push_back({fault.port, 1});
            // A failed write is not recorded, so the next frame number does not move on. Without
            // spending the fault here, the following write would fail as well.
            fault.times = 0;
        } else {
            // The whole count moves to the transport in one go, -1 included, and is zeroed here so
            // that it is not handed over twice.
            due.push_back({fault.port, fault.times});
            fault.times = 0;
        }
    }
    return due;
}

bool SimFirmware::CheckFrame(const uint8_t* data, size_t length) {
    // The size test must come first, because it guards the read of the length byte and the later
    // reads up to byte 63. Only the first failing check is logged.
    if (length != HID_FRAME_SIZE || data[FRAME_LENGTH] > HID_FRAME_MAX_DATA) {
        AddProtocolError(SimProtocolError::BadLength);
        return false;
    }
    if (data[FRAME_REPORT_ID] != HID_VENDOR_REPORT_ID) {
        AddProtocolError(SimProtocolError::BadReportId);
        return false;
    }
    uint16_t stored = 0;
    // Low byte first: a sum of 0x0123 is stored as 0x23, 0x01.
    GetLe16(data, length, FRAME_CHECKSUM_LOW, stored);
    if (stored != HidFrameChecksum(data)) {
        AddProtocolError(SimProtocolError::BadChecksum);
        return false;
    }
    return true;
}

SimFirmwareAction SimFirmware::Receive(SimPort port, const uint8_t* data, size_t length) {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    SimFrameRecord record;
    // Set before CheckFrame so that its errors name this frame. The number is also the record's
    // index, which holds because both paths below push exactly one record.
    record.number = m_current = static_cast<int>(m_frames.size());
    record.port = port;
    record.length = length;
    std::memcpy(record.request.bytes, data, length < HID_FRAME_SIZE ? length : HID_FRAME_SIZE);
    SimFirmwareAction action;
    // A malformed frame leaves before MatchFault, so it uses up no fault.
    if (!CheckFrame(data, length)) {
        record.dropped = true;
        m_frames.push_back(record);
        return action;
    }
    const SimFirmwareFault* fault = MatchFault(record.number, record.request.Command());
    // Unplug and NoReply skip BuildReply, so the handler does not run and the memories stay as
    // they were. The frame is still recorded.
    if (fault && fault->kind == SimFaultKind::Unplug) {
        action.unplug = true;
    } else if (!fault || fault->kind != SimFaultKind::NoReply) {
        BuildReply(port, record.request, fault, action.frame);
        action.reply = record.replied = true;
        // The handler has already run by now; only the delivery of the reply is delayed.
        action.delayMs = fault && fault->kind == SimFaultKind::LateReply ? fault->delayMs : 0;
        record.reply = action.frame;
    }
    // Recorded last, so a handler that asks for FrameCount gets the number of its own frame.
    m_frames.push_back(record);
    return action;
}

void SimFirmware::BuildReply(SimPort port, const HidReportFrame& request, const SimFirmwareFault* fault,
                             HidReportFrame& reply) {
    reply.Start(static_cast<HidCommand>(request.Command()));
    reply.SetChunk(request.Length(), request.Offset());
    if (port == SimPort::Receiver && !m_linkUp) {
        // Status faults and the wrong echo have no effect on this branch, though MatchFault has
        // already counted the hit.
        reply.bytes[FRAME_COMMAND] = LINK_LOST_ECHO;  // a link check also lands here: byte 8 stays 0
    } else {
        uint8_t status = m_replyStatus;
        if (fault && fault->kind == SimFaultKind::StatusFF) status = HID_STATUS_FF;
        if (fault && fault->kind == SimFaultKind::StatusFE) status = HID_STATUS_FE;
        reply.bytes[FRAME_STATUS] = status;
        // A refused command must leave no trace, so its handler is skipped and neither memories
        // nor counters change.
        if (!IsRefusal(status)) RunHandler(request, reply);
        if (fault && fault->kind == SimFaultKind::WrongEcho) reply.bytes[FRAME_COMMAND] ^= WRONG_ECHO_FLIP;
    }
    // The checksum covers the command, status and data bytes, so sealing has to follow every
    // change to them, the flipped echo included.
    reply.Seal();
}

void SimFirmware::RunHandler(const HidReportFrame& request, HidReportFrame& reply) {
    const auto found = m_handlers.find(request.Command());
    if (found == m_handlers.end()) {
        AddProtocolError(SimProtocolError::UnknownCommand);
        // Replaces the status BuildReply has just stored; the host still gets a reply, as a
        // refusal.
        reply.bytes[FRAME_STATUS] = HID_STATUS_FF;
        return;
    }
    found->second(*this, request, reply);
}

void SimFirmware::ArmFault(const SimFirmwareFault& fault) {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    m_faults.push_back(fault);
}

// Write faults already handed over by TakeDueWriteFaults are no longer in this list and are not
// called back.
void SimFirmware::ClearFaults() {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    m_faults.clear();
}

void SimFirmware::SetReplyStatus(uint8_t status) {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    m_replyStatus = status;
}

void SimFirmware::SetLinkUp(bool up) {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    m_linkUp = up;
}

bool SimFirmware::IsLinkUp() const {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    return m_linkUp;
}

// Returns a copy, so a test can walk it while further reports arrive.
std::vector<SimFrameRecord> SimFirmware::Frames() const {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    return m_frames;
}

std::vector<SimFrameRecord> SimFirmware::FramesOf(uint8_t command) const {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    std::vector<SimFrameRecord> out;
    for (const SimFrameRecord& record : m_frames) {
        if (record.request.Command() == command) out.push_back(record);
    }
    return out;
}

std::vector<SimProtocolErrorRecord> SimFirmware::ProtocolErrors() const {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    return m_errors;
}

int SimFirmware::FrameCount() const {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    return static_cast<int>(m_frames.size());
}

// Frame numbers restart at 0, and frame filters of armed faults count from there. Faults and the
// begin, end and light chunk counters are kept.
void SimFirmware::ClearRecords() {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    m_frames.clear();
    m_errors.clear();
}

int SimFirmware::BeginCount() const {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    return m_beginCount;
}

int SimFirmware::EndCount() const {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    return m_endCount;
}

int SimFirmware::LightChunkCount() const {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    return m_lightChunks;
}

bool SimFirmware::HostLightControl() const {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    return m_hostLightControl;
}

}  // namespace sim
