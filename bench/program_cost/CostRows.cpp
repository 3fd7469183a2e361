#include "CostRows.h"

#include "programs/sim_program/SimProgramOptions.h"

namespace {

constexpr double kDevicesGoal = 1.0;
constexpr double kTrayGoal = 0.2;
constexpr double kNoDeviceGoal = 0.1;

std::wstring With(const wchar_t* option, const wchar_t* value) { return std::wstring(option) + L" " + value; }

}  // namespace

// By default the simulated program plugs every kind: the mouse by cable and by receiver, the keyboard,
// the mouse pad and the headset. The page shown after start-up previews the current device's light.
std::vector<CostRow> CostRows() {
    using namespace SimProgramOptionNames;
    const std::wstring animated = With(AllLight, AnimatedLight);
    const std::wstring breathing = With(AllLight, BreathingLight);
    return {
        {L"every kind, default profiles (animated, speed 2)", animated, false, kDevicesGoal},
        {L"every kind, breathing at speed 4", breathing, false, kDevicesGoal},
        {L"every kind in one light sync (breathing, speed 4)", breathing + L" " + LightSync, false,
         kDevicesGoal},
        {L"no device", NoDevice, false, kNoDeviceGoal},
        {L"tray, every kind, default profiles", animated, true, kTrayGoal},
        {L"tray, no device", NoDevice, true, kNoDeviceGoal},
    };
}

std::wstring OneByOne(const std::wstring& options) {
    using namespace SimProgramOptionNames;
    return options + L" " + With(LightBatching, Off);
}
