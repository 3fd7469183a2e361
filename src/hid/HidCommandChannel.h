#pragma once
// The vendor command protocol of every supported device: 64-byte requests, each answered by a 64-byte
// reply that echoes the command, in frames of at most 56 data bytes (24 through the 2.4 GHz receiver).
//
// Locks: an operation takes its own lock (commandLock or lightLock) first, then ioLock inside the
// transaction. ioLock covers the write and the read of one attempt, so no other thread's frame can come
// between a request and its reply. Opening a way takes ioLock alone: it opens the way's HID object and sets
// the open flag and the interface type together, so a transaction sees all of them or none.
#include <atomic>
#include <cstdint>

#include "base/AfxSync.h"
#include "hid/DeviceInfoBlock.h"
#include "hid/HidCommand.h"
#include "hid/HidDevice.h"
#include "hid/HidReportFrame.h"
#include "hid/HidResult.h"

constexpr uint16_t HID_MAX_KEY_TABLE_SIZE = 512;
constexpr uint8_t HID_WIRED_CHUNK = 56;
constexpr uint8_t HID_RECEIVER_CHUNK = 24;
constexpr DWORD HID_WIRED_TIMEOUT_MS = 1000;
constexpr DWORD HID_RECEIVER_TIMEOUT_MS = 5000;
constexpr int HID_INTERFACE_WIRED = 1;
constexpr int HID_INTERFACE_RECEIVER = 2;
// A device reached only by its cable: the wired object, with the interface type (and chunk size) the
// channel already has.
constexpr int HID_INTERFACE_UNSET = 0;

class CHidCommandChannel {
public:
    CHidCommandChannel();
    ~CHidCommandChannel();
    CHidCommandChannel(const CHidCommandChannel&) = delete;
    CHidCommandChannel& operator=(const CHidCommandChannel&) = delete;

    HidResult Transact(const uint8_t* request, uint32_t requestLength, uint8_t* reply, uint32_t replyLength,
                       DWORD* bytesRead);
    HidResult TransactNoRetry(const uint8_t* request, uint32_t requestLength, uint8_t* reply,
                              uint32_t replyLength, DWORD* bytesRead);

    HidResult BeginSession();
    HidResult EndSession();
    HidResult EnableHostLightControl();
    HidResult ReadDeviceInfo(DeviceInfoBlock& block);
    HidResult ReadSettings(uint8_t* buffer, uint32_t length, uint16_t address);
    HidResult WriteSettings(const uint8_t* buffer, uint32_t length, uint16_t address);
    HidResult ReadKeyTable(uint8_t* buffer);
    HidResult WriteKeyTable(const uint8_t* buffer, int tableIndex);
    HidResult ReadKeyLightMap(uint8_t* buffer);
    HidResult WriteMacroData(const uint8_t* buffer, uint32_t length);
    HidResult WriteShootData(const uint8_t* buffer, uint32_t length);
    HidResult WriteKeyColors(const uint8_t* buffer, uint32_t length, int group, int stride);
    HidResult SendLightFrame(const uint8_t* buffer, uint32_t length);
    HidResult ReadPowerState(uint8_t* buffer, uint32_t length, uint16_t offset);
    bool CheckReceiverLink();
    // Tells a receiver that answers "link down" from one that does not answer at all (which a caller
    // retrying on "down" would otherwise wait out a whole time-out for, each time).
    enum class ReceiverLink { Up, Down, NoAnswer };
    ReceiverLink AskReceiverLink();

    bool SetKeyTableSize(uint16_t size);
    void SetInterfaceType(int type);
    // The firmware version in the wired interface's HID attributes while that interface is open, else 0
    // (attributes kept from an earlier opening are not the device's now). For the opening thread.
    uint16_t WiredVersionNumber() const;

    // Opening (the owner's thread, the UI thread in the program). `way` is HID_INTERFACE_WIRED,
    // HID_INTERFACE_RECEIVER or HID_INTERFACE_UNSET. OpenWay opens `path` on the way's object (closed
    // first); on success the channel is open and uses that way. On failure the object stays closed, and a
    // channel that used that way is closed.
    bool OpenWay(const wchar_t* path, int way);
    // Moves the open channel to `way` at `path`. When that way does not open, the way in use before is
    // opened again (Kept) or, when that fails too, the channel stays closed (Lost).
    enum class SwitchOutcome { Switched, Kept, Lost };
    SwitchOutcome SwitchWay(const wchar_t* path, int way);
    // Set each time a way opens (not owned): whoever waits for the channel to come back needs no polling.
    void SetOpenSignal(HANDLE event) { openSignal.store(event); }
    // Closes one way's object; when the channel used that way it is closed.
    void CloseWay(int way);
    // Closes both ways. Without ioLock: closing cancels a transfer that waits, which may hold that lock.
    void Close();

    // Read-only state, any thread.
    int IsOpen() const { return isOpen.load(); }
    int ReceiverMode() const { return receiverMode; }
    uint8_t ChunkSize() const { return chunkSize; }
    // Whether a way's object holds an open handle, and that handle (null when closed).
    bool IsWayOpen(int way) const;
    HANDLE WayHandle(int way) const;
    // A way's HID object, for transfers outside the transactions: an event listener's reads (it runs only
    // while the way is open and is stopped before the way is opened or closed again), output reports of a
    // length of their own (SetOutputReport, which a close waits for). Never opened or closed through this.
    CHidDevice& RawWay(int way);

    // Each member's writer. keyTableSize: the UI thread at connect, before any other thread transacts.
    uint16_t keyTableSize;
    // busy: the thread running a command transaction (UI thread, event listener); read by light senders.
    std::atomic<uint8_t> busy;
    // lightSync: the UI thread (light commands); read by the light threads; the channel itself ignores it.
    std::atomic<int> lightSync;

    // Reports of another ID than the replies' that came while a reply was awaited (the device's own
    // reports on its vendor collection): kept for whoever reads device events, never taken as an answer.
    // The oldest goes when more than kSetAsideCapacity wait. False when none waits. Any thread.
    static constexpr int kSetAsideCapacity = 8;
    bool TakeSetAsideReport(HidReportFrame& report);

    // What the device did with the transfers so far (any thread), counted since the channel was made:
    // those answered, those that heard nothing back (the write or the reply failed or timed out), and the
    // ways opened (each attach or switch). Only differences mean anything.
    struct AnswerTally {
        uint32_t answered = 0;
        uint32_t unanswered = 0;
        uint32_t openings = 0;
    };
    AnswerTally Answers() const;

    // One pass of the periodic work for the device, on the transacting thread (the UI thread). From the
    // first transfer of the pass that hears nothing back, the pass's further transfers fail at once
    // (HID_FAILED) without touching the device: a device that does not answer would otherwise cost each of
    // them a whole time-out. The one exception is the end of a session the device was sent the begin of:
    // it is written, and its answer not awaited. An inner pass adds nothing to the outer one. The writes of
    // one user command are such a pass too: a periodic pass nested in it (timers run while its message box
    // waits) shares it.
    //
    // replyWaitLimitMs, when not kNoReplyWaitLimit: until the device answers a transfer of the pass, each
    // write and each reply is awaited at most that long (never longer than the channel's own time-out).
    // For a device already known to be silent, whose every pass would otherwise block its thread for the
    // whole time-out only to hear nothing again. After the first answer the pass waits the full time-outs.
    static constexpr DWORD kNoReplyWaitLimit = 0;
    class QuietPass {
    public:
        explicit QuietPass(CHidCommandChannel& channel, DWORD replyWaitLimitMs = kNoReplyWaitLimit);
        ~QuietPass();
        QuietPass(const QuietPass&) = delete;
        QuietPass& operator=(const QuietPass&) = delete;

    private:
        CHidCommandChannel& m_channel;
    };

    // How long the next transfer on the way in use would wait for its reply now (the pass's limit
    // included). Transacting thread.
    DWORD ReplyWaitMs() const { return WaitFor(CurrentTimeout()); }

    // How long a reply is awaited, by cable and through the receiver. Set before any transaction (tests
    // that fault a device shorten them); HID_WIRED_TIMEOUT_MS and HID_RECEIVER_TIMEOUT_MS otherwise.
    void SetReplyTimeouts(DWORD wiredMs, DWORD receiverMs);

private:
    // isOpen, the HID objects, receiverMode and chunkSize: written by the opening methods under ioLock;
    // the transfers run on the transacting thread, also under ioLock; the flags are read by every thread.
    std::atomic<int> isOpen;
    std::atomic<HANDLE> openSignal{nullptr};
    CHidDevice wiredDevice;
    CHidDevice receiverDevice;
    CCriticalSection ioLock;
    CCriticalSection commandLock;
    CCriticalSection lightLock;
    int receiverMode;
    uint8_t chunkSize;

    CHidDevice& WayObject(int way);
    const CHidDevice& WayObject(int way) const;
    void SignalOpened();

    std::atomic<uint32_t> m_answered{0};
    std::atomic<uint32_t> m_unanswered{0};
    std::atomic<uint32_t> m_openings{0};
    // The pass in progress on the transacting thread, and whether one of its transfers heard nothing.
    std::atomic<int> m_passDepth{0};
    std::atomic<bool> m_passUnanswered{false};
    // The outermost pass's wait limit (kNoReplyWaitLimit: none), and whether one of its transfers was
    // answered.
    std::atomic<DWORD> m_passReplyLimitMs{kNoReplyWaitLimit};
    std::atomic<bool> m_passAnswered{false};
    // Counts one transfer's outcome; false when it heard nothing back.
    bool CountAnswer(HidResult result);
    bool PassGaveUp() const { return m_passDepth.load() > 0 && m_passUnanswered.load(); }
    // How long a transfer whose time-out is fullMs waits now: bounded by the pass's limit until an answer.
    DWORD WaitFor(DWORD fullMs) const;

    DWORD m_wiredTimeoutMs = HID_WIRED_TIMEOUT_MS;
    DWORD m_receiverTimeoutMs = HID_RECEIVER_TIMEOUT_MS;

    // Written by the transacting thread under ioLock. Set once a reply may have been left unread (a read
    // failed or timed out after its write, or a reply carried the wrong command). From then on every
    // transaction first drains the reports queued on the handle, so a late reply never answers a later
    // command; until then a drain would only cost time.
    bool replyMayBeQueued = false;
    // Written by the transacting thread under ioLock. The answers the device may still owe for a frame that
    // was sent twice (its command, and how many copies' answers were not taken), for the one next
    // transaction. The device answers each copy it took, in order, so they come ahead of the next frame's
    // own answer and are passed over, whatever that frame's command. One that carries the next frame's own
    // command can only be told from that frame's answer by a further answer after it: without one, the
    // transaction fails rather than take an answer that may be the other frame's. Through the receiver an
    // owed link check answer would otherwise read as a lost link.
    struct OwedAnswers {
        int command = -1;
        int count = 0;
    };
    OwedAnswers m_owed;
    // Written by the transacting thread under ioLock. A begin was written and its end not yet: the end
    // goes out even from a pass that gave up. A new opening of a way starts without one.
    bool m_sessionOpen = false;

    // Under ioLock: a ring of the reports set aside, oldest at m_setAsideFirst.
    HidReportFrame m_setAside[kSetAsideCapacity] = {};
    int m_setAsideFirst = 0;
    int m_setAsideCount = 0;

    enum class Direction { Read, Write };
    struct Chunked {
        HidCommand command;
        Direction direction;
        uint8_t* readBuffer;
        const uint8_t* writeBuffer;
        uint32_t total;
        uint32_t baseOffset;
        uint8_t chunk;
        CCriticalSection* lock;  // null: no operation lock
    };

    HidResult RunChunked(const Chunked& op);
    HidResult RunSingle(HidReportFrame& request, HidReportFrame& reply);
    HidResult TransactLocked(HidReportFrame& request, HidReportFrame& reply, CCriticalSection* lock);
    HidResult Attempt(const HidReportFrame& request, HidReportFrame& reply, DWORD* bytesRead);
    void NoteSession(const HidReportFrame& request, HidResult result);
    HidResult EndWithoutWaiting(const HidReportFrame& request);
    HidResult ReadReply(CHidDevice& device, DWORD timeoutMs, HidReportFrame& reply, DWORD* bytesRead);
    HidResult ReadPastOwedAnswers(CHidDevice& device, DWORD timeoutMs, HidReportFrame& reply,
                                  DWORD* bytesRead);
    void SetAside(const HidReportFrame& report);
    void DrainQueuedReplies();
    CHidDevice& CurrentDevice();
    DWORD CurrentTimeout() const;
};

// The result of a transaction that returned HID_OK, after its reply's status byte.
HidResult HidResultFromStatus(uint8_t status);
