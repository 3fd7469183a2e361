// The page's system settings: polling rate, the Windows-key lock, the W and 6-key flags, key repeat rate
// and delay, and the box the user tries them in. They are shown and read here; the main window stores
// them in the profile and writes them.
#include <cstdio>

#include "devices/PageControlCast.h"
#include "devices/keyboard/KeyboardPageNames.h"
#include "devices/keyboard/TavrinKeyboardDevice.h"
#include "panels/ControlBinder.h"
#include "ui/UILabel.h"
#include "ui/UIOption.h"
#include "ui/UIRichEdit.h"
#include "ui/UISlider.h"

namespace {

using DuiLib::COptionUI;

// KeptControl indexes this list by its which argument, so the order must match the Kept constants.
// The static_assert checks only the count: two swapped names would compile and drive the wrong
// control.
constexpr const wchar_t* kKeptControlNames[] = {kKeyboardWinLockOption,    kKeyboardWFlagOption,
                                                kKeyboardKey6FlagOption,   kKeyboardRepeatRateSlider,
                                                kKeyboardRepeatDelayLabel, kKeyboardRepeatTestBox};

COptionUI* AsOption(DuiLib::CControlUI* control) { return ControlAs<COptionUI>(control, L"Option"); }
DuiLib::CSliderUI* AsSlider(DuiLib::CControlUI* control) {
    return ControlAs<DuiLib::CSliderUI>(control, L"Slider");
}

// With four choices, -1 and 4 both become 0, so an out-of-range stored value shows the first
// choice instead of none.
int ChoiceOrFirst(int choice, int count) { return choice < 0 || choice >= count ? 0 : choice; }

}  // namespace

DuiLib::CControlUI* CTavrinKeyboardDevice::KeptControl(int which) {
    static_assert(sizeof(kKeptControlNames) / sizeof(kKeptControlNames[0]) == KeptPageControlCount,
                  "one name per kept page control");
    if (which < 0 || which >= KeptPageControlCount) return nullptr;
    // The reference points into the cache, so the assignment below fills the slot. A failed search
    // leaves it null and is tried again on the next call. A found control is never looked up
    // again, so it must live as long as its slot is used.
    DuiLib::CControlUI*& kept = m_keptControls[which];
    if (!kept) kept = m_binder.Find(this, kKeptControlNames[which]);
    return kept;
}

// The numbered choices are looked up each time; the chosen one last, so its group leaves it alone selected.
static void SelectNumberedChoice(CControlBinder& binder, DuiLib::CControlUI* root, const wchar_t* prefix,
                                 int count, int choice) {
    for (int n = 0; n < count; ++n) {
        if (n == choice) continue;
        if (COptionUI* each = AsOption(binder.Find(root, IndexedControlName(prefix, n))))
            each->Selected(false, false);
    }
    // Passing false keeps the option from raising its selection event, so showing a stored value
    // does not look like a pick by the user.
    if (COptionUI* chosen = AsOption(binder.Find(root, IndexedControlName(prefix, choice))))
        chosen->Selected(true, false);
}

void CTavrinKeyboardDevice::SetPollingRateOption(int option) {
    SelectNumberedChoice(m_binder, this, kKeyboardPollingRatePrefix, kKeyboardPollingRateChoices,
                         ChoiceOrFirst(option, kKeyboardPollingRateChoices));
}

// Only the low byte counts: 0x0100 shows as off, 0x0101 as on.
static void SetFlagOption(DuiLib::CControlUI* control, int value) {
    if (COptionUI* option = AsOption(control)) option->Selected((value & 0xFF) != 0, false);
}

// A missing control reads as off, and RunSettingRow would then store 0 for that flag.
static bool IsFlagSelected(DuiLib::CControlUI* control) {
    COptionUI* option = AsOption(control);
    return option && option->IsSelected();
}

void CTavrinKeyboardDevice::SetWinFlagOption(int value) { SetFlagOption(KeptControl(KeptWinLock), value); }
void CTavrinKeyboardDevice::SetWFlagOption(int value) { SetFlagOption(KeptControl(KeptWFlag), value); }
void CTavrinKeyboardDevice::SetKey6FlagOption(int value) { SetFlagOption(KeptControl(KeptKey6Flag), value); }
bool CTavrinKeyboardDevice::GetWinFlagOption() { return IsFlagSelected(KeptControl(KeptWinLock)); }
bool CTavrinKeyboardDevice::GetWFlagOption() { return IsFlagSelected(KeptControl(KeptWFlag)); }
bool CTavrinKeyboardDevice::GetKey6FlagOption() { return IsFlagSelected(KeptControl(KeptKey6Flag)); }

void CTavrinKeyboardDevice::SetRepeatRate(int value) {
    if (DuiLib::CSliderUI* slider = AsSlider(KeptControl(KeptRepeatSlider))) slider->SetValue(value);
}

// A result of 0 can also mean that the slider was not found.
int CTavrinKeyboardDevice::GetRepeatRate() {
    DuiLib::CSliderUI* slider = AsSlider(KeptControl(KeptRepeatSlider));
    return slider ? slider->GetValue() : 0;
}

void CTavrinKeyboardDevice::SetRepeatDelayOption(int option) {
    // The value is brought into range once, so the selected option and the label agree.
    option = ChoiceOrFirst(option, kKeyboardRepeatDelayChoices);
    SelectNumberedChoice(m_binder, this, kKeyboardRepeatDelayPrefix, kKeyboardRepeatDelayChoices, option);
    UpdateRepeatDelayLabel(option);
}

// RefreshKeyCaptions also calls this with the stored delay, which renews the translated text along
// with the captions.
void CTavrinKeyboardDevice::UpdateRepeatDelayLabel(int option) {
    DuiLib::CControlUI* label = KeptControl(KeptDelayLabel);
    if (!label) return;
    // Sixteen characters hold any 32-bit number with its sign and terminator, which take twelve at
    // most.
    wchar_t number[16] = {};
    // Choices count from 0 but delays from one step: choice 0 shows one kRepeatDelayStepMs and
    // choice 2 shows three.
    swprintf(number, 16, L"%d",
             (ChoiceOrFirst(option, kKeyboardRepeatDelayChoices) + 1) * kRepeatDelayStepMs);
    label->SetText(TranslateText(kRepeatDelayTimeKey) + number + L"ms");
}

void CTavrinKeyboardDevice::ClearRepeatTestBox() {
    if (DuiLib::CControlUI* box = KeptControl(KeptTestBox)) box->SetText(L"");
}

void CTavrinKeyboardDevice::InitRepeatTestBoxTip() {
    auto* box = ControlAs<DuiLib::CRichEditUI>(KeptControl(KeptTestBox), L"RichEdit");
    if (box) box->SetTipValue(TranslateText(kRepeatInputTextKey));
}
