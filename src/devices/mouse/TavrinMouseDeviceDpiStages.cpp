// The page's five DPI stages: which are ticked, which is active, and each stage's step as slider and DPI.
#include <algorithm>
#include <string>

#include "devices/mouse/DpiStepRule.h"
#include "devices/mouse/MouseSettingNames.h"
#include "devices/PageControlCast.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "devices/mouse/TavrinMouseDevicePageNames.h"
#include "panels/ControlBinder.h"
#include "ui/UIEdit.h"
#include "ui/UIOption.h"
#include "ui/UIParse.h"
#include "ui/UISlider.h"

namespace {

using DuiLib::COptionUI;
using DuiLib::CSliderUI;

COptionUI* AsOption(DuiLib::CControlUI* control) { return ControlAs<COptionUI>(control, L"Option"); }
CSliderUI* AsSlider(DuiLib::CControlUI* control) { return ControlAs<CSliderUI>(control, L"Slider"); }

}  // namespace

// The name is built from the prefix and the stage number, so one lookup serves layouts, checks,
// options, sliders and edits. Callers test for null, since a control may not be found.
DuiLib::CControlUI* CTavrinMouseDevice::FindStageControl(const wchar_t* prefix, int stage) {
    return m_binder.Find(this, IndexedControlName(prefix, stage));
}

// Unticking may leave a single ticked stage, whose check is then disabled so the user cannot
// untick the last one. With stages 0 and 2 ticked, turning 2 off leaves ticked at 1 and locks
// check 0; ticking a stage later frees the checks again. If the stage's layout or check is
// missing, the locks stay as they were.
void CTavrinMouseDevice::SetDpiStageEnabled(int stage, bool enabled) {
    DuiLib::CControlUI* layout = FindStageControl(kDpiLayoutPrefix, stage);
    if (!layout) return;
    layout->SetEnabled(enabled);
    COptionUI* check = AsOption(FindStageControl(kDpiEnableCheckPrefix, stage));
    if (!check) return;
    check->Selected(enabled, false);
    COptionUI* checks[kMouseDpiStageCount] = {};
    int ticked = 0;
    // Counted after the check above took its new state, so ticked includes this change.
    for (int s = 0; s < kMouseDpiStageCount; ++s) {
        checks[s] = AsOption(FindStageControl(kDpiEnableCheckPrefix, s));
        if (checks[s] && checks[s]->IsSelected()) ++ticked;
    }
    for (COptionUI* each : checks) {
        if (!each) continue;
        // Ticking frees every check; the one stage left ticked keeps its check locked.
        if (enabled) {
            each->SetEnabled(true);
        } else if (ticked == 1 && each->IsSelected()) {
            each->SetEnabled(false);
        }
    }
}

// Reads the check on the page, not the stored stage's Enabled flag; a missing check counts as off.
bool CTavrinMouseDevice::IsDpiStageEnabled(int stage) {
    COptionUI* check = AsOption(FindStageControl(kDpiEnableCheckPrefix, stage));
    return check && check->IsSelected();
}

void CTavrinMouseDevice::SelectActiveDpiStage(int stage) {
    for (int s = 0; s < kMouseDpiStageCount; ++s) {
        COptionUI* option = AsOption(FindStageControl(kDpiModelPrefix, s));
        if (!option) break;
        option->Selected(false, false);
        if (s != stage) continue;
        option->Selected(true, false);
        // Set before the steps are drawn again, because SetDpiStageStep picks each thumb by the
        // profile's active stage. In the other order the thumbs would show the previous choice.
        SetActiveDpiStage(stage);
        // The list may be shorter or longer than the page's stages: with three entries, stages 0
        // to 2 are redrawn. DpiX holds a slider step here, not a DPI.
        const int stages = std::min(static_cast<int>(m_dpiStages.size()), kMouseDpiStageCount);
        for (int j = 0; j < stages; ++j) SetDpiStageStep(j, m_dpiStages[static_cast<size_t>(j)].DpiX);
    }
}

// What a profile shows: the active stage's option, with no notification (so nothing is written back).
void CTavrinMouseDevice::SelectDpiModelOption(int stage) {
    if (COptionUI* option = AsOption(FindStageControl(kDpiModelPrefix, stage))) option->Selected(true, false);
}

// The slider takes the step itself, the edit the DPI that step stands for. Without an edit the
// slider still moves, but its images stay as they were.
void CTavrinMouseDevice::SetDpiStageStep(int stage, int step) {
    CSliderUI* slider = AsSlider(FindStageControl(kDpiSliderPrefix, stage));
    if (!slider) return;
    slider->SetValue(step);
    DuiLib::CControlUI* edit = FindStageControl(kDpiEditPrefix, stage);
    if (!edit) return;
    edit->SetText(std::to_wstring(ShownDpiOfStep(step)).c_str());
    const wchar_t* thumb =
        stage == m_profileData.GetStageActive() ? kDpiSliderActiveThumb : kDpiSliderOtherThumb;
    slider->SetForeImage(kDpiSliderForeImage);
    slider->SetThumbImage(thumb);
    slider->SetThumbHotImage(thumb);
    slider->SetThumbPushedImage(thumb);
}

// 0 is the lowest step and also the answer for a missing slider.
int CTavrinMouseDevice::GetDpiStageStep(int stage) {
    CSliderUI* slider = AsSlider(FindStageControl(kDpiSliderPrefix, stage));
    return slider ? slider->GetValue() : 0;
}

int CTavrinMouseDevice::GetDpiEditValue(int stage) {
    DuiLib::CControlUI* edit = FindStageControl(kDpiEditPrefix, stage);
    if (!edit) return 0;
    // Digits up to the first other character; none counts as 0, which the clamp lifts to the lowest DPI.
    return std::clamp(DuiLib::ParseInt(edit->GetText(), 0), kDpiLowest, kDpiHighest);
}
