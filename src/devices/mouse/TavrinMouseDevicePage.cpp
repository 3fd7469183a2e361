// Binding the mouse page: its picture buttons and its panels.
#include <cwchar>
#include <string>

#include "base/NameHelpers.h"
#include "controls/DeviceKeyButtonUI.h"
#include "controls/SelectPanelUI.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "devices/mouse/TavrinMouseDevicePageNames.h"
#include "macro/MacroControlUI.h"
#include "panels/DeviceProfileUI.h"
#include "panels/KeySetControlUI.h"
#include "panels/LightControlUI.h"
#include "panels/ShootControlUI.h"
#include "ui/UIManager.h"
#include "ui/UISlider.h"

namespace {

constexpr DWORD kWhiteTint = 0x00FFFFFF;
constexpr int kFullLevel = 255;
constexpr int kMaxLogoButtons = 256;

// Compares the exact class name, so a control of another class is refused even if it could return
// the interface asked for.
bool IsClass(DuiLib::CControlUI* control, const wchar_t* className) {
    return control && wcscmp(control->GetClass(), className) == 0;
}

DuiLib::CContainerUI* AsContainer(DuiLib::CControlUI* control) {
    return control ? static_cast<DuiLib::CContainerUI*>(control->GetInterface(L"Container")) : nullptr;
}

CDeviceKeyButtonUI* AsKeyButton(DuiLib::CControlUI* control) {
    if (!IsClass(control, L"DeviceKeyButton")) return nullptr;
    return static_cast<CDeviceKeyButtonUI*>(control->GetInterface(L"DeviceKeyButton"));
}

// The cast itself is unchecked: iface must be the interface name that belongs to T, or the pointer
// is of the wrong type.
template <class T>
T* Panel(DuiLib::CControlUI* control, const wchar_t* iface) {
    return control ? static_cast<T*>(control->GetInterface(iface)) : nullptr;
}

}  // namespace

// The setting layout comes first, and without it no panel is bound. The macro panel must be bound
// before the key panel, which is given a pointer to it. The first option page is opened last, once
// the panels are in place.
void CTavrinMouseDevice::BindPage() {
    if (m_pageXml.IsEmpty()) {
        ClearPageButtons();
        return;
    }
    if (!BindSettingLayout()) return;
    BindProfilePanel(kMouseProfilePanel);
    BindLightPanel(kMouseLightPanel);
    m_macroPanel = BindMacroPanel(kMouseMacroPanel);
    m_keyPanel = BindKeyPanel(kMouseKeyPanel, m_macroPanel);
    m_shootPanel = BindShootPanel();
    ShowOptionPage(0);
}

CShootControlUI* CTavrinMouseDevice::BindShootPanel() {
    auto* panel = Panel<CShootControlUI>(FindPageControl(kMouseShootPanel), ShootPanelNames::Class);
    if (!panel) return nullptr;
    // Both folders are set before the controls are bound and the first gun and bullet are picked,
    // so those calls run with the folders known.
    panel->SetUserFolder(GetUserDataFolder());
    panel->SetDefaultFolder(GetDefaultDataFolder());
    panel->BindControls();
    panel->SelectGun(0);
    panel->SelectBullet(0);
    return panel;
}

// The select panels of the setting layout hold the picture buttons; the first is the page's.
bool CTavrinMouseDevice::BindSettingLayout() {
    DuiLib::CContainerUI* layout = AsContainer(FindPageControl(kMouseSettingLayout));
    if (!layout) return false;
    // What an earlier binding found is dropped before the scan, so no button or panel of a
    // previous page stays in use.
    SetSelectPanel(nullptr);
    m_logoLightButtons.clear();
    m_logoButton = nullptr;
    m_logoPanel = nullptr;
    for (int i = 0; i < layout->GetCount(); ++i) {
        DuiLib::CControlUI* child = layout->GetItemAt(i);
        if (!IsClass(child, L"SelectPanel")) continue;
        // Only the first select panel becomes the page's, but the buttons of the later ones are
        // bound too.
        if (!m_selectPanel) SetSelectPanel(static_cast<CSelectPanelUI*>(child->GetInterface(L"SelectPanel")));
        BindSelectPanelButtons(AsContainer(child));
    }
    return m_selectPanel != nullptr;
}

// A button can be bound twice, by its name and by its user data. One named "key_3" with the user
// data "light_5" is the picture of key 3 and also shows zone 5.
void CTavrinMouseDevice::BindSelectPanelButtons(DuiLib::CContainerUI* panel) {
    if (!panel) return;
    for (int i = 0; i < panel->GetCount(); ++i) {
        CDeviceKeyButtonUI* button = AsKeyButton(panel->GetItemAt(i));
        if (!button) continue;
        BindDeviceButton(button, button->GetName());
        BindLogoButton(button, panel);
        DuiLib::CDuiString prefix;
        int number = 0;
        // The user data may name the zone a button shows besides its own name.
        if (SplitIndexedName(button->GetUserData(), prefix, number) &&
            prefix.CompareNoCase(kLightButtonPrefix) == 0)
            BindDeviceButton(button, button->GetUserData());
        // Case does not matter, and if several buttons carry the tooltip the last one found is
        // kept.
        if (button->GetToolTip().CompareNoCase(kLogoTooltip) == 0) m_logoButton = button;
    }
}

// "light_0_" n previews zone n on the logo; n stays below 256 so a skin cannot grow the list at will.
void CTavrinMouseDevice::BindLogoButton(CDeviceKeyButtonUI* button, DuiLib::CContainerUI* panel) {
    DuiLib::CDuiString prefix;
    int number = 0;
    if (!SplitIndexedName(button->GetName(), prefix, number) || prefix.CompareNoCase(kLogoLightPrefix) != 0)
        return;
    if (number < 0 || number >= kMaxLogoButtons) return;
    // Buttons may come in any order. "light_0_7" on a list of three grows it to eight, and the
    // places between stay null until their own buttons are bound; OutputLightFrame tests for that.
    if (number >= static_cast<int>(m_logoLightButtons.size()))
        m_logoLightButtons.resize(static_cast<size_t>(number) + 1, nullptr);
    m_logoLightButtons[static_cast<size_t>(number)] = button;
    // The button shows full white until a light frame gives it its zone's colour.
    button->SetLightColor(kWhiteTint, kFullLevel, true);
    // The panel of the first logo light button is kept, and IsPreviewOnScreen uses its visibility
    // to decide whether the preview can be seen.
    if (!m_logoPanel) m_logoPanel = panel;
}

void CTavrinMouseDevice::SelectKey(int position) {
    CTavrinUSBDevice::SelectKey(position);
    if (!m_keyPanel) return;
    m_keyPanel->ShowKeySetLayout(true);
    // A position outside the key list still opens the key layout, but the assignment shown there
    // is left unchanged.
    if (position >= 0 && position < static_cast<int>(m_keyList.size()))
        m_keyPanel->SetKeyAssignment(m_keyList[static_cast<size_t>(position)]);
    // Buttons from kFirstButtonWithoutMacro on are not offered the macro function.
    m_keyPanel->ShowMacroFunction(position < kFirstButtonWithoutMacro);
}

void CTavrinMouseDevice::ShowFunctionPage(int page) {
    CTavrinUSBDevice::ShowFunctionPage(page);
    // Looked up once and then kept; while it is not found, the next page change tries again.
    if (!m_tipControl) m_tipControl = FindPageControl(kMouseTipControl);
    if (m_tipControl) m_tipControl->SetVisible(false);
    // Comes after the page change, which may have shown or hidden the logo picture.
    UpdatePreviewWatch();
}

// The sliders run over steps, not DPI values, so the range starts at 0 and ends at the last step.
// InitDevice calls this only after the key table was read.
void CTavrinMouseDevice::SetDpiSliderRanges() {
    for (int stage = 0; stage < kMouseDpiStageCount; ++stage) {
        const DuiLib::CDuiString name = DuiLib::CDuiString(kDpiSliderPrefix) + std::to_wstring(stage).c_str();
        auto* slider = Panel<DuiLib::CSliderUI>(FindPageControl(name), L"Slider");
        if (!slider) continue;
        slider->SetMinValue(0);
        slider->SetMaxValue(kDpiStepMax);
    }
}
