// The program on simulated devices: the very start-up and main window of the product, with the simulated
// HID class in place of the system's. By default the mouse and the keyboard are each plugged by their
// cable and through their receiver (the keyboard's cable first), link up, then the mouse pad and the
// headset by their cables, as a user with all four would have it. The pad carries the keyboard's ids (0), so
// it is plugged only after both of the keyboard's ways, which hold the slots it would otherwise take.
//
//   RX7KADriverSim.exe                  the mouse and the keyboard, each by cable and receiver, pad, headset
//   RX7KADriverSim.exe --no-device      nothing plugged
//   RX7KADriverSim.exe --silent-device  every device is plugged but never answers a command, so each
//                                       transfer the program sends waits out its time-out
//   RX7KADriverSim.exe --silent-after 5 every device answers while it connects, then stops answering for
//                                       good 5 s after the first frame it received
//   RX7KADriverSim.exe --cable-only     each device by its cable alone (--receiver-only: its receiver alone);
//                                       the headset, but no pad
//   RX7KADriverSim.exe --mouse-only     the mouse alone (--keyboard-only: the keyboard alone)
//   RX7KADriverSim.exe --light-mode 2   the mouse's record holds light mode 2 at full brightness, so the
//                                       program starts in that mode
//   RX7KADriverSim.exe --no-update-service  the update check finds no service (by default a local one
//                                       offers newer mouse firmware)
//   RX7KADriverSim.exe --all-light animated   every device's profiles in its kind's animated effect at
//                                       speed 2 (--all-light breathing: breathing at speed 4)
//   RX7KADriverSim.exe --light-sync     once every plugged device is in, "same mode for all" from the
//                                       current device, as a click would
//   RX7KADriverSim.exe --light-batching off  every light thread runs its passes one by one
//   RX7KADriverSim.exe --user-data <folder>  that folder stands for the local application-data folder
#include <windows.h>
#include <shellapi.h>

#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "app/ProgramMain.h"
#include "app/window/MainWnd.h"
#include "base/DebugOutput.h"
#include "devices/DevicePaths.h"
#include "devices/mouse/MouseProfileRecord.h"
#include "programs/sim_program/SimProgramLight.h"
#include "programs/sim_program/SimProgramOptions.h"
#include "programs/sim_program/SimProgramSilence.h"
#include "sim/SimHeadset.h"
#include "sim/SimKeyboard.h"
#include "sim/SimMouse.h"
#include "sim/SimPad.h"
#include "sim/SimUpdateService.h"

namespace {

struct SimProgramOptions {
    bool noDevice = false;
    bool silentDevice = false;
    int silentAfterSeconds = -1;  // -1: the devices keep answering
    bool cable = true;
    bool receiver = true;
    bool mouse = true;
    bool keyboard = true;
    int lightMode = -1;  // -1: the record as the firmware holds it
    bool updateService = true;
    bool lightBatching = true;
    SimAllLight allLight = SimAllLight::AsRecorded;
    bool lightSync = false;
    std::wstring userData;  // empty: the system's local application-data folder
};

SimAllLight ParseAllLight(const std::wstring& text) {
    using namespace SimProgramOptionNames;
    if (text == AnimatedLight) return SimAllLight::Animated;
    if (text == BreathingLight) return SimAllLight::Breathing;
    return SimAllLight::AsRecorded;
}

// A light mode number 0-255; anything else leaves the record alone.
int ParseLightMode(const wchar_t* text) {
    wchar_t* end = nullptr;
    const long mode = std::wcstol(text, &end, 10);
    return end != text && *end == 0 && mode >= 0 && mode <= 255 ? static_cast<int>(mode) : -1;
}

// A number of seconds up to a day; anything else leaves the devices answering.
int ParseSeconds(const wchar_t* text) {
    constexpr long kDay = 86400;
    wchar_t* end = nullptr;
    const long seconds = std::wcstol(text, &end, 10);
    return end != text && *end == 0 && seconds >= 0 && seconds <= kDay ? static_cast<int>(seconds) : -1;
}

// The first byte of the settings memory names the current profile, whose record the program reads.
void StartLightIn(sim::SimMouse& mouse, int mode) {
    const std::vector<uint8_t> head = mouse.Record(0);
    const int current = head.empty() ? 0 : head[MouseRecordProfile];
    std::vector<uint8_t> record = mouse.Record(current);
    if (record.size() <= static_cast<size_t>(MouseRecordBrightness)) return;
    record[MouseRecordLightMode] = static_cast<uint8_t>(mode);
    record[MouseRecordBrightness] = kMouseMaxLevel;
    mouse.SetRecord(current, record);
}

SimProgramOptions ParseOptions() {
    SimProgramOptions options;
    int count = 0;
    LPWSTR* args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!args) return options;
    using namespace SimProgramOptionNames;
    for (int i = 1; i < count; ++i) {
        const std::wstring arg = args[i];
        if (arg == NoDevice) options.noDevice = true;
        if (arg == SilentDevice) options.silentDevice = true;
        if (arg == SilentAfter && i + 1 < count) options.silentAfterSeconds = ParseSeconds(args[++i]);
        if (arg == CableOnly) options.receiver = false;
        if (arg == ReceiverOnly) options.cable = false;
        if (arg == MouseOnly) options.keyboard = false;
        if (arg == KeyboardOnly) options.mouse = false;
        if (arg == NoUpdateService) options.updateService = false;
        if (arg == LightMode && i + 1 < count) options.lightMode = ParseLightMode(args[++i]);
        if (arg == LightBatching && i + 1 < count) options.lightBatching = std::wstring(args[++i]) != Off;
        if (arg == AllLight && i + 1 < count) options.allLight = ParseAllLight(args[++i]);
        if (arg == LightSync) options.lightSync = true;
        if (arg == UserData && i + 1 < count) options.userData = args[++i];
    }
    ::LocalFree(args);
    return options;
}

// The device kinds plugged, as the main window will count their objects.
size_t PluggedKinds(const SimProgramOptions& options, bool others, bool keyboardBothWays) {
    if (options.noDevice) return 0;
    const size_t mouse = options.mouse ? 1 : 0;
    const size_t keyboard = options.keyboard ? 1 : 0;
    const size_t pad = others && keyboardBothWays ? 1 : 0;
    const size_t headset = others ? 1 : 0;
    return mouse + keyboard + pad + headset;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
    const SimProgramOptions options = ParseOptions();
    sim::SimMouseRig rig;
    const bool noMouse = options.noDevice || !options.mouse;
    if (noMouse || !options.cable) rig.mouse.PlugCable(false);
    if (noMouse || !options.receiver) rig.mouse.PlugReceiver(false);
    sim::SimKeyboard keyboard(rig.backend);
    const bool noKeyboard = options.noDevice || !options.keyboard;
    if (noKeyboard || !options.cable) keyboard.PlugCable(false);
    if (noKeyboard || !options.receiver) keyboard.PlugReceiver(false);
    const bool keyboardBothWays = !noKeyboard && options.cable && options.receiver;
    const bool others = !options.noDevice && options.mouse && options.keyboard;
    sim::SimPad pad(rig.backend);
    if (!others || !keyboardBothWays) pad.PlugCable(false);
    sim::SimHeadset headset(rig.backend);
    if (!others) headset.PlugCable(false);
    if (options.silentDevice) {
        rig.mouse.device.ArmFault({sim::SimFaultKind::NoReply, -1, -1, -1, 0});
        keyboard.device.ArmFault({sim::SimFaultKind::NoReply, -1, -1, -1, 0});
        pad.device.ArmFault({sim::SimFaultKind::NoReply, -1, -1, -1, 0});
        headset.device.ArmFault({sim::SimFaultKind::NoReply, -1, -1, -1, 0});
    }
    std::unique_ptr<SimSilenceAfter> silentAfter;
    if (options.silentAfterSeconds >= 0) {
        silentAfter = std::make_unique<SimSilenceAfter>(
            static_cast<DWORD>(options.silentAfterSeconds),
            std::vector<sim::SimDevice*>{&rig.mouse, &keyboard, &pad, &headset});
    }
    PutAllLight(options.allLight, rig.mouse, keyboard, pad, headset);
    if (options.lightMode >= 0) StartLightIn(rig.mouse, options.lightMode);
    if (!options.lightBatching) CMainWnd::SetLightBatchingForAll(false);
    if (!options.userData.empty()) SetLocalAppDataRoot(options.userData.c_str());
    if (options.lightSync) SyncLightsOnceConnected(PluggedKinds(options, others, keyboardBothWays));
    sim::SimUpdateService updateService(options.updateService);
    DebugOutput(L"RX7KA Driver on simulated devices");
    return RunProgram(instance);
}
