// The page's system settings: polling rate, pointer speed and precision, wheel scrolling and double-click
// speed. They are shown and read here; the main window stores them in the profile.
#include "devices/mouse/MouseSettingNames.h"
#include "devices/PageControlCast.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "panels/ControlBinder.h"
#include "ui/UIOption.h"
#include "ui/UISlider.h"

namespace {

using DuiLib::COptionUI;
using DuiLib::CSliderUI;

// The values index both kSystemControlNames and m_systemControls, so a new control needs its place
// in the same position in each.
enum SystemControlIndex : int {
    PointerSpeedSlider,
    PointerPrecisionCheck,
    ScrollsPageCheck,
    ScrollSpeedSlider,
    DoubleClickSlider,
};

// In the order of SystemControlIndex. The assertion in SystemControl checks only how many names
// there are, so two exchanged names would compile and join a setting to the wrong control.
constexpr const wchar_t* kSystemControlNames[] = {kPointerSpeedSlider, kPointerPrecisionCheck,
                                                  kScrollsPageCheck, kScrollSpeedSlider, kDoubleClickSlider};

COptionUI* AsOption(DuiLib::CControlUI* control) { return ControlAs<COptionUI>(control, L"Option"); }
CSliderUI* AsSlider(DuiLib::CControlUI* control) { return ControlAs<CSliderUI>(control, L"Slider"); }

}  // namespace

// Each control is looked up at its first use and kept. An index out of range gives null.
DuiLib::CControlUI* CTavrinMouseDevice::SystemControl(int which) {
    static_assert(sizeof(kSystemControlNames) / sizeof(kSystemControlNames[0]) == kSystemControlCount,
                  "one name per kept system control");
    if (which < 0 || which >= kSystemControlCount) return nullptr;
    // A reference to the array's entry, so assigning to it stores the control for later calls. A
    // failed lookup leaves null there and is tried again next time.
    DuiLib::CControlUI*& kept = m_systemControls[which];
    if (!kept) kept = m_binder.Find(this, kSystemControlNames[which]);
    return kept;
}

void CTavrinMouseDevice::SetPollingRateOption(int option) {
    // A number outside the group falls back to the first option, so -1 selects option 0 and does
    // not leave the group empty.
    if (option < 0 || option >= kPollingRateOptionCount) option = 0;
    // The chosen option last, so the group leaves it alone selected.
    for (int n = 0; n < kPollingRateOptionCount; ++n) {
        if (n == option) continue;
        if (COptionUI* each = AsOption(m_binder.Find(this, IndexedControlName(kPollingRateOptionPrefix, n))))
            each->Selected(false, false);
    }
    if (COptionUI* chosen =
            AsOption(m_binder.Find(this, IndexedControlName(kPollingRateOptionPrefix, option))))
        chosen->Selected(true, false);
}

// Without the slider nothing is set and no error is reported; the other setters here act the same
// way.
void CTavrinMouseDevice::SetPointerSpeed(int value) {
    if (CSliderUI* slider = AsSlider(SystemControl(PointerSpeedSlider))) slider->SetValue(value);
}

// 0 may be the slider's own value or mean that there is no slider; the caller cannot tell which.
int CTavrinMouseDevice::GetPointerSpeed() {
    CSliderUI* slider = AsSlider(SystemControl(PointerSpeedSlider));
    return slider ? slider->GetValue() : 0;
}

void CTavrinMouseDevice::SetPointerPrecision(bool on) {
    if (COptionUI* check = AsOption(SystemControl(PointerPrecisionCheck))) check->Selected(on, false);
}

bool CTavrinMouseDevice::GetPointerPrecision() {
    COptionUI* check = AsOption(SystemControl(PointerPrecisionCheck));
    return check && check->IsSelected();
}

// Both controls must be present before either changes, so the page never shows a new scroll mode
// beside an old line count.
void CTavrinMouseDevice::SetScrollSettings(int pageMode, int lines) {
    COptionUI* check = AsOption(SystemControl(ScrollsPageCheck));
    CSliderUI* slider = AsSlider(SystemControl(ScrollSpeedSlider));
    if (!check || !slider) return;
    // Selected without notification, so showing a stored value does not look like a click by the
    // user.
    check->Selected(pageMode != 0, false);
    slider->SetValue(lines);
}

bool CTavrinMouseDevice::GetScrollPage() {
    COptionUI* check = AsOption(SystemControl(ScrollsPageCheck));
    return check && check->IsSelected();
}

int CTavrinMouseDevice::GetScrollSpeed() {
    CSliderUI* slider = AsSlider(SystemControl(ScrollSpeedSlider));
    return slider ? slider->GetValue() : 0;
}

// The number is the slider's position and is passed on as it is, with no conversion to a time.
void CTavrinMouseDevice::SetDoubleClickSpeed(int position) {
    if (CSliderUI* slider = AsSlider(SystemControl(DoubleClickSlider))) slider->SetValue(position);
}

int CTavrinMouseDevice::GetDoubleClickSpeed() {
    CSliderUI* slider = AsSlider(SystemControl(DoubleClickSlider));
    return slider ? slider->GetValue() : 0;
}

// Gives 0 when the slider is missing, so a caller that scales by the maximum must not divide by it
// untested.
int CTavrinMouseDevice::GetDoubleClickSpeedMax() {
    CSliderUI* slider = AsSlider(SystemControl(DoubleClickSlider));
    return slider ? slider->GetMaxValue() : 0;
}
