// The main window's rows for the mouse page's DPI stages and system settings. Each acts on the current
// device only when it is a mouse, and only for the stages the page has (0-4); the profile is saved before
// the device is written.
#include <cstdint>
#include <vector>

#include "app/window/MainWnd.h"
#include "devices/mouse/DpiStepRule.h"
#include "devices/mouse/MouseSettingNames.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "devices/mouse/TavrinMouseDevicePageNames.h"
#include "panels/ControlBinder.h"
#include "ui/UIManager.h"
#include "ui/UIOption.h"

namespace {

CTavrinMouseDevice* CurrentMouse(CMainWnd& wnd) {
    return dynamic_cast<CTavrinMouseDevice*>(wnd.GetCurrentDevice());
}

bool IsDpiStage(int n) { return n >= 0 && n < kMouseDpiStageCount; }

// The options of a group that lose their selection report it too; only the option now selected is the
// user's pick, so a pick runs its row once and the option it replaces runs none.
bool IsPicked(CTavrinMouseDevice& mouse, const wchar_t* prefix, int n) {
    DuiLib::CPaintManagerUI* manager = mouse.GetManager();
    DuiLib::CControlUI* control =
        manager ? manager->FindSubControlByName(&mouse, IndexedControlName(prefix, n)) : nullptr;
    auto* option = control ? static_cast<DuiLib::COptionUI*>(control->GetInterface(L"Option")) : nullptr;
    return option && option->IsSelected();
}

// A DPI row on a stage the list does not hold yet grows the list to it first.
std::vector<DpiStage> StagesThrough(const CTavrinMouseDevice& mouse, int n) {
    std::vector<DpiStage> stages = mouse.GetDpiStages();
    if (stages.size() < static_cast<size_t>(n) + 1) stages.resize(static_cast<size_t>(n) + 1);
    return stages;
}

void StoreStageStep(CTavrinMouseDevice& mouse, int n, int step) {
    std::vector<DpiStage> stages = StagesThrough(mouse, n);
    stages[static_cast<size_t>(n)].DpiX = static_cast<uint16_t>(step);
    mouse.SetDpiStages(stages);
}

// The system values travel as four words, the first field of each pair in the low half.
int PackWord(uint16_t low, uint16_t high) {
    return static_cast<int>(static_cast<uint32_t>(low) | static_cast<uint32_t>(high) << 16);
}

void StoreSystemStages(CTavrinMouseDevice& mouse, const MouseSystemStages& s) {
    mouse.SetSystemStages(PackWord(s.DoubleClickTime, s.MouseSpeed),
                          PackWord(s.PointerPrecision, s.ScrollPage), PackWord(s.WheelLines, s.PollingRate),
                          PackWord(s.FwSetting, 0));
}

uint16_t Field(int value) { return static_cast<uint16_t>(value); }

}  // namespace

// The mouse page's own tabs: the page of the tab picked.
void CMainWnd::OnMouseSettingOption(int n) {
    CTavrinMouseDevice* mouse = CurrentMouse(*this);
    if (!mouse || !IsPicked(*mouse, kMouseSettingOptionPrefix, n)) return;
    mouse->ShowOptionPage(n);
}

void CMainWnd::OnDpiEnableCheckChanged(int n) {
    CTavrinMouseDevice* mouse = CurrentMouse(*this);
    if (!mouse || !IsDpiStage(n)) return;
    const bool on = mouse->IsDpiStageEnabled(n);
    mouse->SetDpiStageEnabled(n, on);
    std::vector<DpiStage> stages = StagesThrough(*mouse, n);
    stages[static_cast<size_t>(n)].Enabled = on ? 1 : 0;
    mouse->SetDpiStages(stages);
    SaveAndWriteSettings(mouse);
}

void CMainWnd::OnPollingRateOption(int n) {
    // The keyboard's polling rate joins here with the keyboard's page.
    CTavrinMouseDevice* mouse = CurrentMouse(*this);
    if (!mouse || !IsPicked(*mouse, kPollingRateOptionPrefix, n)) return;
    mouse->SetPollingRateOption(n);
    MouseSystemStages stages = mouse->GetSystemStages();
    stages.PollingRate = Field(n);
    StoreSystemStages(*mouse, stages);
    SaveAndWriteSettings(mouse);
}

void CMainWnd::OnDpiModelOption(int n) {
    CTavrinMouseDevice* mouse = CurrentMouse(*this);
    if (!mouse || !IsDpiStage(n) || !IsPicked(*mouse, kDpiModelPrefix, n)) return;
    mouse->SelectActiveDpiStage(n);
    SaveAndWriteSettings(mouse);
}

void CMainWnd::OnPointerPrecisionCheck() {
    CTavrinMouseDevice* mouse = CurrentMouse(*this);
    if (!mouse) return;
    MouseSystemStages stages = mouse->GetSystemStages();
    stages.PointerPrecision = mouse->GetPointerPrecision() ? 1 : 0;
    StoreSystemStages(*mouse, stages);
    mouse->SaveProfile();
}

void CMainWnd::OnScrollsPageCheck() {
    CTavrinMouseDevice* mouse = CurrentMouse(*this);
    if (!mouse) return;
    const bool page = mouse->GetScrollPage();
    const int speed = mouse->GetScrollSpeed();
    mouse->SetScrollSettings(page ? 1 : 0, speed);
    MouseSystemStages stages = mouse->GetSystemStages();
    stages.ScrollPage = page ? 1 : 0;
    stages.WheelLines = Field(speed);
    StoreSystemStages(*mouse, stages);
    mouse->SaveProfile();
}

void CMainWnd::OnDpiSliderChanged(int n) {
    CTavrinMouseDevice* mouse = CurrentMouse(*this);
    if (!mouse || !IsDpiStage(n)) return;
    const int step = mouse->GetDpiStageStep(n);
    mouse->SetDpiStageStep(n, step);
    StoreStageStep(*mouse, n, step);
    SaveAndWriteSettings(mouse);
}

void CMainWnd::OnDpiSliderMoving(int n) {
    CTavrinMouseDevice* mouse = CurrentMouse(*this);
    if (!mouse || !IsDpiStage(n)) return;
    mouse->SetDpiStageStep(n, mouse->GetDpiStageStep(n));
}

void CMainWnd::OnPointerSpeedChanged() {
    CTavrinMouseDevice* mouse = CurrentMouse(*this);
    if (!mouse) return;
    MouseSystemStages stages = mouse->GetSystemStages();
    stages.MouseSpeed = Field(mouse->GetPointerSpeed());
    StoreSystemStages(*mouse, stages);
    mouse->SaveProfile();
}

void CMainWnd::OnScrollSpeedChanged() {
    CTavrinMouseDevice* mouse = CurrentMouse(*this);
    if (!mouse) return;
    const int speed = mouse->GetScrollSpeed();
    mouse->SetScrollSettings(0, speed);
    MouseSystemStages stages = mouse->GetSystemStages();
    stages.WheelLines = Field(speed);
    stages.ScrollPage = 0;
    StoreSystemStages(*mouse, stages);
    mouse->SaveProfile();
}

void CMainWnd::OnDoubleClickChanged() {
    CTavrinMouseDevice* mouse = CurrentMouse(*this);
    if (!mouse) return;
    MouseSystemStages stages = mouse->GetSystemStages();
    stages.DoubleClickTime = Field(mouse->GetDoubleClickSpeed());
    StoreSystemStages(*mouse, stages);
    mouse->SaveProfile();
}

// The typed DPI becomes the step whose shown DPI it is nearest from above; slider and text follow it.
void CMainWnd::OnDpiEditKillFocus(int n) {
    CTavrinMouseDevice* mouse = CurrentMouse(*this);
    if (!mouse || !IsDpiStage(n)) return;
    const int step = DpiStepOfTyped(mouse->GetDpiEditValue(n));
    mouse->SetDpiStageStep(n, step);
    StoreStageStep(*mouse, n, step);
    SaveAndWriteSettings(mouse);
}
