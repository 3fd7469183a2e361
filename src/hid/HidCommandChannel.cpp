/*
 * Sends the vendor protocol's commands to the wired device or the receiver and matches the replies
 * to them. A command method fills a frame and passes it to RunSingle or, for longer data,
 * RunChunked; both seal it and hand it to Transact, which can send it a second time when the reply
 * echoes another command. Light frames take a shorter path through TransactNoRetry and give way to
 * commands by the busy flag. Both paths share ioLock, the ring of set-aside reports and the count
 * of answers still owed, which keeps a late reply from passing for a newer one.
 */
#include "hid/HidCommandChannel.h"

#include <cstring>

#include "hid/HidFrameLog.h"
#include "base/DebugOutput.h"

namespace {

constexpr uint8_t LINK_CHECK_UP = 0xFF;
// A device that keeps sending unasked reports must not hold a transaction in the drain for ever.
constexpr int MAX_DRAINED_REPORTS = 32;
// One past the last offset a frame can carry: 0x80 bytes at 0xFF80 end at 0xFFFF and pass, 0x81
// bytes there are refused.
constexpr uint64_t HID_FRAME_OFFSET_LIMIT = 0x10000;

// A short request is padded with zeros and a long one cut, so a whole frame of known content is
// sent; a null request gives an all-zero frame.
void CopyRequest(HidReportFrame& frame, const uint8_t* request, uint32_t length) {
    std::memset(frame.bytes, 0, sizeof(frame.bytes));
    if (request) std::memcpy(frame.bytes, request, length < HID_FRAME_SIZE ? length : HID_FRAME_SIZE);
}

// A report the device sent on its own: only replies carry the vendor report ID.
bool IsForeignReport(const HidReportFrame& report, DWORD length) {
    // A report too short to hold an ID is not foreign; ReadReply's own length check then turns it
    // into a failure.
    return length > FRAME_REPORT_ID && report.bytes[FRAME_REPORT_ID] != HID_VENDOR_REPORT_ID;
}

}  // namespace

// Just two status values mean refusal; any other value counts as success. It is meaningful only
// after a transaction returned HID_OK, since otherwise the reply may not have been filled in.
HidResult HidResultFromStatus(uint8_t status) {
    if (status == HID_STATUS_FF) return HID_REPLY_STATUS_FF;
    if (status == HID_STATUS_FE) return HID_REPLY_STATUS_FE;
    return HID_OK;
}

CHidCommandChannel::CHidCommandChannel()
    : keyTableSize(HID_MAX_KEY_TABLE_SIZE),
      busy(0),
      lightSync(0),
      isOpen(0),
      receiverMode(0),
      chunkSize(HID_RECEIVER_CHUNK) {}

CHidCommandChannel::~CHidCommandChannel() { isOpen = 0; }

// Zero stands for "not known": the channel is closed or the wired device has no usable handle. It
// reports on the wired device even in receiver mode.
uint16_t CHidCommandChannel::WiredVersionNumber() const {
    const HANDLE handle = wiredDevice.handle;
    if (!isOpen || handle == nullptr || handle == INVALID_HANDLE_VALUE) return 0;
    return wiredDevice.attributes.VersionNumber;
}

CHidDevice& CHidCommandChannel::CurrentDevice() { return receiverMode ? receiverDevice : wiredDevice; }

DWORD CHidCommandChannel::CurrentTimeout() const {
    return receiverMode ? m_receiverTimeoutMs : m_wiredTimeoutMs;
}

void CHidCommandChannel::SetReplyTimeouts(DWORD wiredMs, DWORD receiverMs) {
    m_wiredTimeoutMs = wiredMs;
    m_receiverTimeoutMs = receiverMs;
}

// The three counters are loaded one after another, so a transaction running meanwhile may show in
// one and not yet in another.
CHidCommandChannel::AnswerTally CHidCommandChannel::Answers() const {
    AnswerTally tally;
    tally.answered = m_answered.load();
    tally.unanswered = m_unanswered.load();
    tally.openings = m_openings.load();
    return tally;
}

// Counts whether the device spoke at all, not whether it agreed: a wrong echo or a refusing status
// still counts as answered. Inside a pass it also sets the flags that later waits depend on. The
// return value is true when a reply was read.
bool CHidCommandChannel::CountAnswer(HidResult result) {
    if (result == HID_FAILED || result == HID_WRITE_FAILED) {
        ++m_unanswered;
        if (m_passDepth.load() > 0) m_passUnanswered = true;
        return false;
    }
    ++m_answered;
    if (m_passDepth.load() > 0) m_passAnswered = true;
    return true;
}

// Inside a pass the wait is capped until the first answer arrives, so a silent device costs little
// time. With a cap of 50 ms and a full wait of 200 ms, the first frame waits 50; once one is
// answered, the next waits 200. The cap never lengthens a wait.
DWORD CHidCommandChannel::WaitFor(DWORD fullMs) const {
    const DWORD limit = m_passReplyLimitMs.load();
    if (limit == kNoReplyWaitLimit || m_passDepth.load() == 0 || m_passAnswered.load()) return fullMs;
    return limit < fullMs ? limit : fullMs;
}

CHidCommandChannel::QuietPass::QuietPass(CHidCommandChannel& channel, DWORD replyWaitLimitMs)
    : m_channel(channel) {
    // Passes nest, and the outermost one sets the rules: an inner pass neither changes the wait
    // limit nor forgets that the device has already answered.
    if (m_channel.m_passDepth++ != 0) return;
    m_channel.m_passReplyLimitMs = replyWaitLimitMs;
    m_channel.m_passAnswered = false;
}

CHidCommandChannel::QuietPass::~QuietPass() {
    // The flags are cleared when the last pass ends, so a silence noted in this one cannot make
    // the next give up before it has sent anything.
    if (--m_channel.m_passDepth != 0) return;
    m_channel.m_passUnanswered = false;
    m_channel.m_passReplyLimitMs = kNoReplyWaitLimit;
    m_channel.m_passAnswered = false;
}

// Runs under ioLock before a new frame is written, because afterwards an old reply could not be
// told from the new one. The reads wait 0 ms, so the loop ends as soon as the queue is empty.
void CHidCommandChannel::DrainQueuedReplies() {
    CHidDevice& device = CurrentDevice();
    for (int i = 0; i < MAX_DRAINED_REPORTS; ++i) {
        HidReportFrame stale = {};
        DWORD got = 0;
        if (!device.ReadReport(stale.bytes, sizeof(stale.bytes), &got, 0)) return;
        if (IsForeignReport(stale, got)) {
            SetAside(stale);
        } else if (m_owed.count > 0 && stale.Command() == m_owed.command) {
            // An owed answer found here is no longer to come; were it still counted,
            // ReadPastOwedAnswers would throw away a genuine reply with the same command.
            --m_owed.count;
        }
    }
}

// A ring that gives up its oldest report when full, so the newest are kept. With a capacity of 4,
// first at 3 and two reports held, the next goes to slot (3 + 2) % 4 = 1. Callers hold ioLock.
void CHidCommandChannel::SetAside(const HidReportFrame& report) {
    if (m_setAsideCount == kSetAsideCapacity) {
        m_setAsideFirst = (m_setAsideFirst + 1) % kSetAsideCapacity;
        --m_setAsideCount;
    }
    m_setAside[(m_setAsideFirst + m_setAsideCount) % kSetAsideCapacity] = report;
    ++m_setAsideCount;
}

// Hands out the oldest report first, and returns false with the report untouched when there is
// none. The ring is filled while a transaction reads or drains, hence the same ioLock.
bool CHidCommandChannel::TakeSetAsideReport(HidReportFrame& report) {
    CSingleLock io(&ioLock, true);
    if (m_setAsideCount == 0) return false;
    report = m_setAside[m_setAsideFirst];
    m_setAsideFirst = (m_setAsideFirst + 1) % kSetAsideCapacity;
    --m_setAsideCount;
    return true;
}

// The collection's input queue holds the device's own reports beside the replies: one of another ID is
// set aside and the wait for the reply goes on, within the one time-out. A reply too short to hold the
// status byte counts as not read.
HidResult CHidCommandChannel::ReadReply(CHidDevice& device, DWORD timeoutMs, HidReportFrame& reply,
                                        DWORD* bytesRead) {
    const DWORD started = GetTickCount();
    for (int i = 0; i <= MAX_DRAINED_REPORTS; ++i) {
        // The unsigned difference stays right when the tick counter wraps to zero. With a time-out
        // of 500 ms and 120 ms gone, the next read gets 380; past the limit it gets 0, which still
        // picks up a report already queued.
        const DWORD elapsed = GetTickCount() - started;
        const DWORD left = elapsed >= timeoutMs ? 0 : timeoutMs - elapsed;
        HidReportFrame report = {};
        DWORD got = 0;
        if (!device.ReadReport(report.bytes, sizeof(report.bytes), &got, left)) return HID_FAILED;
        if (IsForeignReport(report, got)) {
            SetAside(report);
            continue;
        }
        reply = report;
        if (bytesRead) *bytesRead = got;
        return got > FRAME_STATUS ? HID_OK : HID_FAILED;
    }
    return HID_FAILED;
}

// One write and one read under ioLock.
HidResult CHidCommandChannel::Attempt(const HidReportFrame& request, HidReportFrame& reply,
                                      DWORD* bytesRead) {
    // Device and time-out are chosen anew for each attempt. The write and the read each get the
    // full time-out, so one attempt can last about twice as long. A failed write has its own
    // result because Transact and NoteSession then treat the frame as never sent.
    CHidDevice& device = CurrentDevice();
    const DWORD timeout = WaitFor(CurrentTimeout());
    if (!device.WriteReport(request.bytes, HID_FRAME_SIZE, nullptr, timeout)) return HID_WRITE_FAILED;
    return ReadPastOwedAnswers(device, timeout, reply, bytesRead);
}

// The reply to the frame just written, after the answers still owed for the frame sent twice before (see
// m_owed), each awaited within the same time-out. When one of them carried this frame's command and no
// further answer comes, the one passed over may have been this frame's own: the reply is not taken.
HidResult CHidCommandChannel::ReadPastOwedAnswers(CHidDevice& device, DWORD timeoutMs, HidReportFrame& reply,
                                                  DWORD* bytesRead) {
    HidResult result = ReadReply(device, timeoutMs, reply, bytesRead);
    // Example: one CMD_END answer is owed and CMD_BEGIN has just been written. A CMD_END reply is
    // passed over, the count drops to 0 and the next read brings the CMD_BEGIN reply.
    while (result == HID_OK && m_owed.count > 0 && reply.Command() == m_owed.command) {
        --m_owed.count;
        result = ReadReply(device, timeoutMs, reply, bytesRead);
    }
    return result;
}

// Under ioLock: a begin or an end that was written (whether answered or not) opens or closes the session.
void CHidCommandChannel::NoteSession(const HidReportFrame& request, HidResult result) {
    if (result == HID_WRITE_FAILED) return;
    if (request.Command() == CMD_BEGIN) m_sessionOpen = true;
    if (request.Command() == CMD_END) m_sessionOpen = false;
}

// A pass that gave up still ends the session it began, or the device would stay in it. The device has just
// left a frame unanswered, so the end's answer is not awaited: should it come, the next transaction drains
// it, or passes over it as an answer owed, and it never answers a later frame. Anything else fails at once.
HidResult CHidCommandChannel::EndWithoutWaiting(const HidReportFrame& request) {
    CSingleLock io(&ioLock, true);
    // m_sessionOpen limits this to one end for each begin: once it has been written, a further end
    // in the same pass fails here without touching the device.
    if (request.Command() != CMD_END || !m_sessionOpen) return HID_FAILED;
    LogFrame(L"命令", request.bytes, HID_FRAME_SIZE);
    if (!CurrentDevice().WriteReport(request.bytes, HID_FRAME_SIZE, nullptr, WaitFor(CurrentTimeout())))
        return HID_WRITE_FAILED;
    m_sessionOpen = false;
    replyMayBeQueued = true;
    // This end is written but its answer not read, so one is owed. The caller still gets
    // HID_FAILED, since nothing confirmed the end.
    m_owed = {CMD_END, 1};
    return HID_FAILED;
}

// Performs one command with its reply. It sends the frame a second time only after a reply with
// the wrong command; a time-out or failed write ends it at once. HID_OK means a reply was taken,
// not that the device accepted the command: callers still check the status byte. A closed channel
// or a null reply buffer gives HID_FAILED.
HidResult CHidCommandChannel::Transact(const uint8_t* request, uint32_t requestLength, uint8_t* reply,
                                       uint32_t replyLength, DWORD* bytesRead) {
    // While this is set, SendLightFrame drops its chunks instead of queuing behind the command.
    busy = 1;
    if (bytesRead) *bytesRead = 0;
    HidResult result = HID_FAILED;
    if (isOpen && reply && PassGaveUp()) {
        HidReportFrame frame;
        CopyRequest(frame, request, requestLength);
        result = EndWithoutWaiting(frame);
    } else if (isOpen && reply) {
        HidReportFrame frame;
        CopyRequest(frame, request, requestLength);
        HidReportFrame answer = {};
        OwedAnswers owed;
        for (int attempt = 0; attempt < 2; ++attempt) {
            LogFrame(L"命令", frame.bytes, HID_FRAME_SIZE);
            CSingleLock io(&ioLock, true);
            // Only before the first copy: once that is written, a late answer to it is as good as
            // one to the second copy, since both carry the same frame, and must not be drained.
            if (attempt == 0 && replyMayBeQueued) DrainQueuedReplies();
            result = Attempt(frame, answer, bytesRead);
            NoteSession(frame, result);
            CountAnswer(result);
            if (result == HID_FAILED) replyMayBeQueued = true;
            // A failed read never reaches the echo check: the buffer would hold an older reply.
            if (result != HID_OK || answer.Command() == frame.Command()) {
                // Two copies were written and one matching answer taken, so the other copy's
                // answer may still arrive and would look like the reply to the next frame of this
                // command.
                if (result == HID_OK && attempt == 1) owed = {frame.Command(), 1};
                break;
            }
            replyMayBeQueued = true;
            // The echo test comes first, so the reply to a link check itself never lands here.
            // Answering some other command with this code means the receiver has lost its device,
            // and sending again would not help.
            if (receiverMode && answer.Command() == CMD_LINK_CHECK) {
                result = HID_LINK_LOST;
                break;
            }
            // The second wrong echo is taken: no answer with the frame's command came for either copy.
            if (attempt == 1) owed = {frame.Command(), 2};
        }
        {
            CSingleLock io(&ioLock, true);
            m_owed = owed;
        }
        if (result != HID_WRITE_FAILED) {
            const uint32_t copied = replyLength < HID_FRAME_SIZE ? replyLength : HID_FRAME_SIZE;
            // On HID_FAILED the caller's buffer keeps its old content, while the frame logged
            // below may be all zeros or an earlier answer.
            if (result != HID_FAILED) std::memcpy(reply, answer.bytes, copied);
            LogFrame(L"返回", answer.bytes, HID_FRAME_SIZE);
        }
    }
    busy = 0;
    return result;
}

// The path for light frames: one write and one read on the wired device, with no second try, no
// drain and no comparison of the echoed command. A lost frame is cheaper here than a delay.
HidResult CHidCommandChannel::TransactNoRetry(const uint8_t* request, uint32_t requestLength, uint8_t* reply,
                                              uint32_t replyLength, DWORD* bytesRead) {
    if (bytesRead) *bytesRead = 0;
    if (!isOpen || !reply || PassGaveUp()) return HID_FAILED;
    HidReportFrame frame;
    CopyRequest(frame, request, requestLength);
    CSingleLock io(&ioLock, true);
    const DWORD timeout = WaitFor(HID_WIRED_TIMEOUT_MS);
    if (!wiredDevice.WriteReport(frame.bytes, HID_FRAME_SIZE, nullptr, timeout)) {
        CountAnswer(HID_WRITE_FAILED);
        return HID_WRITE_FAILED;
    }
    HidReportFrame answer = {};
    const HidResult read = ReadPastOwedAnswers(wiredDevice, timeout, answer, bytesRead);
    m_owed = OwedAnswers();
    if (CountAnswer(read)) {
        std::memcpy(reply, answer.bytes, replyLength < HID_FRAME_SIZE ? replyLength : HID_FRAME_SIZE);
        return HID_OK;
    }
    // The reply may still come late; the next Transact drains it before writing its own frame.
    replyMayBeQueued = true;
    return HID_FAILED;
}

// The caller's lock is taken first and ioLock inside Transact; keep that order, as the reverse
// could deadlock.
HidResult CHidCommandChannel::TransactLocked(HidReportFrame& request, HidReportFrame& reply,
                                             CCriticalSection* lock) {
    CSingleLock operation(lock, true);
    return Transact(request.bytes, HID_FRAME_SIZE, reply.bytes, HID_FRAME_SIZE, nullptr);
}

HidResult CHidCommandChannel::RunSingle(HidReportFrame& request, HidReportFrame& reply) {
    // Sealing comes last because the checksum covers the finished frame; a later change to the
    // frame would make it wrong.
    request.Seal();
    const HidResult result = TransactLocked(request, reply, &commandLock);
    return result == HID_OK ? HidResultFromStatus(reply.Status()) : result;
}

// Moves a block as a series of frames, each a transaction of its own. The lock is held per chunk,
// so another command can come between two chunks. With 34 bytes and a chunk of 16, the offsets are
// 0, 16 and 32. The first failure stops the series, leaving earlier chunks written, or the read
// buffer partly filled. An empty block succeeds without any traffic.
HidResult CHidCommandChannel::RunChunked(const Chunked& op) {
    if (op.total == 0) return HID_OK;
    const bool isWrite = op.direction == Direction::Write;
    if (op.chunk == 0 || (isWrite ? !op.writeBuffer : !op.readBuffer)) return HID_FAILED;
    // The frame offset has 16 bits: a wrapped one would reach another part of the device's memory.
    if (static_cast<uint64_t>(op.baseOffset) + op.total > HID_FRAME_OFFSET_LIMIT) return HID_FAILED;
    // Zeroed once: a short last chunk leaves the earlier chunk's tail in place, and the checksum covers it.
    HidReportFrame request;
    request.Start(op.command);
    for (uint32_t position = 0; position < op.total; position += op.chunk) {
        const uint8_t length = HidChunkLength(op.total, position, op.chunk);
        request.SetChunk(length, static_cast<uint16_t>(op.baseOffset + position));
        if (isWrite) request.PutData(op.writeBuffer + position, length);
        request.Seal();
        HidReportFrame reply = {};
        HidResult result = TransactLocked(request, reply, op.lock);
        if (result == HID_OK) result = HidResultFromStatus(reply.Status());
        if (result != HID_OK) return result;
        if (!isWrite) std::memcpy(op.readBuffer + position, reply.Data(), length);
    }
    return HID_OK;
}

HidResult CHidCommandChannel::BeginSession() {
    HidReportFrame request, reply = {};
    request.Start(CMD_BEGIN);
    return RunSingle(request, reply);
}

HidResult CHidCommandChannel::EndSession() {
    // The device needs a moment after the last command of a group before it takes the end.
    Sleep(10);
    HidReportFrame request, reply = {};
    request.Start(CMD_END);
    return RunSingle(request, reply);
}

HidResult CHidCommandChannel::EnableHostLightControl() {
    HidReportFrame request, reply = {};
    request.Start(CMD_HOST_LIGHT_CONTROL);
    return RunSingle(request, reply);
}

HidResult CHidCommandChannel::ReadDeviceInfo(DeviceInfoBlock& block) {
    // Read into a local buffer first, so a failed read, even halfway, leaves the caller's block as
    // it was.
    uint8_t raw[DEVICE_INFO_SIZE] = {};
    const HidResult result = RunChunked(
        {CMD_GET_DEVICE_INFO, Direction::Read, raw, nullptr, DEVICE_INFO_SIZE, 0, chunkSize, &commandLock});
    if (result == HID_OK) DeviceInfoFromBytes(block, raw);
    return result;
}

HidResult CHidCommandChannel::ReadSettings(uint8_t* buffer, uint32_t length, uint16_t address) {
    return RunChunked(
        {CMD_READ_SETTINGS, Direction::Read, buffer, nullptr, length, address, chunkSize, &commandLock});
}

HidResult CHidCommandChannel::WriteSettings(const uint8_t* buffer, uint32_t length, uint16_t address) {
    return RunChunked(
        {CMD_WRITE_SETTINGS, Direction::Write, nullptr, buffer, length, address, chunkSize, &commandLock});
}

// The buffer must hold keyTableSize bytes; one of HID_MAX_KEY_TABLE_SIZE is enough for whatever
// size SetKeyTableSize accepts.
HidResult CHidCommandChannel::ReadKeyTable(uint8_t* buffer) {
    return RunChunked(
        {CMD_READ_KEY_TABLE, Direction::Read, buffer, nullptr, keyTableSize, 0, chunkSize, &commandLock});
}

HidResult CHidCommandChannel::WriteKeyTable(const uint8_t* buffer, int tableIndex) {
    if (tableIndex != 0) return HID_BAD_TABLE_INDEX;
    return RunChunked(
        {CMD_WRITE_KEY_TABLE, Direction::Write, nullptr, buffer, keyTableSize, 0, chunkSize, &commandLock});
}

HidResult CHidCommandChannel::ReadKeyLightMap(uint8_t* buffer) {
    // The map is a third of the key table, rounded down: a table of 512 bytes gives 170. The
    // buffer must hold that many.
    return RunChunked({CMD_READ_KEY_LIGHT_MAP, Direction::Read, buffer, nullptr,
                       static_cast<uint32_t>(keyTableSize / 3), 0, chunkSize, &commandLock});
}

HidResult CHidCommandChannel::WriteMacroData(const uint8_t* buffer, uint32_t length) {
    return RunChunked(
        {CMD_WRITE_MACROS, Direction::Write, nullptr, buffer, length, 0, chunkSize, &commandLock});
}

HidResult CHidCommandChannel::WriteShootData(const uint8_t* buffer, uint32_t length) {
    return RunChunked(
        {CMD_WRITE_SHOOT_DATA, Direction::Write, nullptr, buffer, length, 0, HID_WIRED_CHUNK, nullptr});
}

HidResult CHidCommandChannel::WriteKeyColors(const uint8_t* buffer, uint32_t length, int group, int stride) {
    // A negative group turns into a huge unsigned offset, which RunChunked refuses: group -1 with
    // stride 0x200 gives 0xFFFFFE00.
    const uint32_t base = static_cast<uint32_t>(group) * static_cast<uint32_t>(stride);
    return RunChunked(
        {CMD_WRITE_KEY_COLORS, Direction::Write, nullptr, buffer, length, base, chunkSize, &lightLock});
}

// HID_OK does not promise that the light data arrived: chunks dropped for a running command, and
// all of them in receiver mode, still count as success. A chunk that was sent and failed ends the
// frame early.
HidResult CHidCommandChannel::SendLightFrame(const uint8_t* buffer, uint32_t length) {
    if (length == 0) return HID_OK;
    if (!buffer || chunkSize == 0) return HID_FAILED;
    HidReportFrame request;
    request.Start(CMD_LIGHT_FRAME);
    for (uint32_t position = 0; position < length; position += chunkSize) {
        const uint8_t chunk = HidChunkLength(length, position, chunkSize);
        // Each chunk carries its own offset, so after a dropped one the next still lands in its
        // proper place.
        request.SetChunk(chunk, static_cast<uint16_t>(position));
        request.PutData(buffer + position, chunk);
        request.Seal();
        // Light data never waits behind a command: a chunk that would collide with one is dropped.
        if (busy) {
            DebugOutput(L"放弃灯光数据");
            continue;
        }
        // TransactNoRetry writes to the wired device, which is not the one in use in receiver
        // mode.
        if (receiverMode) continue;
        HidReportFrame reply = {};
        HidResult result;
        {
            CSingleLock light(&lightLock, true);
            result = TransactNoRetry(request.bytes, HID_FRAME_SIZE, reply.bytes, HID_FRAME_SIZE, nullptr);
        }
        if (result == HID_OK) result = HidResultFromStatus(reply.Status());
        if (result != HID_OK) return result;
    }
    return HID_OK;
}

HidResult CHidCommandChannel::ReadPowerState(uint8_t* buffer, uint32_t length, uint16_t offset) {
    // The answer must fit in one frame, as this command is not split into chunks. A length of 0 is
    // allowed without a buffer and just sends the command.
    if (length > HID_FRAME_MAX_DATA || (length > 0 && !buffer)) return HID_FAILED;
    HidReportFrame request, reply = {};
    request.Start(CMD_READ_POWER_STATE);
    request.SetChunk(static_cast<uint8_t>(length), offset);
    const HidResult result = RunSingle(request, reply);
    if (result == HID_OK && length > 0) std::memcpy(buffer, reply.Data(), length);
    return result;
}

// A wired device counts as linked without being asked. In receiver mode, silence and a reported
// loss both give false; AskReceiverLink tells them apart.
bool CHidCommandChannel::CheckReceiverLink() {
    return !receiverMode || AskReceiverLink() == ReceiverLink::Up;
}

CHidCommandChannel::ReceiverLink CHidCommandChannel::AskReceiverLink() {
    HidReportFrame request, reply = {};
    request.Start(CMD_LINK_CHECK);
    // A refusing status ends up here too, so NoAnswer means no usable answer rather than strict
    // silence.
    if (RunSingle(request, reply) != HID_OK) return ReceiverLink::NoAnswer;
    return reply.Data()[0] == LINK_CHECK_UP ? ReceiverLink::Up : ReceiverLink::Down;
}

// A size above the maximum is refused and the old one kept, so table transfers never outgrow a
// buffer of the maximum size.
bool CHidCommandChannel::SetKeyTableSize(uint16_t size) {
    if (size > HID_MAX_KEY_TABLE_SIZE) return false;
    keyTableSize = size;
    return true;
}

// Mode and chunk size change together, since the mode picks the device and its time-out and the
// chunk size must suit them. Any type other than the receiver's is treated as wired.
void CHidCommandChannel::SetInterfaceType(int type) {
    if (type == HID_INTERFACE_RECEIVER) {
        receiverMode = 1;
        chunkSize = HID_RECEIVER_CHUNK;
    } else {
        receiverMode = 0;
        chunkSize = HID_WIRED_CHUNK;
    }
}
