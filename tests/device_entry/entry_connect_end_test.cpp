// The connect as the program runs it: the link poll's timer on the device's entry runs the connect inside
// the device's periodic pass. A read after the begin command that goes unanswered once, or is refused,
// stops the connect; either way the device gets exactly one end command after the begin, and an answer to
// that end that comes late never answers a later frame.
#include <gtest/gtest.h>

#include <vector>

#include "EntryTestSupport.h"
#include "common/DeviceDataRoots.h"
#include "devices/keyboard/TavrinKeyboardDevice.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "devices/pad/TavrinMousePadDevice.h"
#include "sim/SimKeyboard.h"
#include "sim/SimMouse.h"
#include "sim/SimPad.h"

namespace {

using sim::SimFaultKind;

enum class Kind { Mouse, Keyboard, Pad };

constexpr int kCable = HID_INTERFACE_WIRED;
constexpr int kReceiver = HID_INTERFACE_RECEIVER;
constexpr int kPadWay = HID_INTERFACE_UNSET;  // the pad is opened with no interface type
constexpr uint8_t kCurrentProfile = 2;        // not what an end command's answer carries

struct Row {
    Kind kind;
    const char* kindName;
    int way;
    uint8_t failing;  // the command whose first frame fails
    const char* readName;
};

// Every kind and way, with each read of its connect that comes after the begin command.
std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (int way : {kCable, kReceiver}) {
        rows.push_back({Kind::Mouse, "mouse", way, CMD_GET_DEVICE_INFO, "device info"});
        rows.push_back({Kind::Mouse, "mouse", way, CMD_READ_KEY_TABLE, "key table"});
        rows.push_back({Kind::Keyboard, "keyboard", way, CMD_GET_DEVICE_INFO, "device info"});
        rows.push_back({Kind::Keyboard, "keyboard", way, CMD_READ_KEY_TABLE, "key table"});
        rows.push_back({Kind::Keyboard, "keyboard", way, CMD_READ_KEY_LIGHT_MAP, "key light map"});
    }
    rows.push_back({Kind::Pad, "pad", kPadWay, CMD_GET_DEVICE_INFO, "device info"});
    return rows;
}

struct Fault {
    SimFaultKind kind;
    const char* name;
};

const Fault kFaults[] = {{SimFaultKind::NoReply, "unanswered once"}, {SimFaultKind::StatusFF, "refused"}};

struct Seen {
    std::vector<uint8_t> commands;  // of every frame the device got during the link poll
    HidResult laterRead = HID_FAILED;
    uint8_t laterProfile = 0;
};

// The device bound to an entry as the page builder binds it, its channel opened as an attach opens it; the
// link poll fired once, then the device's current profile number read as the next transaction.
template <typename SimKind, typename Device>
Seen RunLinkPoll(SimKind& simDevice, Device& device, int kind, int way, uint8_t failing, SimFaultKind fault) {
    Seen seen;
    entrytest::EntryList list;
    CDeviceOptionUI* entry = list.AddEntry(&device, kind);
    if (!entry) return seen;
    CHidCommandChannel& channel = device.GetCommandChannel();
    // A silent device waits out a whole reply time-out; a simulated reply comes in milliseconds.
    channel.SetReplyTimeouts(300, 500);
    if (!simDevice.OpenChannel(channel, way)) return seen;
    simDevice.SetCurrentProfile(kCurrentProfile);
    sim::SimFirmware& firmware = simDevice.device.firmware;
    simDevice.device.ArmFault({fault, failing, -1, 1});
    entry->StartLinkPoll();
    if (!list.Fire(entry, TIMER_DEVICE_LINK_POLL)) return seen;
    for (const sim::SimFrameRecord& frame : firmware.Frames())
        seen.commands.push_back(frame.request.Command());
    seen.laterRead = channel.ReadSettings(&seen.laterProfile, 1, 0);
    device.StopLightThread();
    return seen;
}

template <typename Device>
void NameDevice(Device& device, const wchar_t* model, const wchar_t* profile, int index) {
    device.SetModelName(model);
    device.SetLightConfigName(L"nimra_light");
    device.SetProfileName(profile);
    device.SetDeviceIndex(index);
}

// The rig first, the device object after it, so the object lets go of its handles first.
Seen Connect(const Row& row, SimFaultKind fault) {
    switch (row.kind) {
        case Kind::Mouse: {
            sim::SimMouseRig rig;
            CTavrinMouseDevice mouse;
            NameDevice(mouse, L"mouse", L"profile_a", 1);
            return RunLinkPoll(rig.mouse, mouse, KindMouse, row.way, row.failing, fault);
        }
        case Kind::Keyboard: {
            sim::SimKeyboardRig rig;
            CTavrinKeyboardDevice keyboard;
            NameDevice(keyboard, L"keyboard", L"profile_k", 0);
            return RunLinkPoll(rig.keyboard, keyboard, KindKeyboard, row.way, row.failing, fault);
        }
        case Kind::Pad: {
            sim::SimPadRig rig;
            CTavrinMousePadDevice pad;
            NameDevice(pad, L"MousePad", L"profile_p", 2);
            pad.SetZoneCount(sim::kSimPadZoneCount);
            return RunLinkPoll(rig.pad, pad, KindMousePad, row.way, row.failing, fault);
        }
    }
    return {};
}

size_t IndexOf(const std::vector<uint8_t>& commands, uint8_t command, size_t from = 0) {
    for (size_t i = from; i < commands.size(); ++i) {
        if (commands[i] == command) return i;
    }
    return commands.size();
}

TEST(EntryConnectEnd, TheLinkPollEndsTheSessionOnceWhicheverReadFails) {
    testsupport::DeviceDataRoots roots(
        {L"mouse.Json", L"keyboard.Json", L"MousePad.Json", L"default_light.json"});
    for (const Row& row : Rows()) {
        for (const Fault& fault : kFaults) {
            SCOPED_TRACE(std::string(row.kindName) + ", " + (row.way == kReceiver ? "receiver" : "cable") +
                         ", " + row.readName + " " + fault.name);
            const Seen seen = Connect(row, fault.kind);
            const std::vector<uint8_t>& c = seen.commands;
            const size_t begin = IndexOf(c, CMD_BEGIN);
            ASSERT_LT(begin, c.size()) << "no begin command";
            EXPECT_EQ(IndexOf(c, CMD_BEGIN, begin + 1), c.size()) << "a second begin command";
            const size_t failing = IndexOf(c, row.failing, begin);
            ASSERT_LT(failing, c.size()) << "the failing read was not sent";
            const size_t end = IndexOf(c, CMD_END, begin);
            EXPECT_LT(end, c.size()) << "no end command after the begin";
            EXPECT_GT(end, failing);
            EXPECT_EQ(IndexOf(c, CMD_END, end + 1), c.size()) << "a second end command";
            EXPECT_EQ(seen.laterRead, HID_OK);
            EXPECT_EQ(seen.laterProfile, kCurrentProfile);
        }
    }
}

}  // namespace
