// Host time of command transfers against a simulated device paced like USB full speed (one report per
// 1 ms interval each way), beside the wire's own time of frames x 1 ms. The goal is a ratio within 1.05:
// the channel itself adds next to nothing to a transfer.
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "hid/HidCommandChannel.h"
#include "sim/SimVendorRig.h"

namespace {

struct Measured {
    int frames;
    double hostMs;
};

Measured Measure(sim::SimVendorRig& rig, int repeats, const std::function<HidResult()>& operation) {
    const int before = rig.device.firmware.FrameCount();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) {
        if (operation() != HID_OK) {
            std::printf("operation failed at repeat %d\n", i);
            break;
        }
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return {rig.device.firmware.FrameCount() - before, elapsed.count()};
}

void Report(const char* name, const Measured& m) {
    const double wireMs = m.frames * 1.0;
    std::printf("%-34s frames %5d  host %9.2f ms  wire %9.2f ms  ratio %.3f\n", name, m.frames, m.hostMs,
                wireMs, wireMs > 0 ? m.hostMs / wireMs : 0.0);
}

}  // namespace

int main() {
    sim::SimVendorRig rig;
    rig.device.SetPaced(true);
    CHidCommandChannel channel;
    if (!rig.OpenChannel(channel, HID_INTERFACE_WIRED)) {
        std::printf("cannot open the simulated device\n");
        return 1;
    }
    std::vector<uint8_t> settings(1024);
    for (size_t i = 0; i < settings.size(); ++i) settings[i] = static_cast<uint8_t>(i * 13);
    std::vector<uint8_t> table(512);
    const int repeats = 40;

    Measure(rig, 5, [&] { return channel.BeginSession(); });  // warm up the pipes and the wire clock

    const Measured write =
        Measure(rig, repeats, [&] { return channel.WriteSettings(settings.data(), 1024, 0x0100); });
    Report("settings write, 1024 B wired", write);
    const Measured read = Measure(rig, repeats, [&] { return channel.ReadKeyTable(table.data()); });
    Report("key table read, 512 B wired", read);

    const Measured total = {write.frames + read.frames, write.hostMs + read.hostMs};
    Report("both", total);

    // The same number of bare write/read pairs on the HID object, without the channel: what the simulated
    // transport alone costs here (under Wine each pipe hop is a thread switch through the wineserver).
    HidReportFrame ping;
    ping.Start(CMD_BEGIN);
    ping.Seal();
    const Measured bare = Measure(rig, total.frames, [&] {
        uint8_t reply[HID_FRAME_SIZE];
        CHidDevice& wired = channel.RawWay(HID_INTERFACE_WIRED);
        const bool ok = wired.WriteReport(ping.bytes, HID_FRAME_SIZE, nullptr, 1000) &&
                        wired.ReadReport(reply, HID_FRAME_SIZE, nullptr, 1000);
        return ok ? HID_OK : HID_FAILED;
    });
    Report("bare HID write/read pairs", bare);

    const double ratio = total.hostMs / total.frames;
    std::printf("%s: host/wire ratio %.3f (goal <= 1.05); bare transport %.3f\n",
                ratio <= 1.05 ? "PASS" : "MISS", ratio, bare.hostMs / bare.frames);
    sim::SimVendorRig::CloseChannel(channel);
    return 0;
}
