// The page of the mouse pad and the headset: one picture of light buttons, the profile panel and the
// light panel.
#include "controls/DeviceKeyButtonUI.h"
#include "controls/SelectPanelUI.h"
#include "devices/DeviceNameLists.h"
#include "devices/TavrinRecordLightDevice.h"
#include "panels/LightControlUI.h"
#include "panels/LightControls.h"
#include "panels/ProfileControls.h"

namespace {

DuiLib::CContainerUI* AsContainer(DuiLib::CControlUI* control) {
    return control ? static_cast<DuiLib::CContainerUI*>(control->GetInterface(L"Container")) : nullptr;
}

// Only the leading characters are compared, ignoring case. Text shorter than the prefix is
// compared whole and does not match.
bool NamesLightButton(const DuiLib::CDuiString& text) {
    const size_t length = wcslen(DevicePageNames::LightButtonPrefix);
    return text.Left(static_cast<int>(length)).CompareNoCase(DevicePageNames::LightButtonPrefix) == 0;
}

}  // namespace

// True only once the select panel is known. The profile and light panels are bound after that
// check, so false means neither was bound here, though buttons may already be.
bool CTavrinRecordLightDevice::BindRecordLightPage(const wchar_t* containerName) {
    if (m_pageXml.IsEmpty()) {
        ClearPageButtons();
        return false;
    }
    DuiLib::CControlUI* control = FindPageControl(containerName);
    DuiLib::CContainerUI* container = AsContainer(control);
    if (!container) {
        m_binder.ReportMissing(L"control", containerName);
        return false;
    }
    for (int i = 0; i < container->GetCount(); ++i) {
        DuiLib::CControlUI* child = container->GetItemAt(i);
        if (!child) continue;
        BindDeviceButton(child, child->GetName());
        // One child can be bound twice, under its own name and under its user data, so a single
        // control can serve as both key and light button.
        if (NamesLightButton(child->GetUserData())) BindDeviceButton(child, child->GetUserData());
    }
    // A panel set earlier is kept; otherwise the container itself is asked, not its children.
    if (!m_selectPanel)
        SetSelectPanel(static_cast<CSelectPanelUI*>(control->GetInterface(kSelectPanelClass)));
    if (!m_selectPanel) return false;
    BindProfilePanel(ProfilePanelNames::Instance);
    BindLightPanel(LightPanelNames::Instance);
    return true;
}

void CTavrinRecordLightDevice::LoadNameLists() { LoadSharedNameLists(kPadMacroListFile); }

// The name lists are reloaded even when no light panel is bound.
void CTavrinRecordLightDevice::RefreshLightPanel() {
    LoadNameLists();
    if (m_lightPanel) m_lightPanel->SetLightSettings(GetLightSettings());
}
