#pragma once
// A device that answers one frame with a report of another command ahead of its reply, so the host sends
// that frame again; the answer to the second copy comes only when the next frame arrives, ahead of that
// frame's own reply. `hit` is the firmware's number of the frame (counted since its records were cleared).
// The handler stays on the way's collection.
//
//   sim::AnswerOneFrameLate(rig.keyboard, sim::SimPort::Receiver, 3);
#include "sim/SimDevice.h"

namespace sim {

void AnswerOneFrameLate(SimFirmware& firmware, SimCollection& way, SimPort port, int hit);
void AnswerOneFrameLate(SimDevice& device, SimPort port, int hit);

}  // namespace sim
