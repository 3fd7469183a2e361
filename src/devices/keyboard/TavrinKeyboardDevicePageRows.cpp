// The keyboard page's system setting rows. A row shows the user's change on the page and keeps it in the
// system settings; the owner saves the profile and, where the keyboard acts on it at once, writes it.
#include "devices/keyboard/KeyboardPageNames.h"
#include "devices/keyboard/TavrinKeyboardDevice.h"
#include "panels/ControlBinder.h"
#include "ui/UIOption.h"

namespace {

using FollowUp = SettingRowFollowUp;

uint16_t Field(int value) { return static_cast<uint16_t>(value); }

}  // namespace

// The options of a group that lose their selection report it too; only the option now selected is the
// user's pick, so a pick runs its row once and the option it replaces runs none.
bool CTavrinKeyboardDevice::IsChoicePicked(const wchar_t* prefix, int n) {
    auto* option = m_binder.Find<DuiLib::COptionUI>(this, IndexedControlName(prefix, n), L"Option");
    return option && option->IsSelected();
}

void CTavrinKeyboardDevice::StoreSystemStages(const KeyboardSystemStages& stages) {
    m_systemStages = stages;
    m_profileData.SetSystemStages(stages);
}

SettingRowFollowUp CTavrinKeyboardDevice::RunSettingRow(DeviceSettingRow row, int n) {
    KeyboardSystemStages stages = m_systemStages;
    switch (row) {
        case DeviceSettingRow::KeyboardPollingRateOption:
            if (n < 0 || n >= kKeyboardPollingRateChoices || !IsChoicePicked(kKeyboardPollingRatePrefix, n))
                return FollowUp::None;
            SetPollingRateOption(n);
            stages.PollingRate = Field(n);
            break;
        case DeviceSettingRow::RepeatDelayOption:
            if (n < 0 || n >= kKeyboardRepeatDelayChoices || !IsChoicePicked(kKeyboardRepeatDelayPrefix, n))
                return FollowUp::None;
            SetRepeatDelayOption(n);
            stages.RepeatDelay = Field(n);
            StoreSystemStages(stages);
            return FollowUp::SaveProfile;
        case DeviceSettingRow::WinLockFlagOption:
            stages.WinFlag = Field(GetWinFlagOption() ? 1 : 0);
            break;
        case DeviceSettingRow::WFlagOption:
            stages.WFlag = Field(GetWFlagOption() ? 1 : 0);
            break;
        case DeviceSettingRow::Key6FlagOption:
            stages.Key6Flag = Field(GetKey6FlagOption() ? 1 : 0);
            break;
        case DeviceSettingRow::RepeatRateChanged:
            stages.Repeat = Field(GetRepeatRate());
            StoreSystemStages(stages);
            return FollowUp::SaveProfile;
        case DeviceSettingRow::ResetRepeatTestBox:
            ClearRepeatTestBox();
            return FollowUp::None;
        default:  // another kind's rows
            return FollowUp::None;
    }
    StoreSystemStages(stages);
    return FollowUp::SaveAndWrite;
}
