#pragma once
// A channel opened on the simulated vendor device, wired or through the receiver.
#include <gtest/gtest.h>

#include <vector>

#include "hid/HidCommandChannel.h"
#include "sim/SimVendorRig.h"

class ChannelTest : public ::testing::Test {
protected:
    void Open(int interfaceType) { ASSERT_TRUE(rig.OpenChannel(channel, interfaceType)); }

    // Frames the device saw, as (length, offset) pairs, for one command.
    std::vector<std::pair<int, int>> Shapes(uint8_t command) {
        std::vector<std::pair<int, int>> out;
        for (const sim::SimFrameRecord& r : firmware().FramesOf(command)) {
            out.emplace_back(r.request.Length(), r.request.Offset());
        }
        return out;
    }

    sim::SimFirmware& firmware() { return rig.device.firmware; }

    static std::vector<uint8_t> Pattern(size_t size, uint8_t seed) {
        std::vector<uint8_t> bytes(size);
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7);
        return bytes;
    }

    sim::SimVendorRig rig;
    CHidCommandChannel channel;
};
