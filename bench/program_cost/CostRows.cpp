#include "CostRows.h"

#include "devices/mouse/MouseLightTables.h"
#include "programs/sim_program/SimProgramOptions.h"

namespace {

constexpr double kPageGoal = 1.0;
constexpr double kTrayGoal = 0.2;
constexpr double kNoDeviceGoal = 0.1;

std::wstring Light(MouseLightMode mode) {
    return std::wstring(SimProgramOptionNames::LightMode) + L" " + std::to_wstring(static_cast<int>(mode));
}

std::wstring With(const wchar_t* option, const std::wstring& rest) { return option + (L" " + rest); }

}  // namespace

// The page shown after start-up is the device's button and light page, whose picture previews the light.
std::vector<CostRow> CostRows() {
    using namespace SimProgramOptionNames;
    const std::wstring cycle = With(MouseOnly, Light(MsModeColorCycle));
    return {
        {L"no device", NoDevice, false, kNoDeviceGoal},
        {L"mouse by cable and receiver, page shown, static light", With(MouseOnly, Light(MsModeStatic)), false,
         kPageGoal},
        {L"mouse by cable and receiver, page shown, colour cycle", cycle, false, kPageGoal},
        {L"mouse by cable, page shown, colour cycle", With(CableOnly, cycle), false, kPageGoal},
        {L"mouse by receiver, page shown, colour cycle", With(ReceiverOnly, cycle), false, kPageGoal},
        {L"keyboard by cable and receiver, page shown, its own light", KeyboardOnly, false, kPageGoal},
        {L"mouse and keyboard, both pages built, one shown", L"", false, kPageGoal},
        {L"tray, no device", NoDevice, true, kNoDeviceGoal},
        {L"tray, mouse by cable and receiver, colour cycle", cycle, true, kTrayGoal},
        {L"tray, mouse and keyboard", L"", true, kTrayGoal},
    };
}
