/*
 * Replaces a collection's output handler so that the reply to frame hit + 1 is held until the next
 * output report arrives. Frame hit gets an extra reply with a changed command just before its real
 * one. The handler keeps a reference to the firmware, which must outlive it.
 */
#include "sim/SimLateAnswer.h"

#include <memory>
#include <vector>

#include "sim/SimCollection.h"

namespace sim {

void AnswerOneFrameLate(SimFirmware& firmware, SimCollection& way, SimPort port, int hit) {
    auto held = std::make_shared<std::vector<HidReportFrame>>();
    way.SetOutputHandler(
        [&firmware, port, hit, held](SimCollection& collection, const uint8_t* bytes, size_t length) {
            const int number = firmware.FrameCount();
            const SimFirmwareAction action = firmware.Receive(port, bytes, length);
            // Sent before this frame's own reply, so the host meets the stale answer first.
            for (const HidReportFrame& late : *held) collection.SendInputReport(late.bytes, HID_FRAME_SIZE);
            held->clear();
            if (!action.reply) return;
            if (number == hit + 1) {
                held->push_back(action.frame);
                return;
            }
            if (number == hit) {
                HidReportFrame other = action.frame;
                // Flips the top bit only, so 0x0B becomes 0x8B.
                other.bytes[FRAME_COMMAND] ^= 0x80;
                collection.SendInputReport(other.bytes, HID_FRAME_SIZE);
            }
            collection.SendInputReport(action.frame.bytes, HID_FRAME_SIZE);
        });
}

void AnswerOneFrameLate(SimDevice& device, SimPort port, int hit) {
    AnswerOneFrameLate(device.device.firmware, *device.VendorOf(port), port, hit);
}

}  // namespace sim
