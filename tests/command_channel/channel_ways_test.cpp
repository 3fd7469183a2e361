// Opening a channel's ways: the open flag, the way in use and the chunk size follow the way that opened,
// a way that does not open leaves the channel on the one it had or closed, and closing one way leaves the
// other alone.
#include <gtest/gtest.h>

#include "ChannelFixture.h"

namespace {

using Outcome = CHidCommandChannel::SwitchOutcome;

struct State {
    int open;
    int receiverMode;
    int chunk;
    bool wiredOpen;
    bool receiverOpen;
    bool operator==(const State& o) const {
        return open == o.open && receiverMode == o.receiverMode && chunk == o.chunk &&
               wiredOpen == o.wiredOpen && receiverOpen == o.receiverOpen;
    }
};

void PrintTo(const State& s, std::ostream* os) {
    *os << "{open " << s.open << ", receiver " << s.receiverMode << ", chunk " << s.chunk << ", objects "
        << s.wiredOpen << s.receiverOpen << "}";
}

class ChannelWays : public ChannelTest {
protected:
    State Seen() const {
        return State{channel.IsOpen(), channel.ReceiverMode(), channel.ChunkSize(),
                     channel.IsWayOpen(HID_INTERFACE_WIRED), channel.IsWayOpen(HID_INTERFACE_RECEIVER)};
    }
    const wchar_t* Path(int way) const {
        return (way == HID_INTERFACE_RECEIVER ? rig.receiver : rig.wired)->Path().c_str();
    }
};

TEST_F(ChannelWays, OpenWaySetsTheWayInUse) {
    struct Case {
        int way;
        const wchar_t* collection;  // null: the way's own
        State want;
    } cases[] = {
        {HID_INTERFACE_WIRED, nullptr, {1, 0, HID_WIRED_CHUNK, true, false}},
        {HID_INTERFACE_RECEIVER, nullptr, {1, 1, HID_RECEIVER_CHUNK, false, true}},
        // A device with a cable only keeps the chunk size the channel starts with.
        {HID_INTERFACE_UNSET, nullptr, {1, 0, HID_RECEIVER_CHUNK, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        CHidCommandChannel fresh;
        ASSERT_TRUE(fresh.OpenWay(Path(c.way), c.way));
        EXPECT_EQ((State{fresh.IsOpen(), fresh.ReceiverMode(), fresh.ChunkSize(),
                         fresh.IsWayOpen(HID_INTERFACE_WIRED), fresh.IsWayOpen(HID_INTERFACE_RECEIVER)}),
                  c.want);
        EXPECT_EQ(fresh.BeginSession(), HID_OK);
        EXPECT_NE(fresh.WayHandle(c.way == HID_INTERFACE_RECEIVER ? c.way : HID_INTERFACE_WIRED), nullptr);
        fresh.Close();
        EXPECT_EQ(fresh.IsOpen(), 0);
        EXPECT_EQ(fresh.WayHandle(HID_INTERFACE_WIRED), nullptr);
        EXPECT_EQ(fresh.WayHandle(HID_INTERFACE_RECEIVER), nullptr);
    }
}

TEST_F(ChannelWays, AWayThatDoesNotOpenLeavesTheChannelClosed) {
    rig.wired->Unplug();
    EXPECT_FALSE(channel.OpenWay(Path(HID_INTERFACE_WIRED), HID_INTERFACE_WIRED));
    EXPECT_FALSE(channel.OpenWay(nullptr, HID_INTERFACE_RECEIVER));
    EXPECT_EQ(Seen(), (State{0, 0, HID_RECEIVER_CHUNK, false, false}));
    EXPECT_EQ(channel.BeginSession(), HID_FAILED);
    EXPECT_EQ(firmware().FrameCount(), 0);
}

TEST_F(ChannelWays, SwitchWayOutcomes) {
    // Cable to receiver: the cable's object stays as it is, the receiver's is used.
    Open(HID_INTERFACE_WIRED);
    EXPECT_EQ(channel.SwitchWay(Path(HID_INTERFACE_RECEIVER), HID_INTERFACE_RECEIVER), Outcome::Switched);
    EXPECT_EQ(Seen(), (State{1, 1, HID_RECEIVER_CHUNK, true, true}));

    // Back to a cable that is gone: the receiver is opened again and kept.
    rig.wired->Unplug();
    EXPECT_EQ(channel.SwitchWay(Path(HID_INTERFACE_WIRED), HID_INTERFACE_WIRED), Outcome::Kept);
    EXPECT_EQ(Seen(), (State{1, 1, HID_RECEIVER_CHUNK, false, true}));
    EXPECT_EQ(channel.BeginSession(), HID_OK);

    // Neither way opens: closed.
    rig.receiver->Unplug();
    EXPECT_EQ(channel.SwitchWay(Path(HID_INTERFACE_WIRED), HID_INTERFACE_WIRED), Outcome::Lost);
    EXPECT_EQ(channel.IsOpen(), 0);
}

TEST_F(ChannelWays, ClosingOneWayLeavesTheOther) {
    Open(HID_INTERFACE_WIRED);
    ASSERT_EQ(channel.SwitchWay(Path(HID_INTERFACE_RECEIVER), HID_INTERFACE_RECEIVER), Outcome::Switched);
    channel.CloseWay(HID_INTERFACE_WIRED);
    EXPECT_EQ(Seen(), (State{1, 1, HID_RECEIVER_CHUNK, false, true}));
    channel.CloseWay(HID_INTERFACE_RECEIVER);
    EXPECT_EQ(Seen(), (State{0, 1, HID_RECEIVER_CHUNK, false, false}));
}

}  // namespace
