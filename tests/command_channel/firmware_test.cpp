// The simulated firmware on its own, fed raw frames: what later device tests rely on it to check.
#include <gtest/gtest.h>

#include <vector>

#include "sim/SimFirmware.h"

using namespace sim;

namespace {

// Builds a sealed frame. The length is given apart from the data, so a read request can announce
// the bytes it wants while carrying none. Seal comes last because the checksum covers the command,
// length, offset and data set before it.
HidReportFrame MakeFrame(HidCommand command, uint8_t length, uint16_t offset,
                         const std::vector<uint8_t>& data = {}) {
    HidReportFrame frame;
    frame.Start(command);
    frame.SetChunk(length, offset);
    frame.PutData(data.data(), static_cast<int>(data.size()));
    frame.Seal();
    return frame;
}

// Hands over a full-size report, by the cable unless a port is named. A test that needs another
// report length calls Receive itself.
SimFirmwareAction Send(SimFirmware& device, const HidReportFrame& frame, SimPort port = SimPort::Wired) {
    return device.Receive(port, frame.bytes, HID_FRAME_SIZE);
}

}  // namespace

// The read starts one byte after the write did, so the answer must be 8 and 9; an ignored offset
// would not give that.
TEST(SimFirmware, WritesAndReadsAddressedSettings) {
    SimFirmware device;
    EXPECT_TRUE(Send(device, MakeFrame(CMD_WRITE_SETTINGS, 3, 0x1234, {7, 8, 9})).reply);
    EXPECT_EQ(device.settings.Bytes(0x1234, 3), (std::vector<uint8_t>{7, 8, 9}));
    const SimFirmwareAction read = Send(device, MakeFrame(CMD_READ_SETTINGS, 2, 0x1235));
    ASSERT_TRUE(read.reply);
    EXPECT_EQ(read.frame.Command(), CMD_READ_SETTINGS);
    EXPECT_EQ(read.frame.Status(), 0);
    EXPECT_EQ(read.frame.Data()[0], 8);
    EXPECT_EQ(read.frame.Data()[1], 9);
    EXPECT_TRUE(device.ProtocolErrors().empty());
}

// Each case spoils one thing in a good write of 0x42. The frame must get no reply, leave one error
// of the expected kind and change no memory.
TEST(SimFirmware, BadFramesAreRecordedAsProtocolErrorsAndIgnored) {
    struct Case {
        const char* name;
        // A value of -1 leaves the frame intact, for the case where only the report length is
        // wrong.
        int corruptByte;
        uint8_t value;
        size_t length;
        SimProtocolError expected;
    } cases[] = {
        {"checksum", 1, 0x77, 64, SimProtocolError::BadChecksum},
        {"report id", 0, 0x05, 64, SimProtocolError::BadReportId},
        {"short report", -1, 0, 63, SimProtocolError::BadLength},
        {"chunk over 56", 4, 57, 64, SimProtocolError::BadLength},
    };
    for (const Case& c : cases) {
        // A new device for each case makes the bad frame number 0 and its error the only one.
        SimFirmware device;
        HidReportFrame frame = MakeFrame(CMD_WRITE_SETTINGS, 1, 0, {0x42});
        // The byte changes after sealing. Byte 0 lies outside the checksum, so that case fails on
        // the report ID alone. Changing byte 4 to 57 also upsets the checksum, yet BadLength is
        // expected: the length has to be judged first.
        if (c.corruptByte >= 0) frame.bytes[c.corruptByte] = c.value;
        EXPECT_FALSE(device.Receive(SimPort::Wired, frame.bytes, c.length).reply) << c.name;
        ASSERT_EQ(device.ProtocolErrors().size(), 1u) << c.name;
        EXPECT_EQ(device.ProtocolErrors()[0].kind, c.expected) << c.name;
        EXPECT_EQ(device.ProtocolErrors()[0].frame, 0) << c.name;
        // A rejected frame still appears in the record, marked as dropped.
        EXPECT_TRUE(device.Frames()[0].dropped) << c.name;
        EXPECT_EQ(device.settings.Bytes(0, 1)[0], 0) << c.name;
    }
}

// The write would cover bytes 500 to 523 of a 512-byte table. It is refused as a whole, not cut
// short: the 12 bytes that would have fitted stay 0.
TEST(SimFirmware, OutOfRangeAccessIsAProtocolError) {
    SimFirmware device;
    Send(device, MakeFrame(CMD_WRITE_KEY_TABLE, 24, 500, std::vector<uint8_t>(24, 1)));
    ASSERT_EQ(device.ProtocolErrors().size(), 1u);
    EXPECT_EQ(device.ProtocolErrors()[0].kind, SimProtocolError::OutOfRange);
    EXPECT_EQ(device.keyTable.Bytes(500, 12), std::vector<uint8_t>(12, 0));
}

// With the link down, a write through the receiver is answered with the link check command in
// place of its own, and is not carried out.
TEST(SimFirmware, ReceiverLinkDownAnswersEveryCommandWithAA) {
    SimFirmware device;
    device.SetLinkUp(false);
    const SimFirmwareAction write = Send(device, MakeFrame(CMD_WRITE_SETTINGS, 1, 0, {9}), SimPort::Receiver);
    EXPECT_EQ(write.frame.Command(), CMD_LINK_CHECK);
    EXPECT_EQ(device.settings.Bytes(0, 1)[0], 0);
    // The link check itself still gets an answer; its first data byte is 0x00 while the link is
    // down and 0xFF once it is up.
    EXPECT_EQ(Send(device, MakeFrame(CMD_LINK_CHECK, 0, 0), SimPort::Receiver).frame.Data()[0], 0x00);
    // The wired port does not go through the radio link.
    EXPECT_EQ(Send(device, MakeFrame(CMD_BEGIN, 0, 0)).frame.Command(), CMD_BEGIN);
    device.SetLinkUp(true);
    const SimFirmwareAction check = Send(device, MakeFrame(CMD_LINK_CHECK, 0, 0), SimPort::Receiver);
    EXPECT_EQ(check.frame.Command(), CMD_LINK_CHECK);
    EXPECT_EQ(check.frame.Data()[0], 0xFF);
}

// The numbers after the fault kind are command, frame number and count, then a delay; -1 matches
// any command or frame. Frames count from 0: the first two begins get a wrong echo, frame 2 is
// normal, frame 3 is refused and frame 4 answers late.
TEST(SimFirmware, FaultsHitMatchingFramesTheirNumberOfTimes) {
    SimFirmware device;
    device.ArmFault({SimFaultKind::WrongEcho, CMD_BEGIN, -1, 2});
    device.ArmFault({SimFaultKind::StatusFE, -1, 3, 1});
    device.ArmFault({SimFaultKind::LateReply, CMD_END, -1, 1, 1500});
    EXPECT_EQ(Send(device, MakeFrame(CMD_BEGIN, 0, 0)).frame.Command(), CMD_BEGIN ^ 0x80);
    EXPECT_EQ(Send(device, MakeFrame(CMD_BEGIN, 0, 0)).frame.Command(), CMD_BEGIN ^ 0x80);
    EXPECT_EQ(Send(device, MakeFrame(CMD_BEGIN, 0, 0)).frame.Command(), CMD_BEGIN);
    // This is the fourth frame, number 3, so the fault armed for any command at that number
    // strikes here.
    const SimFirmwareAction refused = Send(device, MakeFrame(CMD_WRITE_SETTINGS, 1, 0, {5}));
    EXPECT_EQ(refused.frame.Status(), 0xFE);
    EXPECT_EQ(device.settings.Bytes(0, 1)[0], 0);  // refused commands are not carried out
    const SimFirmwareAction late = Send(device, MakeFrame(CMD_END, 0, 0));
    EXPECT_TRUE(late.reply);
    EXPECT_EQ(late.delayMs, 1500u);
    // Begins with a wrong echo count too: the fault spoils the reply, not the command.
    EXPECT_EQ(device.BeginCount(), 3);
    EXPECT_EQ(device.EndCount(), 1);
}

TEST(SimFirmware, SettableStatusAndNoReplyAndUnplug) {
    SimFirmware device;
    device.SetReplyStatus(0x01);
    EXPECT_EQ(Send(device, MakeFrame(CMD_HOST_LIGHT_CONTROL, 0, 0)).frame.Status(), 0x01);
    // A settable status changes just the reply. The command is still carried out, unlike one
    // refused with the 0xFE fault.
    EXPECT_TRUE(device.HostLightControl());
    device.ArmFault({SimFaultKind::NoReply, CMD_BEGIN});
    // Frame 2 is the third one sent, the end command below.
    device.ArmFault({SimFaultKind::Unplug, -1, 2});
    EXPECT_FALSE(Send(device, MakeFrame(CMD_BEGIN, 0, 0)).reply);
    const SimFirmwareAction unplug = Send(device, MakeFrame(CMD_END, 0, 0));
    EXPECT_TRUE(unplug.unplug);
    EXPECT_FALSE(unplug.reply);
    // Frames that got no reply are counted as well, including the one that unplugged the device.
    EXPECT_EQ(device.FrameCount(), 3);
}

// A write fault without a frame number is due at once, while one set for frame 1 waits until frame
// 0 has been received.
TEST(SimFirmware, WriteFaultsComeDueByFrameNumber) {
    SimFirmware device;
    device.ArmFault({SimFaultKind::WriteFail, -1, 1, 1, 0, SimPort::Receiver});
    device.ArmFault({SimFaultKind::WriteFail, -1, -1, 2});
    std::vector<SimWriteFaultDue> due = device.TakeDueWriteFaults();
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].port, SimPort::Wired);
    EXPECT_EQ(due[0].count, 2);
    // This frame goes over the cable but brings the receiver's fault due, so both ports share one
    // frame count.
    Send(device, MakeFrame(CMD_BEGIN, 0, 0));
    due = device.TakeDueWriteFaults();
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].port, SimPort::Receiver);
    EXPECT_EQ(due[0].count, 1);
    // Taking a due fault removes it, so it is handed out once.
    EXPECT_TRUE(device.TakeDueWriteFaults().empty());
}

TEST(SimFirmware, DeviceKindsAddTheirOwnHandlers) {
    SimFirmware device;
    int seen = 0;
    device.SetHandler(0x30, [&seen](SimFirmware&, const HidReportFrame& request, HidReportFrame& reply) {
        ++seen;
        // Byte 8 is the first data byte of the reply, so the length of 4 comes back as 5 in
        // Data()[0].
        reply.bytes[8] = static_cast<uint8_t>(request.Length() + 1);
    });
    const SimFirmwareAction action =
        Send(device, MakeFrame(static_cast<HidCommand>(0x30), 4, 0, {1, 2, 3, 4}));
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(action.frame.Data()[0], 5);
    // A command without a handler is still answered, with status 0xFF, and leaves the one error
    // checked below. The handled 0x30 left none.
    EXPECT_EQ(Send(device, MakeFrame(static_cast<HidCommand>(0x31), 0, 0)).frame.Status(), 0xFF);
    ASSERT_EQ(device.ProtocolErrors().size(), 1u);
    EXPECT_EQ(device.ProtocolErrors()[0].kind, SimProtocolError::UnknownCommand);
}
