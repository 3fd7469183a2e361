#pragma once
// What the simulated vendor firmware records and the faults a test can arm on it.
#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "hid/HidReportFrame.h"

namespace sim {

// Which interface a frame came through: the device's own USB port or the 2.4 GHz receiver.
enum class SimPort { Wired, Receiver };

enum class SimProtocolError {
    BadLength,       // the report was not 64 bytes, or byte 4 asked for more than 56 data bytes
    BadReportId,     // byte 0 was not 0x04
    BadChecksum,     // bytes 1-2 did not hold the sum of bytes 3-63
    OutOfRange,      // offset and length reach past the memory the command addresses
    UnknownCommand,  // no handler for the command byte
};

struct SimProtocolErrorRecord {
    int frame;  // number of the frame that caused it
    SimProtocolError kind;
};

struct SimFrameRecord {
    int number = 0;  // 0-based over every frame the host wrote, in order
    SimPort port = SimPort::Wired;
    HidReportFrame request = {};  // the first 64 bytes written, zero-padded
    size_t length = 0;            // bytes the host wrote
    bool dropped = false;         // a protocol error: the device ignored the frame
    bool replied = false;         // a reply was sent (or is on its way, when late)
    HidReportFrame reply = {};
};

enum class SimFaultKind {
    NoReply,    // the frame is taken and ignored: no reply
    LateReply,  // carried out, the reply sent delayMs later (after the host gave up, it stays queued)
    WrongEcho,  // carried out, the reply's byte 3 is not the request's command
    StatusFF,   // refused: reply status 0xFF
    StatusFE,   // refused: reply status 0xFE
    WriteFail,  // the host's write fails (the frame never reaches the device, so it is not recorded)
    Unplug,     // the device is unplugged when the frame arrives
};

// Armed fault: hits frames that match both filters (-1 matches anything), `times` times (-1: always).
// A write is failed before its bytes are known, so WriteFail takes no command filter: with a frame number
// it fails the write that would have become that frame, without one the next `times` writes on `port`.
struct SimFirmwareFault {
    SimFaultKind kind = SimFaultKind::NoReply;
    int command = -1;
    int frame = -1;
    int times = 1;
    DWORD delayMs = 0;
    SimPort port = SimPort::Wired;  // WriteFail only
};

// Writes to fail on one port, from TakeDueWriteFaults.
struct SimWriteFaultDue {
    SimPort port = SimPort::Wired;
    int count = 0;  // -1: every write from now on
};

// What the transport does with one output report after the firmware has seen it.
struct SimFirmwareAction {
    bool reply = false;
    HidReportFrame frame = {};
    DWORD delayMs = 0;
    bool unplug = false;
};

}  // namespace sim
