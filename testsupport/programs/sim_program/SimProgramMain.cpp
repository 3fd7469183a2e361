// The program on simulated devices: the very start-up and main window of the product, with the simulated
// HID class in place of the system's. By default the mouse is plugged by its cable and through its
// receiver, link up, as a user with both would have it.
//
//   RX7KADriverSim.exe                  the mouse by cable and receiver
//   RX7KADriverSim.exe --no-device      nothing plugged
//   RX7KADriverSim.exe --silent-device  the mouse is plugged but never answers a command, so the program
//                                       always has a transfer waiting on it
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "app/ProgramMain.h"
#include "base/DebugOutput.h"
#include "sim/SimMouse.h"

namespace {

struct SimProgramOptions {
    bool noDevice = false;
    bool silentDevice = false;
};

SimProgramOptions ParseOptions() {
    SimProgramOptions options;
    int count = 0;
    LPWSTR* args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!args) return options;
    for (int i = 1; i < count; ++i) {
        const std::wstring arg = args[i];
        if (arg == L"--no-device") options.noDevice = true;
        if (arg == L"--silent-device") options.silentDevice = true;
    }
    ::LocalFree(args);
    return options;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
    const SimProgramOptions options = ParseOptions();
    sim::SimMouseRig rig;
    if (options.noDevice) {
        rig.mouse.PlugCable(false);
        rig.mouse.PlugReceiver(false);
    }
    if (options.silentDevice) rig.mouse.device.ArmFault({sim::SimFaultKind::NoReply, -1, -1, -1, 0});
    DebugOutput(L"RX7KA Driver on simulated devices");
    return RunProgram(instance);
}
