// The connect of every kind that opens a session: whichever read fails after the begin command, the
// session is ended and the end command is the last frame the device sees. A key table size the host must
// refuse is the one stop that sends nothing more.
#include <gtest/gtest.h>

#include <vector>

#include "devices/keyboard/TavrinKeyboardDevice.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "devices/pad/TavrinMousePadDevice.h"
#include "hid/HidCommandChannel.h"
#include "sim/SimKeyboard.h"
#include "sim/SimMouse.h"
#include "sim/SimPad.h"

namespace {

using sim::SimFaultKind;

// Picks the simulated rig and the matching device object in ConnectKind.
enum class Kind { Mouse, Keyboard, Pad };

// Marks a row without a fault: Connect arms nothing for it and counts the failing command as sent.
constexpr uint8_t kNothingFails = 0;
// Leaves the simulated device's own key count in place; any other value replaces it through
// SetDeviceInfo.
constexpr uint8_t kOwnKeyCount = 0;
constexpr uint8_t kTooManyKeys = 200;  // 600 bytes of key table: more than the host reads
// Goes along with a replaced key count, since SetDeviceInfo takes both values; rows with
// kOwnKeyCount do not use it.
constexpr uint8_t kMacroUnits = 8;

// One connect to try. The fault has no effect when failing is kNothingFails, so the NoReply in
// those rows is only a filler. The last field tells whether the end command is expected.
struct Row {
    const char* name;
    Kind kind;
    int way;
    uint8_t failing;  // the command whose first frame fails
    SimFaultKind fault;
    uint8_t keyCount;
    bool ends;
};

// What the simulated firmware recorded, copied out because the rig is gone once ConnectKind
// returns. The defaults describe a connect that never got as far as a frame.
struct Seen {
    std::vector<sim::SimFrameRecord> frames;
    bool failingSent = false;
    int begins = 0;
    int ends = 0;
    size_t protocolErrors = 0;
};

// Opens the channel, prepares the simulated device, runs InitDevice and collects the record. The
// key count and the fault have to be in place before InitDevice, which sends the commands they are
// meant to affect.
template <typename SimKind, typename Device>
Seen Connect(SimKind& device, Device& object, const Row& row) {
    Seen seen;
    CHidCommandChannel& channel = object.GetCommandChannel();
    // A silent device waits out a whole reply time-out; a simulated reply comes in milliseconds.
    channel.SetReplyTimeouts(300, 500);
    // A channel that does not open yields an empty record, which the test reports through its
    // check for frames.
    if (!device.OpenChannel(channel, row.way)) return seen;
    if (row.keyCount != kOwnKeyCount) device.SetDeviceInfo(row.keyCount, kMacroUnits);
    sim::SimFirmware& firmware = device.device.firmware;
    if (row.failing != kNothingFails) device.device.ArmFault({row.fault, row.failing});
    object.InitDevice();
    seen.frames = firmware.Frames();
    // Guards against a row that passes for the wrong reason: if the connect never sent the command
    // chosen to fail, the fault was never met.
    seen.failingSent = row.failing == kNothingFails || !firmware.FramesOf(row.failing).empty();
    seen.begins = firmware.BeginCount();
    seen.ends = firmware.EndCount();
    seen.protocolErrors = firmware.ProtocolErrors().size();
    return seen;
}

// The rig first, the device object after it, so the object lets go of its handles first.
Seen ConnectKind(const Row& row) {
    switch (row.kind) {
        case Kind::Mouse: {
            sim::SimMouseRig rig;
            CTavrinMouseDevice mouse;
            return Connect(rig.mouse, mouse, row);
        }
        case Kind::Keyboard: {
            sim::SimKeyboardRig rig;
            CTavrinKeyboardDevice keyboard;
            return Connect(rig.keyboard, keyboard, row);
        }
        case Kind::Pad: {
            sim::SimPadRig rig;
            CTavrinMousePadDevice pad;
            return Connect(rig.pad, pad, row);
        }
    }
    // Reached only for a value outside the three kinds; the empty record then fails the test.
    return {};
}

// Interface types for the way column, handed on to OpenChannel.
constexpr int kCable = HID_INTERFACE_WIRED;
constexpr int kReceiver = HID_INTERFACE_RECEIVER;
constexpr int kPadWay = HID_INTERFACE_UNSET;  // the pad is opened with no interface type

// The faults cover both a refusal by status and a missing reply. The rows with too many keys have
// no fault at all: there the device answers properly, and the host stops because of the size it
// was told.
const Row kRows[] = {
    {"mouse, cable, nothing fails", Kind::Mouse, kCable, kNothingFails, SimFaultKind::NoReply, kOwnKeyCount,
     true},
    {"mouse, cable, device info refused", Kind::Mouse, kCable, CMD_GET_DEVICE_INFO, SimFaultKind::StatusFF,
     kOwnKeyCount, true},
    {"mouse, cable, device info unanswered", Kind::Mouse, kCable, CMD_GET_DEVICE_INFO, SimFaultKind::NoReply,
     kOwnKeyCount, true},
    {"mouse, cable, key table refused", Kind::Mouse, kCable, CMD_READ_KEY_TABLE, SimFaultKind::StatusFE,
     kOwnKeyCount, true},
    {"mouse, cable, key table unanswered", Kind::Mouse, kCable, CMD_READ_KEY_TABLE, SimFaultKind::NoReply,
     kOwnKeyCount, true},
    {"mouse, receiver, device info refused", Kind::Mouse, kReceiver, CMD_GET_DEVICE_INFO,
     SimFaultKind::StatusFE, kOwnKeyCount, true},
    {"mouse, receiver, key table unanswered", Kind::Mouse, kReceiver, CMD_READ_KEY_TABLE,
     SimFaultKind::NoReply, kOwnKeyCount, true},
    {"mouse, cable, too many keys", Kind::Mouse, kCable, kNothingFails, SimFaultKind::NoReply, kTooManyKeys,
     false},
    {"keyboard, cable, nothing fails", Kind::Keyboard, kCable, kNothingFails, SimFaultKind::NoReply,
     kOwnKeyCount, true},
    {"keyboard, cable, device info refused", Kind::Keyboard, kCable, CMD_GET_DEVICE_INFO,
     SimFaultKind::StatusFF, kOwnKeyCount, true},
    {"keyboard, cable, key table unanswered", Kind::Keyboard, kCable, CMD_READ_KEY_TABLE,
     SimFaultKind::NoReply, kOwnKeyCount, true},
    {"keyboard, cable, key light map refused", Kind::Keyboard, kCable, CMD_READ_KEY_LIGHT_MAP,
     SimFaultKind::StatusFF, kOwnKeyCount, true},
    {"keyboard, receiver, device info unanswered", Kind::Keyboard, kReceiver, CMD_GET_DEVICE_INFO,
     SimFaultKind::NoReply, kOwnKeyCount, true},
    {"keyboard, receiver, key table refused", Kind::Keyboard, kReceiver, CMD_READ_KEY_TABLE,
     SimFaultKind::StatusFE, kOwnKeyCount, true},
    {"keyboard, cable, too many keys", Kind::Keyboard, kCable, kNothingFails, SimFaultKind::NoReply,
     kTooManyKeys, false},
    {"pad, device info refused", Kind::Pad, kPadWay, CMD_GET_DEVICE_INFO, SimFaultKind::StatusFF,
     kOwnKeyCount, true},
    {"pad, device info unanswered", Kind::Pad, kPadWay, CMD_GET_DEVICE_INFO, SimFaultKind::NoReply,
     kOwnKeyCount, true},
};

// With 200 keys at 3 bytes each the table would take 600 bytes. The host learns the count from the
// device info reply and stops there, so that request is the last frame and neither the table read
// nor the end command follows.
TEST(DeviceConnect, AStopAfterTheBeginEndsTheSessionButForARefusedKeyTableSize) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        const Seen seen = ConnectKind(row);
        // Has to stop the test, not just note a failure, because back() below needs at least one
        // frame.
        ASSERT_FALSE(seen.frames.empty());
        EXPECT_TRUE(seen.failingSent);
        EXPECT_EQ(seen.protocolErrors, 0u);
        // Exactly one begin also shows that a failed read does not make the connect start a second
        // session.
        EXPECT_EQ(seen.begins, 1);
        if (row.ends) {
            // The count and the last frame are both checked: one end command, and nothing sent
            // after it.
            EXPECT_EQ(seen.ends, 1);
            EXPECT_EQ(seen.frames.back().request.Command(), CMD_END);
        } else {
            EXPECT_EQ(seen.ends, 0);
            EXPECT_EQ(seen.frames.back().request.Command(), CMD_GET_DEVICE_INFO);
        }
    }
}

}  // namespace
