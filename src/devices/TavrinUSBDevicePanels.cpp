// The panels every device page with profiles, light, macros and keys binds the same way.
#include "devices/TavrinUSBDevice.h"
#include "macro/MacroControlUI.h"
#include "panels/DeviceProfileUI.h"
#include "panels/KeySetControlUI.h"
#include "panels/ControlBinder.h"
#include "panels/LightControlUI.h"
#include "ui/UIManager.h"
#include "ui/UIOption.h"

namespace {

constexpr int kMaxLightLevelIndex = 4;
constexpr int kMaxSpeedIndex = 4;
constexpr int kLightOperationTab = 1;

template <class T>
T* Panel(DuiLib::CControlUI* control, const wchar_t* iface) {
    // The cast is unchecked: T has to be the class that iface names. A missing control and a
    // control of another class both come back as null, which the binders take as "no such panel".
    return control ? static_cast<T*>(control->GetInterface(iface)) : nullptr;
}

}  // namespace

DuiLib::CControlUI* CTavrinUSBDevice::FindPageControl(const wchar_t* name) {
    DuiLib::CPaintManagerUI* manager = GetManager();
    // The search starts at this page, so a control of the same name on another device's page is
    // not picked up. Before the page has a paint manager, nothing is found.
    return manager ? manager->FindSubControlByName(this, name) : nullptr;
}

void CTavrinUSBDevice::BindProfilePanel(const wchar_t* name) {
    auto* panel = Panel<CDeviceProfileUI>(FindPageControl(name), L"DeviceProfile");
    if (!panel) return;
    SetProfilePanel(panel);
    // The kind and the paths go in before InitProfileList, which needs them to build the list. The
    // current profile's id is read last, once the list exists; BuildProfilePathsOf later makes the
    // profile's file path from it.
    panel->SetDeviceKind(m_deviceKind);
    panel->SetProfilePaths(GetUserDataFolder(), GetDefaultProfilePath());
    panel->InitProfileList();
    panel->SelectOperationTab(kLightOperationTab);
    m_profileName = panel->GetCurrentProfileUUID();
}

void CTavrinUSBDevice::BindLightPanel(const wchar_t* name) {
    auto* panel = Panel<CLightControlUI>(FindPageControl(name), L"LightControl");
    if (!panel) return;
    SetLightPanel(panel);
    panel->SetDeviceKind(m_deviceKind);
    // InitModes takes its names and visibility from m_nameLists, so the lists are loaded first.
    LoadNameLists();
    panel->InitModes(m_nameLists.lightModeNames, m_nameLists.lightModeVisible, kMaxLightLevelIndex,
                     kMaxSpeedIndex);
}

// The macro list lives in the device's own data folder, beside its profiles.
CMacroControlUI* CTavrinUSBDevice::BindMacroPanel(const wchar_t* name) {
    auto* panel = Panel<CMacroControlUI>(FindPageControl(name), L"MacroControl");
    // A page without a macro panel gives null, which BindKeyPanel accepts: it then leaves the
    // macro combo unfilled and binds the rest.
    if (!panel) return nullptr;
    panel->SetMacroFolder(GetUserDataFolder());
    panel->LoadMacroList();
    return panel;
}

CKeySetControlUI* CTavrinUSBDevice::BindKeyPanel(const wchar_t* name, CMacroControlUI* macroPanel) {
    auto* panel = Panel<CKeySetControlUI>(FindPageControl(name), L"KeySetControl");
    if (!panel) return nullptr;
    panel->BindControls();
    panel->SetDeviceKind(m_deviceKind);
    panel->ShowKeySetLayout(false);
    panel->SetMainWindow(m_ownerWindow);
    // The key panel offers the macros by name; it is bound after the macro panel so the names exist.
    if (macroPanel) panel->FillMacroCombo(macroPanel->GetMacroNames());
    return panel;
}

bool CTavrinUSBDevice::IsOptionPicked(const wchar_t* prefix, int n) {
    DuiLib::CControlUI* control = FindPageControl(IndexedControlName(prefix, n));
    auto* option = control ? static_cast<DuiLib::COptionUI*>(control->GetInterface(L"Option")) : nullptr;
    // False covers an unselected option as well as a name that is missing or belongs to another
    // kind of control.
    return option && option->IsSelected();
}
