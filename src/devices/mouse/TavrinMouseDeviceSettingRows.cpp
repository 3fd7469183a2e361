// The mouse page's rows for its DPI stages and system settings. Each acts only for the stages the page has
// (0-4); what it changed is saved (and written to the device) by the owner, as the row's follow-up says.
#include <cstdint>
#include <vector>

#include "devices/mouse/DpiStepRule.h"
#include "devices/mouse/MouseSettingNames.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "devices/mouse/TavrinMouseDevicePageNames.h"
#include "devices/SettingWords.h"
#include "panels/ControlBinder.h"
#include "ui/UIManager.h"
#include "ui/UIOption.h"

namespace {

// Checked before n is used as an index: a negative n cast to size_t would ask for an enormous
// list.
bool IsDpiStage(int n) { return n >= 0 && n < kMouseDpiStageCount; }

// A DPI row on a stage the list does not hold yet grows the list to it first.
std::vector<DpiStage> StagesThrough(const CTavrinMouseDevice& mouse, int n) {
    // Works on a copy, which the caller changes and hands back through SetDpiStages. With two
    // stages stored and n at 4 the copy grows to five, and entries 2 to 4 start with default
    // values.
    std::vector<DpiStage> stages = mouse.GetDpiStages();
    if (stages.size() < static_cast<size_t>(n) + 1) stages.resize(static_cast<size_t>(n) + 1);
    return stages;
}

// DpiX is given the slider step, not the DPI shown in the edit; the page later passes it straight
// back to SetDpiStageStep.
void StoreStageStep(CTavrinMouseDevice& mouse, int n, int step) {
    std::vector<DpiStage> stages = StagesThrough(mouse, n);
    stages[static_cast<size_t>(n)].DpiX = static_cast<uint16_t>(step);
    mouse.SetDpiStages(stages);
}

// The system values travel as four words, the first field of each pair in the low half.

void StoreSystemStages(CTavrinMouseDevice& mouse, const MouseSystemStages& s) {
    // The order of the pairs is fixed by what SetSystemStages expects. A double-click time of 5
    // and a mouse speed of 10 travel as 0x000A0005; swapping the two would exchange the settings
    // without an error.
    mouse.SetSystemStages(PackWord(s.DoubleClickTime, s.MouseSpeed),
                          PackWord(s.PointerPrecision, s.ScrollPage), PackWord(s.WheelLines, s.PollingRate),
                          PackWord(s.FwSetting, 0));
}

uint16_t Field(int value) { return static_cast<uint16_t>(value); }

using FollowUp = SettingRowFollowUp;

// The check's state on the page is the new value. Passing it back to SetDpiStageEnabled brings the
// stage's layout and the lock on the last ticked stage in line before the flag is stored.
FollowUp DpiEnableCheck(CTavrinMouseDevice& mouse, int n) {
    if (!IsDpiStage(n)) return FollowUp::None;
    const bool on = mouse.IsDpiStageEnabled(n);
    mouse.SetDpiStageEnabled(n, on);
    std::vector<DpiStage> stages = StagesThrough(mouse, n);
    stages[static_cast<size_t>(n)].Enabled = on ? 1 : 0;
    mouse.SetDpiStages(stages);
    return FollowUp::SaveAndWrite;
}

FollowUp PollingRateOption(CTavrinMouseDevice& mouse, int n) {
    // Only the option now picked acts, so one that has just lost its selection cannot store its
    // own number.
    if (!mouse.IsOptionPicked(kPollingRateOptionPrefix, n)) return FollowUp::None;
    mouse.SetPollingRateOption(n);
    MouseSystemStages stages = mouse.GetSystemStages();
    // The number of the option is stored, not a rate in hertz; SetPollingRateOption takes the same
    // number when the page is shown.
    stages.PollingRate = Field(n);
    StoreSystemStages(mouse, stages);
    return FollowUp::SaveAndWrite;
}

FollowUp DpiModelOption(CTavrinMouseDevice& mouse, int n) {
    if (!IsDpiStage(n) || !mouse.IsOptionPicked(kDpiModelPrefix, n)) return FollowUp::None;
    // The stage list is not touched here: SelectActiveDpiStage passes on the new active stage and
    // redraws the steps.
    mouse.SelectActiveDpiStage(n);
    return FollowUp::SaveAndWrite;
}

FollowUp PointerPrecisionCheck(CTavrinMouseDevice& mouse) {
    MouseSystemStages stages = mouse.GetSystemStages();
    stages.PointerPrecision = mouse.GetPointerPrecision() ? 1 : 0;
    StoreSystemStages(mouse, stages);
    // Unlike the polling rate and the DPI rows, this asks for the profile to be saved but not for
    // a write to the device.
    return FollowUp::SaveProfile;
}

FollowUp ScrollsPageCheck(CTavrinMouseDevice& mouse) {
    const bool page = mouse.GetScrollPage();
    // The speed is read first and set again unchanged, because SetScrollSettings takes both
    // values; ticking the check does not move the slider.
    const int speed = mouse.GetScrollSpeed();
    mouse.SetScrollSettings(page ? 1 : 0, speed);
    MouseSystemStages stages = mouse.GetSystemStages();
    stages.ScrollPage = page ? 1 : 0;
    stages.WheelLines = Field(speed);
    StoreSystemStages(mouse, stages);
    return FollowUp::SaveProfile;
}

FollowUp DpiSliderChanged(CTavrinMouseDevice& mouse, int n) {
    if (!IsDpiStage(n)) return FollowUp::None;
    const int step = mouse.GetDpiStageStep(n);
    // The slider already stands at this step. Setting it again updates the DPI text and the thumb
    // images.
    mouse.SetDpiStageStep(n, step);
    StoreStageStep(mouse, n, step);
    return FollowUp::SaveAndWrite;
}

// While the slider is dragged only the page follows. Storing waits for DpiSliderChanged, so a drag
// does not save and write at each position it passes.
FollowUp DpiSliderMoving(CTavrinMouseDevice& mouse, int n) {
    if (IsDpiStage(n)) mouse.SetDpiStageStep(n, mouse.GetDpiStageStep(n));
    return FollowUp::None;
}

FollowUp PointerSpeedChanged(CTavrinMouseDevice& mouse) {
    MouseSystemStages stages = mouse.GetSystemStages();
    stages.MouseSpeed = Field(mouse.GetPointerSpeed());
    StoreSystemStages(mouse, stages);
    return FollowUp::SaveProfile;
}

FollowUp ScrollSpeedChanged(CTavrinMouseDevice& mouse) {
    const int speed = mouse.GetScrollSpeed();
    // Choosing a scroll speed ends page scrolling: the check is cleared here and ScrollPage is
    // stored as 0 below, so the page and the stored values agree.
    mouse.SetScrollSettings(0, speed);
    MouseSystemStages stages = mouse.GetSystemStages();
    stages.WheelLines = Field(speed);
    stages.ScrollPage = 0;
    StoreSystemStages(mouse, stages);
    return FollowUp::SaveProfile;
}

FollowUp DoubleClickChanged(CTavrinMouseDevice& mouse) {
    MouseSystemStages stages = mouse.GetSystemStages();
    stages.DoubleClickTime = Field(mouse.GetDoubleClickSpeed());
    StoreSystemStages(mouse, stages);
    return FollowUp::SaveProfile;
}

// The typed DPI becomes the step whose shown DPI it is nearest from above; slider and text follow it.
FollowUp DpiEditKillFocus(CTavrinMouseDevice& mouse, int n) {
    if (!IsDpiStage(n)) return FollowUp::None;
    // The value arrives already clamped. The text is then rewritten with the DPI of the chosen
    // step, so it may differ from what was typed.
    const int step = DpiStepOfTyped(mouse.GetDpiEditValue(n));
    mouse.SetDpiStageStep(n, step);
    StoreStageStep(mouse, n, step);
    return FollowUp::SaveAndWrite;
}

}  // namespace

// The return value tells the owner what remains to be done after the row has run. Rows for a
// single control ignore n; the others take it as the number of the stage, option or tab.
SettingRowFollowUp CTavrinMouseDevice::RunSettingRow(DeviceSettingRow row, int n) {
    switch (row) {
        // Changing tabs alters no setting, so there is nothing to save.
        case DeviceSettingRow::SettingOption:
            // The mouse page's own tabs: the page of the tab picked.
            if (IsOptionPicked(kMouseSettingOptionPrefix, n)) ShowOptionPage(n);
            return FollowUp::None;
        case DeviceSettingRow::DpiEnableCheck:
            return DpiEnableCheck(*this, n);
        case DeviceSettingRow::PollingRateOption:
            return PollingRateOption(*this, n);
        case DeviceSettingRow::DpiModelOption:
            return DpiModelOption(*this, n);
        case DeviceSettingRow::PointerPrecisionCheck:
            return PointerPrecisionCheck(*this);
        case DeviceSettingRow::ScrollsPageCheck:
            return ScrollsPageCheck(*this);
        case DeviceSettingRow::DpiSliderChanged:
            return DpiSliderChanged(*this, n);
        case DeviceSettingRow::DpiSliderMoving:
            return DpiSliderMoving(*this, n);
        case DeviceSettingRow::PointerSpeedChanged:
            return PointerSpeedChanged(*this);
        case DeviceSettingRow::ScrollSpeedChanged:
            return ScrollSpeedChanged(*this);
        case DeviceSettingRow::DoubleClickChanged:
            return DoubleClickChanged(*this);
        case DeviceSettingRow::DpiEditKillFocus:
            return DpiEditKillFocus(*this, n);
        default:  // another kind's rows
            break;
    }
    return FollowUp::None;
}
